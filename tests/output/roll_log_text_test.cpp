#include "output/roll_log_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "generation/driver.h"
#include "model/dice.h"
#include "output/record_changes.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// One seeded random NPC's log, reviewed by eye once and kept: every step of the driver with
// its rolls and changes.
TEST(RollLogText, ASeededNpcReadsAsTheGoldenFile) {
  SplitMix64Dice dice(20261222);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  StartRollLog(app);
  GenerateRandomNpc(app);
  EXPECT_EQ(RollLogText(app.Rolls), testing::ReadBytes(fs::path(KILNMARK_TEST_DATA) / "rolls" / "npc-20261222.txt"));
}

// Each kind of entry as one small step.
TEST(RollLogText, EachKindOfEntryHasItsLines) {
  const auto step = [](auto add) {
    RollLog log;
    log.BeginStep("Step name");
    add(log);
    log.EndStep();
    return RollLogText(log);
  };
  const std::vector<int> threeDice = {4, 7, 2};
  const std::vector<int> oneDie = {45};
  const std::vector<PickerEntry> entries = {{"Altdorf", 3}, {"Nuln", 9}};
  const std::pair<std::string, std::string> cases[] = {
      {step([](RollLog&) {}), ""},
      {step([&](RollLog& log) { log.AddRoll(100, oneDie, 45); }), "  1D100: 45\n"},
      {step([&](RollLog& log) { log.AddRoll(10, threeDice, 13); }), "  3D10: 4 + 7 + 2 = 13\n"},
      {step([](RollLog& log) { log.AddChange("Height", "(none)", "5' 9\""); }), "  Height: (none) -> 5' 9\"\n"},
      {step([](RollLog& log) { log.AddQuestion({QuestionKind::Information, "", "Only this.", {}, 0, ""}); }),
       "  Information: Only this.\n"},
      {step([](RollLog& log) { log.AddQuestion({QuestionKind::Warning, "", "First line\rsecond line", {}, 0, ""}); }),
       "  Warning: First line\n    second line\n"},
      {step([](RollLog& log) { log.AddQuestion({QuestionKind::WarningYesNo, "", "Go on?", {}, 1, ""}); }),
       "  Warning, Yes or No: Go on? -> Yes\n"},
      {step([](RollLog& log) { log.AddQuestion({QuestionKind::ConfirmYesNo, "", "Sure?", {}, 0, ""}); }),
       "  Question, Yes or No: Sure? -> No\n"},
      {step([&](RollLog& log) { log.AddQuestion({QuestionKind::Pick, "Birthplace", "Where?", entries, 1, ""}); }),
       "  Picker \"Birthplace\": Where?\n    1. Altdorf\n    2. Nuln\n    Chosen: 2. Nuln\n"},
      {step([](RollLog& log) { log.AddQuestion({QuestionKind::SavePath, "", "Eva.txt", {}, 1, "/home/eva/Eva.txt"}); }),
       "  Save dialog for \"Eva.txt\": /home/eva/Eva.txt\n"},
      {step([](RollLog& log) { log.AddQuestion({QuestionKind::SavePath, "", "Eva.txt", {}, 0, ""}); }),
       "  Save dialog for \"Eva.txt\": cancelled\n"},
  };
  for (const auto& [text, entryLines] : cases) EXPECT_EQ(text, "Step 1: Step name\n" + entryLines + "\n");
}

}  // namespace
}  // namespace kilnmark
