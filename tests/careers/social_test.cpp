#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "careers/careers.h"
#include "careers/social.h"
#include "model/app_state.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::ScriptedDice;
using testing::ScriptedPrompts;

struct SocialCase {
  Byte Career;
  std::vector<int> Faces;
  std::string Class;
  int Level;
};

// Starts from "X" 50 so that both a set and a kept level show.
void ExpectSocialLevel(const SocialCase& c) {
  SCOPED_TRACE(int(c.Career));
  ScriptedDice dice;
  dice.Push(c.Faces);
  ScriptedPrompts prompts;
  AppState app(dice, prompts);
  app.Character.Career = c.Career;
  app.Character.SocialClass = "X";
  app.Character.SocialLevel = 50;
  SetSocialLevel(app);
  EXPECT_EQ(app.Character.SocialClass, c.Class);
  EXPECT_EQ(app.Character.SocialLevel, c.Level);
}

// One career of every line of the table. Faces above 4 show a six-sided roll, so a D4 line
// given a D6 would fail the script, and a wrong count leaves faces over or runs out.
TEST(SocialLevel, EveryLineSetsItsClassWithItsDice) {
  const SocialCase cases[] = {
      {73, {4, 4, 4, 4, 4}, "A", 20},  // Noble at the top of 5D4
      {95, {1, 1}, "A", 2},  // Squire at the bottom of 2D4
      {176, {1, 2, 3, 4, 1}, "B", 11},
      {160, {4, 4, 4, 4}, "B", 16},
      {149, {2, 2, 2}, "B", 6},
      {65, {3, 4}, "B", 7},
      {164, {6, 6, 6}, "B", 18},
      {155, {5, 6}, "B", 11},
      {30, {1, 1, 1, 1, 1}, "C", 5},
      {168, {2, 2, 2, 2}, "C", 8},
      {170, {4, 4, 4}, "C", 12},
      {111, {2, 3}, "C", 5},
      {124, {6, 5, 6}, "C", 17},
      {109, {6, 6}, "C", 12},
      {144, {1, 2, 1, 2, 1}, "D", 7},
      {108, {3, 3, 3, 3}, "D", 12},
      {99, {1, 4, 4}, "D", 9},
      {66, {2, 2}, "D", 4},
      {103, {5, 5, 5}, "D", 15},
      {24, {6, 1}, "D", 7},
  };
  for (const SocialCase& c : cases) ExpectSocialLevel(c);
}

TEST(SocialLevel, NoCareerAndTheFamilyHeadsKeepTheStanding) {
  for (Byte career : {0, 3, 31, 117}) ExpectSocialLevel({career, {}, "X", 50});
}

TEST(SocialLevel, HigherLadderLevelsRaiseByOneD4) {
  for (Byte career : {113, 142, 148, 178, 196}) ExpectSocialLevel({career, {3}, "X", 53});
}

TEST(SocialLevel, EmptyRowsStartLaddersOfTheirOwn) {
  for (Byte career : {177, 181, 185, 189, 193}) ExpectSocialLevel({career, {4, 4, 4, 4, 4}, "B", 20});
}

// Walks each ladder from its first level: a Cleric Level 4 holds the 5D4 of Level 1 plus three 1D4.
TEST(SocialLevel, ClimbingALadderKeepsTheClassAndAddsUp) {
  const std::vector<Byte> ladderStarts = {112, 139, 145, 177, 181, 185, 189, 193};
  for (Byte first : ladderStarts) {
    SCOPED_TRACE(int(first));
    ScriptedDice dice;
    ScriptedPrompts prompts;
    AppState app(dice, prompts);
    app.Character.Career = first;
    dice.Push(first == CareerAlchemistLevel1 ? std::vector<int>{6, 6, 6} : std::vector<int>{4, 4, 4, 4, 4});
    SetSocialLevel(app);
    const int start = app.Character.SocialLevel;
    for (int rung = 1; rung <= 3; ++rung) {
      app.Character.Career = static_cast<Byte>(first + rung);
      dice.Push({2});
      SetSocialLevel(app);
      EXPECT_EQ(app.Character.SocialClass, "B");
      EXPECT_EQ(app.Character.SocialLevel, start + 2 * rung);
    }
  }
}

TEST(SocialLevel, AnOrdinaryCareerSetsTheLevelAnewWhateverCameBefore) {
  ScriptedDice dice{2, 2, 2, 2};
  ScriptedPrompts prompts;
  AppState app(dice, prompts);
  app.Character.Career = CareerBawd;  // a Beggar turned Bawd
  app.Character.SocialClass = "D";
  app.Character.SocialLevel = 3;
  SetSocialLevel(app);
  EXPECT_EQ(app.Character.SocialClass, "D");
  EXPECT_EQ(app.Character.SocialLevel, 8);
}

}  // namespace
}  // namespace kilnmark
