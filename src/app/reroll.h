#pragma once
// Rerolling parts of a character: its generation runs again from the first step, with the faces
// and answers its roll log holds for every step outside the parts and fresh dice for the parts'
// steps, so that every later step that reads a rerolled value follows the rules again; then the
// later commands of the log run again while they still apply. What comes out is a character a
// generation could have rolled, with the log of that generation.
//
// The same replay, with every step kept, makes the character again from its log alone
// (RunLoggedGeneration and RunLoggedCommand).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/character_view.h"
#include "generation/character_parts.h"
#include "generation/driver.h"
#include "model/app_state.h"

namespace kilnmark {

// Why the character cannot be rerolled (no log, a log that does not explain it, a log that does
// not begin with a generation), or nothing.
std::optional<std::string> RerollRefusal(const RollLog& log);

// The generation the log's first step describes (its mode, race, gender and options), run again
// on `app` with the app's dice and prompts; `observer` sees each step's name as it starts. The
// problem when the first step holds no generation.
std::optional<std::string> RunLoggedGeneration(const RollLog& log, AppState& app, const StepObserver& observer = {});

// The later command of the log's step, run again on `app` with what the step was given; the
// reason when it no longer applies (its exit is no longer offered, its skill is no career
// skill), or when the step is no command. Nothing changes then.
std::optional<std::string> RunLoggedCommand(const RollLog& log, std::size_t step, AppState& app, CharacterView& view);

// The character a reroll made, with its log; not yet the window's.
struct RerolledCharacter {
  TCharacter Character;
  RollLog Rolls;
  // The command the replay stopped before, and why ("Career exit (Rustler): Rustler is no longer
  // an exit of Outlaw"); empty when every later command ran again.
  std::string StoppedBefore;
};

// Rolls the `fresh` parts of the character of `log` afresh with `freshDice`, keeping the logged
// faces of every other step; questions of the kept steps take their logged answers while they
// are asked the same way, and go to `prompts` otherwise. The log must pass RerollRefusal. An
// ordinary generation runs with the options its log holds; a random NPC reads none.
RerolledCharacter Reroll(const RollLog& log, CharacterParts fresh, Dice& freshDice, Prompts& prompts);

// Why the window's Reroll items are off for the state: no character shown, or RerollRefusal's
// reason in a sentence; none when they are on.
std::optional<std::string> RerollUnavailable(const AppState& app);

// The window's reroll of the `fresh` parts: the app's dice roll them, and the questions the rules
// ask again go to the app's prompts. When the later commands stopped before one, the user is
// told which and why and keeps the character as it was on No. The character before goes to the
// history; the rerolled one keeps the file (it is a change to it). True when it was rerolled.
bool RerollCommand(AppState& app, CharacterView& view, CharacterParts fresh);

std::string RerollStoppedQuestion(const std::string& stoppedBefore);
inline constexpr const char* NoCharacterToReroll = "There is no character to reroll.";

}  // namespace kilnmark
