/*
 * Checks the text and HTML character sheets as strings, then the functions that save them to disk.
 * The golden and layout tests pass a fixed version, so their expected bytes do not move with the
 * program's own version; the saving tests expect the stamp from VersionText(). Failed saves are
 * judged by the result and by what the folder holds afterwards. Most cases start from the Soldier
 * fixture and change only the fields under test.
 */
#include "output/save.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "careers/careers.h"
#include "careers/skills.h"
#include "file_size_limit.h"
#include "model/codes.h"
#include "output/display.h"
#include "sheet_fixtures.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

using testing::Outsider;
using testing::Slayer;
using testing::Soldier;

// The version the golden sheets are stamped with.
constexpr const char* SheetVersion = "0.3.0.52";

// Names the first line that differs, so a failure points at the layout rule it breaks.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  // The whole texts decide the result; the walk through the lines below only finds words for the
  // failure.
  if (actual == expected) return ::testing::AssertionSuccess();
  std::istringstream a(actual);
  std::istringstream e(expected);
  std::string actualLine;
  std::string expectedLine;
  for (int number = 1;; ++number) {
    const bool moreActual = static_cast<bool>(std::getline(a, actualLine));
    const bool moreExpected = static_cast<bool>(std::getline(e, expectedLine));
    if (!moreActual && !moreExpected) break;
    // A text that has run out can leave an empty line behind, which would equal an extra blank
    // line in the other. Comparing the two flags catches that case.
    if (actualLine != expectedLine || moreActual != moreExpected) {
      return ::testing::AssertionFailure()
             << "line " << number << "\n  actual:   [" << actualLine << "]\n  expected: [" << expectedLine << "]";
    }
  }
  // Reached when all lines agree but one text lacks the last newline, as with "a\n" and "a". A
  // missing carriage return is reported above, since getline leaves it in the line.
  return ::testing::AssertionFailure() << "sheets differ in their line ends";
}

struct GoldenCase {
  const char* file;
  TCharacter (*fixture)();
};

TEST(CharacterSheets, MatchTheGoldenFilesByteForByte) {
  const GoldenCase cases[] = {{"soldier", Soldier}, {"slayer", Slayer}, {"outsider", Outsider}};
  const fs::path folder = fs::path(KILNMARK_TEST_DATA) / "sheets";
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.file);
    const TCharacter character = c.fixture();
    const std::string text = testing::ReadBytes(folder / (std::string(c.file) + ".txt"));
    const std::string html = testing::ReadBytes(folder / (std::string(c.file) + ".htm"));
    ASSERT_FALSE(text.empty());
    ASSERT_FALSE(html.empty());
    EXPECT_TRUE(SameBytes(CharacterSheetText(character, SheetVersion), text));
    EXPECT_TRUE(SameBytes(CharacterSheetHtml(character, SheetVersion), html));
  }
}

// The HTML cell joins an entry to the next with ", " only when that next entry is filled.
TEST(CharacterSheets, HtmlDescriptionCellSeparatesOnlyFilledNeighbours) {
  struct Case {
    std::array<std::string, DescriptionSlots> entries;
    const char* cell;
  };
  // A separator needs both neighbours filled: in X, empty, Y, empty there is none on either side
  // of the gap, which gives "XY". Four empty entries give a non-breaking space, and markup
  // characters are escaped.
  const Case cases[] = {
      {{"", "", "", ""}, "&nbsp;"},
      {{"A", "B", "C", "D"}, "A, B, C, D"},
      {{"X", "", "Y", ""}, "XY"},
      {{"X", "Y", "", "Z"}, "X, YZ"},
      {{"", "", "", "Tall & <thin>"}, "Tall &amp; &lt;thin&gt;"},
  };
  for (const Case& c : cases) {
    TCharacter character = Soldier();
    character.Description = c.entries;
    // The needle is the cell's whole line with its indent and line end, so a cell with more text
    // in it cannot match.
    const std::string line = std::string("    <TD COLSPAN=3>") + c.cell + "</TD>\r\n";
    EXPECT_NE(CharacterSheetHtml(character, SheetVersion).find(line), std::string::npos) << c.cell;
  }
}

// Each starter value of 0 or less leaves its field blank at full width, marker included, so every
// later column stays under its heading.
TEST(CharacterSheets, StarterRowKeepsItsColumnsWhenAValueIsZeroOrLess) {
  const std::string columnHeader = "                 M  WS  BS  S  T   W   I  A  Dex Ld  Int Cl  WP  Fel\r\n";
  struct Case {
    Profile starter;
    int modified;  // -1: none
    const char* row;
  };
  // In the first row Dex is -7, and two spaces stand where "30" would. A modified field keeps its
  // "*" after the blank, as M does in the second row. The lowest int shows the rule holding to the
  // end of the range.
  const Case cases[] = {
      {{4, 31, 29, 3, 3, 7, 35, 1, -7, 29, 28, 33, 31, 30},
       -1,
       "Starter Profile: 4  31  29  3  3   7  35  1      29  28  33  31  30  "},
      {{0, 31, 29, 3, 3, -1, 35, 1, 30, 29, 28, 33, 31, 30},
       M,
       "Starter Profile:  * 31  29  3  3      35  1  30  29  28  33  31  30  "},
      {{4, 31, 29, 3, 3, 7, 35, 1, 30, 29, 28, 33, 31, std::numeric_limits<int>::min()},
       Fel,
       "Starter Profile: 4  31  29  3  3   7  35  1  30  29  28  33  31    * "},
  };
  for (const Case& c : cases) {
    TCharacter character = Soldier();
    character.StarterProfile = c.starter;
    // Clears the fixture's own marks, so the one set below is the only marker in the row.
    character.ProfileModified = {};
    if (c.modified >= 0) character.ProfileModified[c.modified] = true;
    const std::string sheet = CharacterSheetText(character, SheetVersion);
    const std::size_t headerAt = sheet.find(columnHeader);
    ASSERT_NE(headerAt, std::string::npos);
    // The starter row begins right after the heading's line end. It is cut before its own line end
    // but keeps its trailing spaces, which are part of the column widths.
    const std::size_t row = headerAt + columnHeader.size();
    EXPECT_EQ(sheet.substr(row, sheet.find("\r\n", row) - row), c.row);
  }
}

