#pragma once
// The parts of a character as users read them, each a group of the generation's steps: what a
// reroll rolls afresh or keeps.

#include <bitset>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// Every part's name or word (the member given), in table order, joined by ", ".
std::string EveryPart(std::string_view CharacterPartInfo::*text);
// The parts' names in table order, as "Profile, Name".
std::vector<std::string> PartNames(CharacterParts parts);

}  // namespace kilnmark
