#include "careers/career_progression.h"

#include <gtest/gtest.h>

#include "app/career_commands.h"
#include "careers/career_selection.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "career_scripts.h"
#include "code_lists.h"
#include "recording_view.h"
#include "scripted_app.h"

namespace kilnmark {
namespace {

using testing::CareerSkillsOf;
using testing::PushCareerEntry;
using testing::RecordingView;
using testing::UsedCodes;

constexpr Byte Altdorf = 1;

template <std::size_t N>
std::vector<Byte> Without(const std::vector<Byte>& codes, const CodeList<N>& held) {
  std::vector<Byte> left;
  for (Byte code : codes)
    if (!HasCode(code, held)) left.push_back(code);
  return left;
}

struct Rig : testing::ScriptedApp {
  RecordingView view;

  Rig() {
    ResetCharacter(app.Character);
    app.Character.Race = Human;
    app.Character.Alignment = Neutral;
    app.Character.Birthplace = Altdorf;
    app.Character.StarterProfile = {4, 31, 32, 3, 3, 7, 35, 1, 30, 30, 30, 30, 30, 30};
    app.Character.CurrentProfile = app.Character.StarterProfile;
  }
  // A character in `career` since generation, its path starting with `first`.
  void InCareer(Byte careerClass, Byte first, Byte career, bool completed) {
    TCharacter& character = app.Character;
    character.CareerClass = careerClass;
    character.Career = career;
    AddCode(first, character.CareerPath, CareerPathSlots - 1);
    AddCode(career, character.CareerPath, CareerPathSlots - 1);
    character.CareerPathText = first == career ? CareerName(career) : CareerName(first) + " -> " + CareerName(career);
    character.AdvanceScheme = CareerAdvanceScheme(career);
    if (completed) {
      character.AdvancesTaken = character.AdvanceScheme;
      for (int i = 0; i < ProfileSize; ++i) character.CurrentProfile[i] += character.AdvanceScheme[i];
    }
  }
};

std::vector<Byte> EntryCodes(const std::vector<PickerEntry>& entries) {
  std::vector<Byte> codes;
  for (const PickerEntry& entry : entries) codes.push_back(static_cast<Byte>(entry.Code));
  return codes;
}

TEST(CareerExitEntries, OfferedExitsWithTheirNamesInSlotOrder) {
  Rig human;
  human.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
  const auto entries = CareerExitEntries(human.app.Character);
  EXPECT_EQ(EntryCodes(entries), (std::vector<Byte>{27, 157, 159, 165, 86}));
  EXPECT_EQ(entries[0].Text, "Bounty Hunter");

  Rig halfling;
  halfling.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
  halfling.app.Character.Race = Halfling;
  EXPECT_EQ(EntryCodes(CareerExitEntries(halfling.app.Character)), (std::vector<Byte>{27, 157, 159, 165}));

  Rig acrobat;
  acrobat.InCareer(Rogue, CareerEntertainerAcrobat, CareerEntertainerAcrobat, false);
  const auto acrobatExits = EntryCodes(CareerExitEntries(acrobat.app.Character));
  ASSERT_EQ(acrobatExits.size(), 23u);
  EXPECT_EQ(acrobatExits.front(), CareerEntertainerActor);
  EXPECT_EQ(acrobatExits.back(), CareerThief);

  Rig witchhunter;
  witchhunter.InCareer(NoCareerClass, CareerInitiate, CareerWitchhunter, false);
  EXPECT_EQ(EntryCodes(CareerExitEntries(witchhunter.app.Character)),
            (std::vector<Byte>{CareerClericLevel1, CareerTemplar}));

  Rig none;
  EXPECT_TRUE(CareerExitEntries(none.app.Character).empty());
}

TEST(ChooseCareerExit, NoSelectionDoesNothingAndNoKeepsTheCareer) {
  Rig rig;
  rig.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
  EXPECT_FALSE(ChooseCareerExit(rig.app, rig.view, -1));
  EXPECT_TRUE(rig.view.calls.empty());

  rig.prompts.ExpectConfirmYesNo(
      "Are you sure you want to change your character's\rcareer from Watchman to Bounty Hunter?", false);
  EXPECT_TRUE(ChooseCareerExit(rig.app, rig.view, CareerBountyHunter));
  EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"Display"}));
  EXPECT_EQ(rig.app.Character.Career, CareerWatchman);
  EXPECT_EQ(rig.app.Character.CareerPathText, "Watchman");
}

