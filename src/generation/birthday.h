#pragma once
// The birthday on the game world's calendar.

#include <string_view>

#include "model/app_state.h"

namespace kilnmark {

// Month 1D12, decade 1D10, then the day die; a festival day stands before the first day of its month.
void RollBirthday(AppState& app);

// "st", "nd", "rd" or "th" for a day of the month.
std::string_view OrdinalSuffix(int day);

}  // namespace kilnmark
