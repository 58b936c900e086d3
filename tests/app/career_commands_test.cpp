/*
 * Runs the career commands against a scripted rig and checks the character record they leave
 * behind. A test first puts a character into a career, then queues the answers and dice rolls that
 * the command will use up, runs the command, and compares career, path, skills and advances with
 * what is expected. Commands that redraw the window also get a recording view, whose list of calls
 * shows whether and in what order they touched the display. The prompts and rolls have to be
 * queued before the call, because the command consumes them while it runs.
 */
#include "app/career_commands.h"

#include <gtest/gtest.h>

#include "career_rig.h"
#include "career_scripts.h"
#include "careers/career_progression.h"
#include "careers/career_selection.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "code_lists.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "recording_view.h"

namespace kilnmark {
namespace {

using testing::CareerSkillsOf;
using testing::PushCareerEntry;
using testing::UsedCodes;
using testing::Without;

struct Rig : testing::CareerRig {
  testing::RecordingView view;
};

TEST(ChooseCareerExit, NoSelectionDoesNothingAndNoKeepsTheCareer) {
  Rig rig;
  // The last argument tells whether the career counts as completed. With false, an agreed change
  // leads to a second question about completing it; with true that question does not come.
  rig.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
  EXPECT_FALSE(ChooseCareerExit(rig.app, rig.view, -1));
  EXPECT_TRUE(rig.view.calls.empty());

  rig.prompts.ExpectConfirmYesNo(
      "Are you sure you want to change your character's\rcareer from Watchman to Bounty Hunter?", false);
  // The result is true although the career stays. It tells that a career was selected, not that it
  // changed, and the view is redrawn once even after a No.
  EXPECT_TRUE(ChooseCareerExit(rig.app, rig.view, CareerBountyHunter));
  EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"Display"}));
  EXPECT_EQ(rig.app.Character.Career, CareerWatchman);
  EXPECT_EQ(rig.app.Character.CareerPathText, "Watchman");
}

TEST(ChooseCareerExit, LeavingWithACareerSkillLeftLosesItOrCompletesTheCareer) {
  // The leftover skill must not belong to Bounty Hunter. If it did, a skill lost on leaving would
  // come straight back as a skill of the new career, and the two cases could not be told apart.
  const Byte left = SkillSwim;
  for (Byte skill : CareerSkillsOf(CareerBountyHunter)) ASSERT_NE(skill, left);
  const Profile watchman = CareerAdvanceScheme(CareerWatchman);
  struct Case {
    const char* name;
    bool complete;  // the answer to completing the Watchman
    std::vector<Byte> skills;  // after the change
    Profile advancesTaken;
  };
  const Case cases[] = {
      {"not completed: the skill is lost", false, {SkillStrikeMightyBlow, SkillStrikeToStun}, Profile{}},
      {"completed: the skill and the advances are taken",
       true,
       {SkillStrikeMightyBlow, SkillStrikeToStun, left},
       watchman},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TCharacter& character = rig.app.Character;
    rig.InCareer(Warrior, CareerWatchman, CareerWatchman, false);
    character.Skills = {SkillStrikeMightyBlow, SkillStrikeToStun};
    character.CareerSkills = {left};

    rig.prompts
        .ExpectConfirmYesNo("Are you sure you want to change your character's\rcareer from Watchman to Bounty Hunter?",
                            true)
        .ExpectConfirmYesNo("This character has not completed their\rcurrent career.  Complete it now?", c.complete);
    // These rolls are used on entering the new career, after both questions have been answered.
    PushCareerEntry(rig.dice, CareerBountyHunter, 3);  // social level 3D6
    EXPECT_TRUE(ChooseCareerExit(rig.app, rig.view, CareerBountyHunter));

    EXPECT_EQ(character.Career, CareerBountyHunter);
    EXPECT_EQ(character.CareerPathText, "Watchman -> Bounty Hunter");
    // The two paths differ on purpose: the code list holds the career that was left, while the
    // text also ends with the current one.
    EXPECT_EQ(UsedCodes(character.CareerPath), (std::vector<Byte>{CareerWatchman}));
    EXPECT_EQ(character.AdvanceScheme, CareerAdvanceScheme(CareerBountyHunter));
    EXPECT_EQ(UsedCodes(character.Skills), c.skills);
    // A skill the character already holds is not offered again by the new career, so the expected
    // list is the career's skills minus the held ones.
    EXPECT_EQ(UsedCodes(character.CareerSkills), Without(CareerSkillsOf(CareerBountyHunter), character.Skills));
    for (int i = 0; i < ProfileSize; ++i) {
      // Advances survive the change of career. After a completed Watchman each value is the
      // starter value plus the whole Watchman scheme; otherwise both profiles still agree and
      // nothing counts as taken.
      EXPECT_EQ(character.AdvancesTaken[i], c.advancesTaken[i]) << i;
      EXPECT_EQ(character.CurrentProfile[i], character.StarterProfile[i] + c.advancesTaken[i]) << i;
    }
  }
}

