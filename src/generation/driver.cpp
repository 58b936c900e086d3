#include "generation/driver.h"

#include <span>
#include <string_view>

#include "careers/career_selection.h"
#include "careers/skill_rules.h"
#include "careers/social.h"
#include "generation/appearance.h"
#include "generation/birthday.h"
#include "generation/family.h"
#include "generation/physical.h"
#include "generation/profile.h"
#include "model/codes.h"
#include "model/roll_log_steps.h"
#include "origins/homeland.h"
#include "origins/languages.h"
#include "origins/names.h"

namespace kilnmark {
namespace {

struct GenerationStep {
  std::string_view name;
  void (*run)(AppState&);
  // Every field of the record the step may change: the roll log compares only these after it
  // (tests/app/roll_log_replay_test.cpp checks that nothing is missing).
  RecordFieldSet changes;
};

using C = TCharacter;

void SetGenerated(AppState& app) { app.Character.Generated = true; }

// Steps 3 to 24, after Generated is set and race and gender are known; each step reads what
// the steps before it wrote.
constexpr GenerationStep GenerationSteps[] = {
    {"RollStartingProfile", RollStartingProfile, RecordFieldSet(&C::StarterProfile)},
    {"ChooseBirthplace", ChooseBirthplace, RecordFieldSet(&C::Birthplace)},
    {"RollBirthday", RollBirthday, RecordFieldSet(&C::Birthday)},
    {"SetLanguages", SetLanguages, RecordFieldSet(&C::Languages)},
    {"SetRacialPsychology", SetRacialPsychology, RecordFieldSet(&C::Psychology)},
    {"SetStartingAlignment", SetStartingAlignment, RecordFieldSet(&C::Alignment)},
    {"RollAge", RollAge, RecordFieldSet(&C::Age)},
    {"RollHeight", RollHeight, RecordFieldSet(&C::Height)},
    {"RollWeight", RollWeight, RecordFieldSet(&C::Weight, &C::StarterProfile)},
    {"RollHair", RollHair, RecordFieldSet(&C::Hair)},
    {"RollEyes", RollEyes, RecordFieldSet(&C::Eyes)},
    {"RollDistinguishingCharacteristics", RollDistinguishingCharacteristics,
     RecordFieldSet(&C::Description, &C::Height, &C::Weight, &C::StarterProfile, &C::ProfileModified)},
    {"RollFatePoints", RollFatePoints, RecordFieldSet(&C::FatePoints)},
    {"ChooseCareerClass", ChooseCareerClass, RecordFieldSet(&C::CareerClass)},
    {"StartingSkillsStep", StartingSkillsStep, RecordFieldSet(&C::Skills)},
    // Entering the career: ChangeCareer sets the class, alignment, career, path, advances,
    // religion, skills and social standing.
    {"ChooseBasicCareer", ChooseBasicCareer,
     RecordFieldSet(&C::CareerClass, &C::Alignment, &C::Career, &C::CareerPath, &C::CareerPathText, &C::StarterProfile,
                    &C::AdvanceScheme, &C::AdvancesTaken, &C::CurrentProfile, &C::SocialClass, &C::SocialLevel,
                    &C::Religion, &C::Skills, &C::CareerSkills)},
    {"SetSocialLevel", SetSocialLevel, RecordFieldSet(&C::SocialClass, &C::SocialLevel)},
    {"RollSiblings", RollSiblings, RecordFieldSet(&C::Siblings)},
    {"RollParents", RollParents, RecordFieldSet(&C::Mother, &C::Father)},
    {"RollSpouseAndChildren", RollSpouseAndChildren, RecordFieldSet(&C::Spouse, &C::Children)},
    {"NameCharacter", NameCharacter, RecordFieldSet(&C::Name)},
    {"StartCurrentProfile", StartCurrentProfile, RecordFieldSet(&C::CurrentProfile)},
};

constexpr Band<Byte> RaceBands[] = {{82, Human}, {88, Halfling}, {90, WoodElf}, {100, Dwarf}};

}  // namespace

std::span<const Band<Byte>> RandomNpcRaceBands() { return RaceBands; }

void RollRaceAndGender(AppState& app, const NpcChoice& fixed) {
  if (fixed.Race) {
    app.Character.Race = *fixed.Race;
  } else {
    const Byte* race = BandValue(RandomNpcRaceBands(), app.RollFor("Race", 1, 100));
    app.Character.Race = race == nullptr ? Byte{Human} : *race;
    if (RollLog* log = app.dice.Recording()) log->Gives(RaceText(app.Character.Race));
  }
  if (fixed.Gender) {
    app.Character.Gender = *fixed.Gender;
  } else {
    app.Character.Gender = app.RollFor("Gender", 1, 10) <= 5 ? Male : Female;
    if (RollLog* log = app.dice.Recording()) log->Gives(GenderText(app.Character.Gender));
  }
}

namespace {

// The first step's inputs: the mode, and the race and gender and options an ordinary generation
// was given, or what a random NPC is held to.
void LogGenerationInputs(AppState& app, bool npc, Byte race, Byte gender, const NpcChoice& fixed) {
  if (!app.RollLogOn() || !app.Rolls.Recording()) return;
  RollLog& log = app.Rolls;
  log.AddInput(ModeInput, npc ? RandomNpcMode : OrdinaryMode, npc ? "Random NPC" : "Generate Character");
  if (npc) {
    AddNpcChoiceInputs(log, fixed);
    return;
  }
  AddNpcChoiceInputs(log, NpcChoice{race, gender, std::nullopt});
  AddOptionInputs(log, app.Options);
}

// The second step: the race and gender an ordinary generation was given, or an NPC's rolled.
void SetRaceAndGender(AppState& app, Byte race, Byte gender, const NpcChoice& fixed) {
  if (app.Character.IsNPC) {
    RollRaceAndGender(app, fixed);
  } else {
    app.Character.Race = race;
    app.Character.Gender = gender;
  }
}

void RunGeneration(AppState& app, Byte race, Byte gender, const NpcChoice& fixed, const StepObserver& observer) {
  // A new character: its log starts afresh (empty when the log is off, so that no earlier
  // character's log stays with it), one log step for every step of the driver.
  app.Rolls.Clear();
  if (!observer && !app.RollLogOn() && !fixed.Household) {
    // Nothing watches or logs the steps and none is given (a batch's NPC): they run one after
    // another, without the tests that each step's watching, logging and giving would take.
    SetGenerated(app);
    SetRaceAndGender(app, race, gender, fixed);
    for (const GenerationStep& step : GenerationSteps) step.run(app);
    return;
  }
  auto start = RollLogStep::Start::FromReset;
  const auto runStep = [&](std::string_view name, RecordFieldSet changes, auto&& run) {
    if (observer) observer(name);
    const RollLogStep logged(app, name, start, changes);
    start = RollLogStep::Start::AfterLastStep;
    run();
  };
  // The mode, which the record holds from before, is this step's change.
  runStep(FirstGenerationStep, RecordFieldSet(&C::Generated, &C::IsNPC), [&] {
    LogGenerationInputs(app, app.Character.IsNPC, race, gender, fixed);
    SetGenerated(app);
  });
  runStep("SetRaceAndGender", RecordFieldSet(&C::Race, &C::Gender),
          [&] { SetRaceAndGender(app, race, gender, fixed); });
  for (const GenerationStep& step : GenerationSteps) {
    runStep(step.name, step.changes, [&] {
      // Only a household member has steps given: the test spares every other character the call.
      if (!fixed.Household || !RunGivenStep(app, step.name, fixed)) step.run(app);
    });
  }
}

}  // namespace

void GenerateCharacter(AppState& app, Byte race, Byte gender, const StepObserver& observer) {
  RunGeneration(app, race, gender, NpcChoice{}, observer);
}

void GenerateRandomNpc(AppState& app, const NpcChoice& fixed, const StepObserver& observer) {
  ResetCharacter(app.Character);
  app.Character.IsNPC = true;
  RunGeneration(app, 0, 0, fixed, observer);
}

}  // namespace kilnmark
