// Character files written by earlier versions of the program, kept under tests/data/format-<n>/
// with their text sheets: every later version opens them to the same sheets, and a file saved
// from one opens and saves again to the same bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/record_table.h"
#include "output/character_file.h"
#include "output/save.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

TEST(OlderCharacterFiles, OpenToTheirSheetsAndSaveAgainUnchanged) {
  int files = 0;
  for (int version = FirstFormatVersion; version <= CharacterFileFormatVersion; ++version) {
    const fs::path folder = fs::path(KILNMARK_TEST_DATA) / ("format-" + std::to_string(version));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != CharacterFileExtension) continue;
      ++files;
      const std::string name = entry.path().filename().string();
      TCharacter character;
      RollLog rolls;
      const auto problem = ReadCharacterFile(testing::ReadBytes(entry.path()), character, &rolls);
      ASSERT_FALSE(problem) << name << ": " << *problem;
      fs::path sheet = entry.path();
      EXPECT_EQ(CharacterSheetText(character), testing::ReadBytes(sheet.replace_extension(".txt"))) << name;

      const std::string saved = CharacterFileText(character, &rolls);
      EXPECT_NE(saved.find("\"FormatVersion\": " + std::to_string(CharacterFileFormatVersion) + ","), std::string::npos)
          << name << " is saved in the current format";
      TCharacter reopened;
      RollLog reopenedRolls;
      ASSERT_FALSE(ReadCharacterFile(saved, reopened, &reopenedRolls)) << name;
      EXPECT_EQ(CharacterFileText(reopened, &reopenedRolls), saved) << name;
      EXPECT_TRUE(reopenedRolls == rolls) << name;
    }
  }
  EXPECT_EQ(files, 12) << "the kept files of format 1 are all there";
}

}  // namespace
}  // namespace kilnmark
