/*
 * Works out which skills a character starts with and which ones a god adds, writing skill codes
 * straight into the lists the caller passes. Starting skills run in a fixed order: the
 * age-adjusted random count comes first because it sets the target, then the racial skills fill
 * the first slots, then d100 rolls on the class and race table make up the rest. Religious gifts
 * are looked up by god and career and split between the skill list and the career skill list. Dice
 * and prompts both go through the AppState, and rolls are explained in the roll log only while it
 * is recording.
 */
#include "careers/skill_rules.h"

#include <algorithm>
#include <array>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

// The racial skills of the non-Human races: two fixed, then the second mandatory skill, chosen
// among the candidates in the picker or by a die over the rolled choices.
struct RacialSkills {
  // Both lists exist because the picker can offer finer choices than the die: a Wood Elf picks
  // among six entries, four of them forms of musicianship, but rolls 1D3 over dance, musicianship
  // and sing.
  std::array<Byte, 2> Fixed{};
  std::vector<Byte> Candidates;  // picker entries, in order
  std::vector<Byte> Rolled;  // by dice: 1Dn over these
  const char* Prompt = "";
};

// Returns null for a race without racial skills, which callers must test. The tables are static,
// so the pointer stays valid and the caller does not own it.
const RacialSkills* RacialSkillsOf(Byte race) {
  static const RacialSkills woodElf{{SkillNightVision, SkillExcellentVision},
                                    {SkillDance, SkillMusicianship, SkillMusicianshipPercussionInstruments,
                                     SkillMusicianshipStringedInstruments, SkillMusicianshipWindInstruments, SkillSing},
                                    {SkillDance, SkillMusicianship, SkillSing},
                                    WoodElfMandatorySkillPrompt};
  static const RacialSkills dwarf{{SkillNightVision, SkillMining},
                                  {SkillSmithing, SkillMetallurgy},
                                  {SkillSmithing, SkillMetallurgy},
                                  DwarfMandatorySkillPrompt};
  static const RacialSkills halfling{{SkillNightVision, SkillCook},
                                     {SkillHerbLore, SkillSpecialistWeaponSling, SkillSilentMoveRural},
                                     {SkillHerbLore, SkillSpecialistWeaponSling, SkillSilentMoveRural},
                                     HalflingMandatorySkillPrompt};
  switch (race) {
    case WoodElf: return &woodElf;
    case Dwarf: return &dwarf;
    case Halfling: return &halfling;
    default: return nullptr;
  }
}

// The skill of the band of a starting-skill table that holds the roll, read by the table's places
// (StartingSkillPlaces); 0 for none.
Byte SkillForRoll(std::span<const Band<Byte>> bands, std::span<const std::uint16_t> places, int roll) {
  const Byte* skill = BandAtRoll(bands, places, roll);
  return skill == nullptr ? 0 : *skill;
}

Byte ChooseMandatorySkill(AppState& app, const RacialSkills& racial, bool byDice) {
  if (byDice) return RollOneOf(app, racial.Rolled, "Mandatory skill", SkillName);
  return PickSkill(app, racial.Prompt, racial.Candidates);
}

// Both ends are included, and first above last gives an empty list. The counter is an int because
// a Byte counter would wrap after 255 and never pass a last of 255.
std::vector<Byte> CodeRange(Byte first, Byte last) {
  std::vector<Byte> codes;
  for (int code = first; code <= last; ++code) codes.push_back(static_cast<Byte>(code));
  return codes;
}

