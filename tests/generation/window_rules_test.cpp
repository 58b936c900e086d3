/*
 * Checks the rules behind window commands: choosing a religion, saving a sheet, scaling a picture
 * for printing and closing the program. The commands reach the user through scripted prompts, so a
 * test states the expected question or warning first and then runs the command with the given
 * answer. For saving, the dialog and the writer are passed in as callbacks, which lets the fixture
 * record the calls without showing a window. Tests of stored settings use a temporary folder and
 * read the file back through a second settings object to show that the values reached the disk.
 */
#include "generation/window_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/codes.h"
#include "scripted_app.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

using testing::ScriptedApp;
using testing::ScriptedDice;
using testing::ScriptedPrompts;

// God codes double as positions in the selection list, so the cases pass them straight in as the
// selected entry.
constexpr Byte Solkan = 21;
constexpr Byte Khorne = 9;
constexpr Byte Sigmar = 19;

// Builds the full expected text, with carriage returns as line breaks. The wording and the breaks
// must match what the command asks.
std::string LawQuestion(Byte god) {
  return "Changing your religion to\r" + GodText(god) +
         "\rwill also change the character's\ralignment to Law.\rDo you want to continue?";
}
std::string ChaosQuestion(Byte god) {
  return "Changing your religion to\r" + GodText(god) +
         "\rwill also change the character's\ralignment to Chaos.\rDo you want to continue?";
}

// One attempt to change religion. The answer matters only when a question is given.
struct ReligionCase {
  const char* label;
  Byte alignment;
  int selected;
  std::string question;  // empty: nothing asked
  bool answer;
  bool accepted;
  Byte religionAfter;
  Byte alignmentAfter;
};

TEST(ReligionRule, AsksOnlyWhenTheGodChangesTheAlignment) {
  // A question comes up only when the god demands Law or Chaos and the character does not have
  // that alignment yet. A refusal leaves religion and alignment as they were, and a yes sets both.
  // Sigmar demands neither, so an Evil character stays Evil. Positions -1 and GodCount lie just
  // outside the list and are turned down without a question.
  const ReligionCase cases[] = {
      {"Solkan for a Neutral, refused", Neutral, Solkan, LawQuestion(Solkan), false, false, NoReligion, Neutral},
      {"Solkan for a Neutral, accepted", Neutral, Solkan, LawQuestion(Solkan), true, true, Solkan, Law},
      {"Solkan for a Lawful character", Law, Solkan, "", false, true, Solkan, Law},
      {"Khorne for a Chaotic character", Chaos, Khorne, "", false, true, Khorne, Chaos},
      {"Khorne for a Lawful character, accepted", Law, Khorne, ChaosQuestion(Khorne), true, true, Khorne, Chaos},
      {"Alluminas without alignment", NoAlignment, 0, LawQuestion(0), true, true, 0, Law},
      {"Tzeentch without alignment, refused", NoAlignment, 24, ChaosQuestion(24), false, false, NoReligion,
       NoAlignment},
      {"Sigmar for an Evil character", Evil, Sigmar, "", false, true, Sigmar, Evil},
      {"nothing selected", Neutral, -1, "", false, false, NoReligion, Neutral},
      {"a position past the list", Neutral, GodCount, "", false, false, NoReligion, Neutral},
  };
  for (const ReligionCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedDice dice;
    ScriptedPrompts prompts;
    // Expected only for rows with a question, so the other rows run with no prompt scripted.
    if (!c.question.empty()) prompts.ExpectConfirmYesNo(c.question, c.answer);
    AppState app(dice, prompts);
    app.Character.Religion = NoReligion;
    app.Character.Alignment = c.alignment;
    EXPECT_EQ(ChooseReligion(app, c.selected), c.accepted);
    EXPECT_EQ(app.Character.Religion, c.religionAfter);
    EXPECT_EQ(app.Character.Alignment, c.alignmentAfter);
  }
}

using testing::TempFolder;

TEST(SaveDialogRequest, FilterSuffixNameAndFolderByKind) {
  TempFolder temp;
  SettingsFile settings;
  settings.Open(temp.File("kilnmark.ini"));
  // Stored first, because the start folder of the request is read from these settings.
  StoreSaveFolder(settings, "/home/someone/sheets/");

  const SaveDialogRequest text = SaveDialogRequestFor(SheetKind::Text, "Hans Weber", settings);
  EXPECT_EQ(text.FilterName, "Text files");
  EXPECT_EQ(text.Patterns, std::vector<std::string>{"*.TXT"});
  EXPECT_EQ(text.DefaultSuffix, "txt");
  EXPECT_EQ(text.ProposedName, "Hans Weber.txt");
  EXPECT_EQ(text.StartFolder, "/home/someone/sheets/");

  const SaveDialogRequest html = SaveDialogRequestFor(SheetKind::Html, "", settings);
  EXPECT_EQ(html.FilterName, "HTML files");
  EXPECT_EQ(html.Patterns, (std::vector<std::string>{"*.HTM", "*.HTML"}));
  EXPECT_EQ(html.DefaultSuffix, "htm");
  EXPECT_EQ(html.ProposedName, "Unnamed.htm");

  // Settings from a file without a stored folder give an empty start folder.
  SettingsFile fresh;
  fresh.Open(temp.File("none.ini"));
  EXPECT_EQ(SaveDialogRequestFor(SheetKind::Text, "A", fresh).StartFolder, "");
}

