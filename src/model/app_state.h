#pragma once
// Everything a generation and the later commands work on: the one character and whether the
// window shows it, the options, the working values shared by the physical steps, and the
// injected dice and prompts.

#include <string>

#include "model/character.h"
#include "model/dice.h"
#include "model/options.h"
#include "model/prompts.h"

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

struct AppState {
  AppState(Dice& dice, Prompts& prompts) : dice(dice), prompts(prompts) {}

  TCharacter Character;
  // True while the window shows the character; the commands keep it.
  bool CharacterShown = false;
  // The file the character was opened from or last saved to; empty for a character never saved.
  std::string CharacterPath;
  // The character file's text of the record when it was last generated, opened or saved: the
  // record has unsaved changes while it reads otherwise.
  std::string UnchangedRecord;
  GenerationOptions Options;
  GenerationWorkingValues Working;
  Dice& dice;
  Prompts& prompts;

  int Roll(int count, int sides) { return dice.RollDice(count, sides); }
};

}  // namespace kilnmark