std::vector<Byte> Joined(std::initializer_list<std::vector<Byte>> parts) {
  std::vector<Byte> all;
  for (const std::vector<Byte>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// What a god gives: AtOnce is gained immediately, with 0 for nothing, while at most one of
// Candidates ends up among the career skills.
struct ReligiousSkills {
  Byte AtOnce = 0;
  std::vector<Byte> Candidates;
};

// A Taal Cleric's one candidate: a Ranger starting skill for the race that is in neither list;
// none when every skill of that table is already held.
std::vector<Byte> TaalClericCandidate(AppState& app, Byte race, std::span<const Byte> skills,
                                      std::span<const Byte> careerSkills) {
  const auto heldSomewhere = [&](Byte skill) { return HasCode(skill, skills) || HasCode(skill, careerSkills); };
  const std::span<const Band<Byte>> bands = StartingSkillBands(Ranger, race);
  // Without this test the loop below would never end once every skill of the table is held, since
  // each held result is rolled again. An empty table also leaves here.
  if (std::all_of(bands.begin(), bands.end(), [&](const Band<Byte>& band) { return heldSomewhere(band.Value); }))
    return {};
  for (;;) {
    const Byte skill = StartingSkillForRoll(Ranger, race, app.RollFor("Taal's skill", 1, 100));
    const bool held = heldSomewhere(skill);
    if (RollLog* log = app.dice.Recording()) {
      log->GivesJoined(SkillName(skill), held ? ": held already" : "");
      if (held) log->Again();
    }
    if (!held) return {skill};
  }
}

// Gods whose priests gain skills; other gods (and none) bring nothing.
ReligiousSkills ReligiousSkillsOf(AppState& app, Byte race, Byte career, Byte god, std::span<const Byte> skills,
                                  std::span<const Byte> careerSkills) {
  const bool initiate = career == CareerInitiate;
  switch (god) {
    case Manann:
      if (initiate) return {SkillSwim, {}};
      return {0, {SkillBoatBuilding, SkillFish, SkillOrientation, SkillSailing}};
    case Morr:
      if (initiate) return {0, {SkillDivining}};
      return {0, {SkillArcaneLanguageMagickNecromantic, SkillIdentifyUndead, SkillNightVision}};
    case Myrmidia:
      return {0, Joined({{SkillDisarm, SkillDodgeBlow},
                         CodeRange(FirstSpecialistWeapon, LastSpecialistWeapon),
                         {SkillStrikeMightyBlow, SkillStrikeToInjure, SkillStrikeToStun}})};
    case Shallya:
      if (initiate) return {SkillCureDisease, {}};
      return {0, {SkillHealWounds, SkillHerbLore, SkillImmunityToDisease, SkillSurgery}};
    case Taal:
      if (initiate) return {0, {SkillCharmAnimal}};
      return {0, TaalClericCandidate(app, race, skills, careerSkills)};
    case Ulric:
      // The candidates are the same for both careers; only the skill gained at once depends on
      // being an Initiate.
      return {initiate ? SkillNone : SkillCharmAnimalWolf,
              {SkillDisarm, SkillDodgeBlow, SkillFrenziedAttack, SkillStrikeMightyBlow, SkillWrestling}};
    case Verena:
      return {0, Joined({{SkillSpeakAdditionalLanguage, SkillLinguistics},
                         CodeRange(FirstArcaneLanguage, LastArcaneLanguage),
                         CodeRange(FirstSecretLanguage, LastSecretLanguage),
                         {SkillDemonLore, SkillHerbLore, SkillRiverLore, SkillRuneLore, SkillScrollLore,
                          SkillIdentifyMagicalArtifact, SkillIdentifyPlant, SkillIdentifyUndead}})};
    default: return {};
  }
}

}  // namespace

std::vector<PickerEntry> SkillEntries(std::span<const Byte> skills) {
  std::vector<PickerEntry> entries;
  for (Byte skill : skills) entries.push_back({std::string(SkillName(skill)), skill});
  return entries;
}

// The prompt answers with a position in the entries, which is turned back into a skill code here.
// The list must not be empty, as that position is used as an index.
Byte PickSkill(AppState& app, const char* prompt, std::span<const Byte> skills) {
  const std::vector<PickerEntry> entries = SkillEntries(skills);
  return static_cast<Byte>(entries[static_cast<std::size_t>(app.prompts.Pick(SkillPickerTitle, prompt, entries))].Code);
}

Byte StartingSkillForRoll(Byte careerClass, Byte race, int roll) {
  return SkillForRoll(StartingSkillBands(careerClass, race), StartingSkillPlaces(careerClass, race), roll);
}

// An age that no band covers counts as no modifier.
int AgeSkillModifier(Byte race, int age) {
  const int* modifier = BandValue(AgeSkillModifierBands(race), age);
  return modifier == nullptr ? 0 : *modifier;
}

// Rolls 1D4 plus the age modifier, never below 0: a roll of 1 with a modifier of -2 makes -1 and
// returns 0. The log gets the extra "0" only in that case, as otherwise the sum already shows the
// result.
int RandomSkillCount(AppState& app, Byte race, int age) {
  const int modifier = AgeSkillModifier(race, age);
  const int count = app.RollFor("Random skills", 1, 4) + modifier;
  if (RollLog* log = app.dice.Recording()) {
    log->Add(modifier);
    if (count < 0) log->Gives("0");
  }
  return std::max(0, count);
}

// Rolls until count reaches target, the list is full or the table has nothing new to give. A skill
// already held does not raise count, so it costs a roll but not a place. The caller's count must
// include the skills it has already placed.
void FillFromSkillTable(AppState& app, Byte careerClass, Byte race, int target, int& count, std::span<Byte> list,
                        std::size_t capacity) {
  const std::span<const Band<Byte>> bands = StartingSkillBands(careerClass, race);
  const std::span<const std::uint16_t> places = StartingSkillPlaces(careerClass, race);
  // The first band whose skill the list may not hold yet: the list only gains codes here, so a
  // band found held stays held and the search goes on from where it stopped.
  std::size_t unheld = 0;
  // Only the additions below change the list.
  CodeListAdder adder(list, capacity);
  // Tested before every roll: if all the table's skills were held, no roll could raise count and
  // the loop would not end.
  const auto canStillAdd = [&] {
    if (!adder.HasRoom()) return false;
    while (unheld < bands.size() && adder.Holds(bands[unheld].Value)) ++unheld;
    return unheld < bands.size();
  };
  while (count < target && canStillAdd()) {
    const Byte skill = SkillForRoll(bands, places, app.RollFor("Starting skill", 1, 100));
    const bool added = adder.Add(skill);
    if (added) ++count;
    if (RollLog* log = app.dice.Recording()) {
      log->GivesJoined(SkillName(skill), added ? "" : ": held already");
      if (!added) log->Again();
    }
  }
}

// For a race with racial skills the target is the random count plus one, and the two fixed skills
// count towards it. A random count of 1 gives target 2, so only the fixed pair; 2 adds the second
// mandatory skill; 4 gives target 5, so two more are rolled. Even a count of 0 leaves the fixed
// pair. Other races start from zero and roll the whole random count.
void GrantStartingSkills(AppState& app, Byte race, Byte careerClass, int age, bool byDice, std::span<Byte> list) {
  const int randomCount = RandomSkillCount(app, race, age);
  int target = randomCount;
  int count = 0;
  // The size test protects the direct writes to slots 0 to 2; a shorter list is handled as if the
  // race had no racial skills.
  if (const RacialSkills* racial = RacialSkillsOf(race); racial != nullptr && list.size() > 3) {
    target = randomCount + 1;
    // The racial skills always take the first slots, also when the step runs again on a later
    // class change: they are the same codes, and the second mandatory skill is chosen anew.
    list[0] = racial->Fixed[0];
    list[1] = racial->Fixed[1];
    count = 2;
    if (target > 2) {
      list[2] = ChooseMandatorySkill(app, *racial, byDice);
      count = 3;
    }
  }
  // Any other class rolls nothing on the table and keeps just the racial skills, if the race has
  // them.
  if (careerClass == Warrior || careerClass == Ranger || careerClass == Rogue)
    FillFromSkillTable(app, careerClass, race, target, count, list, SkillListCapacity);
}

// An NPC's second mandatory skill is decided by dice, a player character's in the picker.
void StartingSkillsStep(AppState& app) {
  TCharacter& character = app.Character;
  GrantStartingSkills(app, character.Race, character.CareerClass, character.Age, character.IsNPC, character.Skills);
}

// The result speaks only for the skill gained at once: false means it did not fit and went to the
// career skills instead. It is true when the god gives no such skill.
bool GrantReligiousSkill(AppState& app, Byte race, Byte career, Byte god, std::span<Byte> skills,
                         std::span<Byte> careerSkills) {
  ReligiousSkills granted = ReligiousSkillsOf(app, race, career, god, skills, careerSkills);
  const bool gainedAtOnce = granted.AtOnce == 0 || GainSkill(granted.AtOnce, skills, careerSkills);
  // Done after the gain above, so a skill just received is not offered a second time. A single
  // remaining candidate is taken without asking.
  std::erase_if(granted.Candidates, [&](Byte skill) { return HasCode(skill, skills); });
  if (granted.Candidates.empty()) return gainedAtOnce;
  Byte chosen = granted.Candidates.front();
  // Asked in random-NPC mode too: the god's gift is the player's choice.
  if (granted.Candidates.size() > 1) chosen = PickSkill(app, ReligiousSkillPrompt, granted.Candidates);
  AddCode(chosen, careerSkills, CareerSkillListCapacity);
  return gainedAtOnce;
}

// Keeps a skill out of the career list once it is in the skill list. AddCode also fails for a
// skill already held, so only a failure with the skill absent means the list is full; the skill
// then waits among the career skills and the result is false. A skill held before counts as
// gained.
bool GainSkill(Byte skill, std::span<Byte> skills, std::span<Byte> careerSkills) {
  if (!AddCode(skill, skills, SkillListCapacity) && !HasCode(skill, skills)) {
    AddCode(skill, careerSkills, CareerSkillListCapacity);
    return false;
  }
  RemoveCode(skill, careerSkills);
  return true;
}

void TellSkillsFull(AppState& app) {
  if (app.Character.IsNPC) app.prompts.Warning(SkillsFullMessage);
  else app.prompts.Information(SkillsFullMessage);
}

std::optional<std::string> SelectedSkillDescription(int selectedSkill) {
  // Checked while still an int: narrowed to a Byte first, a selection of -1 would become 255 and
  // no longer look like no selection.
  if (selectedSkill < 0 || selectedSkill >= SkillCount) return std::nullopt;
  return std::string(SkillDescription(static_cast<Byte>(selectedSkill)));
}

}  // namespace kilnmark
