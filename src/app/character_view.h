#pragma once
// What a command needs from the window that shows the character. Whether a character is shown
// is the AppState's; ShowCharacter and HideCharacter keep it and the window in step.

#include "model/app_state.h"

namespace kilnmark {

class CharacterView {
 public:
  virtual ~CharacterView() = default;

  // Empties every character control (race and gender boxes included).
  virtual void ClearCharacterDisplay() = 0;
  // Copies the whole record into the window.
  virtual void DisplayCharacter() = 0;
  // Selects the given race and gender positions (-1: none) in their boxes.
  virtual void SelectRaceAndGender(int race, int gender) = 0;
  // Shows the options dialog for the race's age limits; true when the user pressed OK.
  virtual bool ShowOptionsDialog(Byte ageLimitRace) = 0;
};

// The view of a character made away from the window (a reroll, the command line): there is
// nothing to draw, and the options stand as they are.
class UnshownView : public CharacterView {
 public:
  void ClearCharacterDisplay() override {}
  void DisplayCharacter() override {}
  void SelectRaceAndGender(int /*race*/, int /*gender*/) override {}
  bool ShowOptionsDialog(Byte /*ageLimitRace*/) override { return true; }
};

// Marks the character shown and has the view draw the whole record.
void ShowCharacter(AppState& app, CharacterView& view);
// Marks no character shown and has the view empty its character controls.
void HideCharacter(AppState& app, CharacterView& view);

}  // namespace kilnmark