// A pasted or loaded text may carry any control character; each one is written as a space, so
// the sheets hold no line ends but their own and no byte a page reader refuses.
TEST(CharacterSheets, ControlCharactersInRecordTextsBecomeSpaces) {
  std::string controls;
  // Starts at 0, so the text holds a NUL too; with 0x7F added that makes 33 characters, each
  // matched by one space.
  for (char c = 0; c < 0x20; ++c) controls += c;
  controls += '\x7F';
  const std::string spaces(controls.size(), ' ');

  TCharacter typed = Soldier();
  // Accented letters must come through unchanged. In UTF-8 their bytes are above 0x7F, and where
  // char is signed they compare as less than 0x20, so a plain "below space" test would blank them.
  typed.Name = "Otto" + controls + "Brändt";
  // A carriage return and newline pair counts as two characters and becomes two spaces.
  typed.Father.Name = "Jan\r\nVádór";
  typed.Description[1] = "Scar\ton\vcheek";
  typed.Psychology = "Hates\nGoblinoids.\x7F";
  TCharacter printable = Soldier();
  printable.Name = "Otto" + spaces + "Brändt";
  printable.Father.Name = "Jan  Vádór";
  printable.Description[1] = "Scar on cheek";
  printable.Psychology = "Hates Goblinoids. ";

  // Expecting the sheet of a record that already has the spaces keeps this test free of any
  // layout.
  EXPECT_TRUE(SameBytes(CharacterSheetText(typed, SheetVersion), CharacterSheetText(printable, SheetVersion)));
  EXPECT_TRUE(SameBytes(CharacterSheetHtml(typed, SheetVersion), CharacterSheetHtml(printable, SheetVersion)));
}

using SheetFiles = testing::TempFolderTest;

TEST_F(SheetFiles, SavingWritesTheSheetStampedWithThisVersionOverAnyOldFile) {
  const TCharacter character = Soldier();
  const fs::path text = folder_ / "Sæmund.txt";
  const fs::path html = folder_ / "Sæmund.htm";
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the save. Any of it left over would break the byte comparison.
  std::ofstream(text) << std::string(10000, 'x');

  const WriteResult textResult = SaveCharacterAsText(character, text.string());
  const WriteResult htmlResult = SaveCharacterAsHtml(character, html.string());

  EXPECT_TRUE(textResult.Ok) << textResult.Error;
  EXPECT_TRUE(htmlResult.Ok) << htmlResult.Error;
  EXPECT_EQ(testing::ReadBytes(text), CharacterSheetText(character, VersionText()));
  EXPECT_EQ(testing::ReadBytes(html), CharacterSheetHtml(character, VersionText()));
  // Without a version argument the sheet carries the same stamp as a saved one.
  EXPECT_EQ(CharacterSheetText(character), CharacterSheetText(character, VersionText()));
  EXPECT_EQ(CharacterSheetHtml(character), CharacterSheetHtml(character, VersionText()));
}

TEST_F(SheetFiles, AFolderThatDoesNotExistFailsAndCreatesNothing) {
  const TCharacter character = Soldier();
  const fs::path missing = folder_ / "no such folder";
  const fs::path path = missing / "sheet.txt";

  for (auto save : {SaveCharacterAsText, SaveCharacterAsHtml}) {
    const WriteResult result = save(character, path.string());
    EXPECT_FALSE(result.Ok);
    // The message has to name the path that could not be written.
    EXPECT_NE(result.Error.find(path.string()), std::string::npos) << result.Error;
  }
  EXPECT_FALSE(fs::exists(missing));
  // Also rules out a helper file left beside the missing folder.
  EXPECT_TRUE(fs::is_empty(folder_));
}

// A disk that fills up part way through the sheet: the old sheet stays whole and nothing else is left.
TEST_F(SheetFiles, AWriteTheDiskRefusesKeepsTheOldSheet) {
  const fs::path path = folder_ / "sheet.txt";
  const std::string oldSheet = CharacterSheetText(Soldier());
  for (auto save : {SaveCharacterAsText, SaveCharacterAsHtml}) {
    // Written anew in each round, so the HTML save starts from the same old sheet as the text
    // save.
    std::ofstream(path, std::ios::binary) << oldSheet;
    WriteResult result;
    {
      // Holds files to 100 bytes for this block only, so the next round can write the old sheet in
      // full. The Slayer differs from the Soldier on disk, so a partial overwrite would show.
      testing::FileSizeLimit full(100);
      result = save(Slayer(), path.string());
    }
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, "Unable to write to " + path.string());
    EXPECT_EQ(testing::ReadBytes(path), oldSheet);
    // One entry is the old sheet itself; a second would be a leftover of the failed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace kilnmark
