/*
 * Runs scripted question-and-answer cases against ScriptedPrompts and compares what its failure
 * handler receives, message by message, with the failures each case lists. A case first scripts
 * its expectations, then asks questions the way a rule would. The reports gather in a list that
 * outlives the prompts object, because an expectation that was never asked can only be reported
 * once that object goes away.
 */
#include "scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kilnmark {
namespace {

using testing::PromptFailure;
using testing::ScriptedPrompts;

// Whatever framework runs a test, it learns of every broken expectation through the handler,
// and of the questions a rule must not go on from.
TEST(ScriptedPrompts, ReportsEveryBrokenExpectationToItsHandler) {
  // Code 7 sits at position 1, so a pick scripted by code 7 must return 1, not 7.
  const std::vector<PickerEntry> entries = {{"Axe", 3}, {"Bow", 7}};
  struct Case {
    const char* name;
    std::function<void(ScriptedPrompts&)> script;
    std::function<void(ScriptedPrompts&)> ask;
    // In the order they are reported. Unanswered is true where the script has no usable answer:
    // nothing is left in it, or the picker lacks the scripted code. A different text or kind of
    // box leaves it false.
    std::vector<PromptFailure> failures;
  };
  const Case cases[] = {
      {"as scripted",
       [&](ScriptedPrompts& p) { p.ExpectConfirmYesNo("Go?", true).ExpectPickCode("Weapon", "Pick one.", 7, entries); },
       [&](ScriptedPrompts& p) {
         EXPECT_TRUE(p.ConfirmYesNo("Go?"));
         EXPECT_EQ(p.Pick("Weapon", "Pick one.", entries), 1);
       },
       {}},
      {"a question after the script ran out",
       [](ScriptedPrompts&) {},
       [](ScriptedPrompts& p) { EXPECT_FALSE(p.WarningYesNo("Again?")); },
       {{"ScriptedPrompts: unexpected warning Yes/No \"Again?\"", true}}},
      {"another kind of box",
       [](ScriptedPrompts& p) { p.ExpectInformation("Done."); },
       [](ScriptedPrompts& p) { p.Warning("Done."); },
       {{"ScriptedPrompts: expected information \"Done.\", asked warning \"Done.\"", false}}},
      {"another text, answered as scripted",
       [](ScriptedPrompts& p) { p.ExpectConfirmYesNo("Keep?\rSure?", true); },
       [](ScriptedPrompts& p) { EXPECT_TRUE(p.ConfirmYesNo("Keep?")); },
       {{"ScriptedPrompts: expected confirmation Yes/No \"Keep?\\rSure?\", asked \"Keep?\"", false}}},
      {"another prompt and other entries",
       [](ScriptedPrompts& p) {
         // One question gives three reports here: the prompt, the number of entries, and entry 0.
         // The scripted position 0 exists in the shown list, so the pick is still answered.
         p.ExpectPickPosition("Weapon", "Pick one.", 0, std::vector<PickerEntry>{{"Sword", 3}});
       },
       [&](ScriptedPrompts& p) { EXPECT_EQ(p.Pick("Weapon", "Choose.", entries), 0); },
       {{"ScriptedPrompts: picker \"Weapon\" expected prompt \"Pick one.\", shown \"Choose.\"", false},
        {"ScriptedPrompts: picker \"Weapon\" expected 1 entries, shown 2", false},
        {"ScriptedPrompts: picker \"Weapon\" entry 0 expected \"Sword\" (code 3), shown \"Axe\" (code 3)", false}}},
      {"a scripted code the picker lacks",
       [](ScriptedPrompts& p) { p.ExpectPickCode("Weapon", "Pick one.", 9); },
       [&](ScriptedPrompts& p) { EXPECT_EQ(p.Pick("Weapon", "Pick one.", entries), 0); },
       {{"ScriptedPrompts: picker \"Weapon\" has no entry for the scripted answer (code 9, position -1)", true}}},
      {"an expectation left over",
       [](ScriptedPrompts& p) { p.ExpectSavePath("Hans.txt", "/sheets/Hans.txt"); },
       [](ScriptedPrompts&) {},
       {{"ScriptedPrompts: expected save dialog \"Hans.txt\" was never asked", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PromptFailure> reported;
    {
      ScriptedPrompts prompts([&](const PromptFailure& failure) { reported.push_back(failure); });
      c.script(prompts);
      c.ask(prompts);
    }
    EXPECT_EQ(reported.size(), c.failures.size());
    // A differing count does not stop the test, so the shorter list bounds the loop and neither
    // vector is read past its end.
    for (std::size_t i = 0; i < std::min(reported.size(), c.failures.size()); ++i) {
      EXPECT_EQ(reported[i].Message, c.failures[i].Message);
      EXPECT_EQ(reported[i].Unanswered, c.failures[i].Unanswered) << reported[i].Message;
    }
  }
}

}  // namespace
}  // namespace kilnmark