// The dialog must keep the proposed name as one file in the start folder: a quote starts a list
// of files there, '/' a folder, a leading dot hides the file.
TEST(SaveDialogRequest, ProposesANameTheDialogKeepsWhole) {
  TempFolder temp;
  SettingsFile settings;
  settings.Open(temp.File("kilnmark.ini"));
  // Quotes, separators, wildcards and control characters each become one underscore, while letters
  // outside ASCII stay. Leading dots are dropped, and if nothing is left, as with three dots, the
  // name becomes Unnamed. A dot at the end stays, which gives two dots before the suffix. The
  // names are std::string, not plain pointers, because one holds a NUL character that would end a
  // C string early.
  const std::pair<std::string, const char*> cases[] = {
      {"Hans Weber", "Hans Weber.txt"},
      {"Sæmund Vádór ½-Hand", "Sæmund Vádór ½-Hand.txt"},
      {"The \"Red\" One", "The _Red_ One.txt"},
      {"North/South", "North_South.txt"},
      {"", "Unnamed.txt"},
      {".Hidden", "Hidden.txt"},
      {"...", "Unnamed.txt"},
      {"Dot.In.Name.", "Dot.In.Name..txt"},
      {"Otto\nBrandt\t\x7F", "Otto_Brandt__.txt"},
      {std::string("Nul") + '\0' + "\x1F", "Nul__.txt"},
      {"a:b*c?d<e>f|g\\h", "a_b_c_d_e_f_g_h.txt"},
  };
  for (const auto& [name, proposed] : cases) {
    EXPECT_EQ(SaveDialogRequestFor(SheetKind::Text, name, settings).ProposedName, proposed) << name;
  }
}

TEST(FolderOfPath, KeepsTheTrailingSeparator) {
  // The folder is the part up to and including the last slash, so a file in the root gives a
  // single slash and a bare file name gives an empty folder. A dot inside a folder name has no
  // effect.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/someone/sheets/Hans.txt", "/home/someone/sheets/"},
      {"/Hans.txt", "/"},
      {"Hans.txt", ""},
      {"/a b/c.d/Hans", "/a b/c.d/"},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOfPath(path), folder) << path;
}

// Runs the save command with recording callbacks in place of the dialog and the writer. Members
// are built in order and destroyed in reverse, so the temporary folder exists before the settings
// use it and outlasts them.
struct SaveFixture : ScriptedApp {
  TempFolder temp;
  SettingsFile settings;
  std::vector<SaveDialogRequest> requests;
  std::vector<std::pair<SheetKind, std::string>> writes;
  SaveFixture() { settings.Open(temp.File("kilnmark.ini")); }

  // An empty chosen path plays a cancelled dialog, and the default result plays a successful
  // write. The callbacks refer to these parameters, so they are valid only while this call runs.
  void Save(bool shown, SheetKind kind, std::optional<std::string> chosen, WriteResult result = {}) {
    SaveSheetCommand(
        app, settings, shown, kind,
        [&](const SaveDialogRequest& request) {
          requests.push_back(request);
          return chosen;
        },
        [&](SheetKind k, const std::string& path) {
          writes.emplace_back(k, path);
          return result;
        });
  }
};

TEST(SaveSheetCommand, RefusesWhileNothingIsShown) {
  SaveFixture f;
  f.prompts.ExpectWarning(NoCharacterToSaveMessage);
  f.Save(false, SheetKind::Text, "/tmp/x.txt");
  // With no character shown the command stops after the warning: the dialog is not opened and
  // nothing is written.
  EXPECT_TRUE(f.requests.empty());
  EXPECT_TRUE(f.writes.empty());
}

TEST(SaveSheetCommand, WritesToTheChosenPathAndRemembersItsFolder) {
  SaveFixture f;
  f.app.Character.Name = "Gotrek Gromsson";
  const std::string path = f.temp.File("Gotrek Gromsson.htm");
  f.Save(true, SheetKind::Html, path);
  ASSERT_EQ(f.requests.size(), 1u);
  EXPECT_EQ(f.requests[0].ProposedName, "Gotrek Gromsson.htm");
  // No folder has been stored yet, so the first dialog gets an empty one.
  EXPECT_EQ(f.requests[0].StartFolder, "");
  ASSERT_EQ(f.writes.size(), 1u);
  EXPECT_EQ(f.writes[0].first, SheetKind::Html);
  EXPECT_EQ(f.writes[0].second, path);

  // The folder is on disk and the next dialog starts there.
  SettingsFile reread;
  reread.Open(f.temp.File("kilnmark.ini"));
  EXPECT_EQ(LoadSaveFolder(reread), f.temp.Folder());
  // A cancelled dialog still receives a full request, which shows the start folder that the first
  // save stored.
  f.Save(true, SheetKind::Text, std::nullopt);
  ASSERT_EQ(f.requests.size(), 2u);
  EXPECT_EQ(f.requests[1].StartFolder, f.temp.Folder());
  EXPECT_EQ(f.writes.size(), 1u) << "a cancelled dialog writes nothing";
}

