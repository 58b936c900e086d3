#include "output/paper_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sheet_fixtures.h"

namespace kilnmark {
namespace {

// Every text of the sheet, blocks and cells, in the order they are described.
std::vector<std::string> AllTexts(const PaperSheet& sheet) {
  std::vector<std::string> texts;
  for (const PaperBand& band : sheet.Bands)
    for (const PaperColumn& column : band.Columns)
      for (const PaperBlock& block : column.Blocks) {
        if (block.Kind != PaperBlockKind::Table) texts.push_back(block.Text);
        for (const std::vector<PaperCell>& row : block.Table.Rows)
          for (const PaperCell& cell : row) texts.push_back(cell.Text);
      }
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The block that follows the heading in its column; a default block when there is none.
PaperBlock AfterHeading(const PaperSheet& sheet, const std::string& heading) {
  for (const PaperBand& band : sheet.Bands)
    for (const PaperColumn& column : band.Columns)
      for (std::size_t i = 0; i + 1 < column.Blocks.size(); ++i)
        if (column.Blocks[i].Kind == PaperBlockKind::Heading && column.Blocks[i].Text == heading)
          return column.Blocks[i + 1];
  return {};
}

// The row whose first cell is the label, without it.
std::vector<std::string> RowAfterLabel(const PaperSheet& sheet, const std::string& label) {
  for (const PaperBand& band : sheet.Bands)
    for (const PaperColumn& column : band.Columns)
      for (const PaperBlock& block : column.Blocks)
        for (const std::vector<PaperCell>& row : block.Table.Rows)
          if (!row.empty() && row.front().Style == PaperCellStyle::Label && row.front().Text == label) {
            std::vector<std::string> values;
            for (std::size_t i = 1; i < row.size(); ++i) values.push_back(row[i].Text);
            return values;
          }
  return {};
}

// Every record text reaches the sheet as itself: markup stays text, a control character becomes a
// space, a broken UTF-8 sequence U+FFFD, and any character stays as typed rather than squeezed
// into the code page of the other sheets.
TEST(PaperSheet, RecordTextsAreKeptAsTheyAre) {
  struct Case {
    const char* what;
    std::function<void(TCharacter&)> change;
    std::function<bool(const PaperSheet&)> shown;
  };
  const auto title = [](const std::string& name) {
    return [name](const PaperSheet& sheet) {
      const PaperBlock& first = sheet.Bands.at(0).Columns.at(0).Blocks.at(0);
      return first.Kind == PaperBlockKind::Title && first.Text == name;
    };
  };
  const Case cases[] = {
      {"markup in the name", [](TCharacter& c) { c.Name = "Gunna \"Axe\" & <b>Bolt</b>"; },
       title("Gunna \"Axe\" & <b>Bolt</b>")},
      {"a line break in the psychology", [](TCharacter& c) { c.Psychology = "Fears\r\nthe dark\t"; },
       [](const PaperSheet& sheet) { return AfterHeading(sheet, "Psychology & Health").Text == "Fears  the dark "; }},
      {"a broken UTF-8 sequence", [](TCharacter& c) { c.Hair = "Bl\xC3nd"; },
       [](const PaperSheet& sheet) { return Holds(AllTexts(sheet), "Bl\xEF\xBF\xBDnd"); }},
      {"letters outside Windows-1252", [](TCharacter& c) { c.Name = "Νίκος → Кирилл"; }, title("Νίκος → Кирилл")},
      {"an empty birthday keeps its cell", [](TCharacter& c) { c.Birthday.clear(); },
       [](const PaperSheet& sheet) { return RowAfterLabel(sheet, "Birthday") == std::vector<std::string>{""}; }},
      {"no skills", [](TCharacter& c) { c.Skills = {}; },
       [](const PaperSheet& sheet) {
         const PaperBlock skills = AfterHeading(sheet, "Skills");
         return skills.Kind == PaperBlockKind::Text && skills.Text == "None";
       }},
      {"no languages", [](TCharacter& c) { c.Languages = {}; },
       [](const PaperSheet& sheet) { return AfterHeading(sheet, "Languages").Text == "None"; }},
      {"description entries on lines of their own",
       [](TCharacter& c) {
         c.Description = {"Bald", "", "Scar"};
       },
       [](const PaperSheet& sheet) { return Holds(AllTexts(sheet), "Bald\nScar"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCharacter character = testing::Soldier();
    c.change(character);
    const PaperSheet sheet = DescribePaperSheet(character);
    EXPECT_TRUE(c.shown(sheet));
    for (const std::string& text : AllTexts(sheet))
      EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](char byte) { return byte == '\r' || byte == '\t'; }))
          << text;
  }
}

// The starter row marks a value a distinguishing characteristic changed, and the note says what
// the mark means only when there is one.
TEST(PaperSheet, MarksModifiedStarterValuesAndExplainsTheMark) {
  const auto hasNote = [](const PaperSheet& sheet) {
    return Holds(AllTexts(sheet), "* starting value changed by a distinguishing characteristic");
  };
  TCharacter character = testing::Soldier();
  const PaperSheet marked = DescribePaperSheet(character);
  const std::vector<std::string> starter = RowAfterLabel(marked, "Starter Profile");
  ASSERT_EQ(starter.size(), 14u);
  EXPECT_EQ(
      std::count_if(starter.begin(), starter.end(), [](const std::string& value) { return value.ends_with('*'); }), 1);
  EXPECT_TRUE(Holds(starter, "3*"));
  EXPECT_TRUE(hasNote(marked));

  character.ProfileModified = {};
  const PaperSheet plain = DescribePaperSheet(character);
  for (const std::string& value : RowAfterLabel(plain, "Starter Profile"))
    EXPECT_EQ(value.find('*'), std::string::npos) << value;
  EXPECT_FALSE(hasNote(plain));
}

TEST(PaperSheet, SkillsReadDownTheColumnsInTheOrderLearnt) {
  const PaperBlock skills = AfterHeading(DescribePaperSheet(testing::Soldier()), "Skills");
  ASSERT_EQ(skills.Kind, PaperBlockKind::Table);
  // Three skills in two columns: the first two down the left, the third at the top right.
  const std::vector<std::vector<PaperCell>> expected = {{{"Dodge Blow"}, {"Read/Write"}},
                                                        {{"Strike Mighty Blow"}, {""}}};
  EXPECT_EQ(skills.Table.Rows, expected);
}

}  // namespace
}  // namespace kilnmark
