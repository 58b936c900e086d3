/*
 * Tests how a character enters, leaves and completes careers, with the dice and answers scripted
 * beforehand. Most tests set up a character in a rig, queue the prompts and faces that the change
 * should use, call the change, and compare the lists of skills and careers afterwards. The central
 * question is where a skill ends up: a first career puts its skills straight into Skills, while a
 * later one leaves those not yet held in CareerSkills to be acquired. Faces and prompts have to be
 * queued in the order in which the rules use them, and the lists are mostly compared in slot
 * order.
 */
#include "careers/career_progression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "career_rig.h"
#include "career_scripts.h"
#include "careers/career_selection.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "code_lists.h"
#include "model/code_list.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

using testing::CareerSkillsOf;
using testing::PushCareerEntry;
using testing::PushCareerSkillRolls;
using testing::UsedCodes;
using testing::Without;

using Rig = testing::CareerRig;

// Keeps the order of both lists and removes no duplicates. The order matters, since the results
// are compared slot by slot.
std::vector<Byte> Joined(std::vector<Byte> first, const std::vector<Byte>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<Byte> EntryCodes(const std::vector<PickerEntry>& entries) {
  std::vector<Byte> codes;
  for (const PickerEntry& entry : entries) codes.push_back(static_cast<Byte>(entry.Code));
  return codes;
}

TEST(CareerExitEntries, OfferedExitsWithTheirNamesInSlotOrder) {
  std::vector<Byte> otherEntertainers;
  // The range leaves out the Acrobat, whose own type is not among its exits.
  for (int code = CareerEntertainerActor; code <= LastEntertainerType; ++code)
    otherEntertainers.push_back(static_cast<Byte>(code));
  struct Case {
    const char* name;
    // The last two are the first career of the path and the present one. They differ for the
    // Witchhunter, who began as an Initiate.
    Byte race, careerClass, first, career;
    std::vector<Byte> exits;
  };
  const Case cases[] = {
      {"Human Watchman",
       Human,
       Warrior,
       CareerWatchman,
       CareerWatchman,
       {CareerBountyHunter, CareerJudicialChampion, CareerMercenarySergeant, CareerRacketeer, CareerRoadwarden}},
      {"Halfling Watchman: no Roadwarden",
       Halfling,
       Warrior,
       CareerWatchman,
       CareerWatchman,
       {CareerBountyHunter, CareerJudicialChampion, CareerMercenarySergeant, CareerRacketeer}},
      {"Acrobat: every other type of entertainer, then Thief", Human, Rogue, CareerEntertainerAcrobat,
       CareerEntertainerAcrobat, Joined(otherEntertainers, {CareerThief})},
      {"Witchhunter", Human, NoCareerClass, CareerInitiate, CareerWitchhunter, {CareerClericLevel1, CareerTemplar}},
      {"no career", Human, NoCareerClass, NoCareer, NoCareer, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.app.Character.Race = c.race;
    // Without a career the character stays as the rig made it, and the list of exits must be
    // empty.
    if (c.career != NoCareer) rig.InCareer(c.careerClass, c.first, c.career, false);
    const auto entries = CareerExitEntries(rig.app.Character);
    EXPECT_EQ(EntryCodes(entries), c.exits);
    for (const PickerEntry& entry : entries) EXPECT_EQ(entry.Text, CareerName(static_cast<Byte>(entry.Code)));
  }
}

// With 74 skills no career skill may vanish: what Skills cannot take stays a career skill, and the
// user is told (an NPC by a warning). Answering No forfeits the career skills of a later career
// left, as the rules say, but a return to the first career keeps them.
TEST(ChangeCareer, AFullSkillListKeepsEveryCareerSkill) {
  struct Case {
    const char* name;
    Byte first, from, to;
    // The first flag is the answer to the question whether the career left was completed.
    bool complete, npc;
    std::vector<Byte> left;  // career skills of the career left
    std::vector<Byte> careerSkills;  // after the change
    int tells;
    int socialDice;  // of the career entered
  };
  const std::vector<Byte> bountyHunter = CareerSkillsOf(CareerBountyHunter);
  const std::vector<Byte> trader = CareerSkillsOf(CareerTrader);
  const std::vector<Byte> fenceLeft = {SkillBribery, SkillGemCutting};
  // The expected order shows which list was filled first. Entering a later career puts its own
  // skills in front and the ones left over behind them, as with Swim after the Bounty Hunter's. On
  // a return to the first career the Fence's two leftovers keep their slots and the Trader's
  // skills follow.
  const Case cases[] = {
      {"later career, completed",
       CareerWatchman,
       CareerWatchman,
       CareerBountyHunter,
       true,
       false,
       {SkillSwim},
       Joined(bountyHunter, {SkillSwim}),
       1,
       3},
      {"later career of an NPC, completed",
       CareerWatchman,
       CareerWatchman,
       CareerBountyHunter,
       true,
       true,
       {SkillSwim},
       Joined(bountyHunter, {SkillSwim}),
       1,
       3},
      // Told twice: once for completing the Fence, once for entering the Trader again.
      {"first career again, completed", CareerTrader, CareerFence, CareerTrader, true, false, fenceLeft,
       Joined(fenceLeft, trader), 2, 2},
      {"first career again, not completed", CareerTrader, CareerFence, CareerTrader, false, false, fenceLeft,
       Joined(fenceLeft, trader), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TCharacter& character = rig.app.Character;
    rig.InCareer(Academic, c.first, c.from, false);
    character.IsNPC = c.npc;
    // The list is full but lacks the skills of the career entered and those left over. Each of
    // them therefore needs a slot that does not exist, and none can pass as already held.
    character.Skills = testing::FullSkillsWithout(Joined(CareerSkillsOf(c.to), c.left));
    const auto fullSkills = character.Skills;
    for (Byte skill : c.left) AddCode(skill, character.CareerSkills, CareerSkillListCapacity);
    rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(c.from, c.to), true)
        .ExpectConfirmYesNo(CompleteCareerQuestion, c.complete);
    for (int told = 0; told < c.tells; ++told) {
      if (c.npc) rig.prompts.ExpectWarning(SkillsFullMessage);
      else rig.prompts.ExpectInformation(SkillsFullMessage);
    }
    // The faces for the entry are the skill rolls of the career followed by its social level,
    // whose number of dice differs between careers.
    PushCareerEntry(rig.dice, c.to, c.socialDice);
    ChangeCareer(rig.app, c.to, true);
    // The full list must come out unchanged: nothing may be overwritten to make room.
    EXPECT_EQ(character.Skills, fullSkills);
    EXPECT_EQ(UsedCodes(character.CareerSkills), c.careerSkills);
  }
}

// Trader -> Fence -> Trader: the Fence's Numismatics and Super Numerate, not acquired, are the
// Trader's skills too, and returning to the first career gains them at once.
TEST(ChangeCareer, ReturningToTheFirstCareerLeavesNoSkillInBothLists) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Academic, CareerTrader, CareerFence, false);
  // These three are the Trader's skills already held. With the two career skills below they make
  // up the Trader's whole list, as the comparison after the change shows.
  character.Skills = {SkillHaggle, SkillEvaluate, SkillReadWrite};
  character.CareerSkills = {SkillNumismatics, SkillSuperNumerate};
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerFence, CareerTrader), true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, false);
  PushCareerEntry(rig.dice, CareerTrader, 2);  // social level 2D6
  ChangeCareer(rig.app, CareerTrader, true);
  EXPECT_EQ(UsedCodes(character.Skills), CareerSkillsOf(CareerTrader));
  // A skill that was gained must leave this list, or it would stand in both.
  EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
}

