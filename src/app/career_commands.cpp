/*
 * Carries out the career page's commands on the record held in AppState, logging what the user
 * chose as input of a roll-log step. Selections are range-checked before a step is opened, so a
 * rejected one leaves neither a change nor a log entry. The exit and class commands redraw through
 * the CharacterView once their step is over; the advance and skill commands only return a result
 * for the caller to act on.
 */
#include "app/career_commands.h"

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/roll_log_steps.h"
#include "output/record_changes.h"

namespace kilnmark {

namespace {

// The ticked characteristics as the Advance step's input: one bit each, named in profile order.
void LogTicked(AppState& app, const std::array<bool, ProfileSize>& ticked) {
  if (!app.Rolls.Recording()) return;
  int bits = 0;
  std::string names;
  for (int i = 0; i < ProfileSize; ++i) {
    if (!ticked[i]) continue;
    // Characteristic i sets bit i: ticks at 0 and 3 give 1 | 8 = 9.
    bits |= 1 << i;
    if (!names.empty()) names += ", ";
    names += ProfileNames[i];
  }
  app.Rolls.AddInput(TickedInput, bits, names.empty() ? "none" : names);
}

// A code the command was given, with the text a change would show it by.
void LogCode(AppState& app, std::string_view input, int code, CodeKind kind) {
  if (app.Rolls.Recording()) app.Rolls.AddInput(input, code, LoggedCodeText(static_cast<Byte>(code), kind));
}

}  // namespace

bool TakeMarkedAdvances(AppState& app, const std::array<bool, ProfileSize>& ticked) {
  // Opened before the question, so the step also covers an answer of No.
  const RollLogStep logged(app, AdvanceStep);
  LogTicked(app, ticked);
  if (!app.prompts.ConfirmYesNo(TakeAdvancesQuestion)) return false;
  TCharacter& character = app.Character;
  // A ticked characteristic with no advance left is skipped silently, and the command still
  // returns true.
  for (int i = 0; i < ProfileSize; ++i)
    if (ticked[i] && HasAdvanceLeft(character, i)) TakeAdvance(character, i);
  return true;
}

bool ChooseCareerExit(AppState& app, CharacterView& view, int selectedCareer) {
  // Must precede the cast to Byte, which would turn -1 into 255.
  if (selectedCareer <= NoCareer || selectedCareer > LastCareerCode) return false;
  // The step ends before the window shows the record, so the log shown holds its changes.
  LoggedStep(app, CareerExitStep, [&] {
    LogCode(app, ExitInput, selectedCareer, CodeKind::Career);
    ChangeCareer(app, static_cast<Byte>(selectedCareer), true);
  });
  ShowCharacter(app, view);
  return true;
}

void CareerClassCommand(AppState& app, CharacterView& view, int selectedClass) {
  if (selectedClass < 0 || selectedClass >= NoCareerClass) return;
  LoggedStep(app, CareerClassStep, [&] {
    LogCode(app, ClassInput, selectedClass, CodeKind::CareerClass);
    ChangeCareerClass(app, static_cast<Byte>(selectedClass));
  });
  HideCharacter(app, view);
  ShowCharacter(app, view);
}

AcquireOutcome AcquireCareerSkill(AppState& app, int selectedSkill) {
  TCharacter& character = app.Character;
  if (selectedSkill <= 0 || selectedSkill > 255) return AcquireOutcome::NotACareerSkill;
  const Byte skill = static_cast<Byte>(selectedSkill);
  if (!HasCode(skill, character.CareerSkills)) return AcquireOutcome::NotACareerSkill;
  const RollLogStep logged(app, AcquireSkillStep);
  LogCode(app, SkillInput, skill, CodeKind::Skill);
  // Read before GainSkill, which may itself add the skill to Skills; afterwards a new skill would
  // look already held.
  const bool held = HasCode(skill, character.Skills);
  if (!GainSkill(skill, character.Skills, character.CareerSkills)) {
    app.prompts.Information(SkillsFullMessage);
    return AcquireOutcome::SkillsFull;
  }
  return held ? AcquireOutcome::AlreadyHeld : AcquireOutcome::Acquired;
}

}  // namespace kilnmark