TEST(ChooseCareerExit, NeutralCharacterChoosingGamekeeperMayBecomePoacher) {
  Rig rig;
  rig.InCareer(Warrior, CareerOutlaw, CareerOutlaw, true);
  rig.prompts
      .ExpectConfirmYesNo("Are you sure you want to change your character's\rcareer from Outlaw to Gamekeeper?", true)
      .ExpectConfirmYesNo(GamekeeperOrPoacherQuestion, false);
  // The rolls are queued for Poacher although Gamekeeper is passed in, since the No to the
  // question swaps the career before it is entered.
  PushCareerEntry(rig.dice, CareerPoacher, 2);  // social level 2D6
  ChooseCareerExit(rig.app, rig.view, CareerGamekeeper);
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

  // This has to be a copy: character refers to the live record, which the command changes.
  const TCharacter before = character;
  rig.prompts.ExpectConfirmYesNo("Are you sure that you want\rto take the marked advances?", false);
  EXPECT_FALSE(TakeMarkedAdvances(rig.app, ticked));
  EXPECT_EQ(character.CurrentProfile, before.CurrentProfile);
  EXPECT_EQ(character.AdvancesTaken, before.AdvancesTaken);

  // Only WS changes: M has no advance in the scheme and BS is not ticked.
  rig.prompts.ExpectConfirmYesNo(TakeAdvancesQuestion, true);
  EXPECT_TRUE(TakeMarkedAdvances(rig.app, ticked));
  Profile raised = before.CurrentProfile;
  // WS stood at 31, so the whole advance of 10 brings it to 41, and the same 10 is noted in
  // AdvancesTaken.
  raised[WS] = 41;
  Profile taken = before.AdvancesTaken;
  taken[WS] = 10;
  EXPECT_EQ(character.CurrentProfile, raised);
  EXPECT_EQ(character.AdvancesTaken, taken);

  // WS is still ticked, but the scheme gives 10 and 10 are already taken, so nothing is left to
  // add. The result is true all the same: it follows the Yes, not a change in the profile.
  rig.prompts.ExpectConfirmYesNo(TakeAdvancesQuestion, true);
  EXPECT_TRUE(TakeMarkedAdvances(rig.app, ticked));
  EXPECT_EQ(character.CurrentProfile, raised);
  EXPECT_EQ(character.AdvancesTaken, taken);
}

TEST(TakeMarkedAdvances, ALaterLargerSchemeCountsAgainstAdvancesTaken) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, true);
  const int soldierWs = CareerAdvanceScheme(CareerSoldier)[WS];
  const int sergeantWs = CareerAdvanceScheme(CareerMercenarySergeant)[WS];
  // The test needs a scheme that grows between the careers; with equal values the second taking
  // would have nothing to add.
  ASSERT_GT(sergeantWs, soldierWs);
  rig.prompts.ExpectConfirmYesNo(ChangeCareerQuestion(CareerSoldier, CareerMercenarySergeant), true);
  PushCareerEntry(rig.dice, CareerMercenarySergeant, 5);  // social level 5D4
  ChangeCareer(rig.app, CareerMercenarySergeant, true);
  EXPECT_EQ(character.AdvancesTaken[WS], soldierWs);

  std::array<bool, ProfileSize> ticked{};
  ticked[WS] = true;
  rig.prompts.ExpectConfirmYesNo(TakeAdvancesQuestion, true);
  TakeMarkedAdvances(rig.app, ticked);
  // The gain is the difference between the scheme and what was taken before. If 10 were taken and
  // the new scheme gave 20, 10 more would be added, so the total ends at the new scheme and not at
  // the sum of both.
  EXPECT_EQ(character.CurrentProfile[WS], character.StarterProfile[WS] + sergeantWs);
  EXPECT_EQ(character.AdvancesTaken[WS], sergeantWs);
}