// Outlaw -> Rustler -> Outlaw with Ride - Horse and Specialist Weapon - Lasso left to acquire:
// the return gains the Outlaw's skills, Ride - Horse among them, and moves only the code of the
// first slot; the Lasso stays a career skill.
TEST(ChangeCareer, ReturningToTheFirstCareerMovesOnlyTheFirstCareerSkill) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Rogue, CareerOutlaw, CareerRustler, false);
  character.CareerSkills = {SkillRideHorse, SkillSpecialistWeaponLasso};
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerRustler, CareerOutlaw), true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, false);
  // The entry is queued in two pieces here because the roll for the Outlaw's choice falls between
  // the skill rolls and the social level. Of the four ones that follow, the first settles the
  // choice and the other three are the 3D6.
  PushCareerSkillRolls(rig.dice, CareerOutlaw);
  rig.dice.Push({1, 1, 1, 1});  // the Outlaw's choice: Secret Language - Battle Tongue; social level 3D6
  ChangeCareer(rig.app, CareerOutlaw, true);
  std::vector<Byte> outlaw = CareerSkillsOf(CareerOutlaw);
  // The chosen skill takes the slot of the placeholder, so the expected list is changed in place
  // rather than extended.
  std::replace(outlaw.begin(), outlaw.end(), SkillChoice, SkillSecretLanguageBattleTongue);
  EXPECT_EQ(UsedCodes(character.Skills), outlaw);
  EXPECT_EQ(UsedCodes(character.CareerSkills), std::vector<Byte>{SkillSpecialistWeaponLasso});
}

