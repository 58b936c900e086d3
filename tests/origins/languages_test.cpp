/*
 * Checks which languages SetLanguages gives a character from its race and place of birth. Each
 * table row puts the two codes into a new AppState, makes the call and turns the stored codes into
 * text with LanguageTexts. The lists are compared in order, so a racial language that came after
 * the language of the realm would fail.
 */
#include "origins/languages.h"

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

std::vector<std::string> LanguageTexts(const TCharacter& character) {
  std::vector<std::string> texts;
  // The loop stops at CodeCount, so slots past the codes in use add no text. A character without
  // languages gives an empty vector, which is what the rows with {} expect.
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
    // Dice, prompts and state are made anew for each row, so languages set for one character
    // cannot show up in the next.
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
