#pragma once
// Career progression: entering a career (path, scheme, an Initiate's religion, skills, social
// level), taking advances, completing a career, the career exits and the change of career class.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/app_state.h"
#include "model/character.h"

namespace kilnmark {

// Makes the career the current one; with confirm (a change through the exits) asks first, may
// turn a Gamekeeper into a Poacher, and offers to complete the career being left.
void ChangeCareer(AppState& app, Byte career, bool confirm);
// The same with the entry's choices (skills, an Initiate's god) rolled when byDice, else asked;
// the form above rolls them for an NPC.
void ChangeCareer(AppState& app, Byte career, bool confirm, bool byDice);

// True when the current career equals the first code of the career path.
bool IsFirstCareer(const TCharacter& character);

// True for no career, or when every advance is taken and no career skill is left to acquire.
bool IsCareerComplete(const TCharacter& character);

// True while the advances taken of the characteristic fall short of the current scheme.
bool HasAdvanceLeft(const TCharacter& character, int characteristic);

// An advance is always taken whole: the characteristic goes to its starting value plus the scheme.
void TakeAdvance(TCharacter& character, int characteristic);

// Takes every remaining advance and acquires every remaining career skill. False when a full
// Skills list could not take one: the skills it refused stay career skills.
bool CompleteCareer(TCharacter& character);

// Rolls each skill of the career's list (1D100 against its chance) into the list, then replaces
// the choice placeholder.
void GrantCareerSkills(AppState& app, Byte career, bool byDice, std::span<Byte> list, std::size_t capacity);

// Replaces the choice placeholder at the position by the career's own choice.
void ResolveCareerSkillChoice(AppState& app, Byte career, bool byDice, std::size_t position, std::span<Byte> list);

// Initiate and the four Cleric levels.
bool IsPriestCareer(Byte career);

// An Initiate without a religion gets one: by race when byDice, else from the religion
// picker, asked again until a god is accepted with the alignment it brings.
void ChooseInitiateReligion(AppState& app, bool byDice);

// Entries for the career exits box: the name and code of every exit offered, in slot order.
std::vector<PickerEntry> CareerExitEntries(const TCharacter& character);

// The change of career class (0 to 3), or a new basic career of the same class.
void ChangeCareerClass(AppState& app, Byte careerClass);

// Texts.
std::string ChangeCareerQuestion(Byte from, Byte to);
std::string ChangeCareerClassQuestion(Byte from, Byte to);
std::string NewBasicCareerQuestion(Byte careerClass);
std::string DeityAlignmentQuestion(Byte god, Byte alignment);
inline constexpr const char* CompleteCareerQuestion =
    "This character has not completed their\rcurrent career.  Complete it now?";
inline constexpr const char* RandomBasicCareerQuestion =
    "According to the rules a random basic career from the\rnew class should be taken.  Would you rather pick one?";
inline constexpr const char* ReligionPickerTitle = "Select a religion from the list";
inline constexpr const char* ReligionPickerPrompt =
    "As an Initiate, the character\rneeds a religion to follow.\rPlease pick one.";
inline constexpr const char* WatercoachmanSkillPrompt =
    "Watercoachmen have the choice of\racquiring either of these skills.\rPlease pick one.";
inline constexpr const char* AlchemistSkillPrompt =
    "Level 4 Alchemists have the choice of\racquiring either of these skills.\rPlease pick one.";
inline constexpr const char* SeaCaptainSkillPrompt =
    "Sea Captains have the choice of\racquiring either of these skills.\rPlease pick one.";

}  // namespace kilnmark