TEST(IsCareerComplete, AdvancesAndCareerSkills) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  EXPECT_TRUE(IsCareerComplete(character));  // no career
  // The last argument of InCareer says whether the career is already completed. Tests that pass
  // true therefore expect no question about completing it.
  rig.InCareer(Warrior, CareerWatchman, CareerWatchman, true);
  EXPECT_TRUE(IsCareerComplete(character));
  // One career skill left to acquire is enough to make the career incomplete, even with all
  // advances taken.
  character.CareerSkills = {SkillDisarm};
  EXPECT_FALSE(IsCareerComplete(character));
  character.CareerSkills = {};
  // Now the career skills are empty again, so the altered number of advances alone must make the
  // difference.
  character.AdvancesTaken[WS] = 9;
  EXPECT_FALSE(IsCareerComplete(character));
}

TEST(IsPriestCareer, InitiateAndTheClericLevels) {
  for (int career = 0; career < CareerCount; ++career) {
    // Every career code is tried, so a neighbour wrongly counted as a priest is caught too. The
    // range relies on the codes of the cleric levels following one another.
    const bool priest = career == CareerInitiate || (career >= CareerClericLevel1 && career <= CareerClericLevel4);
    EXPECT_EQ(IsPriestCareer(static_cast<Byte>(career)), priest) << career;
  }
}

TEST(ChangeCareer, GeneratedNpcInitiateWorshipsTheGodOfItsRace) {
  struct Case {
    Byte race, god;
  } cases[] = {{Human, Sigmar}, {WoodElf, Liadriel}, {Dwarf, Grungni}, {Halfling, Esmeralda}};
  for (const Case& c : cases) {
    Rig rig;
    TCharacter& character = rig.app.Character;
    // An NPC gets its god from its race without being asked, so no prompt is scripted in this
    // test.
    character.IsNPC = true;
    character.Race = c.race;
    character.CareerClass = Academic;
    character.Career = CareerInitiate;  // as the basic-career step writes it
    PushCareerEntry(rig.dice, CareerInitiate, 2);  // social level 2D4
    // With false as the last argument the career is entered without the question whether to
    // change, which fits a first career.
    ChangeCareer(rig.app, CareerInitiate, false);
    EXPECT_EQ(character.Religion, c.god) << "race " << int(c.race);
    EXPECT_EQ(UsedCodes(character.Skills), CareerSkillsOf(CareerInitiate));
    EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerInitiate}));
  }
}

TEST(ChangeCareer, ReligionPickerAsksAboutTheAlignmentUntilAGodIsAccepted) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.CareerClass = Academic;
  character.Career = CareerInitiate;
  std::vector<PickerEntry> gods;
  // Each entry carries the god's own code, and all gods are offered whatever the character's
  // alignment.
  for (int god = 0; god < GodCount; ++god) gods.push_back({GodText(static_cast<Byte>(god)), god});
  const std::string title = "Select a religion from the list";
  const std::string prompt = "As an Initiate, the character\rneeds a religion to follow.\rPlease pick one.";
  // Refusing the change of alignment must bring the same picker back with the same gods, and leave
  // nothing of the first choice behind. Alluminas is refused and Solkan accepted, so only Solkan
  // and Law may remain at the end.
  rig.prompts.ExpectPickCode(title, prompt, Alluminas, gods)
      .ExpectConfirmYesNo(
          "Alluminas, Master of Light\ris a deity aligned with the forces of Law.\rSelecting this deity "
          "will also change\rthe character's alignment to Law.\rDo you want to continue?",
          false)
      .ExpectPickCode(title, prompt, Solkan, gods)
      .ExpectConfirmYesNo(DeityAlignmentQuestion(Solkan, Law), true);
  PushCareerEntry(rig.dice, CareerInitiate, 2);  // social level 2D4
  ChangeCareer(rig.app, CareerInitiate, false);
  EXPECT_EQ(character.Religion, Solkan);
  EXPECT_EQ(character.Alignment, Law);
}

