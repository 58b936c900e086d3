#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output/save.h"

#include "model/codes.h"
#include "scripted_app.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

using testing::ScriptedApp;
using testing::ScriptedPrompts;

using testing::TempFolder;

TEST(SaveDialogRequest, FilterSuffixNameAndFolderByKind) {
  TempFolder temp;
  SettingsFile settings;
  settings.Open(temp.File("kilnmark.ini"));
  StoreSaveFolder(settings, "/home/someone/sheets/");

  struct Case {
    SheetKind kind;
    std::string name;
    std::string filter;
    std::vector<std::string> patterns;
    std::string suffix;
    std::string proposed;
  };
  const Case cases[] = {
      {SheetKind::Text, "Hans Weber", "Text files", {"*.TXT"}, "txt", "Hans Weber.txt"},
      {SheetKind::Html, "", "HTML files", {"*.HTM", "*.HTML"}, "htm", "Unnamed.htm"},
      {SheetKind::Pdf, "Otto \"Red\" Brandt", "PDF files", {"*.PDF"}, "pdf", "Otto _Red_ Brandt.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const SaveDialogRequest request = SaveDialogRequestFor(c.kind, c.name, settings);
    EXPECT_EQ(request.FilterName, c.filter);
    EXPECT_EQ(request.Patterns, c.patterns);
    EXPECT_EQ(request.DefaultSuffix, c.suffix);
    EXPECT_EQ(request.ProposedName, c.proposed);
    EXPECT_EQ(request.StartFolder, "/home/someone/sheets/");
  }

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
  const std::pair<const char*, const char*> cases[] = {
      {"/home/someone/sheets/Hans.txt", "/home/someone/sheets/"},
      {"/Hans.txt", "/"},
      {"Hans.txt", ""},
      {"/a b/c.d/Hans", "/a b/c.d/"},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOfPath(path), folder) << path;
}

struct SaveFixture : ScriptedApp {
  TempFolder temp;
  SettingsFile settings;
  SaveFixture() {
    settings.Open(temp.File("kilnmark.ini"));
    app.Character.Name = "Gotrek Gromsson";
  }
};

TEST(SaveSheetCommand, RefusesWhileNothingIsShown) {
  SaveFixture f;
  f.prompts.ExpectWarning(NoCharacterToSaveMessage);
  SaveSheetCommand(f.app, f.settings, SheetKind::Text);
  EXPECT_TRUE(f.prompts.SaveRequests().empty());
}

TEST(SaveSheetCommand, WritesTheSheetOfTheKindToTheChosenPathAndRemembersItsFolder) {
  SaveFixture f;
  f.app.CharacterShown = true;
  const std::string html = f.temp.File("Gotrek Gromsson.htm");
  f.prompts.ExpectSavePath("Gotrek Gromsson.htm", html);
  SaveSheetCommand(f.app, f.settings, SheetKind::Html);
  EXPECT_EQ(f.prompts.SaveRequests().at(0).StartFolder, "");
  EXPECT_EQ(testing::ReadBytes(html), CharacterSheetHtml(f.app.Character));

  // The folder is on disk and the next dialog starts there; a cancelled dialog writes nothing.
  SettingsFile reread;
  reread.Open(f.temp.File("kilnmark.ini"));
  EXPECT_EQ(LoadSaveFolder(reread), f.temp.Folder());
  f.prompts.ExpectSavePath("Gotrek Gromsson.txt", std::nullopt);
  SaveSheetCommand(f.app, f.settings, SheetKind::Text);
  EXPECT_EQ(f.prompts.SaveRequests().at(1).StartFolder, f.temp.Folder());
  EXPECT_FALSE(std::filesystem::exists(f.temp.File("Gotrek Gromsson.txt")));

  const std::string text = f.temp.File("sheet.txt");
  f.prompts.ExpectSavePath("Gotrek Gromsson.txt", text);
  SaveSheetCommand(f.app, f.settings, SheetKind::Text);
  EXPECT_EQ(testing::ReadBytes(text), CharacterSheetText(f.app.Character));
}

// The remembered folder is one that took a sheet; a failed write keeps the previous one.
TEST(SaveSheetCommand, ShowsTheWriteErrorAndKeepsTheRememberedFolder) {
  SaveFixture f;
  f.app.CharacterShown = true;
  StoreSaveFolder(f.settings, f.temp.Folder());
  const std::string path = f.temp.File("no such folder/x.txt");
  f.prompts.ExpectSavePath("Gotrek Gromsson.txt", path).ExpectWarning("Unable to write to " + path);
  SaveSheetCommand(f.app, f.settings, SheetKind::Text);
  EXPECT_EQ(LoadSaveFolder(f.settings), f.temp.Folder());
  SettingsFile reread;
  reread.Open(f.temp.File("kilnmark.ini"));
  EXPECT_EQ(LoadSaveFolder(reread), f.temp.Folder());
}

TEST(ConfirmCloseCommand, NoKeepsTheProgramAndWritesNothing) {
  SaveFixture f;
  f.prompts.ExpectConfirmYesNo(CloseQuestion, false);
  EXPECT_FALSE(ConfirmCloseCommand(f.app, f.settings));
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
  GenerationOptions loaded;
  LoadGenerationOptions(reread, loaded);
  EXPECT_FALSE(loaded.RandomName);
  EXPECT_EQ(loaded.Age, 42);
}

TEST(ConfirmCloseCommand, AnUnwritableFileIsReportedAndTheUserMayStillLeave) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "leave without options" : "stay");
    SaveFixture f;
    const std::string path = f.temp.File("missing-folder/kilnmark.ini");
    f.settings.Open(path);
    f.prompts.ExpectConfirmYesNo(CloseQuestion, true)
        .ExpectWarning("Unable to write to " + path)
        .ExpectWarningYesNo(LeaveWithoutOptionsQuestion, leave);
    EXPECT_EQ(ConfirmCloseCommand(f.app, f.settings), leave);
  }
}

}  // namespace
}  // namespace kilnmark