TEST(ChooseCareerExit, LeavingWithACareerSkillLeftLosesItOrCompletesTheCareer) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "completed" : "not completed");
    Rig rig;
    TCharacter& character = rig.app.Character;
    rig.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
    const Byte left = SkillSwim;
    for (Byte skill : CareerSkillsOf(CareerBountyHunter)) ASSERT_NE(skill, left);
    character.Skills = {SkillStrikeMightyBlow, SkillStrikeToStun};
    character.CareerSkills = {left};

    rig.prompts
        .ExpectConfirmYesNo("Are you sure you want to change your character's\rcareer from Watchman to Bounty Hunter?",
                            true)
        .ExpectConfirmYesNo("This character has not completed their\rcurrent career.  Complete it now?", complete);
    PushCareerEntry(rig.dice, CareerBountyHunter);
    EXPECT_TRUE(ChooseCareerExit(rig.app, rig.view, CareerBountyHunter));
    rig.dice.Discard();

    EXPECT_EQ(character.Career, CareerBountyHunter);
    EXPECT_EQ(character.CareerPathText, "Watchman -> Bounty Hunter");
    EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerWatchman}));
    EXPECT_EQ(character.AdvanceScheme, CareerAdvanceScheme(CareerBountyHunter));
    EXPECT_EQ(HasCode(left, character.Skills), complete);
    EXPECT_EQ(UsedCodes(character.CareerSkills), Without(CareerSkillsOf(CareerBountyHunter), character.Skills));
    const Profile watchman = CareerAdvanceScheme(CareerWatchman);
    for (int i = 0; i < ProfileSize; ++i) {
      EXPECT_EQ(character.AdvancesTaken[i], complete ? watchman[i] : 0) << i;
      EXPECT_EQ(character.CurrentProfile[i], character.StarterProfile[i] + (complete ? watchman[i] : 0)) << i;
    }
  }
}

std::vector<Byte> Joined(std::vector<Byte> first, const std::vector<Byte>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// With 74 skills no career skill may vanish: what Skills cannot take stays a career skill, and the
// user is told (an NPC by a warning). Answering No forfeits the career skills of a later career
// left, as the rules say, but a return to the first career keeps them.
TEST(ChangeCareer, AFullSkillListKeepsEveryCareerSkill) {
  struct Case {
    const char* name;
    Byte first, from, to;
    bool complete, npc;
    std::vector<Byte> left;          // career skills of the career left
    std::vector<Byte> careerSkills;  // after the change
    int tells;
  };
  const std::vector<Byte> bountyHunter = CareerSkillsOf(CareerBountyHunter);
  const std::vector<Byte> trader = CareerSkillsOf(CareerTrader);
  const std::vector<Byte> fenceLeft = {SkillBribery, SkillGemCutting};
  const Case cases[] = {
      {"later career, completed", CareerWatchman, CareerWatchman, CareerBountyHunter, true, false, {SkillSwim},
       Joined(bountyHunter, {SkillSwim}), 1},
      {"later career of an NPC, completed", CareerWatchman, CareerWatchman, CareerBountyHunter, true, true,
       {SkillSwim}, Joined(bountyHunter, {SkillSwim}), 1},
      // Told twice: once for completing the Fence, once for entering the Trader again.
      {"first career again, completed", CareerTrader, CareerFence, CareerTrader, true, false, fenceLeft,
       Joined(fenceLeft, trader), 2},
      {"first career again, not completed", CareerTrader, CareerFence, CareerTrader, false, false, fenceLeft,
       Joined(fenceLeft, trader), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TCharacter& character = rig.app.Character;
    rig.InCareer(Academic, c.first, c.from, false);
    character.IsNPC = c.npc;
    character.Skills = testing::FullSkillsWithout(Joined(CareerSkillsOf(c.to), c.left));
    const auto fullSkills = character.Skills;
    for (Byte skill : c.left) AddCode(skill, character.CareerSkills, CareerSkillListCapacity);
    rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(c.from, c.to), true)
        .ExpectConfirmYesNo(CompleteCareerQuestion, c.complete);
    for (int told = 0; told < c.tells; ++told) {
      if (c.npc)
        rig.prompts.ExpectWarning(SkillsFullMessage);
      else
        rig.prompts.ExpectInformation(SkillsFullMessage);
    }
    PushCareerEntry(rig.dice, c.to);
    ChangeCareer(rig.app, c.to, true);
    rig.dice.Discard();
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
  character.Skills = {SkillHaggle, SkillEvaluate, SkillReadWrite};
  character.CareerSkills = {SkillNumismatics, SkillSuperNumerate};
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerFence, CareerTrader), true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, false);
  PushCareerEntry(rig.dice, CareerTrader);
  ChangeCareer(rig.app, CareerTrader, true);
  rig.dice.Discard();
  EXPECT_EQ(UsedCodes(character.Skills), CareerSkillsOf(CareerTrader));
  EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
}

