#include "character_maker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/generate_commands.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "output/character_json.h"

namespace kilnmark {
namespace {

std::string LineOf(const CharacterMaker& maker, const TCharacter& character) {
  std::string line;
  AppendCharacterJsonLine(character, line, maker.Rolls());
  return line;
}

// A maker used for one character after another gives each as a maker made for it alone does,
// roll log and messages included, in whatever order the numbers come: nothing of one character
// stays for the next. Random NPCs, held to a race or not, and ordinary generations with options
// and given answers, as `generate` makes them.
TEST(CharacterMaker, CharactersMadeOneAfterAnotherComeOutAsMadeAlone) {
  const GivenAnswers pickTheCareer{.PickClassChangeCareer = true};
  struct Case {
    const char* name;
    bool rollLog;
    CharacterRecipe recipe;
  };
  const Case cases[] = {
      {"npc", false, {[](AppState& app, long) { GenerateRandomNpc(app); }}},
      {"npc with roll log", true, {[](AppState& app, long) { GenerateRandomNpc(app); }}},
      {"dwarf woman", true, {[](AppState& app, long) {
         GenerateRandomNpc(app, {Byte{Dwarf}, Byte{Female}});
       }}},
      {"ordinary generation",
       true,
       {[](AppState& app, long) {
          app.Options.RandomName = false;
          GenerateWithChoices(app, Halfling, Male, std::nullopt, std::nullopt);
        },
        &pickTheCareer}},
  };
  constexpr long Count = 60;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CharacterMaker reused(2026, test.recipe, test.rollLog);
    for (long turn = 0; turn <= Count; ++turn) {
      const long number = turn == Count ? 17 : Count - turn;  // down from the last, then one again
      CharacterMaker alone(2026, test.recipe, test.rollLog);
      const std::string expected = LineOf(alone, alone.Make(number));
      EXPECT_EQ(LineOf(reused, reused.Make(number)), expected) << number;
      std::ostringstream reusedMessages;
      std::ostringstream aloneMessages;
      reused.TakeMessages().Report(reusedMessages, true);
      alone.TakeMessages().Report(aloneMessages, true);
      EXPECT_EQ(reusedMessages.str(), aloneMessages.str()) << number;
    }
  }
}

}  // namespace
}  // namespace kilnmark
