#pragma once
// What went wrong with a window test's ScriptedPrompts. A question off the script is recorded, and
// the test function fails on the record at its end: check it in cleanup(), after the prompts are
// gone, so that questions scripted but never asked are in it too. A question the script has no
// answer for ends the test program at once: the rule would otherwise go on with an answer nobody
// chose, or ask again for ever.

#include <QString>
#include <QStringList>
#include <QTest>

#include "scripted_prompts.h"

// Fails the test function with every recorded failure as the message.
#define VERIFY_NO_PROMPT_FAILURES(failures) QVERIFY2((failures).Empty(), qPrintable((failures).Report()))

namespace kilnmark::testing {

class PromptFailures {
 public:
  // The handler to make the prompts with; the record must outlive them.
  PromptFailureHandler Handler();

  bool Empty() const { return messages_.isEmpty(); }
  // Every failure, one a line.
  QString Report() const { return messages_.join(QLatin1Char('\n')); }

 private:
  QStringList messages_;
};

}  // namespace kilnmark::testing