TEST(ChooseCareerExit, NeutralCharacterChoosingGamekeeperMayBecomePoacher) {
  Rig rig;
  rig.InCareer(Warrior, CareerOutlaw, CareerOutlaw, true);
  rig.prompts
      .ExpectConfirmYesNo("Are you sure you want to change your character's\rcareer from Outlaw to Gamekeeper?", true)
      .ExpectConfirmYesNo(GamekeeperOrPoacherQuestion, false);
  PushCareerEntry(rig.dice, CareerPoacher);
  ChooseCareerExit(rig.app, rig.view, CareerGamekeeper);
  rig.dice.Discard();
  EXPECT_EQ(rig.app.Character.Career, CareerPoacher);
  EXPECT_EQ(rig.app.Character.CareerPathText, "Outlaw -> Poacher");
}

TEST(TakeMarkedAdvances, TakesTheWholeAdvanceOnceThenOnlyUnticks) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
  ASSERT_EQ(character.AdvanceScheme[WS], 10);
  std::array<bool, ProfileSize> ticked{};
  ticked[WS] = true;
  ticked[M] = true;  // nothing to take for M in this career

  rig.prompts.ExpectConfirmYesNo("Are you sure that you want\rto take the marked advances?", false);
  EXPECT_FALSE(TakeMarkedAdvances(rig.app, ticked).Confirmed);
  EXPECT_EQ(character.CurrentProfile[WS], 31);

  rig.prompts.ExpectConfirmYesNo(TakeAdvancesQuestion, true);
  AdvanceOutcome first = TakeMarkedAdvances(rig.app, ticked);
  EXPECT_TRUE(first.Confirmed);
  std::array<bool, ProfileSize> onlyWs{};
  onlyWs[WS] = true;
  EXPECT_EQ(first.Raised, onlyWs);
  EXPECT_EQ(character.CurrentProfile[WS], 41);
  EXPECT_EQ(character.AdvancesTaken[WS], 10);
  EXPECT_EQ(character.CurrentProfile[BS], 32);  // not ticked

  rig.prompts.ExpectConfirmYesNo(TakeAdvancesQuestion, true);
  AdvanceOutcome again = TakeMarkedAdvances(rig.app, ticked);
  EXPECT_TRUE(again.Confirmed);
  EXPECT_EQ(again.Raised, (std::array<bool, ProfileSize>{}));
  EXPECT_EQ(character.CurrentProfile[WS], 41);
}

