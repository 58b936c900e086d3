#pragma once
// Skill acquisition: the starting skills of race, age and class, the skills a priest's god brings,
// and the Acquire Skill command with the description lookup of the skill lists.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/app_state.h"
#include "model/character.h"
#include "model/tables.h"

namespace kilnmark {

// How many codes each skill list of the record may hold (one slot always stays 0).
inline constexpr std::size_t SkillListCapacity = SkillSlots - 1;  // 74
inline constexpr std::size_t CareerSkillListCapacity = CareerSkillSlots - 1;  // 24

// The random starting-skill table (skill codes by 1D100) of a class (0 Warrior, 1 Ranger,
// 2 Rogue) for a race; empty for Academics, for no class and for an unknown race.
std::span<const Band<Byte>> StartingSkillBands(Byte careerClass, Byte race);
// The faces of the die the starting-skill tables are rolled with.
inline constexpr std::size_t StartingSkillDie = 100;
// The place in StartingSkillBands(careerClass, race) of the band of each roll (BandsByRoll), worked
// out once, so that a roll reads its skill without halving the table; empty where the bands are.
std::span<const std::uint16_t> StartingSkillPlaces(Byte careerClass, Byte race);

// The race's modifier to the number of random skills, by age; ages after the last band give 0.
// Empty for an unknown race.
std::span<const Band<int>> AgeSkillModifierBands(Byte race);

// The skill of a 1D100 roll on the class's table for the race; 0 when there is no table.
Byte StartingSkillForRoll(Byte careerClass, Byte race, int roll);

// The modifier of the race and age added to 1D4 for the number of random skills.
int AgeSkillModifier(Byte race, int age);

// 1D4 plus the race's age modifier; 0 when the total is negative.
int RandomSkillCount(AppState& app, Byte race, int age);

// Rolls on the class's table for the race, adding each new skill to the list, until `count`
// reaches `target`. A skill already held is rolled again. Stops early when no skill of the table
// can be added any more (all held, or the list full), so it always ends.
void FillFromSkillTable(AppState& app, Byte careerClass, Byte race, int target, int& count, std::span<Byte> list,
                        std::size_t capacity);

// The racial skills (with the second mandatory skill chosen by dice or in the picker) and the
// random starting skills of the class, written into the list.
void GrantStartingSkills(AppState& app, Byte race, Byte careerClass, int age, bool byDice, std::span<Byte> list);

// Generation step: GrantStartingSkills with the record's race, class, age, IsNPC and Skills.
void StartingSkillsStep(AppState& app);

// The skills a priest's god brings on entering the career (Initiate 65 or a Cleric level): one may
// go straight into `skills`, the candidates not yet held go into `careerSkills` (a picker when
// there are two or more). False when a full `skills` could not take the skill it brings at once,
// which is then kept in `careerSkills`.
bool GrantReligiousSkill(AppState& app, Byte race, Byte career, Byte god, std::span<Byte> skills,
                         std::span<Byte> careerSkills);

// Gains the skill: it goes into `skills` and out of `careerSkills`. A skill that a full `skills`
// cannot take goes into `careerSkills` (or stays there), to be acquired later, so it is never
// lost; then the result is false.
bool GainSkill(Byte skill, std::span<Byte> skills, std::span<Byte> careerSkills);

inline constexpr const char* SkillsFullMessage =
    "This character already has as many skills as the sheet can hold.\rNo further skill can be acquired.";

// Tells that a skill was kept back because Skills is full, with the message Acquire Skill shows:
// as information for a player's character, as a warning for an NPC (which the command line
// reports).
void TellSkillsFull(AppState& app);

// The description to show for the clicked entry of either skill list (its skill code; -1: no
// selection); nothing when no entry is selected, so the memo keeps its text.
std::optional<std::string> SelectedSkillDescription(int selectedSkill);

// Texts of the pickers.
inline constexpr const char* SkillPickerTitle = "Select a skill from the list";
inline constexpr const char* WoodElfMandatorySkillPrompt =
    "As an Elf, the second of the\rcharacter's mandatory skills\rmust be one of the three listed\rhere.  Please pick one.";
inline constexpr const char* DwarfMandatorySkillPrompt =
    "As an Dwarf, the second of the\rcharacter's mandatory skills\rmust be one of the two listed\rhere.  Please pick one.";
inline constexpr const char* HalflingMandatorySkillPrompt =
    "As an Halfling, the second of the\rcharacter's mandatory skills\rmust be one of the three listed\rhere.  Please pick one.";
inline constexpr const char* ReligiousSkillPrompt =
    "Your character's religion and\rnew career allow you to choose\rone of these skills to be gained.\rPlease pick one.";

// Picker entries for skill codes: each skill's name with its code.
std::vector<PickerEntry> SkillEntries(std::span<const Byte> skills);

// The skill chosen in the skill picker among these skills, with the prompt.
Byte PickSkill(AppState& app, const char* prompt, std::span<const Byte> skills);

// One of the codes by a 1Dn over them, n their number, the roll described as deciding `what`
// with the code's text (textOf) among the others': "Rogue (of Warrior, Rogue, Academic)".
template <typename TextOf>
Byte RollOneOf(AppState& app, std::span<const Byte> codes, std::string_view what, TextOf textOf) {
  const Byte chosen = codes[static_cast<std::size_t>(app.RollFor(what, 1, static_cast<int>(codes.size())) - 1)];
  if (RollLog* log = app.dice.Recording()) {
    std::string text(textOf(chosen));
    for (std::size_t i = 0; i < codes.size() && codes.size() > 1; ++i) {
      text += i == 0 ? " (of " : ", ";
      text += textOf(codes[i]);
    }
    log->Gives(codes.size() > 1 ? text + ")" : text);
  }
  return chosen;
}

}  // namespace kilnmark
