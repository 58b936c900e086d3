/*
 * Maps the parts of a character to the generation steps that fill them, and looks parts up by enum
 * value, command-line word, display name or step. All of it reads one constant table, Parts, whose
 * order must match the CharacterPart enum. The steps are matched as text, so their names must
 * equal those the generation driver uses.
 */
#include "generation/character_parts.h"

#include <algorithm>
#include <array>

namespace kilnmark {
namespace {

using namespace std::string_view_literals;

constexpr std::array ProfileSteps = {"RollStartingProfile"sv};
// The driver runs RollBirthday between these two, so a part's steps need not be neighbours in the
// generation. Languages belong here and are rolled afresh along with the birthplace.
constexpr std::array BirthplaceSteps = {"ChooseBirthplace"sv, "SetLanguages"sv};
constexpr std::array BirthdaySteps = {"RollBirthday"sv};
constexpr std::array AgeSteps = {"RollAge"sv};
constexpr std::array AppearanceSteps = {"RollHeight"sv, "RollWeight"sv, "RollHair"sv, "RollEyes"sv,
                                        "RollDistinguishingCharacteristics"sv};
constexpr std::array FateSteps = {"RollFatePoints"sv};
constexpr std::array CareerSteps = {"ChooseCareerClass"sv, "StartingSkillsStep"sv, "ChooseBasicCareer"sv,
                                    "SetSocialLevel"sv};
constexpr std::array FamilySteps = {"RollSiblings"sv, "RollParents"sv, "RollSpouseAndChildren"sv};
constexpr std::array NameSteps = {"NameCharacter"sv};

constexpr std::array<CharacterPartInfo, CharacterPartCount> Parts = {{
    {CharacterPart::Profile, "Profile", "profile", ProfileSteps},
    {CharacterPart::Birthplace, "Birthplace", "birthplace", BirthplaceSteps},
    {CharacterPart::Birthday, "Birthday", "birthday", BirthdaySteps},
    {CharacterPart::Age, "Age", "age", AgeSteps},
    {CharacterPart::Appearance, "Appearance", "appearance", AppearanceSteps},
    {CharacterPart::Fate, "Fate Points", "fate", FateSteps},
    {CharacterPart::Career, "Career", "career", CareerSteps},
    {CharacterPart::Family, "Family", "family", FamilySteps},
    {CharacterPart::Name, "Name", "name", NameSteps},
}};

}  // namespace

std::span<const CharacterPartInfo> CharacterPartTable() { return Parts; }

// Indexes by the enum's value without a search, which is right only while row n of Parts describes
// the enumerator of value n.
const CharacterPartInfo& PartInfo(CharacterPart part) { return Parts[static_cast<std::size_t>(part)]; }

std::optional<CharacterPart> PartByWord(std::string_view word) {
  for (const CharacterPartInfo& info : Parts)
    if (info.Word == word) return info.Part;
  return std::nullopt;
}

std::optional<CharacterPart> PartByName(std::string_view name) {
  for (const CharacterPartInfo& info : Parts)
    if (info.Name == name) return info.Part;
  return std::nullopt;
}

// A misspelt or renamed step gives nullopt, just like a step that belongs to no part, such as
// SetRacialPsychology or StartCurrentProfile.
std::optional<CharacterPart> PartOfStep(std::string_view step) {
  for (const CharacterPartInfo& info : Parts)
    if (std::ranges::find(info.Steps, step) != info.Steps.end()) return info.Part;
  return std::nullopt;
}

// Given &CharacterPartInfo::Word, the result starts "profile, birthplace, birthday".
std::string EveryPart(std::string_view CharacterPartInfo::*text) {
  std::string joined;
  for (const CharacterPartInfo& info : Parts) {
    if (!joined.empty()) joined += ", ";
    joined += info.*text;
  }
  return joined;
}

std::vector<std::string> PartNames(CharacterParts parts) {
  std::vector<std::string> names;
  for (const CharacterPartInfo& info : Parts)
    if (parts.test(static_cast<std::size_t>(info.Part))) names.emplace_back(info.Name);
  return names;
}

}  // namespace kilnmark