TEST(TakeMarkedAdvances, ALaterLargerSchemeCountsAgainstAdvancesTaken) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, true);
  const int soldierWs = CareerAdvanceScheme(CareerSoldier)[WS];
  const int sergeantWs = CareerAdvanceScheme(CareerMercenarySergeant)[WS];
  ASSERT_GT(sergeantWs, soldierWs);
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerSoldier, CareerMercenarySergeant), true);
  PushCareerEntry(rig.dice, CareerMercenarySergeant);
  ChangeCareer(rig.app, CareerMercenarySergeant, true);
  rig.dice.Discard();
  EXPECT_EQ(character.AdvancesTaken[WS], soldierWs);

  std::array<bool, ProfileSize> ticked{};
  ticked[WS] = true;
  rig.prompts.ExpectConfirmYesNo(TakeAdvancesQuestion, true);
  TakeMarkedAdvances(rig.app, ticked);
  EXPECT_EQ(character.CurrentProfile[WS], character.StarterProfile[WS] + sergeantWs);
  EXPECT_EQ(character.AdvancesTaken[WS], sergeantWs);
}

TEST(IsCareerComplete, AdvancesAndCareerSkills) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  EXPECT_TRUE(IsCareerComplete(character));  // no career
  rig.InCareer(Warrior, CareerWatchman, CareerWatchman, true);
  EXPECT_TRUE(IsCareerComplete(character));
  character.CareerSkills = {SkillDisarm};
  EXPECT_FALSE(IsCareerComplete(character));
  character.CareerSkills = {};
  character.AdvancesTaken[WS] = 9;
  EXPECT_FALSE(IsCareerComplete(character));
}

TEST(IsPriestCareer, InitiateAndTheClericLevels) {
  for (int career = 0; career < CareerCount; ++career) {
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
    character.IsNPC = true;
    character.Race = c.race;
    character.CareerClass = Academic;
    character.Career = CareerInitiate;  // as the basic-career step writes it
    PushCareerEntry(rig.dice, CareerInitiate);
    ChangeCareer(rig.app, CareerInitiate, false);
    rig.dice.Discard();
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
  for (int god = 0; god < GodCount; ++god) gods.push_back({GodText(static_cast<Byte>(god)), god});
  const std::string title = "Select a religion from the list";
  const std::string prompt = "As an Initiate, the character\rneeds a religion to follow.\rPlease pick one.";
  rig.prompts.ExpectPickCode(title, prompt, Alluminas, gods)
      .ExpectConfirmYesNo("Alluminas, Master of Light\ris a deity aligned with the forces of Law.\rSelecting this deity "
                          "will also change\rthe character's alignment to Law.\rDo you want to continue?",
                          false)
      .ExpectPickCode(title, prompt, Solkan, gods)
      .ExpectConfirmYesNo(DeityAlignmentQuestion(Solkan, Law), true);
  PushCareerEntry(rig.dice, CareerInitiate);
  ChangeCareer(rig.app, CareerInitiate, false);
  rig.dice.Discard();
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
          GodText(c.god) + "\ris a deity aligned with the forces of Chaos.\rSelecting this deity will also "
                           "change\rthe character's alignment to Chaos.\rDo you want to continue?",
          true);
    PushCareerEntry(rig.dice, CareerInitiate);
    ChangeCareer(rig.app, CareerInitiate, false);
    rig.dice.Discard();
    EXPECT_EQ(character.Religion, c.god);
    EXPECT_EQ(character.Alignment, c.alignmentAfter);
  }
}

