#include "output/record_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "accepting_prompts.h"
#include "careers/careers.h"
#include "model/codes.h"
#include "model/dice.h"

namespace kilnmark {
namespace {

// The changes of the log's steps as "Field: before -> after" lines, each step's after its name.
std::string Changes(const RollLog& log) {
  std::string text;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    text += std::string(log.StepName(step)) + "\n";
    for (const RollLogEntry entry : log.StepEntries(step)) {
      if (entry.Kind != RollEntryKind::Change) continue;
      const FieldChange change = log.ChangeOf(entry);
      text += std::string(change.Field) + ": " + std::string(change.Before) + " -> " + std::string(change.After) + "\n";
    }
  }
  return text;
}

struct LoggedApp {
  RandomDice dice{1};
  testing::AcceptingPrompts prompts;
  AppState app{dice, prompts};
  LoggedApp() {
    ResetCharacter(app.Character);
    StartRollLog(app);
  }
  // The changes of one step that edits the record.
  std::string Step(const std::function<void(TCharacter&)>& edit) {
    app.Rolls.Clear();
    {
      const RollLogStep step(app, "Edit");
      edit(app.Character);
    }
    return Changes(app.Rolls);
  }
};

// Each field as its display text, "(none)" for an empty one; lists of values one by one.
TEST(RecordChanges, EachChangedFieldReadsAsItsDisplayTexts) {
  const std::pair<std::function<void(TCharacter&)>, std::string> cases[] = {
      {[](TCharacter&) {}, ""},
      {[](TCharacter& c) { c.Race = Dwarf; }, "Race: (none) -> Dwarf\n"},
      {[](TCharacter& c) { c.Gender = Female; }, "Gender: (none) -> Female\n"},
      {[](TCharacter& c) { c.IsNPC = true; }, "IsNPC: No -> Yes\n"},
      {[](TCharacter& c) { c.Name = "Eva"; }, "Name: (none) -> Eva\n"},
      {[](TCharacter& c) { c.Height = "5' 9\""; }, "Height: (none) -> 5' 9\"\n"},
      {[](TCharacter& c) { c.Age = 27; }, "Age: 0 -> 27\n"},
      {[](TCharacter& c) { c.CareerClass = Rogue; }, "CareerClass: (none) -> Rogue\n"},
      {[](TCharacter& c) { c.Alignment = Chaos; }, "Alignment: (none) -> Chaos\n"},
      {[](TCharacter& c) { c.Religion = 0; }, "Religion: (none) -> " + GodText(0) + "\n"},
      {[](TCharacter& c) {
         c.Languages[0] = OldWorlderReikspiel;
         c.Languages[1] = OldWorlderBreton;
       },
       "Languages: (none) -> Old Worlder (Reikspiel), " + LanguageText(OldWorlderBreton) + "\n"},
      {[](TCharacter& c) {
         c.StarterProfile[1] = 31;
         c.StarterProfile[13] = 29;
       },
       "StarterProfile.WS: 0 -> 31\nStarterProfile.Fel: 0 -> 29\n"},
      {[](TCharacter& c) { c.Description[1] = "Sneer"; }, "Description 2: (none) -> Sneer\n"},
      {[](TCharacter& c) {
         c.Siblings[0] = {Female, "Emma", 26};
       },
       "Siblings 1: (none) -> Female, Emma, age 26\n"},
      {[](TCharacter& c) {
         c.Father = {Male, "Franz", 0};
       },
       "Father: Male, dead -> Male, Franz, dead\n"},
      // A code whose text is empty is no value unless it is the kind's none.
      {[](TCharacter& c) { c.Career = 177; }, "Career: (none) -> career 177\n"},
      {[](TCharacter& c) {
         c.CareerPath[0] = 23;
         c.CareerPath[1] = 177;
       },
       "CareerPath: (none) -> " + CareerName(23) + ", career 177\n"},
  };
  LoggedApp logged;
  for (const auto& [edit, changes] : cases) {
    ResetCharacter(logged.app.Character);
    EXPECT_EQ(logged.Step(edit), "Edit\n" + changes);
  }
}

// A step shows what happened while it was open, and only that: a change before it (a typed
// name) is not its own, a step inside it is part of it, and with the log off nothing is kept.
TEST(RecordChanges, AStepHoldsTheChangesMadeWhileItWasOpen) {
  LoggedApp logged;
  AppState& app = logged.app;
  app.Character.Name = "Typed";
  {
    const RollLogStep outer(app, "Career exit");
    app.Character.Age = 20;
    {
      const RollLogStep inner(app, "Advance");
      app.Character.FatePoints = 3;
    }
    app.Character.Name = "Renamed";
  }
  app.Character.Age = 21;
  EXPECT_EQ(Changes(app.Rolls), "Career exit\nName: Typed -> Renamed\nAge: 0 -> 20\nFatePoints: 0 -> 3\n");

  app.StopRollLog();
  app.Rolls.Clear();
  {
    const RollLogStep off(app, "Off");
    app.Character.Age = 22;
  }
  EXPECT_TRUE(app.Rolls.Empty());
}

}  // namespace
}  // namespace kilnmark
