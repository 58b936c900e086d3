/*
 * Holds the texts shown for a character to exact strings, separators and closing "; " included.
 * Apart from the version check, each test walks a table of cases, sets a few fields on a fresh
 * TCharacter and compares the one text made from it, so no case can lean on what an earlier one
 * left behind.
 */
#include "output/display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <vector>

#include "careers/careers.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

TEST(VersionText, IsTheFourPartVersionOfTheBuild) {
  EXPECT_TRUE(std::regex_match(VersionText(), std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << VersionText();
}

TEST(TitleLine, LeavesOutAMissingNameAndCareer) {
  struct Case {
    std::string name;
    Byte race;
    Byte gender;
    Byte career;
    std::string expected;
  };
  const Case cases[] = {
      {"Hans", Human, Male, CareerSoldier, "Hans, Human, Male, " + CareerName(CareerSoldier)},
      {"", Dwarf, Female, CareerSoldier, "Dwarf, Female, " + CareerName(CareerSoldier)},
      {"Lotte", Halfling, Female, NoCareer, "Lotte, Halfling, Female"},
      {"", WoodElf, Male, NoCareer, "Wood Elf, Male"},
  };
  for (const Case& c : cases) {
    TCharacter character;
    character.Name = c.name;
    character.Race = c.race;
    character.Gender = c.gender;
    character.Career = c.career;
    EXPECT_EQ(TitleLine(character), c.expected);
  }
}

// An age of zero or less reads "Dead" with or without a name, so {Male, "", -3} gives "Father:
// Dead".
TEST(ParentsText, NamesWhenGivenAndDeadForAnAgeOfZeroOrLess) {
  struct Case {
    TRelation father;
    TRelation mother;
    const char* expected;
  };
  const Case cases[] = {
      {{Male, "Hans", 52}, {Female, "Greta", 0}, "Father: Hans, 52; Mother: Greta, Dead."},
      {{Male, "", 0}, {Female, "", 0}, "Father: Dead; Mother: Dead."},
      {{Male, "Otto", 0}, {Female, "", 41}, "Father: Otto, Dead; Mother: 41."},
      {{Male, "", -3}, {Female, "Ilse", 1}, "Father: Dead; Mother: Ilse, 1."},
  };
  for (const Case& c : cases) {
    TCharacter character;
    character.Father = c.father;
    character.Mother = c.mother;
    EXPECT_EQ(ParentsText(character), c.expected);
  }
}

// Unlike a parent, a sibling aged 0 is shown with that age: "Ute, 0". Sex alone marks a used slot,
// so the NoSex "Ghost" stays out despite its name and age.
TEST(SiblingsText, BrothersThenSistersInSlotOrderOrOnlyChild) {
  struct Case {
    std::vector<TRelation> siblings;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "Only child."},
      {{{Female, "", 7}}, "Sister(s): 7; "},
      {{{Female, "Anna", 12}, {Male, "Karl", 15}, {Male, "", 9}, {Female, "Ute", 0}},
       "Brother(s): Karl, 15; 9; Sister(s): Anna, 12; Ute, 0; "},
      // A free slot between used ones is skipped, and the last slot is read too.
      {{{Male, "Jost", 20}, {NoSex, "Ghost", 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {Male, "Last", 2}},
       "Brother(s): Jost, 20; Last, 2; "},
  };
  for (const Case& c : cases) {
    TCharacter character;
    // std::copy checks no bounds, so a case may not list more siblings than the array has slots;
    // the longest one lists twelve.
    std::copy(c.siblings.begin(), c.siblings.end(), character.Siblings.begin());
    EXPECT_EQ(SiblingsText(character), c.expected);
  }
}

// A spouse aged zero or less is left out altogether, not called dead: Berta, 0 leaves just the
// children.
TEST(SpouseAndChildrenText, LivingSpouseThenSonsThenDaughters) {
  struct Case {
    TRelation spouse;
    std::vector<TRelation> children;
    const char* expected;
  };
  const Case cases[] = {
      {{NoSex, "", 0}, {}, ""},
      {{Male, "Dieter", 40}, {}, "Husband: Dieter, 40; "},
      {{Female, "", 30}, {}, "Wife: 30; "},
      {{Female, "Berta", 0}, {{Female, "Mia", 3}, {Male, "", 5}}, "Son(s): 5; Daughter(s): Mia, 3; "},
      {{Male, "Gone", -1}, {{Female, "", 1}}, "Daughter(s): 1; "},
      {{Female, "Klara", 33}, {{Male, "Jan", 8}, {Male, "Paul", 6}}, "Wife: Klara, 33; Son(s): Jan, 8; Paul, 6; "},
  };
  for (const Case& c : cases) {
    TCharacter character;
    character.Spouse = c.spouse;
    std::copy(c.children.begin(), c.children.end(), character.Children.begin());
    EXPECT_EQ(SpouseAndChildrenText(character), c.expected);
  }
}

}  // namespace
}  // namespace kilnmark
