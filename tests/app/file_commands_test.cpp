/*
 * Checks how a sheet gets from the shown character to a file, and how the program closes. The
 * first tests cover the save dialog's request, whose proposed name must work as a single file
 * name, and the folder taken from a path. Later ones run the save command with scripted dialogs
 * and real files in a temporary folder, then read the bytes and the settings back. The settings
 * file links the commands: a successful save stores its folder there for the next dialog, and
 * closing writes the generation options to it.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "output/character_file.h"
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
    SaveAsFormat kind;
    std::string name;
    std::string filter;
    std::vector<std::string> patterns;
    std::string suffix;
    std::string proposed;
  };
  // One row per format. The proposed name is the character's name plus the format's suffix; an
  // empty name becomes Unnamed, and each quote becomes an underscore.
  const Case cases[] = {
      {OutputFormat::Text, "Hans Weber", "Text files", {"*.TXT"}, "txt", "Hans Weber.txt"},
      {OutputFormat::Html, "", "HTML files", {"*.HTM", "*.HTML"}, "htm", "Unnamed.htm"},
      {OutputFormat::Pdf, "Otto \"Red\" Brandt", "PDF files", {"*.PDF"}, "pdf", "Otto _Red_ Brandt.pdf"},
      {OutputFormat::Kilnmark, "Eva", "Kilnmark characters", {"*.kilnmark"}, "kilnmark", "Eva.kilnmark"},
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

  // These settings have no stored folder, and the request then carries an empty one.
  SettingsFile fresh;
  fresh.Open(temp.File("none.ini"));
  EXPECT_EQ(SaveDialogRequestFor(OutputFormat::Text, "A", fresh).StartFolder, "");
}

// The dialog must keep the proposed name as one file in the start folder: a quote starts a list
// of files there, '/' a folder, a leading dot hides the file.
TEST(SaveDialogRequest, ProposesANameTheDialogKeepsWhole) {
  TempFolder temp;
  SettingsFile settings;
  settings.Open(temp.File("kilnmark.ini"));
  // Each unsuitable character becomes one underscore, so a name ending in a tab and a delete
  // character ends in two. Leading dots are dropped, and "..." has nothing left and becomes
  // Unnamed. Inner and trailing dots stay, which is why "Dot.In.Name." gives two dots before the
  // suffix.
  const std::pair<std::string, std::string> cases[] = {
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
      {"Eva\u202Etxt.exe", "Eva_txt.exe.txt"},
      {std::string(1000, 'a'), std::string(200, 'a') + ".txt"},
      {std::string(199, 'a') + "\u00E9", std::string(199, 'a') + ".txt"},
  };
  // The last two rows set the limit of 200 bytes before the suffix. With 199 letters and a
  // two-byte é the name would be 201 bytes long; the whole é is dropped, because cutting at 200
  // would leave half a character.
  for (const auto& [name, proposed] : cases) {
    EXPECT_EQ(SaveDialogRequestFor(OutputFormat::Text, name, settings).ProposedName, proposed) << name;
  }
}

TEST(FolderOfPath, KeepsTheTrailingSeparator) {
  // The path is cut after its last slash. Dots in a folder name do not matter, and a bare file
  // name has an empty folder.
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
    // Opening settings does not create the file. It appears with the first write, which lets tests
    // use its absence as proof that nothing was written.
    settings.Open(temp.File("kilnmark.ini"));
    app.Character.Name = "Gotrek Gromsson";
  }
};

TEST(SaveSheetCommand, RefusesWhileNothingIsShown) {
  SaveFixture f;
  f.prompts.ExpectWarning(NoCharacterToSaveMessage);
  SaveSheetCommand(f.app, f.settings, OutputFormat::Text);
  // The refusal has to come before the dialog, so no save request may have been made.
  EXPECT_TRUE(f.prompts.SaveRequests().empty());
}

TEST(SaveSheetCommand, RemembersTheFolderOfAWrittenSheetAndACancelledDialogWritesNothing) {
  SaveFixture f;
  f.app.CharacterShown = true;
  f.prompts.ExpectSavePath("Gotrek Gromsson.htm", f.temp.File("Gotrek Gromsson.htm"));
  SaveSheetCommand(f.app, f.settings, OutputFormat::Html);
  EXPECT_EQ(f.prompts.SaveRequests().at(0).StartFolder, "");

  // The folder is on disk and the next dialog starts there.
  SettingsFile reread;
  reread.Open(f.temp.File("kilnmark.ini"));
  EXPECT_EQ(LoadSaveFolder(reread), f.temp.Folder());
  f.prompts.ExpectSavePath("Gotrek Gromsson.txt", std::nullopt);
  SaveSheetCommand(f.app, f.settings, OutputFormat::Text);
  EXPECT_EQ(f.prompts.SaveRequests().at(1).StartFolder, f.temp.Folder());
  EXPECT_FALSE(std::filesystem::exists(f.temp.File("Gotrek Gromsson.txt")));
}

// Each format of the window's Save As goes to its own writer, with the character's roll log where
// the format holds one; the PDF goes to the writer the paper side passes.
TEST(SaveSheetCommand, EachFormatGoesToItsOwnWriter) {
  SaveFixture f;
  f.app.CharacterShown = true;
  // The log gets one finished step, because the expected bytes of the character file are built
  // with the log and should have something of it to hold.
  f.app.Rolls.BeginStep("Rename");
  f.app.Rolls.EndStep();
  struct Case {
    CoreSaveAsFormat format;
    std::string fileName;
    std::string bytes;
  };
  // The expected bytes are computed before any save, so the saves must leave both the character
  // and its log as they are.
  const Case cases[] = {
      {OutputFormat::Text, "Gotrek Gromsson.txt", CharacterSheetText(f.app.Character)},
      {OutputFormat::Html, "Gotrek Gromsson.htm", CharacterSheetHtml(f.app.Character)},
      {OutputFormat::Kilnmark, "Gotrek Gromsson.kilnmark", CharacterFileText(f.app.Character, &f.app.Rolls)},
  };
  for (const Case& c : cases) {
    const std::string path = f.temp.File(c.fileName);
    f.prompts.ExpectSavePath(c.fileName, path);
    SaveSheetCommand(f.app, f.settings, c.format);
    EXPECT_EQ(testing::ReadBytes(path), c.bytes) << c.fileName;
  }

  const std::string pdf = f.temp.File("sheet.pdf");
  std::vector<std::string> written;
  f.prompts.ExpectSavePath("Gotrek Gromsson.pdf", pdf);
  SaveSheetCommand(f.app, f.settings, OutputFormat::Pdf, [&](const TCharacter& character, const std::string& path) {
    // Comparing addresses shows that the writer receives the application's own record and not a
    // copy.
    EXPECT_EQ(&character, &f.app.Character);
    written.push_back(path);
    // The default result counts as success: no warning is queued for this save.
    return WriteResult{};
  });
  EXPECT_EQ(written, std::vector<std::string>{pdf});

  // A format the window comes to save is added here.
  const auto savedByTheWindow =
      std::ranges::count_if(OutputFormats, [](const OutputFormatRow& row) { return (row.Offered & InSaveAs) != 0; });
  // Three formats from the table plus the PDF make four. Offering another format in the window's
  // Save As breaks this count until a case is added above.
  EXPECT_EQ(savedByTheWindow, std::ssize(cases) + 1);
}

// The remembered folder is one that took a sheet; a failed write keeps the previous one.
TEST(SaveSheetCommand, ShowsTheWriteErrorAndKeepsTheRememberedFolder) {
  SaveFixture f;
  f.app.CharacterShown = true;
  // A valid folder is stored first, so the test can tell an unchanged setting from one overwritten
  // with the folder of the failed save.
  StoreSaveFolder(f.settings, f.temp.Folder());
  const std::string path = f.temp.File("no such folder/x.txt");
  f.prompts.ExpectSavePath("Gotrek Gromsson.txt", path).ExpectWarning("Unable to write to " + path);
  SaveSheetCommand(f.app, f.settings, OutputFormat::Text);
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
  // The options are loaded into a new object from a file read anew, so they do not come from the
  // running application's memory.
  GenerationOptions loaded;
  LoadGenerationOptions(reread, loaded);
  EXPECT_FALSE(loaded.RandomName);
  EXPECT_EQ(loaded.Age, 42);
}

TEST(ConfirmCloseCommand, AnUnwritableFileIsReportedAndTheUserMayStillLeave) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "leave without options" : "stay");
    SaveFixture f;
    // The folder is missing, but opening the settings does not report that. The failure shows when
    // the options are written, after the user has agreed to close.
    const std::string path = f.temp.File("missing-folder/kilnmark.ini");
    f.settings.Open(path);
    f.prompts.ExpectConfirmYesNo(CloseQuestion, true)
        .ExpectWarning("Unable to write to " + path)
        .ExpectWarningYesNo(LeaveWithoutOptionsQuestion, leave);
    // After a failed write the second answer decides alone: No keeps the program open, and Yes
    // leaves although the options are lost.
    EXPECT_EQ(ConfirmCloseCommand(f.app, f.settings), leave);
  }
}

}  // namespace
}  // namespace kilnmark
