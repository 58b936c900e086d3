#include "generation/birthday.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/code_list.h"
#include "model/codes.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::ScriptedDice;
using testing::ScriptedPrompts;

TEST(RollBirthdayTest, MonthThenDecadeThenDayWithFestivalDaysBeforeTheirMonths) {
  const struct {
    std::vector<int> faces;  // month 1D12, decade 1D10, day die
    const char* birthday;
  } cases[] = {
      {{1, 1, 1}, "Hexenstag"},
      {{2, 1, 1}, "1st Jahrdrung"},
      {{3, 1, 1}, "Mitterfruhl"},
      {{6, 3, 1}, "Sonnstil"},
      {{7, 2, 1}, "Geheimnistag"},
      {{9, 1, 1}, "Mittherbst"},
      {{12, 1, 1}, "Mondstille"},
      {{3, 10, 4}, "33rd Pflugzeit"},
      {{12, 10, 4}, "33rd Vorhexen"},
      {{1, 10, 3}, "32nd Nachexen"},
      {{7, 10, 3}, "32nd Nachgeheim"},
      {{4, 10, 3}, "33rd Sigmarzeit"},
      {{5, 4, 1}, "11th Sommerzeit"},
      {{10, 5, 2}, "12th Kaldezeit"},
      {{11, 6, 3}, "13th Ulriczeit"},
      {{2, 7, 2}, "22nd Jahrdrung"},
      {{8, 9, 1}, "21st Erntezeit"},
      {{9, 9, 10}, "29th Brauzeit"},
      {{1, 6, 10}, "19th Nachexen"},
      {{2, 3, 10}, "10th Jahrdrung"},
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
  } cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"}, {20, "th"},
               {21, "st"}, {22, "nd"}, {23, "rd"}, {24, "th"}, {30, "th"}, {31, "st"}, {32, "nd"}, {33, "rd"}};
  for (const auto& c : cases) EXPECT_EQ(OrdinalSuffix(c.day), c.suffix) << c.day;
}

std::vector<std::string> LanguageTexts(const TCharacter& character) {
  std::vector<std::string> texts;
  for (std::size_t slot = 0; slot < CodeCount(character.Languages); ++slot) {
    texts.push_back(LanguageText(character.Languages[slot]));
  }
  return texts;
}

TEST(SetLanguagesTest, RacialLanguagesThenTheLanguageOfTheRealm) {
  const struct {
    Byte race;
    Byte birthplace;
    std::vector<std::string> languages;
  } cases[] = {
      {Human, 1, {"Old Worlder (Reikspiel)"}},
      {Human, 92, {"Old Worlder (Reikspiel)"}},
      {Human, 120, {"Old Worlder (Breton)"}},
      {Human, 144, {"Old Worlder (Albion)"}},
      {Human, 130, {"Old Worlder (Slavic)"}},
      {Human, 136, {"Old Worlder (Tilean)"}},
      {Human, 133, {"Old Worlder (Estalian)"}},
      {Human, 142, {}},
      {Human, 140, {}},
      {Human, 143, {}},
      {Human, 145, {}},
      {Human, 146, {}},
      {WoodElf, 166, {"Elthárin (Fan-Elthárin)", "Old Worlder (Wood Elvish)", "Old Worlder (Breton)"}},
      {WoodElf, 164, {"Elthárin (Fan-Elthárin)", "Old Worlder (Wood Elvish)", "Old Worlder (Reikspiel)"}},
      {Dwarf, 156, {"Khazalid", "Old Worlder (Dwarven)"}},
      {Dwarf, 150, {"Khazalid", "Old Worlder (Dwarven)"}},
      {Dwarf, 149, {"Khazalid", "Old Worlder (Dwarven)"}},
      {Dwarf, 89, {"Khazalid", "Old Worlder (Dwarven)", "Old Worlder (Reikspiel)"}},
      {Halfling, 168, {"Old Worlder (Halfling)", "Old Worlder (Reikspiel)"}},
      {Halfling, 123, {"Old Worlder (Halfling)", "Old Worlder (Breton)"}},
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    ScriptedPrompts prompts;
    AppState app(dice, prompts);
    app.Character.Race = c.race;
    app.Character.Birthplace = c.birthplace;
    SetLanguages(app);
    EXPECT_EQ(LanguageTexts(app.Character), c.languages) << "race " << int(c.race) << " at " << int(c.birthplace);
  }
}

}  // namespace
}  // namespace kilnmark
