/*
 * Collects one line of text per broken rule, so an empty list means the character passed. A failed
 * rule never stops the later ones, though the loaded-file check adds at most one line. The check
 * for a new character extends the list of the general one.
 */
#include "invariants.h"

#include "careers/careers.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "output/character_check.h"

namespace kilnmark::testing {

std::vector<std::string> BrokenRecordInvariants(const TCharacter& c) {
  std::vector<std::string> broken;
  const auto expect = [&](bool holds, const std::string& rule) {
    if (!holds) broken.push_back(rule);
  };
  // Ranges, code lists, relation arrays, profiles and texts: the check a loaded file passes.
  if (const auto problem = ValidateCharacter(c)) broken.push_back(*problem);

  // What a generated character keeps beyond that.
  expect(c.Generated, "Generated is false");
  expect(c.Race != NoRace, "no race");
  expect(c.Gender != NoGender, "no gender");
  expect(c.Alignment != NoAlignment, "no alignment");
  expect(c.FatePoints >= 1, "fewer than 1 fate point");
  expect(c.Age >= 16, "younger than 16");
  expect(c.Birthplace != 0, "no place of birth");
  // Another starter value passes only with an advance taken in A or the value marked as modified.
  expect(c.StarterProfile[A] == 1 || c.AdvancesTaken[A] != 0 || c.ProfileModified[A], "A is not 1");

  if (c.Career == 0) {
    expect(CodeCount(c.CareerSkills) == 0, "no career but career skills");
  } else {
    expect(c.CareerPath[0] != 0, "a career but no first career in the career path");
    // The size test must come first: with a shorter text the subtraction would wrap and compare
    // would throw. For 20 characters and a name of 7, the comparison starts at 13.
    expect(c.CareerPathText.size() >= CareerName(c.Career).size() &&
               c.CareerPathText.compare(c.CareerPathText.size() - CareerName(c.Career).size(), std::string::npos,
                                        CareerName(c.Career)) == 0,
           "career path text does not end with the current career");
  }
  // The reverse is allowed: a class with no career yet.
  if (c.CareerClass == NoCareerClass) expect(c.Career == 0, "a career without a career class");
  return broken;
}

std::vector<std::string> BrokenInvariants(const TCharacter& c) {
  std::vector<std::string> broken = BrokenRecordInvariants(c);
  // Kept out of the record rules, so later commands are not held to it.
  if (c.Career != 0 && !HasCode(c.Career, c.CareerPath))
    broken.push_back("current career missing from the career path");
  return broken;
}

}  // namespace kilnmark::testing
