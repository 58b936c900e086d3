/*
 * Compares the plain text made from a RollLog with exact expected strings, from single entries up
 * to whole documents. The golden test drives one seeded app through generation and then through
 * commands, so its second comparison depends on everything that ran before it. The table test
 * renders a fresh one-step log for each case. The last test goes through RollLogDocument, which
 * puts a title, a mismatch note and rerolls before the same step text. Spaces and line ends count
 * in the comparisons, so a change of layout fails here even when the facts are right.
 */
#include "output/roll_log_text.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "app/career_commands.h"
#include "app/character_commands.h"
#include "careers/career_progression.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "model/dice.h"
#include "output/display.h"
#include "output/record_changes.h"
#include "recording_view.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

fs::path Golden(const char* name) { return fs::path(KILNMARK_TEST_DATA) / "rolls" / name; }

// Seeded random NPCs' logs, reviewed by eye and kept: one as generated, with every step of the
// driver, and one taken through every later command.
TEST(RollLogText, SeededNpcsReadAsTheGoldenFiles) {
  // The seed fixes the whole run of rolls. A roll added, dropped or moved in generation or in a
  // command shifts the ones after it and changes the golden texts from there on.
  SplitMix64Dice dice(20261222);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  // Logging has to be on before generation starts, since steps taken with the log off leave
  // nothing in it.
  StartRollLog(app);
  GenerateRandomNpc(app);
  EXPECT_EQ(RollLogDocument(app.Character, &app.Rolls), testing::ReadBytes(Golden("npc-20261222.txt")));

  // The same app, dice and log carry on from here, so the order of these calls decides which rolls
  // each command gets.
  testing::RecordingView view;
  std::array<bool, ProfileSize> ticked{};
  ticked[M] = ticked[WS] = ticked[Fel] = true;
  TakeMarkedAdvances(app, ticked);
  // The list is asked for only now, after the advances. front() needs at least one exit in it,
  // which this seed has to provide.
  ChooseCareerExit(app, view, CareerExitEntries(app.Character).front().Code);
  AcquireCareerSkill(app, app.Character.CareerSkills[0]);
  ChooseReligion(app, Solkan);
  // Three calls with a growing text, as when a name is typed letter by letter; the golden file
  // fixes how the log shows such a run.
  for (const std::string typed : {"O", "Ot", "Otto"}) TypeNameCommand(app, typed);
  CareerClassCommand(app, view, Academic);
  EXPECT_EQ(RollLogDocument(app.Character, &app.Rolls), testing::ReadBytes(Golden("npc-20261222-commands.txt")));
}

