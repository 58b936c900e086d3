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

using enum RecordField;

void SetGenerated(AppState& app) { app.Character.Generated = true; }

// Steps 3 to 24, after Generated is set and race and gender are known; each step reads what
// the steps before it wrote.
constexpr GenerationStep GenerationSteps[] = {
    {"RollStartingProfile", RollStartingProfile, RecordFieldSet(StarterProfile)},
    {"ChooseBirthplace", ChooseBirthplace, RecordFieldSet(Birthplace)},
    {"RollBirthday", RollBirthday, RecordFieldSet(Birthday)},
    {"SetLanguages", SetLanguages, RecordFieldSet(Languages)},
    {"SetRacialPsychology", SetRacialPsychology, RecordFieldSet(Psychology)},
    {"SetStartingAlignment", SetStartingAlignment, RecordFieldSet(Alignment)},
    {"RollAge", RollAge, RecordFieldSet(Age)},
    {"RollHeight", RollHeight, RecordFieldSet(Height)},
    {"RollWeight", RollWeight, RecordFieldSet(Weight, StarterProfile)},
    {"RollHair", RollHair, RecordFieldSet(Hair)},
    {"RollEyes", RollEyes, RecordFieldSet(Eyes)},
    {"RollDistinguishingCharacteristics", RollDistinguishingCharacteristics,
     RecordFieldSet(Description, Height, Weight, StarterProfile, ProfileModified)},
    {"RollFatePoints", RollFatePoints, RecordFieldSet(FatePoints)},
    {"ChooseCareerClass", ChooseCareerClass, RecordFieldSet(CareerClass)},
    {"StartingSkillsStep", StartingSkillsStep, RecordFieldSet(Skills)},
    // Entering the career: ChangeCareer sets the class, alignment, career, path, advances,
    // religion, skills and social standing.
    {"ChooseBasicCareer", ChooseBasicCareer,
     RecordFieldSet(CareerClass, Alignment, Career, CareerPath, CareerPathText, StarterProfile, AdvanceScheme,
                    AdvancesTaken, CurrentProfile, SocialClass, SocialLevel, Religion, Skills, CareerSkills)},
    {"SetSocialLevel", SetSocialLevel, RecordFieldSet(SocialClass, SocialLevel)},
    {"RollSiblings", RollSiblings, RecordFieldSet(Siblings)},
    {"RollParents", RollParents, RecordFieldSet(Mother, Father)},
    {"RollSpouseAndChildren", RollSpouseAndChildren, RecordFieldSet(Spouse, Children)},
    {"NameCharacter", NameCharacter, RecordFieldSet(Name)},
    {"StartCurrentProfile", StartCurrentProfile, RecordFieldSet(CurrentProfile)},
};

constexpr Band<Byte> RaceBands[] = {{82, Human}, {88, Halfling}, {90, WoodElf}, {100, Dwarf}};

}  // namespace

std::span<const Band<Byte>> RandomNpcRaceBands() { return RaceBands; }

void RollRaceAndGender(AppState& app, const NpcChoice& fixed) {
  if (fixed.Race) {
    app.Character.Race = *fixed.Race;
  } else {
    const Byte* race = BandValue(RandomNpcRaceBands(), app.Roll(1, 100));
    app.Character.Race = race == nullptr ? Byte{Human} : *race;
  }
  if (fixed.Gender) {
    app.Character.Gender = *fixed.Gender;
  } else {
    app.Character.Gender = app.Roll(1, 10) <= 5 ? Male : Female;
  }
}

namespace {

void RunGeneration(AppState& app, Byte race, Byte gender, const NpcChoice& fixed, const StepObserver& observer) {
  // A new character: its log starts afresh (empty when the log is off, so that no earlier
  // character's log stays with it), one log step for every step of the driver.
  app.Rolls.Clear();
  auto start = RollLogStep::Start::Fresh;
  const auto runStep = [&](std::string_view name, RecordFieldSet changes, auto&& run) {
    if (observer) observer(name);
    const RollLogStep logged(app, name, start, changes);
    start = RollLogStep::Start::AfterLastStep;
    run();
  };
  runStep("SetGenerated", RecordFieldSet(Generated), [&] { SetGenerated(app); });
  runStep("SetRaceAndGender", RecordFieldSet(Race, Gender), [&] {
    if (app.Character.IsNPC) {
      RollRaceAndGender(app, fixed);
    } else {
      app.Character.Race = race;
      app.Character.Gender = gender;
    }
  });
  for (const GenerationStep& step : GenerationSteps) runStep(step.name, step.changes, [&] { step.run(app); });
}

}  // namespace

void GenerateCharacter(AppState& app, Byte race, Byte gender, const StepObserver& observer) {
  RunGeneration(app, race, gender, NpcChoice{}, observer);
}

void GenerateRandomNpc(AppState& app, const NpcChoice& fixed) {
  ResetCharacter(app.Character);
  app.Character.IsNPC = true;
  RunGeneration(app, 0, 0, fixed, {});
}

}  // namespace kilnmark
