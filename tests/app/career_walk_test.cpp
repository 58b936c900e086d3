/*
 * Applies 12 random career commands to each of 1000 generated characters and stops at the first
 * command that breaks a record invariant.
 */
#include <gtest/gtest.h>

#include <string>

#include "generation/driver.h"
#include "invariants.h"
#include "random_career_walk.h"

namespace kilnmark {
namespace {

TEST(CareerWalk, RandomCommandsOnGeneratedCharactersKeepTheRecordInvariants) {
  RandomDice dice(20260114);
  testing::RandomAnswers answers(dice);
  AppState app(dice, answers);
  for (int walk = 0; walk < 1000; ++walk) {
    GenerateRandomNpc(app);
    app.Character.IsNPC = false;  // from here on the user drives the careers
    std::string path;
    for (int step = 0; step < 12; ++step) {
      // The command joins the path before the check, so a failure message ends with the command
      // that caused it.
      path += testing::RandomCareerCommand(app) + "; ";
      const auto broken = testing::BrokenRecordInvariants(app.Character);
      ASSERT_TRUE(broken.empty()) << "walk " << walk << " (" << app.Character.CareerPathText << ") after " << path
                                  << ": " << broken.front();
    }
  }
}

}  // namespace
}  // namespace kilnmark
