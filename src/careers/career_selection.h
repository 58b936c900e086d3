#pragma once
// Choosing a career class from the starting profile and a basic career of that class, by the
// percentile tables or in the picker, with the three refinements (trade, Entertainer type,
// Gamekeeper or Poacher).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/app_state.h"
#include "model/character.h"
#include "model/codes.h"
#include "model/tables.h"

namespace kilnmark {

// The classes a starting profile qualifies for, in class order; kept in place, as every
// generation asks for them.
struct QualifyingClasses {
  std::array<Byte, NoCareerClass> Held{};
  std::size_t Count = 0;
  std::span<const Byte> Codes() const& { return std::span<const Byte>(Held).first(Count); }
  std::span<const Byte> Codes() const&& = delete;  // the codes would not outlive the classes
};
QualifyingClasses QualifyingCareerClasses(const Profile& starter, Byte race);

// Generation step: a random class among those the profile qualifies for (random NPC or
// RandomClass), a warning when none qualifies; otherwise the class stays none for the user.
void ChooseCareerClass(AppState& app);

// The basic-career table (career codes by 1D100) of the class for the race and the realm of the place of birth (only
// Warriors who are Human and all Rangers read the realm); empty for no class or an unknown race.
std::span<const Band<Byte>> BasicCareerBands(Byte careerClass, Byte race, Byte realm);

// The career of a 1D100 roll on that table; 0 when there is no table.
Byte BasicCareerForRoll(Byte careerClass, Byte race, Byte realm, int roll);

// Generation step (and the random branch of a class change): the basic career of the class,
// rolled or picked, refined and entered with ChangeCareer; no career for no class.
void ChooseBasicCareer(AppState& app);

// A basic career of the record's class rolled on the tables (1D100) and entered; with byDice
// every further choice of the entry (refinement, skills, an Initiate's god) is rolled too.
void EnterRolledBasicCareer(AppState& app, bool byDice);

// The picker's entries for the class: its basic careers open to the race, without `career`,
// with the list rules of a first career and of the Wasteland.
std::vector<PickerEntry> BasicCareerEntries(Byte careerClass, Byte career, Byte race, Byte realm);

// The user picks a basic career of the class into `career`, refined by the user.
void PickBasicCareer(AppState& app, Byte careerClass, Byte& career, Byte race, Byte realm);

// The careers a first basic career picked in the picker can end as for the class, race, realm of
// the place of birth and alignment, the refinements followed (a trade, an Entertainer type,
// Poacher beside Gamekeeper), in career code order.
std::vector<Byte> PickableFirstCareers(Byte careerClass, Byte race, Byte realm, Byte alignment);
// The basic-career picker's entry that leads to the career: Artisan's Apprentice for a trade,
// Entertainer for a type, Gamekeeper for Poacher, any other the career itself.
Byte BasicCareerEntryFor(Byte career);

// A trade row 4 to 22.
Byte ChooseArtisanTrade(AppState& app, bool byDice);
// An Entertainer type row 32 to 54.
Byte ChooseEntertainerType(AppState& app, bool byDice);
// True for a Gamekeeper whose alignment (Neutral or worse) lets them be a Poacher instead.
bool MayBePoacher(Byte career, Byte alignment);
// Gamekeeper (59) or Poacher (81).
Byte ChooseGamekeeperOrPoacher(AppState& app, bool byDice);

// Texts.
inline constexpr const char* NoCareerClassWarning =
    "Generated stats do not enable entry to any career class!\rCareer class and basic career will not be generated.";
inline constexpr const char* ArtisanTradeTitle = "Select Your Trade From the List";
inline constexpr const char* ArtisanTradePrompt =
    "The career of Artisan's Apprentice\rhas been selected for your\rcharacter.  However, an Artisan\rmay have one of "
    "several trades.\rPlease pick one from the list.";
inline constexpr const char* EntertainerTypeTitle = "Select the Type of Entertainment You Provide";
inline constexpr const char* EntertainerTypePrompt =
    "The career of Entertainer has\rbeen selected for your\rcharacter.  However, there are\rmany different type of "
    "Entertainer.\rPlease pick one from the list.";
inline constexpr const char* GamekeeperOrPoacherQuestion =
    "Gamekeeper or Poacher?\rBecause of the character's alignment, they\rmay be either a Gamekeeper or a "
    "Poacher.\rWould you like them to be a Gamekeeper?";

std::string BasicCareerPickerTitle(Byte careerClass);
std::string BasicCareerPickerPrompt(Byte careerClass);

}  // namespace kilnmark
