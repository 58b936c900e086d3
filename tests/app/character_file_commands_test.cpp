/*
 * Exercises saving, opening and replacing characters kept in files, with real files in a temporary
 * folder and scripted dialogs. The application state ties the tests together: the shown record,
 * its path and whether it has unsaved changes decide which question a command asks. A changed
 * character that came from a file leads to Save, Discard or Cancel, whereas one that was never
 * saved gets the command's own question. Refused and failed operations must leave the record, its
 * path and the recent files as they were, except that a vanished file leaves the recent list.
 */
#include "app/character_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "accepting_prompts.h"
#include "app/file_commands.h"
#include "app/generate_commands.h"
#include "generation/driver.h"
#include "output/character_file.h"
#include "recording_view.h"
#include "scripted_app.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

using testing::RecordingView;
using testing::ScriptedApp;

// Builds the character in an application of its own, so the state under test is not touched. The
// same seed gives the same rolls, and with them a repeatable character.
TCharacter SeededNpc(std::uint64_t seed) {
  SplitMix64Dice dice(seed);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  GenerateRandomNpc(app);
  return app.Character;
}

std::string FileOnDisk(const std::string& path) {
  // Binary mode keeps line ends as they are on disk, so the result can be compared byte for byte.
  // A file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class CharacterFileCommands : public testing::TempFolderTest {
 protected:
  CharacterFileCommands() { settings_.Open(temp_.File("kilnmark.ini")); }

  // A never-saved character on show, as Random NPC leaves it.
  void ShowNewCharacter(std::uint64_t seed, const std::string& name) {
    s_.app.Character = SeededNpc(seed);
    s_.app.Character.Name = name;
    s_.app.CharacterShown = true;
    // This comes last because it makes the current record, with its new name, the state that later
    // changes are measured against.
    MarkUnchanged(s_.app);
  }

  // A character opened from a file of its own, then changed.
  void ShowChangedCharacterFromFile(AppState& app, RecordingView& view, const std::string& path) {
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(WriteCharacterFile(SeededNpc(3), path).Ok);
    ASSERT_TRUE(OpenCharacterFileCommand(app, view, settings_, path));
    // The name is changed after opening, so the record differs from its file and counts as
    // unsaved.
    app.Character.Name = "Changed";
  }

  SettingsFile settings_;
  ScriptedApp s_;
  RecordingView view_;
};

TEST_F(CharacterFileCommands, SaveAsksOnceThenWritesTheSameFileAndOpenRestoresTheRecord) {
  ShowNewCharacter(14, "Eva");
  const std::string path = temp_.File("Eva.kilnmark");
  s_.prompts.ExpectSavePath("Eva.kilnmark", path);
  ASSERT_TRUE(SaveCharacterCommand(s_.app, settings_));
  // The request is kept by the scripted prompts, so filter, patterns and suffix can be checked
  // after the dialog has been answered.
  const SaveDialogRequest& asked = s_.prompts.SaveRequests().at(0);
  EXPECT_EQ(asked.FilterName, "Kilnmark characters");
  EXPECT_EQ(asked.Patterns, std::vector<std::string>{"*.kilnmark"});
  EXPECT_EQ(asked.DefaultSuffix, "kilnmark");
  EXPECT_EQ(s_.app.CharacterPath, path);
  EXPECT_FALSE(HasUnsavedChanges(s_.app));
  EXPECT_EQ(LoadSaveFolder(settings_), FolderOfPath(path));

  // The second time it writes the same file without asking.
  s_.app.Character.Name = "Eva Second";
  // Nothing announces this change: writing to the record directly is enough for it to count as
  // unsaved.
  EXPECT_TRUE(HasUnsavedChanges(s_.app));
  ASSERT_TRUE(SaveCharacterCommand(s_.app, settings_));
  EXPECT_FALSE(HasUnsavedChanges(s_.app));
  const TCharacter saved = s_.app.Character;
  EXPECT_EQ(FileOnDisk(path), CharacterFileText(saved));

  // A second application opens the file, so the record it shows can only have come from disk.
  ScriptedApp other;
  RecordingView view;
  other.prompts.ExpectOpenPath("Kilnmark characters", path);
  OpenCharacterCommand(other.app, view, settings_);
  EXPECT_EQ(CharacterFileText(other.app.Character), CharacterFileText(saved));
  EXPECT_EQ(other.app.CharacterPath, path);
  EXPECT_TRUE(other.app.CharacterShown);
  EXPECT_FALSE(HasUnsavedChanges(other.app));
  EXPECT_EQ(view.calls.back(), "Display");
}

