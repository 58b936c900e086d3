/*
 * Changes the character's religion and name, each command inside a step of the roll log. A choice
 * that needs the user's consent asks for it before any field is written, so a refusal leaves the
 * record untouched. Typed names ask nothing; successive ones are folded into a single step.
 */
#include "app/character_commands.h"

#include "model/codes.h"
#include "origins/homeland.h"
#include "origins/names.h"
#include "output/record_changes.h"

namespace kilnmark {

std::string ReligionQuestion(Byte god, Byte alignment) {
  const Byte required = GodAlignment(god);
  // The empty text tells ChooseReligion to go ahead without asking.
  if (required == NoAlignment || required == alignment) return "";
  return "Changing your religion to\r" + GodText(god) + "\r" + "will also change the character's\r" + "alignment to " +
         AlignmentText(required) + ".\r" + "Do you want to continue?";
}

bool ChooseReligion(AppState& app, int selectedGod) {
  if (selectedGod < 0 || selectedGod >= GodCount) return false;
  const Byte god = static_cast<Byte>(selectedGod);
  const RollLogStep logged(app, ReligionStep);
  if (app.Rolls.Recording()) app.Rolls.AddInput(GodInput, god, LoggedCodeText(god, CodeKind::God));
  const std::string question = ReligionQuestion(god, app.Character.Alignment);
  if (!question.empty()) {
    if (!app.prompts.ConfirmYesNo(question)) return false;
    // Reached only after a Yes, so alignment and religion change together or not at all.
    app.Character.Alignment = GodAlignment(god);
  }
  app.Character.Religion = god;
  return true;
}

bool RenameCharacterCommand(AppState& app) {
  const RollLogStep logged(app, RenameStep);
  if (!app.prompts.ConfirmYesNo(RenameQuestion)) return false;
  TCharacter& character = app.Character;
  if (character.Race == Human) {
    // After generation a Human's name never comes from dice again, a random NPC's included.
    character.Name = PickHumanName(app.prompts, Human, character.Gender, RealmOf(character.Birthplace));
  } else {
    NameCharacter(app);
  }
  return true;
}

void TypeNameCommand(AppState& app, const std::string& name) {
  if (name == app.Character.Name) return;
  RollLog& log = app.Rolls;
  // Typing "Ann", then "Anna", over "Bo" first logs Bo to Ann; the second call restores Bo, drops
  // that step and logs Bo to Anna.
  if (const std::optional<FieldChange> typing = log.LastStepLoneChange(RenameStep); typing && typing->Field == "Name") {
    // The step is made again from the name typing began with, which its change shows.
    app.Character.Name = typing->Before == RollLog::NoneText ? std::string() : std::string(typing->Before);
    log.DropLastStep();
  }
  LoggedStep(app, RenameStep, [&] {
    if (log.Recording()) log.AddInput(TypedNameInput, 0, name);
    app.Character.Name = name;
  });
  // The Empty check keeps StepCount() - 1 from being taken on a log without steps.
  if (app.RollLogOn() && !log.Empty() && log.StepEntries(log.StepCount() - 1).empty()) log.DropLastStep();
}

}  // namespace kilnmark