// The remembered folder is one that took a sheet; a failed write keeps the previous one.
TEST(SaveSheetCommand, ShowsTheWritersErrorAndKeepsTheRememberedFolder) {
  SaveFixture f;
  StoreSaveFolder(f.settings, f.temp.Folder());
  f.prompts.ExpectWarning("Unable to write to /nowhere/x.txt");
  // The writer reports failure together with its own text, and that text is shown to the user
  // unchanged.
  f.Save(true, SheetKind::Text, "/nowhere/x.txt", {false, "Unable to write to /nowhere/x.txt"});
  EXPECT_EQ(f.writes.size(), 1u);
  EXPECT_EQ(LoadSaveFolder(f.settings), f.temp.Folder());
  SettingsFile reread;
  reread.Open(f.temp.File("kilnmark.ini"));
  EXPECT_EQ(LoadSaveFolder(reread), f.temp.Folder());
}

TEST(ScaledPrintSize, FitsThePageKeepingProportions) {
  struct Case {
    PixelSize image, page, expected;
  };
  // The picture fills the page in one direction and the other side follows by proportion, rounded
  // to the nearest pixel. At 300 by 600 it is narrower in shape than a page of 1000 by 800, so the
  // height is filled and the width is 300 * 800 / 600 = 400. For 2 by 3 on a square page, 666.7
  // becomes 667. A zero side in the picture or the page gives 0 by 0, which avoids a division by
  // zero.
  const Case cases[] = {
      // A wide window on a portrait page: full width, height by proportion (632 * 4800 / 632 ...).
      {{632, 453}, {4800, 6800}, {4800, 3441}},     // 453 * 4800 / 632 = 3440.5 -> 3441
      // A tall image on a landscape page: full height.
      {{300, 600}, {1000, 800}, {400, 800}},
      // Exactly the page's proportions: the width test is "less than", so full width.
      {{100, 200}, {500, 1000}, {500, 1000}},
      // Rounding of the width at full height: 333 * 1000 / 1000 is exact; 1 * 1000 / 3 = 333.3 -> 333.
      {{1, 3}, {1000, 1000}, {333, 1000}},
      {{2, 3}, {1000, 1000}, {667, 1000}},
      {{0, 3}, {1000, 1000}, {0, 0}},
      {{3, 3}, {0, 1000}, {0, 0}},
  };
  for (const Case& c : cases) {
    const PixelSize got = ScaledPrintSize(c.image, c.page);
    EXPECT_EQ(got, c.expected) << c.image.Width << "x" << c.image.Height << " on " << c.page.Width << "x"
                               << c.page.Height << " gave " << got.Width << "x" << got.Height;
  }
}

TEST(ConfirmCloseCommand, NoKeepsTheProgramAndWritesNothing) {
  SaveFixture f;
  f.prompts.ExpectConfirmYesNo(CloseQuestion, false);
  EXPECT_FALSE(ConfirmCloseCommand(f.app, f.settings));
  // This also relies on opening the settings not creating the file by itself.
  EXPECT_FALSE(std::filesystem::exists(f.temp.File("kilnmark.ini")));
}

TEST(ConfirmCloseCommand, YesWritesTheOptions) {
  SaveFixture f;
  f.app.Options.RandomName = false;
  f.app.Options.Age = 42;
  f.prompts.ExpectConfirmYesNo(CloseQuestion, true);
  EXPECT_TRUE(ConfirmCloseCommand(f.app, f.settings));
  SettingsFile reread;
  reread.Open(f.temp.File("kilnmark.ini"));
  // The values are loaded into a separate options object, so they must come from the file and not
  // from the running app.
  GenerationOptions loaded;
  LoadGenerationOptions(reread, loaded);
  EXPECT_FALSE(loaded.RandomName);
  EXPECT_EQ(loaded.Age, 42);
}

TEST(ConfirmCloseCommand, AnUnwritableFileIsReportedAndTheUserMayStillLeave) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "leave without options" : "stay");
    SaveFixture f;
    // The folder in this path does not exist, so writing the options fails.
    const std::string path = f.temp.File("missing-folder/kilnmark.ini");
    f.settings.Open(path);
    // The steps come in this order: the close question, the warning about the file, then the
    // question whether to leave anyway. That last answer becomes the result, so a failed write
    // does not force the user to stay.
    f.prompts.ExpectConfirmYesNo(CloseQuestion, true)
        .ExpectWarning("Unable to write to " + path)
        .ExpectWarningYesNo(LeaveWithoutOptionsQuestion, leave);
    EXPECT_EQ(ConfirmCloseCommand(f.app, f.settings), leave);
  }
}

}  // namespace
}  // namespace kilnmark
