/*
 * Scripts the three dice of a birthday and compares the finished text, then checks the ordinal
 * endings used for the day on their own. Each birthday case builds fresh dice, prompts and app, so
 * no face carries over.
 */
#include "generation/birthday.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::ScriptedDice;
using testing::ScriptedPrompts;

// Decade faces 1-3, 4-6, 7-9 and 10 add 0, 10, 20 and 30 to the day die. In a month with a
// festival, day 1 is the festival and later days move down by one: {3, 10, 4} is 34, so 33rd
// Pflugzeit.
TEST(RollBirthdayTest, MonthThenDecadeThenDayWithFestivalDaysBeforeTheirMonths) {
  const struct {
    std::vector<int> faces;  // month 1D12, decade 1D10, day die
    const char* birthday;
  } cases[] = {
      {{1, 1, 1}, "Hexenstag"},       {{2, 1, 1}, "1st Jahrdrung"},    {{3, 1, 1}, "Mitterfruhl"},
      {{6, 3, 1}, "Sonnstil"},        {{7, 2, 1}, "Geheimnistag"},     {{9, 1, 1}, "Mittherbst"},
      {{12, 1, 1}, "Mondstille"},     {{3, 10, 4}, "33rd Pflugzeit"},  {{12, 10, 4}, "33rd Vorhexen"},
      {{1, 10, 3}, "32nd Nachexen"},  {{7, 10, 3}, "32nd Nachgeheim"}, {{4, 10, 3}, "33rd Sigmarzeit"},
      {{5, 4, 1}, "11th Sommerzeit"}, {{10, 5, 2}, "12th Kaldezeit"},  {{11, 6, 3}, "13th Ulriczeit"},
      {{2, 7, 2}, "22nd Jahrdrung"},  {{8, 9, 1}, "21st Erntezeit"},   {{9, 9, 10}, "29th Brauzeit"},
      {{1, 6, 10}, "19th Nachexen"},  {{2, 3, 10}, "10th Jahrdrung"},
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    dice.Push(c.faces);
    ScriptedPrompts prompts;
    AppState app(dice, prompts);
    RollBirthday(app);
    EXPECT_EQ(app.Character.Birthday, c.birthday);
  }
}

TEST(OrdinalSuffixTest, TeensTakeTh) {
  const struct {
    int day;
    const char* suffix;
  } cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"}, {13, "th"}, {20, "th"},
               {21, "st"}, {22, "nd"}, {23, "rd"}, {24, "th"}, {30, "th"}, {31, "st"}, {32, "nd"}, {33, "rd"}};
  for (const auto& c : cases) EXPECT_EQ(OrdinalSuffix(c.day), c.suffix) << c.day;
}

}  // namespace
}  // namespace kilnmark
