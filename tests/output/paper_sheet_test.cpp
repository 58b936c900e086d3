#include "output/paper_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sheet_fixtures.h"

namespace kilnmark {
namespace {

// Every record text reaches the document as text: escaped, on one line, well-formed UTF-8, and
// any character as itself rather than squeezed into the code page of the other sheets.
TEST(PaperSheetHtml, RecordTextsAreEscapedAndKeptAsTheyAre) {
  struct Case {
    const char* what;
    std::function<void(TCharacter&)> change;
    std::string present;
    std::string absent;
  };
  const Case cases[] = {
      {"markup in the name", [](TCharacter& c) { c.Name = "Gunna \"Axe\" & <b>Bolt</b>"; },
       "bold; margin-bottom: 2px\">Gunna \"Axe\" &amp; &lt;b&gt;Bolt&lt;/b&gt;</p>", "<b>Bolt"},
      {"markup in the title", [](TCharacter& c) { c.Name = "<script>"; }, "<title>&lt;script&gt;", "<script>"},
      {"a line break in the psychology", [](TCharacter& c) { c.Psychology = "Fears\r\nthe dark\t"; },
       "<div>Fears  the dark </div>", "Fears\r"},
      {"a broken UTF-8 sequence", [](TCharacter& c) { c.Hair = "Bl\xC3nd"; }, "<td>Bl\xEF\xBF\xBDnd</td>", "\xC3n"},
      {"letters outside Windows-1252", [](TCharacter& c) { c.Name = "Νίκος → Кирилл"; }, ">Νίκος → Кирилл</p>",
       "&#"},
      {"an empty birthday keeps its cell", [](TCharacter& c) { c.Birthday.clear(); },
       ">Birthday</th><td>&nbsp;</td>", "Birthday</th><td></td>"},
      {"no skills", [](TCharacter& c) { c.Skills = {}; }, "Skills</p>\n<div>None</div>", "<td width=\"50%\">"},
      {"no languages", [](TCharacter& c) { c.Languages = {}; }, "Languages</p>\n<div>None</div>", "Reikspiel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCharacter character = testing::Soldier();
    c.change(character);
    const std::string html = PaperSheetHtml(character);
    EXPECT_NE(html.find(c.present), std::string::npos) << html;
    EXPECT_EQ(html.find(c.absent), std::string::npos);
  }
}

// The starter row marks a value a distinguishing characteristic changed, and the note says what
// the mark means only when there is one.
TEST(PaperSheetHtml, MarksModifiedStarterValuesAndExplainsTheMark) {
  TCharacter character = testing::Soldier();
  const std::string marked = PaperSheetHtml(character);
  EXPECT_NE(marked.find("<td align=\"center\">3*</td>"), std::string::npos);
  EXPECT_NE(marked.find("* starting value changed"), std::string::npos);
  character.ProfileModified = {};
  const std::string plain = PaperSheetHtml(character);
  EXPECT_EQ(plain.find("*</td>"), std::string::npos);
  EXPECT_EQ(plain.find("* starting value changed"), std::string::npos);
}

TEST(PaperSheetHtml, SkillsReadDownTheColumnsInTheOrderLearnt) {
  const std::string html = PaperSheetHtml(testing::Soldier());
  // Three skills in two columns: the first two down the left, the third at the top right.
  EXPECT_NE(html.find("<tr><td width=\"50%\">Dodge Blow</td><td width=\"50%\">Read/Write</td></tr>\n"
                      "<tr><td width=\"50%\">Strike Mighty Blow</td><td width=\"50%\"></td></tr>"),
            std::string::npos)
      << html;
}

}  // namespace
}  // namespace kilnmark
