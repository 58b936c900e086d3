/*
 * Sorts prompt failures as they arrive: unanswered ones abort through qFatal, the rest collect in
 * messages_.
 */
#include "prompt_failures.h"

#include <QtGlobal>

namespace kilnmark::testing {

PromptFailureHandler PromptFailures::Handler() {
  return [this](const PromptFailure& failure) {
    if (failure.Unanswered) qFatal("%s", failure.Message.c_str());
    messages_ << QString::fromStdString(failure.Message);
  };
}

}  // namespace kilnmark::testing
