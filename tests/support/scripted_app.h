#pragma once
// An AppState over scripted dice and scripted prompts, for rule tests.

#include "model/app_state.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark::testing {

struct ScriptedApp {
  ScriptedDice dice;
  ScriptedPrompts prompts;
  AppState app{dice, prompts};
};

}  // namespace kilnmark::testing