TEST(ChangeCareer, ReligionWithoutQuestionWhenTheAlignmentAlreadyFitsOrTheGodBringsNone) {
  struct Case {
    Byte alignment, god;
    bool asked;
    Byte alignmentAfter;
  } cases[] = {{Law, Solkan, false, Law}, {Good, Sigmar, false, Good}, {Good, Khorne, true, Chaos}};
  for (const Case& c : cases) {
    Rig rig;
    TCharacter& character = rig.app.Character;
    character.Alignment = c.alignment;
    character.Career = CareerInitiate;
    rig.prompts.ExpectPickCode(ReligionPickerTitle, ReligionPickerPrompt, c.god);
    if (c.asked)
      rig.prompts.ExpectConfirmYesNo(
          GodText(c.god) +
              "\ris a deity aligned with the forces of Chaos.\rSelecting this deity will also "
              "change\rthe character's alignment to Chaos.\rDo you want to continue?",
          true);
    PushCareerEntry(rig.dice, CareerInitiate, 2);  // social level 2D4
    ChangeCareer(rig.app, CareerInitiate, false);
    EXPECT_EQ(character.Religion, c.god);
    EXPECT_EQ(character.Alignment, c.alignmentAfter);
  }
}

TEST(ChangeCareer, FirstCareerPriestGainsTheGodsSkillsAtOnce) {
  const std::vector<Byte> initiate = CareerSkillsOf(CareerInitiate);
  struct Case {
    const char* name;
    Byte god;
    std::vector<Byte> heldBefore;
    std::vector<Byte> skills;  // after entering; no career skill is left
  };
  // The expected order tells how the skill arrived. A gift is added behind the Initiate's skills,
  // while Divining held beforehand keeps the first slot and is not added twice.
  const Case cases[] = {
      {"Manann gives Swim", Manann, {}, Joined(initiate, {SkillSwim})},
      {"Morr's Divining held: nothing added, no picker", Morr, {SkillDivining}, Joined({SkillDivining}, initiate)},
      {"Morr's one candidate moves from the career skills into Skills", Morr, {}, Joined(initiate, {SkillDivining})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TCharacter& character = rig.app.Character;
    character.Career = CareerInitiate;
    // The religion is set already, so no god has to be picked and no prompt is scripted.
    character.Religion = c.god;
    for (Byte skill : c.heldBefore) AddCode(skill, character.Skills, SkillListCapacity);
    PushCareerEntry(rig.dice, CareerInitiate, 2);  // social level 2D4
    ChangeCareer(rig.app, CareerInitiate, false);
    EXPECT_EQ(UsedCodes(character.Skills), c.skills);
    // In a first career the god's skill must not wait among the career skills either.
    EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
  }
}

TEST(ChangeCareer, FirstCareerIntoAFullSkillListKeepsItsSkillsAndTheGodsAsCareerSkills) {
  struct Case {
    Byte god;
    Byte gift;  // Mórr's one candidate is chosen; Manann gives Swim at once
    bool npc;
  } cases[] = {{Morr, SkillDivining, false}, {Manann, SkillSwim, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(GodText(c.god));
    Rig rig;
    TCharacter& character = rig.app.Character;
    character.IsNPC = c.npc;
    character.CareerClass = Academic;
    character.Career = CareerInitiate;  // as the basic-career step writes it
    character.Religion = c.god;
    const std::vector<Byte> initiate = CareerSkillsOf(CareerInitiate);
    // The god's gift is left out of the full list along with the Initiate's skills, so that it too
    // has to look for a slot.
    character.Skills = testing::FullSkillsWithout(Joined(initiate, {c.gift}));
    const auto fullSkills = character.Skills;
    // One message is expected although both the career's skills and the god's gift find no room.
    if (c.npc) rig.prompts.ExpectWarning(SkillsFullMessage);
    else rig.prompts.ExpectInformation(SkillsFullMessage);
    PushCareerEntry(rig.dice, CareerInitiate, 2);  // social level 2D4
    ChangeCareer(rig.app, CareerInitiate, false);
    EXPECT_EQ(character.Skills, fullSkills);
    // The gift comes after the Initiate's skills, as it is handed out once the career's own skills
    // are placed.
    EXPECT_EQ(UsedCodes(character.CareerSkills), Joined(initiate, {c.gift}));
  }
}

TEST(ChangeCareer, WitchhunterBecomingInitiateGetsTheSkillsNotHeldAsCareerSkills) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  // Law is the alignment that Solkan asks for, so the pick below brings no further question.
  character.Alignment = Law;
  // The path began as a Templar, so Initiate is a later career here and its skills have to be
  // acquired.
  rig.InCareer(NoCareerClass, CareerTemplar, CareerWitchhunter, true);
  character.Skills = {SkillReadWrite, SkillMarksmanship};
  rig.prompts
      .ExpectConfirmYesNo("Are you sure you want to change your character's\rcareer from Witchhunter to Initiate?",
                          true)
      .ExpectPickCode(ReligionPickerTitle, ReligionPickerPrompt, Solkan);
  PushCareerEntry(rig.dice, CareerInitiate, 2);  // social level 2D4
  ChangeCareer(rig.app, CareerInitiate, true);
  EXPECT_EQ(character.Religion, Solkan);
  EXPECT_EQ(UsedCodes(character.Skills), (std::vector<Byte>{SkillReadWrite, SkillMarksmanship}));
  // Read/Write is an Initiate's skill that is already held, so it must not be listed again as one
  // to acquire.
  EXPECT_EQ(UsedCodes(character.CareerSkills), Without(CareerSkillsOf(CareerInitiate), character.Skills));
  EXPECT_FALSE(HasCode(SkillReadWrite, character.CareerSkills));
  EXPECT_EQ(character.CareerPathText, "Templar -> Witchhunter -> Initiate");
}

TEST(ChangeCareer, ClericClimbingALevelChoosesTheGodsSkillAsCareerSkill) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Religion = Manann;
  rig.InCareer(Academic, CareerInitiate, CareerClericLevel1, true);
  // Swim and Fish are Manann's skills too. As they are held, the picker below offers just the
  // other three.
  character.Skills = {SkillSwim, SkillFish};
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerClericLevel1, CareerClericLevel2), true)
      .ExpectPickCode(SkillPickerTitle, ReligiousSkillPrompt, SkillSailing,
                      SkillEntries(std::vector<Byte>{SkillBoatBuilding, SkillOrientation, SkillSailing}));
  PushCareerEntry(rig.dice, CareerClericLevel2, 1);  // the ladder raises the level by 1D4
  ChangeCareer(rig.app, CareerClericLevel2, true);
  EXPECT_EQ(character.CareerPathText, "Initiate -> Cleric Level 1 -> Cleric Level 2");
  std::vector<Byte> expected = Without(CareerSkillsOf(CareerClericLevel2), character.Skills);
  // The chosen skill goes behind the career's own skills and is still to be acquired, as this is
  // not the first career.
  expected.push_back(SkillSailing);
  EXPECT_EQ(UsedCodes(character.CareerSkills), expected);
}

