#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dice_prompts.h"
#include "generation/driver.h"
#include "invariants.h"
#include "npc_command.h"
#include "output/save.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunCliWith(std::vector<std::string> args) {
  args.insert(args.begin(), "kilnmark-cli");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// The command line's own setup: seeded dice, prompts answered by the same dice.
struct SeededApp {
  explicit SeededApp(std::uint32_t seed) : dice(seed) {}
  RandomDice dice;
  std::ostringstream messages;
  DicePrompts prompts{dice, messages};
  AppState app{dice, prompts};
};

using CliFolderTest = testing::TempFolderTest;

TEST(Cli, SameSeedGivesTheSameBytes) {
  for (const char* format : {"json", "text"}) {
    const CliRun first = RunCliWith({"npc", "--count", "5", "--seed", "31337", "--format", format});
    const CliRun second = RunCliWith({"npc", "--count", "5", "--seed", "31337", "--format", format});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out) << format;
    const CliRun other = RunCliWith({"npc", "--count", "5", "--seed", "31338", "--format", format});
    EXPECT_NE(first.out, other.out) << format;
  }
}

TEST(Cli, FixedRaceAndGenderHoldForEveryCharacter) {
  const CliRun run = RunCliWith({"npc", "--count", "40", "--seed", "9", "--race", "Dwarf", "--gender", "Female",
                          "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  int characters = 0;
  while (std::getline(lines, line)) {
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["Race"], 2);
    EXPECT_EQ(json["Gender"], 1);
    EXPECT_EQ(json["Display"]["RaceText"], "Dwarf");
    EXPECT_EQ(json["Siblings"].size(), 12u);
    EXPECT_EQ(json["Skills"].size(), 75u);
    EXPECT_TRUE(json["Mother"].contains("Age"));
    ++characters;
  }
  EXPECT_EQ(characters, 40);

  const CliRun byCode = RunCliWith({"npc", "--count", "3", "--seed", "9", "--race", "1", "--gender", "0", "--format", "json"});
  ASSERT_EQ(byCode.status, 0) << byCode.err;
  EXPECT_EQ(nlohmann::json::parse(byCode.out.substr(0, byCode.out.find('\n')))["Display"]["RaceText"], "Wood Elf");
}

TEST(Cli, BadInputGetsOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"npc", "--colour", "red"}, "--colour"},
      {{}, "subcommand"},
      {{"npc", "--format", "pdf"}, "unknown format \"pdf\""},
      {{"npc", "--count", "0"}, "--count must be a whole number from 1 to 1000000"},
      {{"npc", "--count", "1000001"}, "--count must be a whole number"},
      {{"npc", "--count", "12.5"}, "--count must be a whole number"},
      {{"npc", "--count", "-3"}, "--count must be a whole number"},
      {{"npc", "--seed", "abc"}, "--seed must be a whole number from 0 to 4294967295"},
      {{"npc", "--seed", "4294967296"}, "--seed must be a whole number"},
      {{"npc", "--race", "Orc"}, "unknown race \"Orc\""},
      {{"npc", "--race", "4"}, "unknown race \"4\""},
      {{"npc", "--gender", "other"}, "unknown gender \"other\""},
      {{"npc", "--format", "html", "--count", "2"}, "html goes to standard output only with --count 1"},
  };
  for (const Case& test : cases) {
    const CliRun run = RunCliWith(test.args);
    EXPECT_EQ(run.status, 2) << test.message;
    EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Cli, HelpNamesTheOptions) {
  const CliRun run = RunCliWith({"npc", "--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--count", "--seed", "--race", "--gender", "--format", "--output"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(CliFolderTest, TextSheetIsTheSaveAsSheetOfTheSameCharacter) {
  const CliRun run = RunCliWith({"npc", "--seed", "424242", "--format", "text"});
  ASSERT_EQ(run.status, 0) << run.err;

  SeededApp seeded(424242);
  GenerateRandomNpc(seeded.app);
  const fs::path saved = folder_ / "sheet.txt";
  ASSERT_TRUE(SaveCharacterAsText(seeded.app.Character, saved.string()).Ok);
  EXPECT_EQ(run.out, testing::ReadBytes(saved));
}

TEST_F(CliFolderTest, OneFilePerCharacterInACreatedFolder) {
  const fs::path output = folder_ / "npcs" / "tonight";
  const CliRun run = RunCliWith({"npc", "--count", "12", "--seed", "5", "--format", "html", "--output", output.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(output)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front().substr(0, 3), "01-");
  EXPECT_EQ(names.back().substr(0, 3), "12-");
  for (const std::string& name : names) {
    EXPECT_EQ(name.substr(name.size() - 4), ".htm");
    EXPECT_EQ(name.find('/'), std::string::npos);
  }
  EXPECT_TRUE(run.out.empty());
}

TEST_F(CliFolderTest, AFolderThatCannotBeMadeIsNamedWithStatusOne) {
  std::ofstream(folder_ / "plain file") << "x";
  const fs::path impossible = folder_ / "plain file" / "npcs";
  const CliRun run = RunCliWith({"npc", "--count", "2", "--format", "json", "--output", impossible.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(impossible.string()), std::string::npos) << run.err;
}

TEST(NpcInvariants, EverySeededNpcKeepsTheRecordInvariants) {
  SeededApp seeded(20261221);
  AppState& app = seeded.app;
  for (int npc = 0; npc < 3000; ++npc) {
    GenerateRandomNpc(app);
    const auto broken = testing::BrokenInvariants(app.Character);
    ASSERT_TRUE(broken.empty()) << "NPC " << npc << " (" << app.Character.Name << "): " << broken.front();
  }
}

}  // namespace
}  // namespace kilnmark
