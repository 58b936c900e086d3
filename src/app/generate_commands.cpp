#include "app/generate_commands.h"

#include "generation/driver.h"

namespace kilnmark {

void GenerateCommand(AppState& app, CharacterView& view, int selectedRace, int selectedGender) {
  if (selectedRace < 0) {
    app.prompts.Information(selectedGender < 0 ? ChooseRaceAndGenderMessage : ChooseRaceMessage);
    return;
  }
  if (selectedGender < 0) {
    app.prompts.Information(ChooseGenderMessage);
    return;
  }
  if (app.CharacterShown && !app.prompts.WarningYesNo(OverwriteQuestion)) return;
  HideCharacter(app, view);
  view.SelectRaceAndGender(selectedRace, selectedGender);
  if (view.ShowOptionsDialog(static_cast<Byte>(selectedRace))) {
    ResetCharacter(app.Character);
    app.Character.IsNPC = false;
    GenerateCharacter(app, static_cast<Byte>(selectedRace), static_cast<Byte>(selectedGender));
  }
  if (app.Character.Generated) ShowCharacter(app, view);
}

void RandomNpcCommand(AppState& app, CharacterView& view) {
  if (app.CharacterShown && !app.prompts.WarningYesNo(OverwriteQuestion)) return;
  HideCharacter(app, view);
  GenerateRandomNpc(app);
  ShowCharacter(app, view);
}

void ClearCommand(AppState& app, CharacterView& view) {
  if (!app.prompts.WarningYesNo(ClearQuestion)) return;
  HideCharacter(app, view);
  ResetCharacter(app.Character);
  app.Rolls.Clear();
}

}  // namespace kilnmark