TEST(ChangeCareer, FirstCareerPriestGainsTheGodsSkillsAtOnce) {
  Rig manann;
  manann.app.Character.Career = CareerInitiate;
  manann.app.Character.Religion = Manann;
  PushCareerEntry(manann.dice, CareerInitiate);
  ChangeCareer(manann.app, CareerInitiate, false);
  manann.dice.Discard();
  EXPECT_TRUE(HasCode(SkillSwim, manann.app.Character.Skills));
  EXPECT_EQ(CodeCount(manann.app.Character.Skills), CareerSkillsOf(CareerInitiate).size() + 1);
  EXPECT_EQ(CodeCount(manann.app.Character.CareerSkills), 0u);

  Rig morr;  // Divining held: nothing added, no picker
  morr.app.Character.Career = CareerInitiate;
  morr.app.Character.Religion = Morr;
  morr.app.Character.Skills = {SkillDivining};
  PushCareerEntry(morr.dice, CareerInitiate);
  ChangeCareer(morr.app, CareerInitiate, false);
  morr.dice.Discard();
  EXPECT_EQ(CodeCount(morr.app.Character.Skills), CareerSkillsOf(CareerInitiate).size() + 1);
  EXPECT_EQ(CodeCount(morr.app.Character.CareerSkills), 0u);

  Rig morrWithout;  // the one candidate moves from the career skills into Skills
  morrWithout.app.Character.Career = CareerInitiate;
  morrWithout.app.Character.Religion = Morr;
  PushCareerEntry(morrWithout.dice, CareerInitiate);
  ChangeCareer(morrWithout.app, CareerInitiate, false);
  morrWithout.dice.Discard();
  EXPECT_EQ(UsedCodes(morrWithout.app.Character.Skills).back(), SkillDivining);
  EXPECT_EQ(CodeCount(morrWithout.app.Character.CareerSkills), 0u);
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
    character.Skills = testing::FullSkillsWithout(Joined(initiate, {c.gift}));
    const auto fullSkills = character.Skills;
    if (c.npc)
      rig.prompts.ExpectWarning(SkillsFullMessage);
    else
      rig.prompts.ExpectInformation(SkillsFullMessage);
    PushCareerEntry(rig.dice, CareerInitiate);
    ChangeCareer(rig.app, CareerInitiate, false);
    rig.dice.Discard();
    EXPECT_EQ(character.Skills, fullSkills);
    EXPECT_EQ(UsedCodes(character.CareerSkills), Joined(initiate, {c.gift}));
  }
}

TEST(ChangeCareer, WitchhunterBecomingInitiateGetsTheSkillsNotHeldAsCareerSkills) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Alignment = Law;
  rig.InCareer(NoCareerClass, CareerTemplar, CareerWitchhunter, true);
  character.Skills = {SkillReadWrite, SkillMarksmanship};
  rig.prompts
      .ExpectConfirmYesNo("Are you sure you want to change your character's\rcareer from Witchhunter to Initiate?", true)
      .ExpectPickCode(ReligionPickerTitle, ReligionPickerPrompt, Solkan);
  PushCareerEntry(rig.dice, CareerInitiate);
  ChangeCareer(rig.app, CareerInitiate, true);
  rig.dice.Discard();
  EXPECT_EQ(character.Religion, Solkan);
  EXPECT_EQ(UsedCodes(character.Skills), (std::vector<Byte>{SkillReadWrite, SkillMarksmanship}));
  EXPECT_EQ(UsedCodes(character.CareerSkills), Without(CareerSkillsOf(CareerInitiate), character.Skills));
  EXPECT_FALSE(HasCode(SkillReadWrite, character.CareerSkills));
  EXPECT_EQ(character.CareerPathText, "Templar -> Witchhunter -> Initiate");
}

TEST(ChangeCareer, ClericClimbingALevelChoosesTheGodsSkillAsCareerSkill) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Religion = Manann;
  rig.InCareer(Academic, CareerInitiate, CareerClericLevel1, true);
  character.Skills = {SkillSwim, SkillFish};
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerClericLevel1, CareerClericLevel2), true)
      .ExpectPickCode(SkillPickerTitle, ReligiousSkillPrompt, SkillSailing,
                      SkillEntries(std::vector<Byte>{SkillBoatBuilding, SkillOrientation, SkillSailing}));
  PushCareerEntry(rig.dice, CareerClericLevel2);
  ChangeCareer(rig.app, CareerClericLevel2, true);
  rig.dice.Discard();
  EXPECT_EQ(character.CareerPathText, "Initiate -> Cleric Level 1 -> Cleric Level 2");
  std::vector<Byte> expected = Without(CareerSkillsOf(CareerClericLevel2), character.Skills);
  expected.push_back(SkillSailing);
  EXPECT_EQ(UsedCodes(character.CareerSkills), expected);
}

