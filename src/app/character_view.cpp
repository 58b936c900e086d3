/*
 * Sets the shown flag first, then has the view draw or empty to match.
 */
#include "app/character_view.h"

namespace kilnmark {

void ShowCharacter(AppState& app, CharacterView& view) {
  app.CharacterShown = true;
  view.DisplayCharacter();
}

void HideCharacter(AppState& app, CharacterView& view) {
  app.CharacterShown = false;
  view.ClearCharacterDisplay();
}

}  // namespace kilnmark
