#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_program.h"

#include "output/output_formats.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

// The names of the formats offered in `place`, as a completion lists them.
std::string FormatWords(OfferedIn place) {
  std::string words;
  for (const OutputFormatRow& row : OutputFormats) {
    if ((row.Offered & place) == 0) continue;
    if (!words.empty()) words += ' ';
    words += row.Name;
  }
  return words;
}

// The completion is a shell script installed as it stands, so its words after --format are checked
// against the list here: the sheet and reroll commands' first, then the household command's, then
// the npc command's.
TEST(BashCompletion, OffersTheFormatsEachSubcommandTakes) {
  const std::string script = testing::ReadBytes(KILNMARK_TEST_DATA "/../../packaging/kilnmark-cli.bash-completion");
  const std::size_t begin = script.find("--format)");
  ASSERT_NE(begin, std::string::npos);
  const std::string block = script.substr(begin, script.find(";;", begin) - begin);
  ASSERT_NE(block.find("if [[ $subcommand == sheet || $subcommand == reroll ]]"), std::string::npos) << block;

  const std::regex compgen("compgen -W '([^']*)'");
  std::vector<std::string> offered;
  for (auto match = std::sregex_iterator(block.begin(), block.end(), compgen); match != std::sregex_iterator(); ++match)
    offered.push_back((*match)[1]);
  EXPECT_EQ(offered, (std::vector<std::string>{FormatWords(InSheetCommand), FormatWords(InHouseholdCommand),
                                               FormatWords(InNpcCommand)}));
}

// Each subcommand's options, as its help lists them, are the words the completion offers after it.
TEST(BashCompletion, OffersTheOptionsEachSubcommandTakes) {
  const std::string script = testing::ReadBytes(KILNMARK_TEST_DATA "/../../packaging/kilnmark-cli.bash-completion");
  for (const std::string subcommand : {"npc", "generate", "sheet", "reroll", "history", "household"}) {
    const testing::CliRun help = testing::RunCliWith({subcommand, "--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    std::set<std::string> options;
    const std::regex option(R"(^  (?:-h,)?(--[a-z-]+))");
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
      if (std::smatch match; std::regex_search(line, match, option)) options.insert(match[1]);

    const std::size_t begin = script.find("\n        " + subcommand + ")");
    ASSERT_NE(begin, std::string::npos) << subcommand;
    const std::string block = script.substr(begin, script.find(";;", begin) - begin);
    const std::size_t words = block.find("compgen -W '-h");
    ASSERT_NE(words, std::string::npos) << block;
    const std::string list = block.substr(words + 12, block.find('\'', words + 12) - words - 12);
    std::set<std::string> offered;
    std::istringstream listed(list);
    for (std::string word; listed >> word;)
      if (word.starts_with("--")) offered.insert(word);
    EXPECT_EQ(offered, options) << subcommand;
  }
}

}  // namespace
}  // namespace kilnmark
