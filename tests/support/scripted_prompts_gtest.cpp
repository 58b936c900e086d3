// ScriptedPrompts for the GoogleTest programs: a failure fails the running test, and a question
// the script cannot answer also stops the rule, which would otherwise go on with a wrong answer
// or ask again for ever.

#include <gtest/gtest.h>

#include <stdexcept>

#include "scripted_prompts.h"

namespace kilnmark::testing {

ScriptedPrompts::ScriptedPrompts()
    : ScriptedPrompts([](const PromptFailure& failure) {
        ADD_FAILURE() << failure.Message;
        if (failure.Unanswered) throw std::runtime_error(failure.Message);
      }) {}

}  // namespace kilnmark::testing