TEST(GrantCareerSkills, EachSkillAgainstItsChance) {
  Rig rig;
  // One face is pushed below for each skill, so the test depends on this career having exactly
  // seven.
  ASSERT_EQ(CareerSkillsOf(CareerGamekeeper).size(), 7u);
  CodeList<CareerSkillSlots> list{};
  // A skill is granted when the face is no higher than its chance. The five faces of 100 therefore
  // pass only for certain skills, 51 misses the 50% by one, and 10 just meets the 10%.
  rig.dice.Push({100, 100, 100, 100, 100, 51, 10});  // Secret Language - Ranger is 50%, the hawk 10%
  GrantCareerSkills(rig.app, CareerGamekeeper, false, list, CareerSkillListCapacity);
  EXPECT_EQ(UsedCodes(list), (std::vector<Byte>{SkillConcealmentRural, SkillMarksmanship, SkillSetTrap,
                                                SkillSilentMoveRural, SkillSpotTrap, SkillAnimalTrainingHawk}));
}

// The placeholder's slot takes the chosen skill; a choice already held drops the placeholder.
TEST(GrantCareerSkills, ChoicePlaceholderIsReplacedInPlace) {
  // Builds the expected list by putting the choice into the placeholder's slot, leaving the order
  // as it was.
  const auto replaced = [](std::vector<Byte> skills, Byte chosen) {
    std::replace(skills.begin(), skills.end(), Byte{SkillChoice}, chosen);
    return skills;
  };
  const std::vector<Byte> watercoachman = CareerSkillsOf(CareerWatercoachman);
  const std::vector<Byte> outlaw = CareerSkillsOf(CareerOutlaw);
  // Without a placeholder in the table, replacing it would change nothing and the cases below
  // would prove nothing.
  ASSERT_NE(std::find(watercoachman.begin(), watercoachman.end(), SkillChoice), watercoachman.end());
  struct Case {
    const char* name;
    Byte career;
    bool byDice;
    std::vector<Byte> heldBefore;
    std::vector<int> choiceFaces;  // after the skill rolls
    std::optional<Byte> picked;  // the picker's answer, when the choice is asked
    std::vector<Byte> list;
  };
  // The face counts through the choices in order, so 3 gives the Watercoachman Sing, the last of
  // Comedian, Poetry and Sing. For the Outlaw 2 gives Thieves' Tongue, which is held already. Its
  // placeholder must then vanish, neither staying in the list nor leaving the skill there twice.
  const Case cases[] = {
      {"Watercoachman, picked", CareerWatercoachman, false, {}, {}, SkillPoetry, replaced(watercoachman, SkillPoetry)},
      {"Watercoachman, rolled", CareerWatercoachman, true, {}, {3}, std::nullopt, replaced(watercoachman, SkillSing)},
      {"the Outlaw's choice is always rolled, here a skill held",
       CareerOutlaw,
       false,
       {SkillSecretLanguageThievesTongue},
       {2},
       std::nullopt,
       Joined({SkillSecretLanguageThievesTongue}, Without(outlaw, std::vector<Byte>{SkillChoice}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    CodeList<CareerSkillSlots> list{};
    for (Byte skill : c.heldBefore) AddCode(skill, list, CareerSkillListCapacity);
    // The choice is settled after the skill rolls, so its face is queued behind them. Where the
    // choice is picked, the list of faces is empty and adds nothing.
    PushCareerSkillRolls(rig.dice, c.career);
    rig.dice.Push(c.choiceFaces);
    if (c.picked)
      rig.prompts.ExpectPickCode(SkillPickerTitle, WatercoachmanSkillPrompt, *c.picked,
                                 SkillEntries(std::vector<Byte>{SkillComedian, SkillPoetry, SkillSing}));
    GrantCareerSkills(rig.app, c.career, c.byDice, list, CareerSkillListCapacity);
    EXPECT_EQ(UsedCodes(list), c.list);
  }
}

TEST(ChangeCareerClass, WarriorToRogueAnsweringNoRollsACareerAndAsksForTheType) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  // The Soldier's career is completed, so the change of class is not followed by the question
  // about completing it.
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, true);
  rig.prompts
      .ExpectConfirmYesNo("Do you really want to change your character's\rcareer class from Warrior to Rogue?", true)
      .ExpectConfirmYesNo(
          "According to the rules a random basic career from the\rnew class should be taken.  Would "
          "you rather pick one?",
          false)
      .ExpectPickCode(EntertainerTypeTitle, EntertainerTypePrompt, CareerEntertainerJuggler);
  // The refusal to pick leads to a roll on the Rogue's table. The type of entertainer is still
  // asked for, and only then do the skills of that type need their faces.
  rig.dice.Push({30});  // Entertainer
  PushCareerEntry(rig.dice, CareerEntertainerJuggler, 2);  // social level 2D6
  ChangeCareerClass(rig.app, Rogue);
  EXPECT_EQ(character.CareerClass, Rogue);
  EXPECT_EQ(character.Career, CareerEntertainerJuggler);
  // A career rolled at random must not turn the player's character into an NPC.
  EXPECT_FALSE(character.IsNPC);
  EXPECT_EQ(character.CareerPathText, "Soldier -> Entertainer (Juggler)");
  EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerSoldier, CareerEntertainerJuggler}));
  // A new class does not make this a first career again, so the skill is one to acquire.
  EXPECT_TRUE(HasCode(SkillJuggle, character.CareerSkills));
}

