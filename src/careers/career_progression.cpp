#include "careers/career_progression.h"

#include "careers/career_selection.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "careers/social.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

constexpr std::size_t CareerPathCapacity = CareerPathSlots - 1;

// "Bribery, 75 or under: granted": what the 1D100 of a career's skill entry did.
void DescribeCareerSkillRoll(RollLog& log, const TCareerSkill& entry, bool met, bool added) {
  const std::string_view skill = SkillName(entry.Skill);
  const std::string_view outcome = added ? ": granted" : ": held already";
  if (!met) {
    log.GivesJoined(skill, ": over ", entry.Chance);
  } else if (entry.Chance < 100) {
    log.GivesJoined(skill, ", ", entry.Chance, " or under", outcome);
  } else {
    log.GivesJoined(skill, outcome);
  }
}

// The careers whose skill list holds the choice placeholder, and what replaces it. Without a
// prompt the choice is always made by dice.
struct SkillChoiceRule {
  Byte Career;
  std::vector<Byte> Skills;
  const char* Prompt;
};

const SkillChoiceRule* SkillChoiceRuleOf(Byte career) {
  static const std::vector<SkillChoiceRule> rules = {
      {CareerOutlaw, {SkillSecretLanguageBattleTongue, SkillSecretLanguageThievesTongue}, nullptr},
      {CareerOutrider, {SkillSecretSignsScout, SkillSecretSignsWoodsmans}, nullptr},
      {CareerWatercoachman, {SkillComedian, SkillPoetry, SkillSing}, WatercoachmanSkillPrompt},
      {CareerAlchemistLevel4, {SkillArcaneLanguageArcaneDwarf, SkillArcaneLanguageArcaneElf}, AlchemistSkillPrompt},
      {CareerSeaCaptain, {SkillAnimalTrainingMonkey, SkillAnimalTrainingParrot}, SeaCaptainSkillPrompt},
  };
  for (const SkillChoiceRule& rule : rules)
    if (rule.Career == career) return &rule;
  return nullptr;
}

// Completes the career being left when the user wants to. Returns the career skills that a full
// Skills list could not take (the user is told); the change of career keeps them.
CodeList<CareerSkillSlots> OfferToCompleteCareer(AppState& app) {
  if (IsCareerComplete(app.Character) || !app.prompts.ConfirmYesNo(CompleteCareerQuestion)) return {};
  if (!CompleteCareer(app.Character)) TellSkillsFull(app);
  return app.Character.CareerSkills;
}

// Puts back the career skills a completion could not fit, which entering a later career empties
// away with the skills of the career left.
void KeepCareerSkills(TCharacter& character, std::span<const Byte> kept) {
  for (Byte skill : HeldCodes(kept))
    if (!HasCode(skill, character.Skills)) AddCode(skill, character.CareerSkills, CareerSkillListCapacity);
}

// A skill never stands in both lists: one already held is no career skill.
void LeaveOutHeldSkills(TCharacter& character) {
  const CodeList<CareerSkillSlots> careerSkills = character.CareerSkills;
  for (Byte skill : HeldCodes(careerSkills))
    if (HasCode(skill, character.Skills)) RemoveCode(skill, character.CareerSkills);
}

// The religion an NPC Initiate follows, by race.
Byte InitiateReligionOfRace(Byte race) {
  switch (race) {
    case WoodElf: return Liadriel;
    case Dwarf: return Grungni;
    case Halfling: return Esmeralda;
    default: return Sigmar;
  }
}

// The first career's skills are gained at once; a later career's become career skills to acquire.
// False when a full Skills list could not take a skill, which is then kept as a career skill.
bool GrantSkillsOfNewCareer(AppState& app, bool byDice) {
  TCharacter& character = app.Character;
  const Byte career = character.Career;
  bool allGained = true;
  if (IsFirstCareer(character)) {
    // Rolled into a list of their own first, so that a skill a full list refuses is not lost.
    CodeList<SkillSlots> granted{};
    GrantCareerSkills(app, career, byDice, granted, SkillListCapacity);
    // Added when not held and there is room, the list read once; kept as a career skill when the
    // list is full and does not hold it. None is taken out of the career skills yet: that would
    // move a later career skill up into the first slot, and only the code standing there moves
    // below.
    CodeListAdder skills(character.Skills, SkillListCapacity);
    for (Byte skill : HeldCodes(granted))
      if (!skills.Add(skill) && !skills.Holds(skill)) {
        AddCode(skill, character.CareerSkills, CareerSkillListCapacity);
        allGained = false;
      }
    if (IsPriestCareer(career) &&
        !GrantReligiousSkill(app, character.Race, career, character.Religion, character.Skills, character.CareerSkills))
      allGained = false;
    // The god's chosen skill is gained at once too.
    if (const Byte chosen = character.CareerSkills[0];
        chosen != 0 && !GainSkill(chosen, character.Skills, character.CareerSkills))
      allGained = false;
  } else {
    character.CareerSkills.fill(0);
    GrantCareerSkills(app, career, byDice, character.CareerSkills, CareerSkillListCapacity);
    if (IsPriestCareer(career) &&
        !GrantReligiousSkill(app, character.Race, career, character.Religion, character.Skills, character.CareerSkills))
      allGained = false;
  }
  LeaveOutHeldSkills(character);
  return allGained;
}

}  // namespace

