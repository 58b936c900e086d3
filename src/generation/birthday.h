#pragma once
// The birthday on the game world's calendar and the languages of race and homeland.

#include <string>

#include "model/app_state.h"

namespace kilnmark {

// Month 1D12, decade 1D10, then the day die; a festival day stands before the first day of its month.
void RollBirthday(AppState& app);
// The racial languages, then the language of the birthplace's realm, if it has one.
void SetLanguages(AppState& app);

// "st", "nd", "rd" or "th" for a day of the month.
std::string OrdinalSuffix(int day);

}  // namespace kilnmark
