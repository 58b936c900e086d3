/*
 * Takes a character from a starting profile to an entered basic career. The class is settled
 * first, rolled among those the profile qualifies for or left open for the user. The career then
 * follows from class, race and realm of birth, either rolled on the percentile tables or picked
 * from a filtered list. In ChooseBasicCareer both routes pass through the same refinement and end
 * in ChangeCareer. The state is kept in app.Character, so CareerClass must be set before that
 * step: with NoCareerClass it clears the career.
 */
#include "careers/career_selection.h"

#include <algorithm>

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

constexpr int ClassThreshold = 30;
constexpr int WoodElfRogueThreshold = 65;
constexpr int ArtisanTradeDie = 95;  // five faces for each of the 19 trades
constexpr int EntertainerTypeDie = 23;

// The trade, type and Gamekeeper-or-Poacher refinements, each on the value left by the one before.
Byte RefineBasicCareer(AppState& app, Byte career, bool byDice) {
  // At most one of the three steps changes the career: a trade is 4 to 22 and an Entertainer type
  // 32 to 54, so neither result can match a later test.
  if (career == CareerArtisansApprentice) career = ChooseArtisanTrade(app, byDice);
  if (career == CareerEntertainer) career = ChooseEntertainerType(app, byDice);
  if (MayBePoacher(career, app.Character.Alignment)) career = ChooseGamekeeperOrPoacher(app, byDice);
  return career;
}

std::vector<PickerEntry> CareerRangeEntries(Byte first, Byte last) {
  std::vector<PickerEntry> entries;
  for (int code = first; code <= last; ++code) entries.push_back({CareerName(static_cast<Byte>(code)), code});
  return entries;
}

Byte PickCareer(AppState& app, const char* title, const char* prompt, const std::vector<PickerEntry>& entries) {
  // Pick answers with a position in the list, not a career code, so the code is read back from the
  // entry. The list must not be empty.
  return static_cast<Byte>(entries[static_cast<std::size_t>(app.prompts.Pick(title, prompt, entries))].Code);
}

// The career a roll gave, the roll described with its name.
Byte Described(AppState& app, int career) {
  if (RollLog* log = app.dice.Recording()) log->Gives(CareerName(static_cast<Byte>(career)));
  return static_cast<Byte>(career);
}

void RemoveEntry(std::vector<PickerEntry>& entries, Byte career) {
  std::erase_if(entries, [career](const PickerEntry& entry) { return entry.Code == career; });
}

}  // namespace

bool MayBePoacher(Byte career, Byte alignment) {
  // Both ends are tested, so an alignment code beyond Chaos does not open the choice.
  return career == CareerGamekeeper && alignment >= Neutral && alignment <= Chaos;
}

QualifyingClasses QualifyingCareerClasses(const Profile& starter, Byte race) {
  QualifyingClasses classes;
  // Each class is added at most once, so Held, with one place for each of the four classes, cannot
  // overflow.
  const auto add = [&classes](Byte careerClass) { classes.Held[classes.Count++] = careerClass; };
  if (starter[WS] >= ClassThreshold) add(Warrior);
  if (starter[BS] >= ClassThreshold) add(Ranger);
  if (starter[I] >= (race == WoodElf ? WoodElfRogueThreshold : ClassThreshold)) add(Rogue);
  if (starter[Int] >= ClassThreshold && starter[WP] >= ClassThreshold) add(Academic);
  return classes;
}

void ChooseCareerClass(AppState& app) {
  TCharacter& character = app.Character;
  // Cleared before the early returns, so a class from an earlier generation does not survive when
  // the user is to choose or nothing qualifies.
  character.CareerClass = NoCareerClass;
  if (!character.IsNPC && !app.Options.RandomClass) return;  // the user chooses in the window
  const QualifyingClasses classes = QualifyingCareerClasses(character.StarterProfile, character.Race);
  if (classes.Count == 0) {
    app.prompts.Warning(NoCareerClassWarning);
    return;
  }
  character.CareerClass = RollOneOf(app, classes.Codes(), "Career class", CareerClassName);
}

