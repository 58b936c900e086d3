// `kilnmark-cli reroll`: parts of saved characters rolled afresh, the same bytes for the same seed
// and files, a line and status 2 for a character that cannot be rerolled while the others are
// written, and the words the command takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_program.h"
#include "model/roll_log.h"
#include "output/character_file.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;
using testing::RunCliWith;

// Runs the reroll command on characters that npc has just written and reads the results back.
// SetUp fills two folders under folder_: "in" with three files that carry roll logs, and
// "unlogged" with one that does not. Reroll turns a test's own words into a full command over the
// files of "in", and Read and FilesIn bring the written files back for comparison. Seeds are fixed
// throughout, so a run can be compared with another byte for byte.
class RerollCommandTest : public testing::TempFolderTest {
 protected:
  // Three NPCs' files with their logs, and one without a log.
  void SetUp() override {
    TempFolderTest::SetUp();
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on half-made
    // inputs.
    ASSERT_EQ(RunCliWith({"npc", "--seed", "5", "--count", "3", "--rolls", "--format", "kilnmark", "--output",
                          (folder_ / "in").string()})
                  .status,
              0);
    ASSERT_EQ(
        RunCliWith({"npc", "--seed", "6", "--format", "kilnmark", "--output", (folder_ / "unlogged").string()}).status,
        0);
  }

  std::vector<std::string> Inputs() const {
    std::vector<std::string> files;
    // A directory iterator promises no order, so the paths are sorted to make an index mean the
    // same file on each call.
    for (const auto& entry : fs::directory_iterator(folder_ / "in")) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
  }

  // The caller's words go straight after "reroll", then the three inputs, then the seed and
  // folder: {"birthday"} becomes reroll birthday, three paths, --seed 9 --output DIR.
  std::vector<std::string> Reroll(std::vector<std::string> words, const fs::path& output) {
    words.insert(words.begin(), "reroll");
    for (const std::string& file : Inputs()) words.push_back(file);
    words.insert(words.end(), {"--seed", "9", "--output", output.string()});
    return words;
  }

  static TCharacter Read(const fs::path& file, RollLog* rolls = nullptr) {
    TCharacter character;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failed
    // load the test goes on with whatever the character then holds.
    EXPECT_EQ(LoadCharacterFile(file.string(), character, rolls), std::nullopt) << file;
    return character;
  }

  static std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(RerollCommandTest, TheSameSeedAndFilesGiveTheSameFilesWithThePartRolledAfresh) {
  const auto first = RunCliWith(Reroll({"birthday"}, folder_ / "a"));
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(RunCliWith(Reroll({"birthday"}, folder_ / "b")).status, 0);
  const std::vector<fs::path> a = FilesIn(folder_ / "a");
  const std::vector<fs::path> b = FilesIn(folder_ / "b");
  const std::vector<std::string> inputs = Inputs();
  // The loop indexes all three lists by i, so unequal sizes must end the test here.
  ASSERT_EQ(a.size(), inputs.size());
  ASSERT_EQ(b.size(), inputs.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(testing::ReadBytes(a[i]), testing::ReadBytes(b[i]));
    RollLog rolls;
    const TCharacter rerolled = Read(a[i], &rolls);
    const TCharacter original = Read(inputs[i]);
    EXPECT_EQ(rerolled.Name, original.Name) << "only the birthday is rolled afresh";
    EXPECT_EQ(rerolled.StarterProfile, original.StarterProfile);
    // One inner list stands for one reroll, and names the parts it rolled.
    EXPECT_EQ(rolls.Rerolls(), (std::vector<std::vector<std::string>>{{"Birthday"}}));
  }
  EXPECT_NE(Read(a[0]).Birthday, Read(inputs[0]).Birthday);
}

TEST_F(RerollCommandTest, ACharacterThatCannotBeRerolledIsOneLineAndTheOthersAreWritten) {
  std::vector<std::string> args = Reroll({"name,family"}, folder_ / "out");
  // Index 2 is just past "reroll" and "name,family", so the file without a log comes before the
  // three good ones and they must survive its failure.
  args.insert(args.begin() + 2, FilesIn(folder_ / "unlogged").front().string());
  const auto run = RunCliWith(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "kilnmark-cli: Cannot reroll " + FilesIn(folder_ / "unlogged").front().filename().string() +
                         ": it has no roll log\n");
  EXPECT_EQ(FilesIn(folder_ / "out").size(), Inputs().size());
}

TEST_F(RerollCommandTest, KeepRollsEveryOtherPartAfresh) {
  const auto run = RunCliWith(Reroll({"--keep", "profile,career"}, folder_ / "out"));
  ASSERT_EQ(run.status, 0) << run.err;
  RollLog rolls;
  Read(FilesIn(folder_ / "out").front(), &rolls);
  // Nine parts less the two kept leave seven, in the command's own order; the part given as "fate"
  // is logged as "Fate Points".
  EXPECT_EQ(rolls.Rerolls(), (std::vector<std::vector<std::string>>{
                                 {"Birthplace", "Birthday", "Age", "Appearance", "Fate Points", "Family", "Name"}}));
}

TEST_F(RerollCommandTest, WordsItDoesNotTakeAreRefusedBeforeAnythingIsWritten) {
  const std::string file = Inputs().front();
  // Apart from the case that leaves the file out, each names a real input, so the refusal comes
  // from the words alone.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"reroll", "looks", file},
       "kilnmark-cli: unknown part \"looks\" (profile, birthplace, birthday, age, appearance, fate, career, family, "
       "name)\n"},
      {{"reroll", "name"}, "kilnmark-cli: no character file given\n"},
      {{"reroll", "--keep", "name,face", file},
       "kilnmark-cli: --keep: unknown part \"face\" (profile, birthplace, birthday, age, appearance, fate, career, "
       "family, name)\n"},
      {{"reroll", "--keep", "profile,birthplace,birthday,age,appearance,fate,career,family,name", file},
       "kilnmark-cli: --keep keeps every part: there is nothing to reroll\n"},
      {{"reroll", "name", file, "--seed", "-1"},
       "kilnmark-cli: --seed must be a whole number from 0 to 4294967295, not \"-1\"\n"},
  };
  for (const auto& [args, message] : cases) {
    const auto run = RunCliWith(args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace kilnmark
