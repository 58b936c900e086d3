/*
 * Records the choices behind a character as named inputs of a roll log, reads the options back,
 * and finds the labels for showing steps and inputs. OptionInputs drives both directions:
 * AddOptionInputs writes each option through its member pointer, and ReadOptionInputs looks up the
 * same names with InputCode and stores the codes through the same pointers. The texts are for
 * display; only codes are read back.
 */
#include "model/roll_log_steps.h"

#include <string>

namespace kilnmark {
namespace {

constexpr std::array<LoggedName, 15> CommandInputs = {{
    {ModeInput, "Mode"},
    {RaceInput, "Chosen race"},
    {GenderInput, "Chosen gender"},
    {TickedInput, "Ticked"},
    {ExitInput, "Chosen exit"},
    {ClassInput, "Chosen class"},
    {SkillInput, "Chosen skill"},
    {GodInput, "Chosen god"},
    {TypedNameInput, "Typed name"},
    {RelationInput, "Household member"},
    {GivenAgeInput, "Age in the family"},
    {GivenBirthplaceInput, "Place of birth in the family"},
    {GivenNameInput, "Given name in the family"},
    {FamilyNameInput, "Family name"},
    {GivenInput, "Given"},
}};

std::string_view AgeChoiceText(int choice) {
  switch (choice) {
    case AgeYoung: return "Young";
    case AgeOld: return "Old";
    case AgeSpecific: return "Specific";
    default: return "None";
  }
}

}  // namespace

std::string_view LoggedStepTitle(std::string_view name) {
  for (const LoggedName& step : LoggedSteps)
    if (step.Name == name) return step.Label;
  // An empty view means "no such step"; LoggedStepLabel tests for it and falls back to the name.
  return {};
}

std::string_view LoggedStepLabel(std::string_view name) {
  const std::string_view title = LoggedStepTitle(name);
  return title.empty() ? name : title;
}

std::string_view InputLabel(std::string_view name) {
  for (const LoggedName& input : CommandInputs)
    if (input.Name == name) return input.Label;
  for (const OptionInput& option : OptionInputs)
    if (option.Name.Name == name) return option.Name.Label;
  // This view is the caller's own, so it lasts only as long as the caller's text.
  return name;
}

void AddOptionInputs(RollLog& log, const GenerationOptions& options) {
  for (const OptionInput& option : OptionInputs) {
    if (option.Flag != nullptr) {
      const bool on = options.*option.Flag;
      log.AddInput(option.Name.Name, on ? 1 : 0, on ? "Yes" : "No");
    } else if (option.Number == &GenerationOptions::AgeChoice) {
      log.AddInput(option.Name.Name, options.AgeChoice, AgeChoiceText(options.AgeChoice));
    } else if (options.AgeChoice == AgeSpecific) {
      // Reached by Age alone, the one Number left once AgeChoice is handled: an age of 25 gives
      // code 25 and text "25".
      log.AddInput(option.Name.Name, options.*option.Number, std::to_string(options.*option.Number));
    }
  }
}

void ReadOptionInputs(const RollLog& log, std::size_t step, GenerationOptions& options) {
  for (const OptionInput& option : OptionInputs) {
    const std::optional<int> code = InputCode(log, step, option.Name.Name);
    // An input the step lacks leaves the caller's value standing, as with Age when AgeChoice was
    // not AgeSpecific.
    if (!code) continue;
    if (option.Flag != nullptr) {
      options.*option.Flag = *code != 0;
    } else {
      options.*option.Number = *code;
    }
  }
}

std::optional<int> InputCode(const RollLog& log, std::size_t step, std::string_view name) {
  // With two inputs of one name, the first gives the code.
  for (std::size_t i = 0; i < log.InputCount(step); ++i)
    if (log.InputOf(step, i).Name == name) return log.InputOf(step, i).Code;
  return std::nullopt;
}

}  // namespace kilnmark