bool HasAdvanceLeft(const TCharacter& character, int characteristic) {
  return character.AdvancesTaken[characteristic] < character.AdvanceScheme[characteristic];
}

void TakeAdvance(TCharacter& character, int characteristic) {
  character.AdvancesTaken[characteristic] = character.AdvanceScheme[characteristic];
  character.CurrentProfile[characteristic] =
      character.StarterProfile[characteristic] + character.AdvanceScheme[characteristic];
}

bool IsPriestCareer(Byte career) {
  return career == CareerInitiate || (career >= FirstClericLevel && career <= LastClericLevel);
}

bool IsFirstCareer(const TCharacter& character) {
  return character.Career != NoCareer && character.Career == character.CareerPath[0];
}

bool IsCareerComplete(const TCharacter& character) {
  if (character.Career == NoCareer) return true;
  for (int i = 0; i < ProfileSize; ++i)
    if (HasAdvanceLeft(character, i)) return false;
  return character.CareerSkills[0] == 0;
}

bool CompleteCareer(TCharacter& character) {
  for (int i = 0; i < ProfileSize; ++i)
    if (HasAdvanceLeft(character, i)) TakeAdvance(character, i);
  const CodeList<CareerSkillSlots> careerSkills = character.CareerSkills;
  bool allGained = true;
  for (Byte skill : HeldCodes(careerSkills))
    if (!GainSkill(skill, character.Skills, character.CareerSkills)) allGained = false;
  return allGained;
}

void GrantCareerSkills(AppState& app, Byte career, bool byDice, std::span<Byte> list, std::size_t capacity) {
  for (const TCareerSkill& entry : CareerRow(career).SkillList) {
    if (entry.Skill == SkillNone) break;
    // Rolled even for a skill already held, so every entry takes its die.
    const bool met = app.RollFor("Career skill", 1, 100) <= entry.Chance;
    const bool added = met && AddCode(entry.Skill, list, capacity);
    if (RollLog* log = app.dice.Recording()) DescribeCareerSkillRoll(*log, entry, met, added);
  }
  for (std::size_t position = 0; position < list.size() && list[position] != 0;) {
    if (list[position] != SkillChoice) {
      ++position;
      continue;
    }
    // The slot then holds the chosen skill, or the next code when the placeholder was dropped.
    ResolveCareerSkillChoice(app, career, byDice, position, list);
  }
}

void ResolveCareerSkillChoice(AppState& app, Byte career, bool byDice, std::size_t position, std::span<Byte> list) {
  if (position >= list.size() || list[position] != SkillChoice) return;
  const SkillChoiceRule* rule = SkillChoiceRuleOf(career);
  Byte chosen = SkillNone;
  if (rule != nullptr && (byDice || rule->Prompt == nullptr)) {
    chosen = RollOneOf(app, rule->Skills, "Skill choice", SkillName);
  } else if (rule != nullptr) {
    chosen = PickSkill(app, rule->Prompt, rule->Skills);
  }
  // A skill the list already holds is not written twice: the placeholder goes instead, and so
  // does a placeholder of a career without a choice rule.
  if (chosen == SkillNone || HasCode(chosen, list)) {
    RemoveCode(SkillChoice, list);
    return;
  }
  list[position] = chosen;
}

std::string DeityAlignmentQuestion(Byte god, Byte alignment) {
  const std::string side = AlignmentText(alignment);
  return GodText(god) + "\r" + "is a deity aligned with the forces of " + side + ".\r" +
         "Selecting this deity will also change\r" + "the character's alignment to " + side + ".\r" +
         "Do you want to continue?";
}

