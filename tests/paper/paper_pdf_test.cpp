#include "paper/paper_render.h"

#include <gtest/gtest.h>

#include <QHashSeed>
#include <QSizeF>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "output/display.h"
#include "output/paper_sheet.h"
#include "pdf_reader.h"
#include "sheet_fixtures.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;
using testing::PdfPageCount;
using testing::PdfPageLines;
using testing::PdfPageText;

// The sheets of the characters written to "sheets.pdf" in the folder; its path.
std::string WritePdf(const testing::TempFolder& temp, const std::vector<TCharacter>& characters,
                     const PaperLayout& layout = {}) {
  const std::string path = temp.File("sheets.pdf");
  PaperSheetPdf pdf(layout, characters.size());
  for (const TCharacter& character : characters) pdf.Add(character);
  const WriteResult written = pdf.WriteTo(path);
  EXPECT_TRUE(written.Ok) << written.Error;
  return path;
}

// A text the layout may have wrapped, as the flattened page text holds it.
std::string Flat(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The fourteen values on the page's "Current Profile" row, in order.
std::vector<std::string> CurrentProfileRow(const std::string& path, int page) {
  for (const std::string& line : PdfPageLines(path, page)) {
    const std::size_t start = line.find("Current Profile");
    if (start == std::string::npos) continue;
    std::istringstream words(line.substr(start + 15));
    std::vector<std::string> values;
    for (std::string word; words >> word;) values.push_back(word);
    return values;
  }
  return {};
}

std::vector<std::string> Numbers(const Profile& profile) {
  std::vector<std::string> texts;
  for (int value : profile) texts.push_back(std::to_string(value));
  return texts;
}

// What the page of a character must show: name, career, current profile, every skill.
void ExpectSheetOnPage(const std::string& path, int page, const TCharacter& c) {
  SCOPED_TRACE(c.Name);
  const std::string text = PdfPageText(path, page);
  EXPECT_NE(text.find(Flat(c.Name)), std::string::npos) << text;
  EXPECT_NE(text.find(CareerName(c.Career)), std::string::npos) << text;
  EXPECT_EQ(CurrentProfileRow(path, page), Numbers(c.CurrentProfile));
  for (const std::string& skill : CodeTexts(c.Skills, SkillName))
    EXPECT_NE(text.find(skill), std::string::npos) << skill;
  EXPECT_NE(text.find(PaperSheetFooter()), std::string::npos);
}

TEST(PaperSheetPdf, OnePagePerOrdinaryCharacterWithItsNameCareerProfileAndSkills) {
  testing::TempFolder temp;
  const std::vector<TCharacter> characters = {testing::Soldier(), testing::Slayer(), testing::Outsider()};
  const std::string path = WritePdf(temp, characters);
  ASSERT_EQ(PdfPageCount(path), 3);
  for (int page = 1; page <= 3; ++page) ExpectSheetOnPage(path, page, characters[page - 1]);
  // The slayer's markup is text, and the starter row keeps the mark of the changed value.
  EXPECT_NE(PdfPageText(path, 2).find("Gunna \"Axe\" & <Bolt>"), std::string::npos);
  EXPECT_NE(PdfPageText(path, 2).find("100*"), std::string::npos);
  // Beyond the sheets' code page: the arrow is printed as itself.
  EXPECT_NE(PdfPageText(path, 3).find("Fears the dark → always carries a lantern"), std::string::npos);
  EXPECT_EQ(testing::PdfInfoField(path, "Title"), "Kilnmark character sheets");
}

// On a landscape page the sheet runs in two columns, so an ordinary character still takes one.
TEST(PaperSheetPdf, OnePagePerOrdinaryCharacterInLandscapeToo) {
  const std::vector<TCharacter> characters = {testing::Soldier(), testing::Slayer(), testing::Outsider()};
  for (const char* size : {PaperSize::A4, PaperSize::Letter}) {
    SCOPED_TRACE(size);
    testing::TempFolder temp;
    const std::string path = WritePdf(temp, characters, {size, PaperOrientation::Landscape, 15, 15, 15, 15});
    ASSERT_EQ(PdfPageCount(path), 3);
    for (int page = 1; page <= 3; ++page) ExpectSheetOnPage(path, page, characters[page - 1]);
  }
}

// 74 skills of the longest names and the longest exits do not fit one page: the sheet goes on
// onto a second one, and every skill and exit is on one of them.
TEST(PaperSheetPdf, AFullCharacterFlowsOntoASecondPageWithNothingLost) {
  testing::TempFolder temp;
  const TCharacter crowded = testing::Crowded();
  ASSERT_EQ(CodeCount(crowded.Skills), 74u);
  const std::string path = WritePdf(temp, {crowded, testing::Soldier()});
  ASSERT_EQ(PdfPageCount(path), 3);
  const std::string both = PdfPageText(path, 1) + " " + PdfPageText(path, 2);
  for (const std::string& skill : CodeTexts(crowded.Skills, SkillName))
    EXPECT_NE(both.find(skill), std::string::npos) << skill;
  for (const std::string& exit : CareerExitNames(crowded)) EXPECT_NE(both.find(exit), std::string::npos) << exit;
  EXPECT_NE(both.find("Fate Points"), std::string::npos);
  EXPECT_EQ(CurrentProfileRow(path, 1), Numbers(crowded.CurrentProfile));
  EXPECT_NE(PdfPageText(path, 2).find(crowded.Name + ", page 2 of 2"), std::string::npos);
  // The next character starts on a page of its own.
  ExpectSheetOnPage(path, 3, testing::Soldier());
}

// Texts too long for a page go on over further pages, a line at a time, with no word cut off:
// a psychology longer than a page, and a hair cell whose row is taller than a wide page with
// the widest margins.
TEST(PaperSheetPdf, TextsLongerThanAPageGoOnOverTheNextPagesWithNothingCut) {
  struct Case {
    const char* what;
    std::string TCharacter::*field;
    int words;
    PaperLayout layout;
  };
  const Case cases[] = {
      {"psychology", &TCharacter::Psychology, 1200, {}},
      {"hair",
       &TCharacter::Hair,
       200,
       {PaperSize::A4, PaperOrientation::Landscape, MaximumMarginMm, MaximumMarginMm, MaximumMarginMm,
        MaximumMarginMm}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCharacter character = testing::Soldier();
    std::string& text = character.*c.field;
    text.clear();
    for (int word = 0; word < c.words; ++word) text += (word > 0 ? " w" : "w") + std::to_string(word);
    testing::TempFolder temp;
    const std::string path = WritePdf(temp, {character}, c.layout);
    const int pages = PdfPageCount(path);
    ASSERT_GT(pages, 1);
    std::string all = " ";
    for (int page = 1; page <= pages; ++page) all += PdfPageText(path, page) + " ";
    for (int word = 0; word < c.words; ++word) {
      const std::string wanted = " w" + std::to_string(word) + " ";
      EXPECT_NE(all.find(wanted), std::string::npos) << wanted;
    }
    EXPECT_NE(all.find("Fate Points"), std::string::npos);
  }
}

TEST(PaperSheetPdf, EveryFontIsEmbedded) {
  testing::TempFolder temp;
  TCharacter greek = testing::Soldier();
  greek.Name = "Νίκος Παπαδόπουλος Кирилл";
  const std::string path = WritePdf(temp, {greek});
  const std::vector<testing::PdfFont> fonts = testing::PdfFonts(path);
  ASSERT_FALSE(fonts.empty());
  for (const testing::PdfFont& font : fonts) EXPECT_TRUE(font.embedded) << font.name;
  EXPECT_NE(PdfPageText(path, 1).find(greek.Name), std::string::npos);
  // A document of one sheet is titled with its title line.
  EXPECT_EQ(testing::PdfInfoField(path, "Title"), TitleLine(greek));
}

TEST(PaperSheetPdf, PrintsOnThePageSizeAndOrientationOfTheLayout) {
  struct Case {
    PaperLayout layout;
    const char* pageSize;
  };
  const Case cases[] = {
      {{PaperSize::A4, PaperOrientation::Portrait, 15, 15, 15, 15}, "595 x 842 pts (A4)"},
      {{PaperSize::Letter, PaperOrientation::Portrait, 0, 10, 20, 50}, "612 x 792 pts (letter)"},
      {{PaperSize::Letter, PaperOrientation::Landscape, 10, 10, 10, 10}, "792 x 612 pts (letter)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageSize);
    testing::TempFolder temp;
    const std::string path = WritePdf(temp, {testing::Soldier()}, c.layout);
    EXPECT_EQ(testing::PdfInfoField(path, "Page size"), c.pageSize);
    EXPECT_EQ(CurrentProfileRow(path, 1), Numbers(testing::Soldier().CurrentProfile));
  }
}

TEST(PaperSheetPdf, AFailedWriteNamesThePathAndLeavesNothingBehind) {
  testing::TempFolder temp;
  const std::string path = temp.File("no such folder/sheet.pdf");
  EXPECT_EQ(SavePaperSheetPdf(testing::Soldier(), {}, path).Error, "Unable to write to " + path);
  EXPECT_TRUE(fs::is_empty(temp.Path()));

  // A file in the way is replaced whole, never left half written.
  const std::string existing = temp.File("sheet.pdf");
  ASSERT_TRUE(SavePaperSheetPdf(testing::Slayer(), {}, existing).Ok);
  ASSERT_TRUE(SavePaperSheetPdf(testing::Soldier(), {}, existing).Ok);
  EXPECT_EQ(PdfPageCount(existing), 1);
  ExpectSheetOnPage(existing, 1, testing::Soldier());
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
}

// The same sheets give the same bytes whatever seed the process's hashes got, and without a date
// nothing of the moment is in them.
TEST(PaperSheetPdf, WithoutADateTheSameSheetsGiveTheSameBytes) {
  const std::vector<TCharacter> characters = {testing::Soldier(), testing::Slayer()};
  const PdfCreationDate leftOut{PdfCreationDate::Kind::LeftOut};
  const std::optional<QByteArray> first = PaperSheetsPdf(characters, {}, leftOut);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->contains("/CreationDate"));
  for (int run = 0; run < 8; ++run) {
    QHashSeed::resetRandomGlobalSeed();
    EXPECT_EQ(PaperSheetsPdf(characters, {}, leftOut), first) << run;
  }
}

TEST(PaperSheetPdf, CreationDateFromSourceDateEpochOrLeftOutWhenSeeded) {
  struct Case {
    const char* epoch;  // nullptr: unset
    bool seeded;
    PdfCreationDate::Kind kind;
  };
  const Case cases[] = {
      {nullptr, false, PdfCreationDate::Kind::Now},   {nullptr, true, PdfCreationDate::Kind::LeftOut},
      {"946684800", true, PdfCreationDate::Kind::At}, {"946684800", false, PdfCreationDate::Kind::At},
      {"soon", true, PdfCreationDate::Kind::LeftOut}, {"-1", false, PdfCreationDate::Kind::Now},
      {"", true, PdfCreationDate::Kind::LeftOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epoch == nullptr ? "unset" : c.epoch);
    if (c.epoch == nullptr) unsetenv("SOURCE_DATE_EPOCH");
    else setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
    EXPECT_EQ(PdfCreationDateFromEnvironment(c.seeded).kind, c.kind);
  }
  unsetenv("SOURCE_DATE_EPOCH");
  const std::vector<TCharacter> one = {testing::Soldier()};
  const std::optional<QByteArray> dated = PaperSheetsPdf(one, {}, {PdfCreationDate::Kind::At, 946684800});
  ASSERT_TRUE(dated);
  EXPECT_TRUE(dated->contains("/CreationDate (D:20000101000000Z)"));
}

TEST(PageLayouts, ComeBackFromQtAsStored) {
  const PaperLayout layouts[] = {
      {},
      {PaperSize::Letter, PaperOrientation::Landscape, 0, 12.5, 50, 7.25},
  };
  for (const PaperLayout& layout : layouts) EXPECT_EQ(FromPageLayout(ToPageLayout(layout)), layout);
  // Every standard size a page setup offers is kept as itself; margins past the limit as the limit.
  for (const QPageSize::PageSizeId id : {QPageSize::Legal, QPageSize::A5, QPageSize::A3, QPageSize::B5,
                                         QPageSize::Executive, QPageSize::Tabloid, QPageSize::EnvelopeC5}) {
    const QPageLayout chosen(QPageSize(id), QPageLayout::Portrait, QMarginsF(60, 5, 5, 5), QPageLayout::Millimeter,
                             QMarginsF(0, 0, 0, 0));
    const PaperLayout read = FromPageLayout(chosen);
    EXPECT_EQ(ToPageLayout(read).pageSize().id(), id) << read.Size;
    EXPECT_EQ(read.LeftMm, MaximumMarginMm);
    EXPECT_EQ(read.TopMm, 5);
  }
  // A size of the user's own has no standard name: A4, as a name no page setup gives.
  const QPageSize own(QSizeF(100, 100), QPageSize::Millimeter);
  EXPECT_EQ(FromPageLayout(QPageLayout(own, QPageLayout::Portrait, QMarginsF())).Size, PaperSize::A4);
  EXPECT_EQ(ToPageLayout({.Size = "NoSuchPaper"}).pageSize().id(), QPageSize::A4);
}

}  // namespace
}  // namespace kilnmark