// Each kind of entry as one small step, and what reads differently in a step of its own.
TEST(RollLogText, EachKindOfEntryHasItsLines) {
  // A new log for each case keeps "set for the first time" true, as no field carries over from the
  // case before.
  const auto step = [](auto add) {
    RollLog log;
    log.BeginStep("RollAge");
    add(log);
    log.EndStep();
    return RollLogText(log);
  };
  const std::vector<int> threeDice = {4, 7, 2};
  const std::vector<int> oneDie = {45};
  // The codes 3 and 9 differ from the places in the list, so a text that printed codes for places
  // would fail.
  const std::vector<PickerEntry> entries = {{"Altdorf", 3}, {"Nuln", 9}};
  // The total handed over is the bare sum of the faces. A modifier comes later through
  // For(...).Add, which is how 4 + 7 + 2 = 13 with 20 added reads as 33.
  const auto roll = [](RollLog& log, int sides, const std::vector<int>& faces) {
    int total = 0;
    for (const int face : faces) total += face;
    log.AddRoll(sides, faces, total);
  };
  // Each pair is a text already rendered and the entry lines expected in it, without the step's
  // title. A positive modifier stands before the dice, a negative one after them as a subtraction.
  const std::pair<std::string, std::string> cases[] = {
      {step([&](RollLog& log) { roll(log, 100, oneDie); }), "  1D100 = 45\n"},
      {step([&](RollLog& log) { roll(log, 10, threeDice); }), "  3D10 (4 + 7 + 2) = 13\n"},
      {step([&](RollLog& log) { roll(log, 10, threeDice), log.For("WS").Add(20); }),
       "  WS: 20 + 3D10 (4 + 7 + 2) = 33\n"},
      {step([&](RollLog& log) { roll(log, 10, threeDice), log.For("Gap").Add(-3); }),
       "  Gap: 3D10 (4 + 7 + 2) - 3 = 10\n"},
      {step([&](RollLog& log) { roll(log, 100, oneDie), log.For("Career").Gives("Seer"); }),
       "  Career: 1D100 = 45 -> Seer\n"},
      {step([&](RollLog& log) { roll(log, 100, oneDie), log.For("Row").Gives("Bald: only for a man").Again(); }),
       "  Row: 1D100 = 45 -> Bald: only for a man (rolled again)\n"},
      // A roll describes nothing after another entry.
      {step([&](RollLog& log) {
         roll(log, 100, oneDie);
         log.AddQuestion({QuestionKind::Information, "", "Only this.", {}, 0, ""});
         log.For("Late");
       }),
       "  1D100 = 45\n  Information: Only this.\n"},
      {step([](RollLog& log) { log.AddInput("Ticked", 3, "M, WS"); }), "  Ticked: M, WS\n"},
      {step([](RollLog& log) { log.AddInput("RandomBirth", 0, "No"); }), "  Random place of birth: No\n"},
      {step([](RollLog& log) { log.AddInput("Name", 0, ""); }), "  Typed name: nothing\n"},
      // A household member's relatives, with their ages.
      {step([](RollLog& log) { log.AddInput("Sister", 17, "Edith"); }), "  Sister: Edith, age 17\n"},
      {step([](RollLog& log) { log.AddInput("Mother", 0, "Judith"); }), "  Mother: Judith, dead\n"},
      {step([](RollLog& log) { log.AddInput("Relation", 3, "Brother"); }), "  Household member: Brother\n"},
      // A field the log sets for the first time, then again; a list's value; a name no field has.
      {step([](RollLog& log) { log.AddChange("Height", "(none)", "5' 9\""); }), "  Height: 5' 9\"\n"},
      {step([](RollLog& log) {
         // The first line drops its before value, 0, as the log has no earlier Age; the second
         // keeps both sides.
         log.AddChange("Age", "0", "41");
         log.AddChange("Age", "41", "48");
       }),
       "  Age: 41\n  Age: 41 -> 48\n"},
      {step([](RollLog& log) { log.AddChange("StarterProfile.WS", "0", "28"); }), "  WS: 28\n"},
      {step([](RollLog& log) { log.AddChange("Siblings 2", "(none)", "Male, Ulf, age 3"); }),
       "  Sibling 2: Male, Ulf, age 3\n"},
      {step([](RollLog& log) { log.AddChange("Scar", "(none)", "Long"); }), "  Scar: (none) -> Long\n"},
      // The arrow inside a value.
      {step([](RollLog& log) {
         // With an arrow inside a value, a bare line could be split in two ways, so both sides are
         // quoted. The first line has no arrow and needs no quotes.
         log.AddChange("CareerPathText", "(none)", "Labourer");
         log.AddChange("CareerPathText", "Labourer", "Labourer -> Bodyguard");
       }),
       "  Career path: Labourer\n  Career path: \"Labourer\" -> \"Labourer -> Bodyguard\"\n"},
      // A change a roll of the step told already.
      {step([&](RollLog& log) {
         // 2 + 45 = 47 is the value Age changes to, so the change adds no line of its own.
         // Birthday has no roll and keeps its line.
         roll(log, 100, oneDie), log.For("Age").Add(2);
         log.AddChange("Age", "0", "47");
         log.AddChange("Birthday", "(none)", "Hexenstag");
       }),
       "  Age: 2 + 1D100 = 47\n  Birthday: Hexenstag\n"},
      {step([&](RollLog& log) {
         // The roll counts as telling the change although its label is the field's display name
         // and its result says more than the bare "Rogue".
         roll(log, 100, oneDie), log.For("Career class").Gives("Rogue (of Warrior, Rogue)");
         log.AddChange("CareerClass", "(none)", "Rogue");
       }),
       "  Career class: 1D100 = 45 -> Rogue (of Warrior, Rogue)\n"},
      {step([](RollLog& log) {
         // The carriage return inside the message becomes a line break, and the rest is indented
         // two spaces deeper than the entry.
         log.AddQuestion({QuestionKind::Warning, "", "First line\rsecond line", {}, 0, ""});
       }),
       "  Warning: First line\n    second line\n"},
      {step([](RollLog& log) {
         log.AddQuestion({QuestionKind::WarningYesNo, "", "Go on?", {}, 1, ""});
       }),
       "  Warning, Yes or No: Go on? -> Yes\n"},
      {step([](RollLog& log) {
         log.AddQuestion({QuestionKind::ConfirmYesNo, "", "Sure?", {}, 0, ""});
       }),
       "  Question, Yes or No: Sure? -> No\n"},
      {step([&](RollLog& log) {
         // The answer 1 is an index from 0, while the printed numbers count from 1, so the second
         // entry is the chosen one.
         log.AddQuestion({QuestionKind::Pick, "Birthplace", "Where?", entries, 1, ""});
       }),
       "  Picker \"Birthplace\": Where?\n    1. Altdorf\n    2. Nuln\n    Chosen: 2. Nuln\n"},
      {step([](RollLog& log) {
         // For a save dialog the answer 1 means that a path was given, which is the last value; 0
         // reads as cancelled.
         log.AddQuestion({QuestionKind::SavePath, "", "Eva.txt", {}, 1, "/home/eva/Eva.txt"});
       }),
       "  Save dialog for \"Eva.txt\": /home/eva/Eva.txt\n"},
      {step([](RollLog& log) {
         log.AddQuestion({QuestionKind::SavePath, "", "Eva.txt", {}, 0, ""});
       }),
       "  Save dialog for \"Eva.txt\": cancelled\n"},
  };
  // The step name "RollAge" is titled "Age", and a blank line closes the step.
  for (const auto& [text, entryLines] : cases) EXPECT_EQ(text, "Step 1: Age\n" + entryLines + "\n");
}