void ChooseInitiateReligion(AppState& app, bool byDice) {
  TCharacter& character = app.Character;
  if (character.Career != CareerInitiate || character.Religion != NoReligion) return;
  if (byDice) {
    character.Religion = InitiateReligionOfRace(character.Race);
    return;
  }
  const std::vector<PickerEntry> gods = ReligionEntries();
  while (character.Religion == NoReligion) {
    const int position = app.prompts.Pick(ReligionPickerTitle, ReligionPickerPrompt, gods);
    const Byte god = static_cast<Byte>(gods[static_cast<std::size_t>(position)].Code);
    const Byte brings = GodAlignment(god);
    if (brings == NoAlignment || brings == character.Alignment) {
      character.Religion = god;
    } else if (app.prompts.ConfirmYesNo(DeityAlignmentQuestion(god, brings))) {
      character.Alignment = brings;
      character.Religion = god;
    }
  }
}

std::string ChangeCareerQuestion(Byte from, Byte to) {
  return "Are you sure you want to change your character's\rcareer from " + CareerName(from) + " to " + CareerName(to) +
         "?";
}

void ChangeCareer(AppState& app, Byte career, bool confirm) { ChangeCareer(app, career, confirm, app.Character.IsNPC); }

void ChangeCareer(AppState& app, Byte career, bool confirm, bool byDice) {
  TCharacter& character = app.Character;
  CodeList<CareerSkillSlots> unfitted{};
  if (confirm) {
    if (!app.prompts.ConfirmYesNo(ChangeCareerQuestion(character.Career, career))) return;
    if (MayBePoacher(career, character.Alignment)) career = ChooseGamekeeperOrPoacher(app, false);
    unfitted = OfferToCompleteCareer(app);
  }
  AddCode(character.Career, character.CareerPath, CareerPathCapacity);
  character.Career = career;
  if (!character.CareerPathText.empty()) character.CareerPathText += " -> ";
  character.CareerPathText += CareerName(career);
  // Advances already taken count against the new scheme: advances do not add up across careers.
  character.AdvanceScheme = CareerAdvanceScheme(career);
  ChooseInitiateReligion(app, byDice);
  if (!GrantSkillsOfNewCareer(app, byDice)) TellSkillsFull(app);
  KeepCareerSkills(character, unfitted);
  SetSocialLevel(app);
}

std::vector<PickerEntry> CareerExitEntries(const TCharacter& character) {
  std::vector<PickerEntry> entries;
  for (Byte exit : CareerExitsFor(character.Career, character.Race, character.CareerPath))
    if (exit != 0) entries.push_back({CareerName(exit), exit});
  return entries;
}

std::string ChangeCareerClassQuestion(Byte from, Byte to) {
  return "Do you really want to change your character's\rcareer class from " + CareerClassName(from) + " to " +
         CareerClassName(to) + "?";
}

std::string NewBasicCareerQuestion(Byte careerClass) {
  return "Do you want to select a new " + CareerClassName(careerClass) + " basic career?";
}

void ChangeCareerClass(AppState& app, Byte careerClass) {
  if (careerClass >= NoCareerClass) return;
  TCharacter& character = app.Character;
  const Byte realm = RealmOf(character.Birthplace);
  if (careerClass == character.CareerClass) {
    if (!app.prompts.ConfirmYesNo(NewBasicCareerQuestion(careerClass))) return;
    const CodeList<CareerSkillSlots> unfitted = OfferToCompleteCareer(app);
    PickBasicCareer(app, careerClass, character.Career, character.Race, realm);
    ChangeCareer(app, character.Career, false);
    KeepCareerSkills(character, unfitted);
    return;
  }
  const bool hadClass = character.CareerClass < NoCareerClass;
  if (hadClass && !app.prompts.ConfirmYesNo(ChangeCareerClassQuestion(character.CareerClass, careerClass))) return;
  character.CareerClass = careerClass;
  // A character without a class never had the random starting skills of one.
  if (!hadClass) StartingSkillsStep(app);
  const CodeList<CareerSkillSlots> unfitted = OfferToCompleteCareer(app);
  if (app.prompts.ConfirmYesNo(RandomBasicCareerQuestion)) {
    PickBasicCareer(app, careerClass, character.Career, character.Race, realm);
    ChangeCareer(app, character.Career, false);
  } else {
    // The rules' way: a career rolled on the tables, as for a random NPC.
    EnterRolledBasicCareer(app, /*byDice=*/true);
  }
  KeepCareerSkills(character, unfitted);
}

}  // namespace kilnmark
