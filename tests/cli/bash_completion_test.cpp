#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace kilnmark