TEST_F(CharacterFileCommands, ABadFileIsNamedWithItsProblemAndNothingChanges) {
  const std::string bad = temp_.File("Bad.kilnmark");
  // The text breaks off in the middle of an object. The temporary stream is closed at the end of
  // this statement, so the bytes are on disk before the file is read.
  std::ofstream(bad) << "{\"Format\": ";
  ShowNewCharacter(4, "Kept");
  s_.app.CharacterPath = temp_.File("Kept.kilnmark");
  const std::string before = CharacterFileText(s_.app.Character);
  TCharacter unused;
  // The expected warning is taken from the loader itself. Only its beginning is fixed here, so the
  // parser's wording may change without breaking the test.
  const std::string problem = LoadCharacterFile(bad, unused).value_or("");
  ASSERT_EQ(problem.rfind("Cannot open Bad.kilnmark: ", 0), 0U) << problem;

  s_.prompts.ExpectOpenPath("Kilnmark characters", bad).ExpectWarning(problem);
  OpenCharacterCommand(s_.app, view_, settings_);
  EXPECT_EQ(CharacterFileText(s_.app.Character), before);
  EXPECT_EQ(s_.app.CharacterPath, temp_.File("Kept.kilnmark"));
  EXPECT_TRUE(s_.app.CharacterShown);
  EXPECT_TRUE(view_.calls.empty());
  // A file that failed to open must not enter the recent files either.
  EXPECT_TRUE(LoadRecentFiles(settings_).empty());
}

TEST_F(CharacterFileCommands, AFailedSaveSaysWhereAndKeepsTheChanges) {
  ShowNewCharacter(5, "Eva");
  s_.app.Character.Name = "Eva Changed";
  // The parent folder does not exist, which makes the write fail after the dialog has returned a
  // path.
  const std::string unwritable = temp_.File("no such folder/Eva Changed.kilnmark");
  s_.prompts.ExpectSavePath("Eva Changed.kilnmark", unwritable).ExpectWarning("Unable to write to " + unwritable);
  EXPECT_FALSE(SaveCharacterAsCommand(s_.app, settings_));
  EXPECT_TRUE(HasUnsavedChanges(s_.app));
  // The path stays empty, so the character still belongs to no file and a later Save asks for a
  // name again.
  EXPECT_EQ(s_.app.CharacterPath, "");
  EXPECT_TRUE(LoadRecentFiles(settings_).empty());
}

TEST_F(CharacterFileCommands, NothingToSaveWithoutACharacter) {
  s_.prompts.ExpectWarning(NoCharacterToSaveMessage);
  EXPECT_FALSE(SaveCharacterCommand(s_.app, settings_));
}

// Save writes the changes and lets the character go, Discard lets it go as it is, Cancel keeps it.
// The question stands in for the rules' own: Clear asks nothing more.
TEST_F(CharacterFileCommands, ReplacingAChangedCharacterFromAFileAsksSaveDiscardCancel) {
  const struct {
    SaveChoice choice;
    bool cleared;
    bool changesWritten;
  } cases[] = {
      {SaveChoice::Save, true, true},
      {SaveChoice::Discard, true, false},
      {SaveChoice::Cancel, false, false},
  };
  for (const auto& c : cases) {
    ScriptedApp s;
    RecordingView view;
    // The rows share one path. The helper writes the seeded character there anew each time, so the
    // file saved by the first row does not leak into the next.
    const std::string path = temp_.File("Eva.kilnmark");
    ShowChangedCharacterFromFile(s.app, view, path);
    s.prompts.ExpectSaveDiscardCancel("Save the changes to Eva.kilnmark?", c.choice);
    ClearCommand(s.app, view);
    EXPECT_EQ(s.app.CharacterShown, !c.cleared) << static_cast<int>(c.choice);
    EXPECT_EQ(s.app.CharacterPath.empty(), c.cleared);
    TCharacter onDisk;
    ASSERT_EQ(LoadCharacterFile(path, onDisk), std::nullopt);
    // The file is the witness here, since the record in memory may be gone. After Discard and
    // Cancel it still holds the seeded name.
    EXPECT_EQ(onDisk.Name == "Changed", c.changesWritten) << static_cast<int>(c.choice);
  }
}

