#pragma once
// Rules of the generation options dialog that need no window: the specific-age limits of each
// race and the help texts the dialog shows in its status panel.

#include <optional>
#include <string>
#include <string_view>

#include "model/options.h"

namespace kilnmark {

inline constexpr int LowestSpecificAge = 16;

// The highest specific age the dialog accepts for the race code (0 Human .. 3 Halfling);
// empty for any other code, for which the dialog leaves its OK button and status as they are.
std::optional<int> HighestSpecificAge(int race);

// "Enter an age between 16 and <highest>" for the race; empty outside the four races.
std::optional<std::string> AgeLimitText(int race);

// The age box's text as a whole number; anything that is not one (an empty box included) is 0.
int AgeFromText(std::string_view text);

// Whether the age may be accepted for the race; empty outside the four races.
std::optional<bool> SpecificAgeAccepted(int race, int age);

// The controls of the dialog that show a help text when the focus enters them.
enum class OptionsControl {
  Birth,
  Name,
  AgeGroup,
  Weight,
  WeightMods,
  DistChar,
  CareerClass,
  BasicCareer,
};

inline constexpr const char* YoungAgeText = "A young age will be generated (see rulebook)";
inline constexpr const char* OldAgeText = "An old age will be generated (see rulebook)";

// The help text for a control entered, with the age button ticked at the time; empty when the
// panel keeps its text (the age group with Specific ticked for a race outside the four).
std::optional<std::string> OptionsStatusText(OptionsControl control, AgeChoiceCode ageTicked, int race);

}  // namespace kilnmark
