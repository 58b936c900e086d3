#pragma once
// The languages a character speaks from birth: those of the race and that of the homeland.

#include "model/app_state.h"

namespace kilnmark {

// Generation step: the racial languages, then the language of the birthplace's realm, if it has one.
void SetLanguages(AppState& app);

}  // namespace kilnmark