Byte BasicCareerForRoll(Byte careerClass, Byte race, Byte realm, int roll) {
  // BandValue gives null when no band holds the roll, as with the empty table of NoCareerClass;
  // that becomes NoCareer.
  const Byte* career = BandValue(BasicCareerBands(careerClass, race, realm), roll);
  return career == nullptr ? NoCareer : *career;
}

void ChooseBasicCareer(AppState& app) {
  TCharacter& character = app.Character;
  if (character.CareerClass >= NoCareerClass) {
    character.Career = NoCareer;
    return;
  }
  if (character.IsNPC || app.Options.RandomCareer) {
    // Only an NPC has the follow-up choices rolled. A player's character under RandomCareer gets a
    // rolled career but is still asked for the trade, type or Poacher.
    EnterRolledBasicCareer(app, character.IsNPC);
    return;
  }
  // The present career goes in by reference: it is left out of the list, then overwritten by the
  // pick.
  PickBasicCareer(app, character.CareerClass, character.Career, character.Race, RealmOf(character.Birthplace));
  ChangeCareer(app, character.Career, false);
}

void EnterRolledBasicCareer(AppState& app, bool byDice) {
  TCharacter& character = app.Character;
  const Byte rolled = BasicCareerForRoll(character.CareerClass, character.Race, RealmOf(character.Birthplace),
                                         app.RollFor("Career", 1, 100));
  if (RollLog* log = app.dice.Recording()) log->Gives(CareerName(rolled));
  // Only a character without a career before refines by dice; a character who already had one
  // (a class change rolling its new career) still chooses.
  character.Career = RefineBasicCareer(app, rolled, byDice && character.CareerPathText.empty());
  // Here byDice is passed on as it came, so an NPC changing class has skills and god rolled even
  // though the refinement above was asked.
  ChangeCareer(app, character.Career, false, byDice);
}

std::vector<PickerEntry> BasicCareerEntries(Byte careerClass, Byte career, Byte race, Byte realm) {
  std::vector<PickerEntry> entries;
  // Every row that is not a basic career carries class 4, so "no class" offers nothing.
  if (careerClass >= NoCareerClass) return entries;
  for (const TCareerRecord& row : CareerTable()) {
    if (row.Code == NoCareer || row.Class != careerClass || row.Code == career) continue;
    if (!CareerOpenToRace(row.Code, race)) continue;
    entries.push_back({row.Name, row.Code});
  }
  // Tunnel Fighter and Minstrel are first careers of Dwarfs and Wood Elves only.
  if (career == NoCareer) {
    // These two removals keep a first pick in line with the random tables, where Tunnel Fighter
    // appears only for Dwarf Warriors and Minstrel only for Wood Elf Rogues. A character who
    // already has a career may be offered them if the race is not barred.
    if (careerClass == Warrior && race != Dwarf) RemoveEntry(entries, CareerTunnelFighter);
    if (careerClass == Rogue && race != WoodElf) RemoveEntry(entries, CareerMinstrel);
  }
  if (careerClass == Ranger && realm == RealmWasteland) {
    // Mirrors the Wasteland Ranger tables, which hold Watercoachman and no Woodsman. The added
    // entry lands at the end, out of code order.
    RemoveEntry(entries, CareerWoodsman);
    // Not for a Watercoachman choosing a new career of the same class: the current career is
    // never offered.
    if (career != CareerWatercoachman) entries.push_back({CareerName(CareerWatercoachman), CareerWatercoachman});
  }
  return entries;
}

std::string BasicCareerPickerTitle(Byte careerClass) {
  return "Select " + CareerClassName(careerClass) + " Basic Career";
}

std::string BasicCareerPickerPrompt(Byte careerClass) {
  return "Characters with a career class of\r" + CareerClassName(careerClass) + " can have any of the\r" +
         "basic careers in the list opposite.\r" + "Please pick one.";
}

