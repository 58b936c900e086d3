/*
 * Switches the roll log on and off and brackets each step: the outermost one keeps the record as
 * it was on opening and has the differences logged on closing.
 */
#include "model/app_state.h"

namespace kilnmark {

void AppState::StartRollLog(RecordComparison compare) {
  compare_ = compare;
  if (!before_) before_ = std::make_unique<TCharacter>();
  beforeIsCurrent_ = false;
  dice.SetLog(&Rolls);
}

void AppState::StopRollLog() {
  if (compare_ == nullptr) return;
  compare_ = nullptr;
  // A different log attached to the dice meanwhile stays attached.
  if (dice.Log() == &Rolls) dice.SetLog(nullptr);
}

void RollLogStep::Open(AppState& app, std::string_view name, Start start, RecordFieldSet changes) {
  outermost_ = !app.Rolls.StepOpen();
  // app_ stays null here, so the destructor skips Close.
  if (outermost_ && app.Rolls.Empty() && app.Character.Generated) return;
  app_ = &app;
  changes_ = changes;
  if (outermost_ && start == Start::FromReset) {
    AssignRecord(*app.before_, ResetRecord());
  } else if (outermost_ && (start == Start::Fresh || !app.beforeIsCurrent_)) {
    *app.before_ = app.Character;
  }
  app.Rolls.BeginLastingStep(name);
}

void RollLogStep::Close() {
  if (outermost_) {
    app_->compare_(*app_->before_, app_->Character, app_->Rolls, changes_);
    // The comparison has just brought before_ up to date, so an AfterLastStep step can skip the
    // copy.
    app_->beforeIsCurrent_ = true;
  }
  app_->Rolls.EndStep();
}

}  // namespace kilnmark