// Steps with nothing to show are left out, keeping their numbers; a step no command has keeps
// its name.
TEST(RollLogText, StepsAreTitledInWordsAndEmptyOnesLeftOut) {
  RollLog log;
  for (const char* name : {"SetRacialPsychology", "SetStartingAlignment", "Frobnicate"}) {
    log.BeginStep(name);
    // The view makes this a comparison of characters; two const char pointers would be compared by
    // address.
    if (std::string_view(name) != "SetRacialPsychology") log.AddChange("Alignment", "(none)", "Good");
    log.EndStep();
  }
  // Step 3 shows "(none) -> Good" because step 2 has already set Alignment in this log.
  EXPECT_EQ(RollLogText(log),
            "Step 2: Alignment\n  Alignment: Good\n\nStep 3: Frobnicate\n  Alignment: (none) -> Good\n\n");
}

// The title line first; then the mark of a log that does not match, or the line of a character
// without one.
TEST(RollLogText, TheDocumentSaysWhatItIsOf) {
  TCharacter eva;
  ResetCharacter(eva);
  eva.Name = "Eva";
  RollLog log;
  EXPECT_EQ(RollLogDocument(eva, nullptr), TitleLine(eva) + "\n\nThis character was saved without its roll log\n");
  // A log without steps reads the same as no log at all.
  EXPECT_EQ(RollLogDocument(eva, &log), RollLogDocument(eva, nullptr));
  log.BeginStep("RollAge");
  log.AddChange("Age", "0", "41");
  log.EndStep();
  // The step in a mark counts from 1, like the printed titles, and goes into the text as it is.
  log.MarkMismatch({1, "Age is 48, but the log makes it 41"});
  EXPECT_EQ(RollLogDocument(eva, &log),
            TitleLine(eva) +
                "\n\nThe roll log does not match this character from step 1: Age is 48, but the log "
                "makes it 41\n\nStep 1: Age\n  Age: 41\n\n");
  // A rerolled character's log says so before its steps, oldest reroll first.
  log.AddReroll({"Family"});
  // Fields rerolled together share one line; each reroll has its own.
  log.AddReroll({"Birthday", "Name"});
  EXPECT_TRUE(RollLogDocument(eva, &log).ends_with(
      "makes it 41\n\nRerolled: Family\nRerolled: Birthday, Name\n\nStep 1: Age\n  Age: 41\n\n"));
}

}  // namespace
}  // namespace kilnmark