void PickBasicCareer(AppState& app, Byte careerClass, Byte& career, Byte race, Byte realm) {
  const std::vector<PickerEntry> entries = BasicCareerEntries(careerClass, career, race, realm);
  if (entries.empty()) return;  // no class to choose from; the picker cannot show an empty list
  const std::string title = BasicCareerPickerTitle(careerClass);
  const std::string prompt = BasicCareerPickerPrompt(careerClass);
  career = PickCareer(app, title.c_str(), prompt.c_str(), entries);
  // The refinement takes the alignment from app.Character, not from a parameter, so it must be set
  // by now for the Poacher question to appear.
  career = RefineBasicCareer(app, career, false);
}

std::vector<Byte> PickableFirstCareers(Byte careerClass, Byte race, Byte realm, Byte alignment) {
  std::vector<Byte> careers;
  const auto addRange = [&](Byte first, Byte last) {
    for (int code = first; code <= last; ++code) careers.push_back(static_cast<Byte>(code));
  };
  // Follows the branches of RefineBasicCareer without asking, so a refinement added there needs
  // its counterpart here. Passing NoCareer switches on the first-career rules.
  for (const PickerEntry& entry : BasicCareerEntries(careerClass, NoCareer, race, realm)) {
    const auto career = static_cast<Byte>(entry.Code);
    if (career == CareerArtisansApprentice) addRange(FirstArtisanApprenticeTrade, LastArtisanApprenticeTrade);
    else if (career == CareerEntertainer) addRange(FirstEntertainerType, LastEntertainerType);
    else careers.push_back(career);
    if (MayBePoacher(career, alignment)) careers.push_back(CareerPoacher);
  }
  // Needed because Poacher (81) is pushed right behind Gamekeeper (59) and Watercoachman comes
  // last from the entries.
  std::sort(careers.begin(), careers.end());
  return careers;
}

Byte BasicCareerEntryFor(Byte career) {
  // The way back from PickableFirstCareers: 7 gives 3, 40 gives 31 and 81 gives 59.
  if (career >= FirstArtisanApprenticeTrade && career <= LastArtisanApprenticeTrade) return CareerArtisansApprentice;
  if (career >= FirstEntertainerType && career <= LastEntertainerType) return CareerEntertainer;
  if (career == CareerPoacher) return CareerGamekeeper;
  return career;
}

Byte ChooseArtisanTrade(AppState& app, bool byDice) {
  // Whole-number division makes groups of five: 1 to 5 give 4, 6 to 10 give 5, and 95 gives 4 + 94
  // / 5 = 22.
  if (byDice) return Described(app, FirstArtisanApprenticeTrade + (app.RollFor("Trade", 1, ArtisanTradeDie) - 1) / 5);
  return PickCareer(app, ArtisanTradeTitle, ArtisanTradePrompt,
                    CareerRangeEntries(FirstArtisanApprenticeTrade, LastArtisanApprenticeTrade));
}

Byte ChooseEntertainerType(AppState& app, bool byDice) {
  if (!byDice)
    return PickCareer(app, EntertainerTypeTitle, EntertainerTypePrompt,
                      CareerRangeEntries(FirstEntertainerType, LastEntertainerType));
  const int roll = app.RollFor("Entertainer", 1, EntertainerTypeDie);
  if (roll == 1) return Described(app, CareerEntertainerAcrobat);
  if (roll == 2) return Described(app, CareerEntertainerActor);
  if (roll == 3) {
    if (RollLog* log = app.dice.Recording()) log->Gives("an animal act");
    // The second roll of 1 to 3 is added to Actor (33), reaching the three animal acts, 34 to 36.
    return Described(app, CareerEntertainerActor + app.RollFor("Animal act", 1, 3));
  }
  // Rolls 4 to 21 map straight onto rows 37 to 54. This relies on the Entertainer codes staying
  // consecutive.
  if (roll <= 21) return Described(app, roll + 33);
  return Described(app, CareerEntertainerAcrobat);
}

Byte ChooseGamekeeperOrPoacher(AppState& app, bool byDice) {
  if (byDice)
    return Described(app, app.RollFor("Gamekeeper or Poacher", 1, 10) <= 5 ? CareerGamekeeper : CareerPoacher);
  return app.prompts.ConfirmYesNo(GamekeeperOrPoacherQuestion) ? CareerGamekeeper : CareerPoacher;
}

}  // namespace kilnmark