TEST(CareerClassCommand, DecliningTheClassQuestionChangesNothing) {
  Rig rig;
  rig.InCareer(Warrior, CareerSoldier, CareerSoldier, false);
  const TCharacter before = rig.app.Character;
  rig.prompts.ExpectConfirmYesNo(ChangeCareerClassQuestion(Warrior, Academic), false);
  CareerClassCommand(rig.app, rig.view, Academic);
  EXPECT_EQ(rig.app.Character.CareerClass, Warrior);
  EXPECT_EQ(rig.app.Character.CareerPathText, before.CareerPathText);
  // Even a refused change clears and redraws the view, which puts the display back in step with
  // the unchanged record.
  EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"Clear", "Display"}));

  // Without a selection the command returns before it asks or draws, so the call count stays at
  // two.
  CareerClassCommand(rig.app, rig.view, -1);
  EXPECT_EQ(rig.view.calls.size(), 2u);
}

TEST(AcquireCareerSkill, MovesTheSelectedSkillToTheEndOfSkills) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Skills = {SkillNightVision, SkillMining};
  character.CareerSkills = {SkillDisarm, SkillDodgeBlow};

  EXPECT_EQ(AcquireCareerSkill(rig.app, -1), AcquireOutcome::NotACareerSkill);
  // A real skill is refused like -1 when it is not among the character's current career skills.
  EXPECT_EQ(AcquireCareerSkill(rig.app, SkillSwim), AcquireOutcome::NotACareerSkill);
  // The second entry is taken first, to show that the chosen skill moves and not simply the head
  // of the list.
  EXPECT_EQ(AcquireCareerSkill(rig.app, SkillDodgeBlow), AcquireOutcome::Acquired);
  EXPECT_EQ(UsedCodes(character.Skills), (std::vector<Byte>{SkillNightVision, SkillMining, SkillDodgeBlow}));
  EXPECT_EQ(UsedCodes(character.CareerSkills), (std::vector<Byte>{SkillDisarm}));
  EXPECT_EQ(AcquireCareerSkill(rig.app, SkillDisarm), AcquireOutcome::Acquired);
  EXPECT_EQ(UsedCodes(character.Skills).back(), SkillDisarm);
  EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
}

TEST(AcquireCareerSkill, NeitherRepeatsAHeldSkillNorLosesOneToAFullList) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.Skills = {SkillMining};
  character.CareerSkills = {SkillMining, SkillDisarm};
  // A skill that is already held is dropped from the career skills without being added again, so
  // Skills keeps one entry for it.
  EXPECT_EQ(AcquireCareerSkill(rig.app, SkillMining), AcquireOutcome::AlreadyHeld);
  EXPECT_EQ(UsedCodes(character.Skills), (std::vector<Byte>{SkillMining}));
  EXPECT_EQ(UsedCodes(character.CareerSkills), (std::vector<Byte>{SkillDisarm}));

  // Disarm is left out of the full list so that the refusal comes from the lack of room and not
  // from the skill being held already.
  character.Skills = testing::FullSkillsWithout({SkillDisarm});
  const auto fullSkills = character.Skills;
  rig.prompts.ExpectInformation(SkillsFullMessage);
  EXPECT_EQ(AcquireCareerSkill(rig.app, SkillDisarm), AcquireOutcome::SkillsFull);
  EXPECT_EQ(character.Skills, fullSkills);
  // The refused skill stays among the career skills; removing it before checking for room would
  // lose it from both lists.
  EXPECT_EQ(UsedCodes(character.CareerSkills), (std::vector<Byte>{SkillDisarm}));
}

}  // namespace
}  // namespace kilnmark
