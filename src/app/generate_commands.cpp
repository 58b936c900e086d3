/*
 * Replaces or clears the character in the app state. The three window commands first pass
 * CharacterMayGo, which may ask, save and keep the old character; then they hide it, change the
 * record and settle which file it belongs to, and the two that generate show the result.
 * GenerateWithChoices generates without any question and runs the class command against an
 * UnshownView, so no window is needed.
 */
#include "app/generate_commands.h"

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "app/character_file_commands.h"
#include "generation/driver.h"

namespace kilnmark {
namespace {

// A new character may take the place of the shown one when the user agrees.
bool MayOverwrite(AppState& app) { return !app.CharacterShown || app.prompts.WarningYesNo(OverwriteQuestion); }

}  // namespace

void GenerateCommand(AppState& app, CharacterView& view, int selectedRace, int selectedGender) {
  if (selectedRace < 0) {
    app.prompts.Information(selectedGender < 0 ? ChooseRaceAndGenderMessage : ChooseRaceMessage);
    return;
  }
  if (selectedGender < 0) {
    app.prompts.Information(ChooseGenderMessage);
    return;
  }
  if (!CharacterMayGo(app, [&] { return MayOverwrite(app); })) return;
  HideCharacter(app, view);
  view.SelectRaceAndGender(selectedRace, selectedGender);
  // Cancelled, the options dialog brings the character back as it was, with its file.
  if (view.ShowOptionsDialog(static_cast<Byte>(selectedRace))) {
    ResetCharacter(app.Character);
    app.Character.IsNPC = false;
    GenerateCharacter(app, static_cast<Byte>(selectedRace), static_cast<Byte>(selectedGender));
    // The order matters: ForgetCharacterFile empties UnchangedRecord, so after MarkUnchanged it
    // would make the fresh character count as having unsaved changes.
    ForgetCharacterFile(app);
    MarkUnchanged(app);
  }
  if (app.Character.Generated) ShowCharacter(app, view);
}

void RandomNpcCommand(AppState& app, CharacterView& view) {
  if (!CharacterMayGo(app, [&] { return MayOverwrite(app); })) return;
  HideCharacter(app, view);
  GenerateRandomNpc(app);
  ForgetCharacterFile(app);
  MarkUnchanged(app);
  ShowCharacter(app, view);
}

void GenerateWithChoices(AppState& app, Byte race, Byte gender, std::optional<Byte> careerClass,
                         const std::optional<std::string>& name) {
  ResetCharacter(app.Character);
  app.Character.IsNPC = false;
  GenerateCharacter(app, race, gender);
  UnshownView view;
  if (careerClass) CareerClassCommand(app, view, *careerClass);
  if (name) TypeNameCommand(app, *name);
}

void ClearCommand(AppState& app, CharacterView& view) {
  if (!CharacterMayGo(app, [&] { return app.prompts.WarningYesNo(ClearQuestion); })) return;
  HideCharacter(app, view);
  ResetCharacter(app.Character);
  app.Rolls.Clear();
  // UnchangedRecord stays empty here, which does not count as a change: HasUnsavedChanges first
  // requires a character to be shown.
  ForgetCharacterFile(app);
}

}  // namespace kilnmark
