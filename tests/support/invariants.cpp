#include "invariants.h"

#include <set>
#include <span>

#include "careers/careers.h"
#include "model/code_list.h"
#include "model/codes.h"

namespace kilnmark::testing {
namespace {

void CheckCodeList(const char* name, std::span<const Byte> list, std::vector<std::string>& broken) {
  const std::size_t count = CodeCount(list);
  if (count >= list.size()) broken.push_back(std::string(name) + " has no ending 0");
  std::set<Byte> seen;
  for (std::size_t slot = 0; slot < list.size(); ++slot) {
    if (slot < count && !seen.insert(list[slot]).second)
      broken.push_back(std::string(name) + " repeats code " + std::to_string(list[slot]));
    if (slot > count && list[slot] != 0)
      broken.push_back(std::string(name) + " has a code after its end, slot " + std::to_string(slot));
  }
}

template <std::size_t N>
void CheckRelations(const char* name, const std::array<TRelation, N>& slots, std::vector<std::string>& broken) {
  bool free = false;
  for (std::size_t slot = 0; slot < N; ++slot) {
    const TRelation& person = slots[slot];
    if (person.Sex == NoSex) {
      free = true;
      if (!person.Name.empty() || person.Age != 0)
        broken.push_back(std::string(name) + " free slot " + std::to_string(slot) + " is not empty");
    } else if (free || person.Sex > 1) {
      broken.push_back(std::string(name) + " slot " + std::to_string(slot) + " is not packed or has sex " +
                       std::to_string(person.Sex));
    }
  }
}

}  // namespace

std::vector<std::string> BrokenRecordInvariants(const TCharacter& c) {
  std::vector<std::string> broken;
  const auto expect = [&](bool holds, const std::string& rule) {
    if (!holds) broken.push_back(rule);
  };
  expect(c.Generated, "Generated is false");
  expect(c.Race < RaceCount, "race out of range");
  expect(c.Gender <= Female, "gender out of range");
  expect(c.Alignment <= Chaos, "alignment out of range");
  expect(c.CareerClass <= NoCareerClass, "career class out of range");
  expect(c.Religion < GodCount || c.Religion == NoReligion, "religion out of range");
  expect(c.FatePoints >= 1, "fewer than 1 fate point");
  expect(c.Age >= 16, "younger than 16");
  expect(c.Birthplace != 0, "no place of birth");

  CheckCodeList("CareerPath", c.CareerPath, broken);
  CheckCodeList("Languages", c.Languages, broken);
  CheckCodeList("Skills", c.Skills, broken);
  CheckCodeList("CareerSkills", c.CareerSkills, broken);
  for (Byte skill : HeldCodes(c.CareerSkills))
    expect(!HasCode(skill, c.Skills), "skill " + std::to_string(skill) + " stands in Skills and CareerSkills");
  CheckRelations("Siblings", c.Siblings, broken);
  CheckRelations("Children", c.Children, broken);

  for (int index = 0; index < ProfileSize; ++index) {
    expect(c.CurrentProfile[index] == c.StarterProfile[index] + c.AdvancesTaken[index],
           "current profile is not starting profile plus advances at " + std::to_string(index));
    expect(c.AdvancesTaken[index] >= 0, "negative advance at " + std::to_string(index));
  }
  expect(c.StarterProfile[A] == 1 || c.AdvancesTaken[A] != 0 || c.ProfileModified[A], "A is not 1");

  if (c.Career == 0) {
    expect(CodeCount(c.CareerPath) == 0 && c.CareerPathText.empty(), "no career but a career path");
    expect(CodeCount(c.CareerSkills) == 0, "no career but career skills");
  } else {
    expect(c.CareerPath[0] != 0, "a career but no first career in the career path");
    expect(c.CareerPathText.size() >= CareerName(c.Career).size() &&
               c.CareerPathText.compare(c.CareerPathText.size() - CareerName(c.Career).size(), std::string::npos,
                                        CareerName(c.Career)) == 0,
           "career path text does not end with the current career");
  }
  if (c.CareerClass == NoCareerClass) expect(c.Career == 0, "a career without a career class");
  return broken;
}

std::vector<std::string> BrokenInvariants(const TCharacter& c) {
  std::vector<std::string> broken = BrokenRecordInvariants(c);
  if (c.Career != 0 && !HasCode(c.Career, c.CareerPath))
    broken.push_back("current career missing from the career path");
  return broken;
}

}  // namespace kilnmark::testing
