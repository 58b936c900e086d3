// `kilnmark-cli history`: a line a kept character, the newest first, and a line naming the problem
// of a file that does not read as one.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "careers/careers.h"
#include "history_command.h"
#include "model/codes.h"
#include "output/character_file.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

TEST(HistoryCommand, ListsTheNewestFirstWithTheProblemsOfBadFiles) {
  testing::TempFolder folder;
  const fs::path history = folder.Path();
  TCharacter older;
  older.Name = "Old\tTom";  // a tab would split the line
  older.Race = Dwarf;
  older.Gender = Male;
  older.Career = 1;
  older.CareerPath[0] = 1;
  older.CareerPathText = CareerName(1);
  TCharacter newer;
  newer.Name = "Eva Schwarz";
  newer.Race = Human;
  newer.Gender = Female;
  ASSERT_TRUE(WriteCharacterFile(older, (history / "20261224-080000-000-Old_Tom.kilnmark").string()).Ok);
  ASSERT_TRUE(WriteCharacterFile(newer, (history / "20261225-090500-250-Eva_Schwarz.kilnmark").string()).Ok);
  std::ofstream(history / "broken.kilnmark") << "[]";
  std::ofstream(history / "notes.txt") << "not a character file";

  const std::string prefix = history.string() + "/";
  EXPECT_EQ(HistoryListing(history.string(), 10),
            prefix + "20261225-090500-250-Eva_Schwarz.kilnmark\tEva Schwarz\tHuman\tFemale\t\t2026-12-25T09:05:00Z\n" +
                prefix + "20261224-080000-000-Old_Tom.kilnmark\tOld?Tom\tDwarf\tMale\t" + CareerName(1) +
                "\t2026-12-24T08:00:00Z\n" + prefix +
                "broken.kilnmark\tunreadable: the file holds a list, not a JSON object\n");
  EXPECT_EQ(HistoryListing(history.string(), 1),
            prefix + "20261225-090500-250-Eva_Schwarz.kilnmark\tEva Schwarz\tHuman\tFemale\t\t2026-12-25T09:05:00Z\n");
  EXPECT_EQ(HistoryListing((history / "missing").string(), 10), "");
}

// A file too large for a character is named as such without being read into memory.
TEST(HistoryCommand, AHugeFileIsUnreadableByItsSize) {
  testing::TempFolder folder;
  const fs::path huge = folder.Path() / "huge.kilnmark";
  std::ofstream(huge) << "";
  fs::resize_file(huge, std::uintmax_t{1} << 40);  // sparse
  EXPECT_EQ(HistoryListing(folder.Path().string(), 10),
            huge.string() +
                "\tunreadable: the file is 1099511627776 bytes long, longer than a character file may be (1048576)\n");
}

}  // namespace
}  // namespace kilnmark