TEST(GrantCareerSkills, EachSkillAgainstItsChance) {
  Rig rig;
  ASSERT_EQ(CareerSkillsOf(CareerGamekeeper).size(), 7u);
  CodeList<CareerSkillSlots> list{};
  rig.dice.Push({100, 100, 100, 100, 100, 51, 10});  // Secret Language - Ranger is 50%, the hawk 10%
  GrantCareerSkills(rig.app, CareerGamekeeper, false, list, CareerSkillListCapacity);
  EXPECT_EQ(UsedCodes(list), (std::vector<Byte>{SkillConcealmentRural, SkillMarksmanship, SkillSetTrap,
                                                SkillSilentMoveRural, SkillSpotTrap, SkillAnimalTrainingHawk}));
}

TEST(GrantCareerSkills, ChoicePlaceholderIsReplacedInPlace) {
  const std::vector<Byte> watercoachman = CareerSkillsOf(CareerWatercoachman);
  const auto placeholder = std::find(watercoachman.begin(), watercoachman.end(), SkillChoice);
  ASSERT_NE(placeholder, watercoachman.end());
  const std::size_t slot = static_cast<std::size_t>(placeholder - watercoachman.begin());

  Rig picked;
  CodeList<CareerSkillSlots> list{};
  PushCareerEntry(picked.dice, CareerWatercoachman);
  picked.prompts.ExpectPickCode(SkillPickerTitle, WatercoachmanSkillPrompt, SkillPoetry,
                                SkillEntries(std::vector<Byte>{SkillComedian, SkillPoetry, SkillSing}));
  GrantCareerSkills(picked.app, CareerWatercoachman, false, list, CareerSkillListCapacity);
  picked.dice.Discard();
  EXPECT_EQ(list[slot], SkillPoetry);
  EXPECT_FALSE(HasCode(SkillChoice, list));

  Rig rolled;
  CodeList<CareerSkillSlots> rolledList{};
  for (std::size_t i = 0; i < watercoachman.size(); ++i) rolled.dice.Push({1});
  rolled.dice.Push({3});
  GrantCareerSkills(rolled.app, CareerWatercoachman, true, rolledList, CareerSkillListCapacity);
  EXPECT_EQ(rolledList[slot], SkillSing);

  // The Outlaw's choice is always rolled; a skill already held drops the placeholder.
  Rig outlaw;
  CodeList<CareerSkillSlots> outlawList{SkillSecretLanguageThievesTongue};
  const std::vector<Byte> outlawSkills = CareerSkillsOf(CareerOutlaw);
  for (std::size_t i = 0; i < outlawSkills.size(); ++i) outlaw.dice.Push({1});
  outlaw.dice.Push({2});
  GrantCareerSkills(outlaw.app, CareerOutlaw, false, outlawList, CareerSkillListCapacity);
  EXPECT_FALSE(HasCode(SkillChoice, outlawList));
  const auto codes = UsedCodes(outlawList);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), SkillSecretLanguageThievesTongue), 1);
  EXPECT_EQ(codes.size(), outlawSkills.size());  // the held skill plus every other
}

TEST(ChangeCareerClass, WarriorToRogueAnsweringNoRollsACareerAndAsksForTheType) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, true);
  rig.prompts
      .ExpectConfirmYesNo("Do you really want to change your character's\rcareer class from Warrior to Rogue?", true)
      .ExpectConfirmYesNo("According to the rules a random basic career from the\rnew class should be taken.  Would "
                          "you rather pick one?",
                          false)
      .ExpectPickCode(EntertainerTypeTitle, EntertainerTypePrompt, CareerEntertainerJuggler);
  rig.dice.Push({30});  // Entertainer
  PushCareerEntry(rig.dice, CareerEntertainerJuggler);
  ChangeCareerClass(rig.app, Rogue);
  rig.dice.Discard();
  EXPECT_EQ(character.CareerClass, Rogue);
  EXPECT_EQ(character.Career, CareerEntertainerJuggler);
  EXPECT_FALSE(character.IsNPC);
  EXPECT_EQ(character.CareerPathText, "Soldier -> Entertainer (Juggler)");
  EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerSoldier, CareerEntertainerJuggler}));
  EXPECT_TRUE(HasCode(SkillJuggle, character.CareerSkills));
}