TEST_F(CharacterFileCommands, ReplacingAsksSaveDiscardCancelOnlyForAChangedCharacterFromAFile) {
  // Never saved, changed: only the rules' own question.
  ShowNewCharacter(6, "Otto");
  s_.app.Character.Name = "Otto Changed";
  // The character has no path, so there is no file to save the changes to and the command goes
  // straight to its own question.
  s_.prompts.ExpectWarningYesNo(ClearQuestion, false);
  ClearCommand(s_.app, view_);
  EXPECT_TRUE(s_.app.CharacterShown);

  ScriptedApp s;
  RecordingView view;
  const std::string path = temp_.File("Otto.kilnmark");
  ShowChangedCharacterFromFile(s.app, view, path);

  // From a file, changed: asked first; Cancel keeps the program open and the character shown.
  s.prompts.ExpectSaveDiscardCancel("Save the changes to Otto.kilnmark?", SaveChoice::Cancel);
  // Closing and generating go through the same question, and Cancel ends both before their own
  // question is reached.
  EXPECT_FALSE(ConfirmCloseCommand(s.app, settings_));
  s.prompts.ExpectSaveDiscardCancel("Save the changes to Otto.kilnmark?", SaveChoice::Cancel);
  RandomNpcCommand(s.app, view);
  EXPECT_EQ(s.app.Character.Name, "Changed");

  // From a file, unchanged: only the rules' own question.
  ASSERT_TRUE(SaveCharacterCommand(s.app, settings_));
  s.prompts.ExpectConfirmYesNo(CloseQuestion, false);
  EXPECT_FALSE(ConfirmCloseCommand(s.app, settings_));
}

TEST_F(CharacterFileCommands, OpeningOverANeverSavedCharacterAsksTheOverwriteQuestion) {
  const std::string path = temp_.File("Eva.kilnmark");
  ASSERT_TRUE(WriteCharacterFile(SeededNpc(9), path).Ok);
  ShowNewCharacter(10, "Kept");
  s_.prompts.ExpectWarningYesNo(OpenOverwriteQuestion, false);
  // The path is given directly, so no file dialog is expected, just the question about
  // overwriting.
  EXPECT_FALSE(OpenCharacterFileCommand(s_.app, view_, settings_, path));
  EXPECT_EQ(s_.app.Character.Name, "Kept");

  s_.prompts.ExpectWarningYesNo(OpenOverwriteQuestion, true);
  EXPECT_TRUE(OpenCharacterFileCommand(s_.app, view_, settings_, path));
  EXPECT_EQ(CharacterFileText(s_.app.Character), FileOnDisk(path));
}

// Open asks about the shown character only once a file is chosen; a cancelled dialog asks nothing.
TEST_F(CharacterFileCommands, OpenAsksTheOverwriteQuestionAfterTheFileIsChosen) {
  const std::string path = temp_.File("Eva.kilnmark");
  ASSERT_TRUE(WriteCharacterFile(SeededNpc(9), path).Ok);
  ShowNewCharacter(10, "Kept");
  // An empty optional stands for a cancelled dialog. No overwrite question is queued, since none
  // may follow.
  s_.prompts.ExpectOpenPath("Kilnmark characters", std::nullopt);
  OpenCharacterCommand(s_.app, view_, settings_);
  s_.prompts.ExpectOpenPath("Kilnmark characters", path).ExpectWarningYesNo(OpenOverwriteQuestion, false);
  OpenCharacterCommand(s_.app, view_, settings_);
  EXPECT_EQ(s_.app.Character.Name, "Kept");
  s_.prompts.ExpectOpenPath("Kilnmark characters", path).ExpectWarningYesNo(OpenOverwriteQuestion, true);
  OpenCharacterCommand(s_.app, view_, settings_);
  EXPECT_EQ(CharacterFileText(s_.app.Character), FileOnDisk(path));
}