TEST(ChangeCareerClass, SameClassOffersEveryOtherBasicCareer) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  // The career is not completed this time, so the question about completing it must come before
  // the picker.
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, false);
  rig.prompts.ExpectConfirmYesNo("Do you want to select a new Warrior basic career?", true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, false)
      .ExpectPickCode(BasicCareerPickerTitle(Warrior), BasicCareerPickerPrompt(Warrior), CareerWatchman);
  PushCareerEntry(rig.dice, CareerWatchman, 4);  // social level 4D4
  ChangeCareerClass(rig.app, Warrior);
  // The picker is examined as it was shown: the present career must be missing, while the Tunnel
  // Fighter must still be on offer.
  const auto offered = EntryCodes(rig.prompts.ShownPickers().at(0).Entries);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), CareerSoldier), 0);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), CareerTunnelFighter), 1);
  EXPECT_EQ(character.Career, CareerWatchman);
  EXPECT_EQ(character.CareerPathText, "Soldier -> Watchman");
  // Skills that the Soldier already held are not listed again.
  EXPECT_EQ(UsedCodes(character.CareerSkills), Without(CareerSkillsOf(CareerWatchman), character.Skills));
}

TEST(ChangeCareerClass, ANewBasicCareerKeepsTheCareerSkillsAFullListCouldNotTake) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, false);
  // Swim is missing from the full list as well, so completing the Soldier tries to move it there
  // and fails.
  character.Skills = testing::FullSkillsWithout(Joined(CareerSkillsOf(CareerWatchman), {SkillSwim}));
  character.CareerSkills = {SkillSwim};
  // The message about the full list belongs to completing the old career, so it comes before the
  // new one is picked.
  rig.prompts.ExpectConfirmYesNo(NewBasicCareerQuestion(Warrior), true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, true)
      .ExpectInformation(SkillsFullMessage)
      .ExpectPickCode(BasicCareerPickerTitle(Warrior), BasicCareerPickerPrompt(Warrior), CareerWatchman);
  PushCareerEntry(rig.dice, CareerWatchman, 4);  // social level 4D4
  ChangeCareerClass(rig.app, Warrior);
  // Swim survives the change and stands behind the Watchman's skills, because the old career was
  // completed and not given up.
  EXPECT_EQ(UsedCodes(character.CareerSkills), Joined(CareerSkillsOf(CareerWatchman), {SkillSwim}));
}