TEST(ChangeCareerClass, DecliningTheClassQuestionChangesNothing) {
  Rig rig;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, false);
  const TCharacter before = rig.app.Character;
  rig.prompts.ExpectConfirmYesNo(ChangeCareerClassQuestion(Warrior, Academic), false);
  CareerClassCommand(rig.app, rig.view, Academic);
  EXPECT_EQ(rig.app.Character.CareerClass, Warrior);
  EXPECT_EQ(rig.app.Character.CareerPathText, before.CareerPathText);
  EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"Clear", "Display"}));

  CareerClassCommand(rig.app, rig.view, -1);
  EXPECT_EQ(rig.view.calls.size(), 2u);
}

TEST(ChangeCareerClass, SameClassOffersEveryOtherBasicCareer) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, false);
  rig.prompts.ExpectConfirmYesNo("Do you want to select a new Warrior basic career?", true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, false)
      .ExpectPickCode(BasicCareerPickerTitle(Warrior), BasicCareerPickerPrompt(Warrior), CareerWatchman);
  PushCareerEntry(rig.dice, CareerWatchman);
  ChangeCareerClass(rig.app, Warrior);
  rig.dice.Discard();
  const auto offered = EntryCodes(rig.prompts.ShownPickers().at(0).Entries);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), CareerSoldier), 0);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), CareerTunnelFighter), 1);
  EXPECT_EQ(character.Career, CareerWatchman);
  EXPECT_EQ(character.CareerPathText, "Soldier -> Watchman");
  EXPECT_EQ(UsedCodes(character.CareerSkills), Without(CareerSkillsOf(CareerWatchman), character.Skills));
}

TEST(ChangeCareerClass, ANewBasicCareerKeepsTheCareerSkillsAFullListCouldNotTake) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, false);
  character.Skills = testing::FullSkillsWithout(Joined(CareerSkillsOf(CareerWatchman), {SkillSwim}));
  character.CareerSkills = {SkillSwim};
  rig.prompts.ExpectConfirmYesNo(NewBasicCareerQuestion(Warrior), true)
      .ExpectConfirmYesNo(CompleteCareerQuestion, true)
      .ExpectInformation(SkillsFullMessage)
      .ExpectPickCode(BasicCareerPickerTitle(Warrior), BasicCareerPickerPrompt(Warrior), CareerWatchman);
  PushCareerEntry(rig.dice, CareerWatchman);
  ChangeCareerClass(rig.app, Warrior);
  rig.dice.Discard();
  EXPECT_EQ(UsedCodes(character.CareerSkills), Joined(CareerSkillsOf(CareerWatchman), {SkillSwim}));
}

TEST(ChangeCareerClass, CharacterWithoutClassGetsStartingSkillsThenPicksAFirstCareer) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Age = 16;
  rig.dice.Push({1, 25});  // one random skill: Drive Cart
  rig.prompts.ExpectConfirmYesNo(RandomBasicCareerQuestion, true)
      .ExpectPickCode("Select Ranger Basic Career", BasicCareerPickerPrompt(Ranger), CareerHunter);
  PushCareerEntry(rig.dice, CareerHunter);
  ChangeCareerClass(rig.app, Ranger);
  rig.dice.Discard();
  EXPECT_EQ(character.CareerClass, Ranger);
  EXPECT_EQ(character.Career, CareerHunter);
  EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerHunter}));
  EXPECT_EQ(character.Skills[0], SkillDriveCart);
  for (Byte skill : CareerSkillsOf(CareerHunter)) EXPECT_TRUE(HasCode(skill, character.Skills)) << SkillName(skill);
  EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
}

}  // namespace
}  // namespace kilnmark