TEST_F(CharacterFileCommands, AFileThatDoesNotExistIsNamedAsMissing) {
  ShowNewCharacter(10, "Kept");
  // This wording is for a path that was not among the recent files; a listed file that has
  // vanished gets a different message.
  s_.prompts.ExpectWarning("Cannot open Nobody.kilnmark: the file does not exist.");
  EXPECT_FALSE(OpenCharacterFileCommand(s_.app, view_, settings_, temp_.File("Nobody.kilnmark")));
  EXPECT_EQ(s_.app.Character.Name, "Kept");
}

// Save and Save As leave a read-only file as it is and say why.
TEST_F(CharacterFileCommands, SaveRefusesToReplaceAReadOnlyFile) {
  namespace fs = std::filesystem;
  const std::string path = temp_.File("Eva.kilnmark");
  ShowChangedCharacterFromFile(s_.app, view_, path);
  const std::string before = FileOnDisk(path);
  // Without further options this call replaces the whole permission set, so nobody keeps write
  // permission.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string refused =
      "Cannot save Eva.kilnmark: the file is read-only.\rUse Save As to save the character under another name.";
  s_.prompts.ExpectWarning(refused);
  EXPECT_FALSE(SaveCharacterCommand(s_.app, settings_));
  // Save As proposes the character's present name and not the name of its file. The user then
  // picks the same read-only path, which is refused as before.
  s_.prompts.ExpectSavePath("Changed.kilnmark", path).ExpectWarning(refused);
  EXPECT_FALSE(SaveCharacterAsCommand(s_.app, settings_));
  EXPECT_EQ(FileOnDisk(path), before);
  EXPECT_TRUE(HasUnsavedChanges(s_.app));
  // The refusal must not be worked around by making the file writable, so the write bit has to be
  // still off.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(CharacterFileCommands, RecentFilesKeepTheNewestEightAndLoseAFileThatIsGone) {
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) {
    paths.push_back(temp_.File("C" + std::to_string(i) + ".kilnmark"));
    ASSERT_TRUE(WriteCharacterFile(SeededNpc(20 + i), paths.back()).Ok);
    // Each file replaces the one before it without a question, because the shown character comes
    // from a file and is unchanged.
    ASSERT_TRUE(OpenCharacterFileCommand(s_.app, view_, settings_, paths.back()));
  }
  // Opened again, a file moves to the front instead of being listed twice.
  ASSERT_TRUE(OpenCharacterFileCommand(s_.app, view_, settings_, paths[5]));
  // Ten opens push C0 and C1 off the list of eight. C5 then moves from its place to the front, so
  // the length stays at eight and the others keep their order.
  EXPECT_EQ(LoadRecentFiles(settings_),
            (std::vector<std::string>{paths[5], paths[9], paths[8], paths[7], paths[6], paths[4], paths[3], paths[2]}));

  const std::string shown = CharacterFileText(s_.app.Character);
  std::filesystem::remove(paths[8]);
  s_.prompts.ExpectWarning("Cannot open C8.kilnmark: the file is no longer there, so it leaves the recent files.");
  EXPECT_FALSE(OpenCharacterFileCommand(s_.app, view_, settings_, paths[8]));
  // Seven remain: C8 is removed and the files pushed off earlier do not return.
  EXPECT_EQ(LoadRecentFiles(settings_),
            (std::vector<std::string>{paths[5], paths[9], paths[7], paths[6], paths[4], paths[3], paths[2]}));
  EXPECT_EQ(CharacterFileText(s_.app.Character), shown);
  EXPECT_EQ(s_.app.CharacterPath, paths[5]);
}

TEST_F(CharacterFileCommands, AGeneratedCharacterBelongsToNoFile) {
  // Generating a character takes many rolls, so seeded dice are used here in place of a script of
  // single values.
  SplitMix64Dice dice(7);
  testing::ScriptedPrompts prompts;
  AppState app(dice, prompts);
  RecordingView view;
  ShowChangedCharacterFromFile(app, view, temp_.File("Eva.kilnmark"));
  prompts.ExpectSaveDiscardCancel("Save the changes to Eva.kilnmark?", SaveChoice::Discard);
  RandomNpcCommand(app, view);
  EXPECT_TRUE(app.CharacterShown);
  EXPECT_NE(app.Character.Name, "Changed");
  // The old path has to go together with the old character; if it stayed, the next Save would
  // write the new character over Eva.kilnmark.
  EXPECT_EQ(app.CharacterPath, "");
  EXPECT_FALSE(HasUnsavedChanges(app));
}

}  // namespace
}  // namespace kilnmark