TEST(ChangeCareerClass, CharacterWithoutClassGetsStartingSkillsThenPicksAFirstCareer) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Age = 16;
  // The starting skills come before the career, so their faces are first in the queue: 1 for the
  // number of skills and 25 for the skill itself.
  rig.dice.Push({1, 25});  // one random skill: Drive Cart
  // A character without a class is not asked whether to change it. The first question is already
  // the one about picking the career, and yes leads to the picker.
  rig.prompts.ExpectConfirmYesNo(RandomBasicCareerQuestion, true)
      .ExpectPickCode("Select Ranger Basic Career", BasicCareerPickerPrompt(Ranger), CareerHunter);
  PushCareerEntry(rig.dice, CareerHunter, 2);  // social level 2D6
  ChangeCareerClass(rig.app, Ranger);
  EXPECT_EQ(character.CareerClass, Ranger);
  EXPECT_EQ(character.Career, CareerHunter);
  EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerHunter}));
  EXPECT_EQ(character.Skills[0], SkillDriveCart);
  // The skills are looked up one by one because Drive Cart stands before the Hunter's in the list.
  for (Byte skill : CareerSkillsOf(CareerHunter)) EXPECT_TRUE(HasCode(skill, character.Skills)) << SkillName(skill);
  // This is the character's first career, so nothing is left to acquire.
  EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
}

}  // namespace
}  // namespace kilnmark
