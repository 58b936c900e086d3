/*
 * Checks how a new character comes by its skills: the percentile tables for each class and race,
 * the number of random skills, the racial and random grants, and the gifts of the gods to
 * Initiates and Clerics. A test that rolls or prompts builds a Rig, scripts the die faces and the
 * expected picker, and only then calls the rule, which takes the faces in the order pushed. The
 * grants write into the character's Skills and CareerSkills lists, and the tests compare those
 * lists afterwards. The table and description checks are plain lookups and need no Rig.
 */
#include "careers/skill_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "careers/careers.h"
#include "careers/skills.h"
#include "code_lists.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "scripted_app.h"

namespace kilnmark {
namespace {

using testing::UsedCodes;

// Building a new Rig for each case keeps the skills and leftover faces of one case from reaching
// the next.
struct Rig : testing::ScriptedApp {
  Rig() { ResetCharacter(app.Character); }
};

// The span only views the initializer list's array, which lasts until the caller's full expression
// ends, so nothing may hold on to the span after the entries are built.
std::vector<PickerEntry> Entries(std::initializer_list<Byte> skills) {
  return SkillEntries(std::span<const Byte>(skills.begin(), skills.size()));
}

// The bands' coverage of 1 to 100 is checked with every other band table.
TEST(StartingSkillTables, EveryTableHoldsDistinctSkills) {
  for (Byte careerClass : {Warrior, Ranger, Rogue}) {
    for (Byte race = 0; race < RaceCount; ++race) {
      SCOPED_TRACE(::testing::Message() << "class " << int(careerClass) << " race " << int(race));
      const auto bands = StartingSkillBands(careerClass, race);
      // An empty table would pass the loop below without a single check, so the test stops here
      // instead.
      ASSERT_FALSE(bands.empty());
      std::set<Byte> skills;
      for (const Band<Byte>& band : bands) {
        const Byte skill = band.Value;
        // The bound is strict because SkillChoice is a placeholder and not a skill a character can
        // hold; SkillCount is one past the last code.
        EXPECT_GT(skill, SkillChoice);
        EXPECT_LT(skill, SkillCount);
        // The insert reports false for a skill already in the set. The set is new for each class
        // and race, so the same skill may still appear in several tables.
        EXPECT_TRUE(skills.insert(skill).second) << SkillName(skill) << " twice";
      }
    }
  }
  // A class without a table yields no bands whatever the race, and the grants below rely on this
  // to give an Academic no random skills.
  EXPECT_TRUE(StartingSkillBands(Academic, Human).empty());
  EXPECT_TRUE(StartingSkillBands(NoCareerClass, Dwarf).empty());
}

// Takes at least one roll from each pairing of the three classes with the four races, so two
// tables swapped by mistake would show. Several rolls are 100, which must still land in the last
// band.
TEST(StartingSkillTables, TellingBands) {
  struct Case {
    Byte careerClass, race;
    int roll;
    Byte skill;
  } cases[] = {
      {Warrior, Human, 56, SkillReadWrite},
      {Warrior, Human, 75, SkillRide},
      {Warrior, WoodElf, 80, SkillSilentMoveRural},
      {Warrior, Dwarf, 46, SkillNightVision},
      {Warrior, Dwarf, 90, SkillVeryResilient},
      {Warrior, Halfling, 76, SkillSilentMoveUrban},
      {Ranger, Human, 61, SkillPreparePoisonsHerbal},
      {Ranger, WoodElf, 26, SkillFleetFooted},
      {Ranger, Dwarf, 51, SkillOrientation},
      {Ranger, Halfling, 100, SkillVeryStrong},
      {Rogue, Human, 100, SkillVeryResilient},
      {Rogue, WoodElf, 100, SkillVeryStrong},
      {Rogue, Dwarf, 41, SkillLuck},
      {Rogue, Halfling, 85, SkillStreetFighter},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartingSkillForRoll(c.careerClass, c.race, c.roll), c.skill)
        << "class " << int(c.careerClass) << " race " << int(c.race) << " roll " << c.roll;
}

// The modifier is the count less the die, and depends on race as well as age: a Human of 35
// rolling 4 gets 4 + 2 = 6, a Halfling of 130 rolling 3 gets 3 - 2 = 1. A Human of 75 gets 0 from
// a 2, so the 1 would fall below zero and is held at 0. Pairs such as 20 and 21 or 210 and 211 sit
// on both sides of an age limit. At the highest age listed for each race the modifier is back to
// 0.
TEST(RandomSkillCount, OneDieFourPlusTheAgeModifierNeverBelowZero) {
  struct Case {
    Byte race;
    int age, die, count;
  } cases[] = {
      {Human, 75, 2, 0},    {Human, 75, 1, 0},     {Human, 20, 3, 3},     {Human, 21, 3, 4},    {Human, 35, 4, 6},
      {Human, 55, 2, 2},    {Human, 81, 1, 1},     {WoodElf, 40, 1, 1},   {WoodElf, 141, 4, 7}, {WoodElf, 210, 1, 2},
      {WoodElf, 211, 1, 1}, {Dwarf, 30, 1, 1},     {Dwarf, 71, 2, 4},     {Dwarf, 195, 1, 0},   {Dwarf, 201, 1, 1},
      {Halfling, 70, 1, 2}, {Halfling, 130, 3, 1}, {Halfling, 141, 1, 1},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.dice.Push({c.die});
    EXPECT_EQ(RandomSkillCount(rig.app, c.race, c.age), c.count) << "race " << int(c.race) << " age " << c.age;
  }
}

// With k as the result of RandomSkillCount, a Human aims for k skills and the other races for k +
// 1, as they start with two fixed ones. A second mandatory skill comes only when k leaves room:
// the Dwarf with k = 1 aims for 2 and is done after the fixed pair. Whatever is still lacking is
// rolled on the class table.
TEST(GrantStartingSkills, TheRacesSkillsThenRandomOnesOfTheClass) {
  struct Case {
    const char* name;
    Byte race, careerClass;
    int age;
    bool byDice;
    // The order is the count die, then the die for the second mandatory skill when byDice is set
    // and the race has one, then one percentile roll per attempt, including those that hit a held
    // skill.
    std::vector<int> faces;
    std::vector<Byte> skills;
  };
  const Case cases[] = {
      {"a Dwarf with one random skill gets only the fixed skills",
       Dwarf,
       Academic,
       30,
       false,
       {1},
       {SkillNightVision, SkillMining}},
      // k = 4: target 5; the racial skills and Sing make 3, then 53 (Night Vision), 33 (Excellent
      // Vision) and 85 (Sing) are held and rolled again; 1 and 60 add Acute Hearing and Read/Write.
      {"a Wood Elf Warrior rolls again for skills it holds",
       WoodElf,
       Warrior,
       20,
       true,
       {4, 3, 53, 33, 85, 1, 60},
       {SkillNightVision, SkillExcellentVision, SkillSing, SkillAcuteHearing, SkillReadWrite}},
      {"a Human gets only random skills", Human, Rogue, 16, true, {2, 11, 91}, {SkillBlather, SkillStreetFighter}},
      {"a Human Academic gets none", Human, Academic, 35, true, {4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.dice.Push(c.faces);
    GrantStartingSkills(rig.app, c.race, c.careerClass, c.age, c.byDice, rig.app.Character.Skills);
    // The comparison follows list order, so the racial skills must come first and the random ones
    // in the order they were rolled.
    EXPECT_EQ(UsedCodes(rig.app.Character.Skills), c.skills);
  }
}

// With byDice false the player chooses the second mandatory skill. The Academic has no skill
// table, so no random skill can follow and hide the result.
TEST(GrantStartingSkills, SecondMandatorySkillIsPickedWithTheRacesPrompt) {
  struct Case {
    Byte race;
    const char* prompt;
    std::vector<PickerEntry> entries;
    Byte chosen;
    std::vector<Byte> skills;
  } cases[] = {
      {Dwarf,
       DwarfMandatorySkillPrompt,
       Entries({SkillSmithing, SkillMetallurgy}),
       SkillMetallurgy,
       {SkillNightVision, SkillMining, SkillMetallurgy}},
      {WoodElf,
       WoodElfMandatorySkillPrompt,
       Entries({SkillDance, SkillMusicianship, SkillMusicianshipPercussionInstruments,
                SkillMusicianshipStringedInstruments, SkillMusicianshipWindInstruments, SkillSing}),
       SkillMusicianshipWindInstruments,
       {SkillNightVision, SkillExcellentVision, SkillMusicianshipWindInstruments}},
      {Halfling,
       HalflingMandatorySkillPrompt,
       Entries({SkillHerbLore, SkillSpecialistWeaponSling, SkillSilentMoveRural}),
       SkillSilentMoveRural,
       {SkillNightVision, SkillCook, SkillSilentMoveRural}},
  };
  for (const Case& c : cases) {
    Rig rig;
    // A 2 is the lowest face that leaves room for the second mandatory skill; after a 1 no picker
    // would open.
    rig.dice.Push({2});
    rig.prompts.ExpectPickCode(SkillPickerTitle, c.prompt, c.chosen, c.entries);
    GrantStartingSkills(rig.app, c.race, Academic, 16, false, rig.app.Character.Skills);
    EXPECT_EQ(UsedCodes(rig.app.Character.Skills), c.skills) << "race " << int(c.race);
  }
}

// The dice offer fewer results than the picker does for a Wood Elf: a 2 gives plain Musicianship,
// while the picker also lists the separate instrument groups.
TEST(GrantStartingSkills, ByDiceTheSecondMandatorySkillIsRolled) {
  struct Case {
    Byte race;
    int die;
    Byte skill;
  } cases[] = {{WoodElf, 1, SkillDance},  {WoodElf, 2, SkillMusicianship}, {WoodElf, 3, SkillSing},
               {Dwarf, 1, SkillSmithing}, {Dwarf, 2, SkillMetallurgy},     {Halfling, 2, SkillSpecialistWeaponSling}};
  for (const Case& c : cases) {
    Rig rig;
    rig.dice.Push({2, c.die});
    GrantStartingSkills(rig.app, c.race, Academic, 16, true, rig.app.Character.Skills);
    // Slots 0 and 1 hold the two fixed racial skills, so the rolled one lands in slot 2, and the
    // count of 3 shows that nothing came after it.
    EXPECT_EQ(rig.app.Character.Skills[2], c.skill) << "race " << int(c.race) << " die " << c.die;
    EXPECT_EQ(CodeCount(rig.app.Character.Skills), 3u);
  }
}

// Rolling again for held skills would never end once the whole table is held, so the function has
// to notice this before it rolls. The count passed in must come back unchanged although three
// skills were asked for.
TEST(FillFromSkillTable, StopsWhenNoSkillOfTheTableCanBeAdded) {
  Rig rig;
  std::array<Byte, 40> list{};
  for (const Band<Byte>& band : StartingSkillBands(Rogue, Dwarf)) AddCode(band.Value, list, 39);
  int count = 0;
  FillFromSkillTable(rig.app, Rogue, Dwarf, 3, count, list, 39);  // no face scripted: no roll made
  EXPECT_EQ(count, 0);
}

// The step takes race, class and age from the character alone. No picker is scripted, so IsNPC
// must lead to the dice for the second mandatory skill, where a player would be prompted.
TEST(StartingSkillsStep, UsesTheRecordAndRollsForAnNpc) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Race = Dwarf;
  character.CareerClass = Ranger;
  character.Age = 45;  // +1
  character.IsNPC = true;
  rig.dice.Push({2, 1, 100});  // k = 3: target 4; Smithing; Very Strong
  StartingSkillsStep(rig.app);
  EXPECT_EQ(UsedCodes(character.Skills),
            (std::vector<Byte>{SkillNightVision, SkillMining, SkillSmithing, SkillVeryStrong}));
}

// One call of GrantReligiousSkill with the lists before and after it. The expected lists are the
// full contents, so they repeat what was held before, and picked matters only when picker is set.
struct ReligionCase {
  const char* name;
  Byte career;
  Byte god;
  std::vector<Byte> heldBefore;
  std::vector<Byte> careerSkillsBefore;
  std::vector<int> faces;
  std::optional<std::vector<PickerEntry>> picker;  // shown with these entries when set
  Byte picked;
  std::vector<Byte> skills;
  std::vector<Byte> careerSkills;
};

// Gifts come in two kinds: some go straight into Skills, such as Swim for Manann's Initiate, while
// picked or rolled ones become career skills to be gained later. The Ulric Cleric gets one of
// each. Skills already held are dropped from the picker, and a single gift already held, like
// Divining, is not given again.
TEST(GrantReligiousSkill, EachGodsGiftByCareer) {
  const std::vector<ReligionCase> cases = {
      {"Manann Initiate", CareerInitiate, Manann, {}, {}, {}, std::nullopt, 0, {SkillSwim}, {}},
      {"Manann Cleric",
       CareerClericLevel1,
       Manann,
       {},
       {},
       {},
       Entries({SkillBoatBuilding, SkillFish, SkillOrientation, SkillSailing}),
       SkillFish,
       {},
       {SkillFish}},
      {"Manann Cleric holding two",
       CareerClericLevel2,
       Manann,
       {SkillFish, SkillSailing},
       {},
       {},
       Entries({SkillBoatBuilding, SkillOrientation}),
       SkillOrientation,
       {SkillFish, SkillSailing},
       {SkillOrientation}},
      {"Ulric Cleric",
       CareerClericLevel1,
       Ulric,
       {},
       {},
       {},
       Entries({SkillDisarm, SkillDodgeBlow, SkillFrenziedAttack, SkillStrikeMightyBlow, SkillWrestling}),
       SkillWrestling,
       {SkillCharmAnimalWolf},
       {SkillWrestling}},
      {"Ulric Initiate",
       CareerInitiate,
       Ulric,
       {},
       {},
       {},
       Entries({SkillDisarm, SkillDodgeBlow, SkillFrenziedAttack, SkillStrikeMightyBlow, SkillWrestling}),
       SkillDisarm,
       {},
       {SkillDisarm}},
      {"Morr Initiate", CareerInitiate, Morr, {}, {}, {}, std::nullopt, 0, {}, {SkillDivining}},
      {"Morr Initiate holding Divining",
       CareerInitiate,
       Morr,
       {SkillDivining},
       {},
       {},
       std::nullopt,
       0,
       {SkillDivining},
       {}},
      {"Morr Cleric",
       CareerClericLevel3,
       Morr,
       {SkillNightVision},
       {},
       {},
       Entries({SkillArcaneLanguageMagickNecromantic, SkillIdentifyUndead}),
       SkillIdentifyUndead,
       {SkillNightVision},
       {SkillIdentifyUndead}},
      {"Shallya Initiate", CareerInitiate, Shallya, {}, {}, {}, std::nullopt, 0, {SkillCureDisease}, {}},
      {"Taal Initiate", CareerInitiate, Taal, {}, {}, {}, std::nullopt, 0, {}, {SkillCharmAnimal}},
      // Acute Hearing is held, Ambidextrous is already a career skill: rolled until Astronomy.
      {"Taal Cleric",
       CareerClericLevel1,
       Taal,
       {SkillAcuteHearing},
       {SkillAmbidextrous},
       {3, 8, 12},
       std::nullopt,
       0,
       {SkillAcuteHearing},
       {SkillAmbidextrous, SkillAstronomy}},
      {"Sigmar", CareerInitiate, Sigmar, {}, {}, {}, std::nullopt, 0, {}, {}},
  };
  for (const ReligionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TCharacter& character = rig.app.Character;
    for (Byte skill : c.heldBefore) AddCode(skill, character.Skills, SkillListCapacity);
    for (Byte skill : c.careerSkillsBefore) AddCode(skill, character.CareerSkills, CareerSkillListCapacity);
    rig.dice.Push(c.faces);
    if (c.picker) rig.prompts.ExpectPickCode(SkillPickerTitle, ReligiousSkillPrompt, c.picked, c.picker);
    // The race counts for Taal's Cleric, whose skill is rolled on the Ranger table of that race.
    GrantReligiousSkill(rig.app, Human, c.career, c.god, character.Skills, character.CareerSkills);
    // Both lists are checked in each case, so a gift put into the wrong one fails even if the
    // skill is right.
    EXPECT_EQ(UsedCodes(character.Skills), c.skills);
    EXPECT_EQ(UsedCodes(character.CareerSkills), c.careerSkills);
  }
}

TEST(GrantReligiousSkill, LongCandidateListsOfMyrmidiaAndVerena) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  // No entries are passed here, since the lists are too long to spell out; the test looks at the
  // recorded pickers afterwards, in the order they were shown.
  rig.prompts.ExpectPickCode(SkillPickerTitle, ReligiousSkillPrompt, SkillSpecialistWeaponLongbow);
  GrantReligiousSkill(rig.app, Human, CareerClericLevel1, Myrmidia, character.Skills, character.CareerSkills);
  rig.prompts.ExpectPickCode(SkillPickerTitle, ReligiousSkillPrompt, SkillRuneLore);
  GrantReligiousSkill(rig.app, Human, CareerInitiate, Verena, character.Skills, character.CareerSkills);

  const auto& shown = rig.prompts.ShownPickers();
  // The sizes are asserted because the fixed indexes below would read out of bounds in a shorter
  // list.
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(shown[0].Entries.size(), 32u);  // Disarm, Dodge Blow, 27 weapons, three strikes
  EXPECT_EQ(shown[0].Entries[2].Code, FirstSpecialistWeapon);
  // The 27 weapons follow two other skills and so fill 2 to 28, which leaves 29 to 31 for the
  // strikes.
  EXPECT_EQ(shown[0].Entries[28].Code, LastSpecialistWeapon);
  EXPECT_EQ(shown[0].Entries[31].Code, SkillStrikeToStun);
  ASSERT_EQ(shown[1].Entries.size(), 22u);
  EXPECT_EQ(shown[1].Entries[0].Code, SkillSpeakAdditionalLanguage);
  EXPECT_EQ(shown[1].Entries[2].Code, FirstArcaneLanguage);
  EXPECT_EQ(shown[1].Entries[9].Code, FirstSecretLanguage);
  EXPECT_EQ(shown[1].Entries[21].Code, SkillIdentifyUndead);
  EXPECT_EQ(UsedCodes(character.CareerSkills), (std::vector<Byte>{SkillSpecialistWeaponLongbow, SkillRuneLore}));
}

// The Dwarf's own Ranger table fills the list, matching the race passed to the call. With no face
// scripted, the rule must see that no roll can succeed and leave without rolling.
TEST(GrantReligiousSkill, TaalClericWithEveryRangerSkillHeldGetsNothing) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  for (const Band<Byte>& band : StartingSkillBands(Ranger, Dwarf))
    AddCode(band.Value, character.Skills, SkillListCapacity);
  const auto before = character.Skills;
  GrantReligiousSkill(rig.app, Dwarf, CareerClericLevel1, Taal, character.Skills, character.CareerSkills);
  EXPECT_EQ(character.Skills, before);
  EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
}

TEST(GrantReligiousSkill, AFullSkillListKeepsTheSkillGivenAtOnceAsACareerSkill) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  const std::vector<Byte> candidates = {SkillDisarm, SkillDodgeBlow, SkillFrenziedAttack, SkillStrikeMightyBlow,
                                        SkillWrestling};
  // The wolf skill is left out along with the candidates: if it were held there would be nothing
  // to give at once, and a held candidate would vanish from the picker.
  std::vector<Byte> leftOut = candidates;
  leftOut.push_back(SkillCharmAnimalWolf);
  character.Skills = testing::FullSkillsWithout(leftOut);
  const auto fullSkills = character.Skills;
  rig.prompts.ExpectPickCode(SkillPickerTitle, ReligiousSkillPrompt, SkillWrestling, SkillEntries(candidates));
  // The result is false because Skills had no room, even though both gifts are kept. The wolf
  // skill enters CareerSkills before the picked one.
  EXPECT_FALSE(
      GrantReligiousSkill(rig.app, Human, CareerClericLevel1, Ulric, character.Skills, character.CareerSkills));
  EXPECT_EQ(character.Skills, fullSkills);
  EXPECT_EQ(UsedCodes(character.CareerSkills), (std::vector<Byte>{SkillCharmAnimalWolf, SkillWrestling}));
}

// The argument is a list index that equals the skill code. Both -1, for no selection, and
// SkillCount, one past the end, must give no value.
TEST(SelectedSkillDescription, ShowsTheEntrysTextOnlyWithASelection) {
  EXPECT_FALSE(SelectedSkillDescription(-1).has_value());
  EXPECT_EQ(SelectedSkillDescription(SkillReadWrite), std::optional<std::string>("TBD"));
  EXPECT_EQ(SelectedSkillDescription(SkillArcaneLanguageMagickNecromantic), std::optional<std::string>(""));
  EXPECT_EQ(SelectedSkillDescription(SkillAnimalTraining)->size(), 1307u);
  EXPECT_FALSE(SelectedSkillDescription(SkillCount).has_value());
}

}  // namespace
}  // namespace kilnmark
