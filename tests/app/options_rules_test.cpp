/*
 * Checks the rules behind the options window: the age range of each race, the reading of a typed
 * age, and the status line for the control entered. The age limits are tried on both sides of each
 * edge, and then with race codes that have no limits. The parser and the range check are tested
 * apart, since the parser gives 0 for unreadable text and the range check refuses 0.
 */
#include "app/options_rules.h"

#include <gtest/gtest.h>

namespace kilnmark {
namespace {

struct AgeLimitCase {
  int race;
  int highest;
  const char* text;
};

TEST(OptionsRules, EachRaceAcceptsSixteenUpToItsHighestAge) {
  const AgeLimitCase cases[] = {
      {0, 75, "Enter an age between 16 and 75"},
      {1, 215, "Enter an age between 16 and 215"},
      {2, 195, "Enter an age between 16 and 195"},
      {3, 135, "Enter an age between 16 and 135"},
  };
  for (const AgeLimitCase& limit : cases) {
    SCOPED_TRACE(limit.race);
    EXPECT_EQ(HighestSpecificAge(limit.race), limit.highest);
    EXPECT_EQ(AgeLimitText(limit.race), limit.text);
    EXPECT_EQ(SpecificAgeAccepted(limit.race, 15), false);
    EXPECT_EQ(SpecificAgeAccepted(limit.race, 16), true);
    EXPECT_EQ(SpecificAgeAccepted(limit.race, limit.highest), true);
    EXPECT_EQ(SpecificAgeAccepted(limit.race, limit.highest + 1), false);
    // Zero is what AgeFromText gives for text it cannot read, so refusing it here also refuses
    // such text.
    EXPECT_EQ(SpecificAgeAccepted(limit.race, 0), false);
  }
}

TEST(OptionsRules, ARaceOutsideTheFourHasNoLimits) {
  // These lie just below the codes 0 to 3, just above them, and at the top of a byte.
  for (int race : {-1, 4, 255}) {
    SCOPED_TRACE(race);
    EXPECT_FALSE(HighestSpecificAge(race));
    EXPECT_FALSE(AgeLimitText(race));
    EXPECT_FALSE(SpecificAgeAccepted(race, 30));
    EXPECT_FALSE(OptionsStatusText(OptionsControl::AgeGroup, AgeSpecific, race));
  }
}

TEST(OptionsRules, AgeTextThatIsNotAWholeNumberCountsAsZero) {
  // A leading zero is allowed, so "075" is 75, but one space or letter spoils the whole text. No
  // range applies here: 216 passes though no race accepts it.
  const std::pair<const char*, int> cases[] = {
      {"", 0}, {"16", 16}, {"075", 75}, {"216", 216}, {"1 5", 0}, {" 16", 0}, {"abc", 0}, {"12a", 0},
  };
  for (const auto& [text, age] : cases) EXPECT_EQ(AgeFromText(text), age) << '"' << text << '"';
}

TEST(OptionsRules, StatusTextForEachControlEntered) {
  struct Case {
    OptionsControl control;
    AgeChoiceCode ticked;
    int race;
    const char* text;
  };
  // Only AgeSpecific depends on the race, so race 9 still gets a text with AgeOld.
  const Case cases[] = {
      {OptionsControl::Birth, AgeYoung, 0, "Generate random birthplace (character pack)"},
      {OptionsControl::Name, AgeYoung, 0, "Generate random name"},
      {OptionsControl::AgeGroup, AgeYoung, 2, "A young age will be generated (see rulebook)"},
      {OptionsControl::AgeGroup, AgeOld, 2, "An old age will be generated (see rulebook)"},
      {OptionsControl::AgeGroup, AgeSpecific, 2, "Enter an age between 16 and 195"},
      {OptionsControl::AgeGroup, AgeOld, 9, "An old age will be generated (see rulebook)"},
      {OptionsControl::Weight, AgeYoung, 0, "Weight generation tables (character pack)"},
      {OptionsControl::WeightMods, AgeYoung, 0, "Weight characteristic modifiers (character pack)"},
      {OptionsControl::DistChar, AgeYoung, 0, "Distinguishing characteristics (character pack)"},
      {OptionsControl::CareerClass, AgeYoung, 0, "Generate random career class"},
      {OptionsControl::BasicCareer, AgeYoung, 0, "Generate random career (see rulebook)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OptionsStatusText(c.control, c.ticked, c.race), c.text);
  }
}

}  // namespace
}  // namespace kilnmark
