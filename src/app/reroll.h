#pragma once
// Rerolling parts of a character: its generation runs again from the first step, with the faces
// and answers its roll log holds for every step outside the parts and fresh dice for the parts'
// steps, so that every later step that reads a rerolled value follows the rules again; then the
// later commands of the log run again while they still apply. What comes out is a character a
// generation could have rolled, with the log of that generation.
//
// The same replay, with every step kept, makes the character again from its log alone
// (RunLoggedGeneration and RunLoggedCommand).

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/character_view.h"
#include "generation/driver.h"
#include "model/app_state.h"

namespace kilnmark {

// The parts of a character, each a group of generation steps, as users read them.
enum class CharacterPart { Profile, Birthplace, Birthday, Age, Appearance, Fate, Career, Family, Name };
inline constexpr std::size_t CharacterPartCount = 9;
using CharacterParts = std::bitset<CharacterPartCount>;

struct CharacterPartInfo {
  CharacterPart Part;
  std::string_view Name;  // "Fate Points": the window's and the log's
  std::string_view Word;  // "fate": the command line's
  std::span<const std::string_view> Steps;  // the generation steps it rolls, by their logged names
};

// Every part, in the order of the generation.
std::span<const CharacterPartInfo> CharacterPartTable();
const CharacterPartInfo& PartInfo(CharacterPart part);
std::optional<CharacterPart> PartByWord(std::string_view word);
std::optional<CharacterPart> PartByName(std::string_view name);
// The part a generation step belongs to; none for the steps that roll nothing of their own
// (race and gender stay whatever is rerolled).
std::optional<CharacterPart> PartOfStep(std::string_view step);
// The parts' names in table order, as "Profile, Name".
std::vector<std::string> PartNames(CharacterParts parts);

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

}  // namespace kilnmark
