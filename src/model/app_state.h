#pragma once
// Everything a generation and the later commands work on: the one character and whether the
// window shows it, the options, the working values shared by the physical steps, and the
// injected dice and prompts, and the character's roll log.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/character.h"
#include "model/dice.h"
#include "model/options.h"
#include "model/prompts.h"
#include "model/record_fields.h"
#include "model/recording_prompts.h"
#include "model/roll_log.h"

namespace kilnmark {

// Values the age, height, weight and distinguishing-characteristics steps share during one generation.
struct GenerationWorkingValues {
  int HeightFeet = 0;
  int HeightInches = 0;
  bool IsShort = false;
  bool IsTall = false;
  int WeightPounds = 0;
  int Build = 3;  // 1 slight .. 5 heavy; 3 when no weight was generated
};

// Compares the record before a step with the record after it on the fields given: adds a change
// to the log for every one of them that differs and brings it in `before` up to `after`
// (RecordChanges, src/output/record_changes.h).
using RecordComparison = void (*)(TCharacter& before, const TCharacter& after, RollLog& log, RecordFieldSet fields);

struct AppState;

// Keeps the characters that leave the window (the history, src/app/history.h).
class CharacterKeeper {
 public:
  virtual ~CharacterKeeper() = default;
  // The shown character is about to leave the window.
  virtual void KeepLeaving(const AppState& app) = 0;
};

struct AppState {
  // The prompts given answer every question; `prompts` passes the questions on to them.
  AppState(Dice& dice, Prompts& prompts) : dice(dice), prompts(recordingPrompts_), recordingPrompts_(prompts, Rolls) {}
  ~AppState() { StopRollLog(); }
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  TCharacter Character;
  // True while the window shows the character; the commands keep it.
  bool CharacterShown = false;
  // The file the character was opened from or last saved to; empty for a character never saved.
  std::string CharacterPath;
  // The record as it was last generated, opened or saved: it has unsaved changes while it differs
  // (SameRecord), and always while there is none.
  std::optional<TCharacter> UnchangedRecord;
  GenerationOptions Options;
  GenerationWorkingValues Working;
  // How the character's values came about, step by step: emptied when the character is cleared
  // or replaced, extended by the later commands. Recorded only while the log is on.
  RollLog Rolls;
  Dice& dice;
  Prompts& prompts;
  // Where characters that leave go; none keeps nothing (the command line, most tests).
  CharacterKeeper* keeper = nullptr;

  int Roll(int count, int sides) { return dice.RollDice(count, sides); }
  // The same, described in the log as deciding `what` (Dice::RollFor).
  int RollFor(std::string_view what, int count, int sides) { return dice.RollFor(what, count, sides); }

  // Turns the roll log on, comparing the records with `compare` (StartRollLog in
  // src/output/record_changes.h passes the record's own comparison), or off. The dice are
  // attached to the log while it is on.
  void StartRollLog(RecordComparison compare);
  void StopRollLog();
  bool RollLogOn() const { return compare_ != nullptr; }

 private:
  friend class RollLogStep;

  RecordingPrompts recordingPrompts_;
  RecordComparison compare_ = nullptr;
  std::unique_ptr<TCharacter> before_;  // the record as the open step found it
  bool beforeIsCurrent_ = false;  // `before_` equals the record the last step left
};

// A step of the roll log for as long as it lives, while the log is on: the rolls and questions
// meanwhile go into it, and at its end every field of the record it changed. A step inside
// another is part of the outer one. A character that has no log (opened from a file saved
// without one) gets none from its later commands either: a log always begins with the
// generation, so that it explains the whole character.
//
// A step may name the only fields it can change (the driver's rows do): the record is then
// compared on those alone, and a field changed but not named would show in a later step or not
// at all. Without names the whole record is compared.
class RollLogStep {
 public:
  enum class Start {
    Fresh,  // the record may have changed since the last step
    AfterLastStep,  // nothing has touched the record since the last step ended (the driver's rows)
    // A new character: its values count from a freshly reset record's, whatever the record kept
    // from the one before (ResetCharacter keeps the fate points and the birthday).
    FromReset,
  };
  // `name` lives as long as the program (a literal): the log refers to it. Inline, so that with
  // the log off a step costs one test.
  RollLogStep(AppState& app, std::string_view name, Start start = Start::Fresh,
              RecordFieldSet changes = RecordFieldSet::All()) {
    if (app.RollLogOn()) Open(app, name, start, changes);
  }
  ~RollLogStep() {
    if (app_ != nullptr) Close();
  }
  RollLogStep(const RollLogStep&) = delete;
  RollLogStep& operator=(const RollLogStep&) = delete;

 private:
  void Open(AppState& app, std::string_view name, Start start, RecordFieldSet changes);
  void Close();

  AppState* app_ = nullptr;  // null while the log is off
  bool outermost_ = false;
  RecordFieldSet changes_;  // the fields compared at the end
};

// Runs `change` as one step of the roll log, closed when it returns; `name` as for RollLogStep.
template <typename Change>
void LoggedStep(AppState& app, std::string_view name, Change change) {
  const RollLogStep logged(app, name);
  change();
}

}  // namespace kilnmark
