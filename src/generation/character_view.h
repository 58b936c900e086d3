#pragma once
// What a command needs from the window that shows the character.

#include "model/character.h"

namespace kilnmark {

class CharacterView {
 public:
  virtual ~CharacterView() = default;

  // True while the window shows a character.
  virtual bool CharacterShown() const = 0;
  // Empties every character control (race and gender boxes included).
  virtual void ClearCharacterDisplay() = 0;
  // Copies the whole record into the window.
  virtual void DisplayCharacter() = 0;
  // Selects the given race and gender positions (-1: none) in their boxes.
  virtual void SelectRaceAndGender(int race, int gender) = 0;
  // Shows the options dialog for the race's age limits; true when the user pressed OK.
  virtual bool ShowOptionsDialog(Byte ageLimitRace) = 0;
};

}  // namespace kilnmark
