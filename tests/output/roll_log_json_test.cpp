#include "output/roll_log_json.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "model/roll_log.h"

namespace kilnmark {
namespace {

// Texts that live as long as the program: plain, needing escapes, broken UTF-8, one too long to
// be kept whole, and the start of another at the same place.
constexpr std::array<std::string_view, 6> LastingTexts = {
    "Gender",
    "Say \"hi\"\\\n\x01",
    "Ann\xFF\xC3",
    "StarterProfile.Fel and then enough more to be longer than any kept piece of JSON",
    std::string_view("Gender").substr(0, 3),
    "Race",
};

// A step named `text` with a roll for it and a change of it, through the calls that refer to a
// lasting text or through those that copy it.
void AddStepNamed(RollLog& log, std::string_view text, bool lasting) {
  const int faces[] = {4, 2};
  if (lasting) {
    log.BeginLastingStep(text);
    log.StartRoll(6, 2);
    for (const int face : faces) log.AddFace(face);
    log.EndRoll(6);
    log.For(text).Gives("Six");
    log.AddChangeWritten(
        text, [](auto&) {}, [](auto& out) { out += "Human"; });
  } else {
    log.BeginStep(std::string(text));
    log.AddRoll(6, faces, 6);
    log.DescribeRoll(std::string(text), 0, "Six", false);
    log.AddChange(std::string(text), RollLog::NoneText, "Human");
  }
  log.EndStep();
}

// The JSON a line's writer keeps for lasting texts is what it writes for the same texts copied,
// the first time and again.
TEST(RollLogJson, LastingTextsGiveTheBytesOfTheSameTextsCopied) {
  RollLog lasting;
  RollLog copied;
  for (int round = 0; round < 2; ++round) {
    for (const std::string_view text : LastingTexts) {
      AddStepNamed(lasting, text, true);
      AddStepNamed(copied, text, false);
    }
  }
  std::string copiedJson;
  AppendRollLogJson(copied, copiedJson);
  for (int line = 0; line < 2; ++line) {
    std::string lastingJson;
    AppendRollLogJson(lasting, lastingJson);
    EXPECT_EQ(lastingJson, copiedJson) << "line " << line;
  }
}

}  // namespace
}  // namespace kilnmark
