/*
 * Holds the age limits by race, reads and checks a typed age, and picks the status text for an
 * option. The limit text and the age check both take their upper bound from one table, so they
 * agree on it.
 */
#include "app/options_rules.h"

#include <charconv>

#include "model/codes.h"

namespace kilnmark {

std::optional<int> HighestSpecificAge(int race) {
  switch (race) {
    case Human: return 75;
    case WoodElf: return 215;
    case Dwarf: return 195;
    case Halfling: return 135;
    default: return std::nullopt;
  }
}

std::optional<std::string> AgeLimitText(int race) {
  const std::optional<int> highest = HighestSpecificAge(race);
  if (!highest) return std::nullopt;
  return "Enter an age between " + std::to_string(LowestSpecificAge) + " and " + std::to_string(*highest);
}

// Only a whole number filling the entire text counts: "42" gives 42, while "42a", " 42", an empty
// text and a number too large for int give 0. A typed "0" looks the same as a failure, and "-5"
// comes back as -5.
int AgeFromText(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return 0;
  return value;
}

// Both bounds are included, so a Human of 75 passes and one of 76 does not. No value means the
// race has no limit here, which callers must tell apart from false.
std::optional<bool> SpecificAgeAccepted(int race, int age) {
  const std::optional<int> highest = HighestSpecificAge(race);
  if (!highest) return std::nullopt;
  return age >= LowestSpecificAge && age <= *highest;
}

std::optional<std::string> OptionsStatusText(OptionsControl control, AgeChoiceCode ageTicked, int race) {
  switch (control) {
    case OptionsControl::Birth: return "Generate random birthplace (character pack)";
    case OptionsControl::Name: return "Generate random name";
    case OptionsControl::AgeGroup:
      switch (ageTicked) {
        case AgeYoung: return YoungAgeText;
        case AgeOld: return OldAgeText;
        case AgeSpecific: return AgeLimitText(race);
      }
      // Reached when none of the three ages is ticked; the result is then no text.
      break;
    case OptionsControl::Weight: return "Weight generation tables (character pack)";
    case OptionsControl::WeightMods: return "Weight characteristic modifiers (character pack)";
    case OptionsControl::DistChar: return "Distinguishing characteristics (character pack)";
    case OptionsControl::CareerClass: return "Generate random career class";
    case OptionsControl::BasicCareer: return "Generate random career (see rulebook)";
  }
  return std::nullopt;
}

}  // namespace kilnmark
