#include "output/roll_log_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "accepting_prompts.h"
#include "generation/driver.h"
#include "model/dice.h"
#include "output/character_file.h"
#include "output/record_changes.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

struct Npc {
  TCharacter record;
  std::string file;  // with its log
};

// A seeded NPC, the record or the log edited by `edit` first.
Npc EditedNpc(const std::function<void(TCharacter&, RollLog&)>& edit) {
  SplitMix64Dice dice(31);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  StartRollLog(app);
  GenerateRandomNpc(app);
  edit(app.Character, app.Rolls);
  return {app.Character, CharacterFileText(app.Character, &app.Rolls)};
}

// A log is read with the character it explains, and marked where it stops explaining it: an
// edited value from the step that set it, a step or field name no log holds from its step.
TEST(RollLogCheck, AFileWhoseLogDoesNotExplainItOpensMarked) {
  const auto unchanged = [](TCharacter&, RollLog&) {};
  const auto agedAfter = [](TCharacter& c, RollLog&) { c.Age = 48; };
  const auto unknownStep = [](TCharacter&, RollLog& log) {
    log.BeginStep("Polymorph");
    log.EndStep();
  };
  const auto unknownField = [](TCharacter&, RollLog& log) {
    log.BeginStep("Rename");
    log.AddChange("Scar", "(none)", "Long");
    log.EndStep();
  };
  const std::string age = std::to_string(EditedNpc(unchanged).record.Age);
  const struct {
    std::function<void(TCharacter&, RollLog&)> edit;
    std::optional<RollLogMismatch> mark;
  } cases[] = {
      {unchanged, std::nullopt},
      {agedAfter, RollLogMismatch{9, "Age is 48, but the log makes it " + age}},
      {unknownStep, RollLogMismatch{25, "\"Polymorph\" is no step of a generation or a command"}},
      {unknownField, RollLogMismatch{25, "\"Scar\" is no field of a character"}},
  };
  for (const auto& [edit, mark] : cases) {
    const Npc npc = EditedNpc(edit);
    TCharacter read;
    RollLog rolls;
    ASSERT_EQ(ReadCharacterFile(npc.file, read, &rolls), std::nullopt);
    EXPECT_EQ(rolls.Mismatch(), mark);
    EXPECT_EQ(CharacterFileText(read), CharacterFileText(npc.record)) << "the record as the file holds it";
    // Saved again, the file keeps the log and the mark, byte for byte.
    const std::string saved = CharacterFileText(read, &rolls);
    TCharacter again;
    RollLog againRolls;
    ASSERT_EQ(ReadCharacterFile(saved, again, &againRolls), std::nullopt);
    EXPECT_EQ(CharacterFileText(again, &againRolls), saved);
    EXPECT_EQ(saved.find("\"RollsMismatch\"") != std::string::npos, mark.has_value());
  }
}

// Once marked, a log stays marked, also where a later change would make it seem to match.
TEST(RollLogCheck, AMarkIsKept) {
  TCharacter read;
  RollLog rolls;
  ASSERT_EQ(ReadCharacterFile(EditedNpc([](TCharacter& c, RollLog&) { c.Name = "Otto"; }).file, read, &rolls),
            std::nullopt);
  ASSERT_TRUE(rolls.Mismatch());
  EXPECT_EQ(rolls.Mismatch()->Step, 23U);
  rolls.BeginStep("Rename");
  rolls.AddChange("Name", "(none)", "Otto");
  rolls.EndStep();
  EXPECT_EQ(FindRollLogMismatch(rolls, read), std::nullopt) << "the log would match now";
  TCharacter again;
  RollLog againRolls;
  ASSERT_EQ(ReadCharacterFile(CharacterFileText(read, &rolls), again, &againRolls), std::nullopt);
  EXPECT_EQ(againRolls.Mismatch(), rolls.Mismatch());
}

// The logs of files written before the mode was logged explain their characters.
TEST(RollLogCheck, OlderLogsMatchTheirCharacters) {
  for (const auto& entry : fs::directory_iterator(fs::path(KILNMARK_TEST_DATA) / "format-1")) {
    if (entry.path().extension() != ".kilnmark") continue;
    TCharacter read;
    RollLog rolls;
    ASSERT_EQ(LoadCharacterFile(entry.path().string(), read, &rolls), std::nullopt);
    EXPECT_EQ(rolls.Mismatch(), std::nullopt) << entry.path().filename();
  }
}

}  // namespace
}  // namespace kilnmark
