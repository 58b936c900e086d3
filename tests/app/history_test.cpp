// The history keeps every character that leaves the window, and the shown one while it is not
// saved as it stands; it stays within its bound, never loses a foreign or damaged file, warns
// once when it cannot write, and finds the character of a run that was killed.

#include "app/history.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "app/character_commands.h"
#include "app/character_file_commands.h"
#include "app/generate_commands.h"
#include "model/dice.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "recording_view.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// Collects warnings so that a test can check that none was raised through the prompts. A save
// question is answered with Discard, the choice that writes no file.
class CountingPrompts : public testing::AcceptingPrompts {
 public:
  void Warning(const std::string& text) override { warnings.push_back(text); }
  SaveChoice SaveDiscardCancel(const std::string&) override { return SaveChoice::Discard; }
  std::vector<std::string> warnings;
};

// A program's state with its history in the test's folder and a clock that moves a second a call.
class HistoryTest : public ::testing::Test {
 protected:
  // The roll log is started before any command runs, because the tests write and compare character
  // files together with app.Rolls.
  HistoryTest() { StartRollLog(app); }

  // The caller owns the history, while app.keeper holds only a plain pointer to it. The returned
  // object must therefore stay alive as long as commands run on app, and a second call makes the
  // newer history the registered one.
  std::unique_ptr<CharacterHistory> MakeHistory(int keep = DefaultHistoryKeep) {
    // The clock adds before it returns, so the first reading is 1'766'700'001'000 and each later
    // one is 1000 ms higher. Entries kept one after the other thus have different times and a
    // definite order.
    auto history = std::make_unique<CharacterHistory>(Folder(), keep, [this] { return clock_ += 1000; });
    app.keeper = history.get();
    return history;
  }
  // The fixture only names this folder and does not create it, so a test can check whether the
  // history made it.
  std::string Folder() const { return (folder.Path() / "history").string(); }
  std::vector<HistoryEntry> Entries() const { return ListHistory(Folder()); }

  // Calls KeepShown right after the generation, so the new character is in the history while it is
  // still shown and not only once the next command replaces it.
  void RandomNpc(CharacterHistory& history) {
    RandomNpcCommand(app, view);
    history.KeepShown(app);
  }

  testing::TempFolder folder;
  SplitMix64Dice dice{2026};
  CountingPrompts prompts;
  AppState app{dice, prompts};
  testing::RecordingView view;

 private:
  std::int64_t clock_ = 1'766'700'000'000;  // December 2025
};

TEST_F(HistoryTest, EveryCharacterThatLeavesIsKeptNewestFirst) {
  const auto history = MakeHistory();
  history->StartRun();
  std::vector<std::string> names;
  for (int npc = 0; npc < 3; ++npc) {
    RandomNpc(*history);
    // Inserted at the front, so that names runs newest first like the list from ListHistory.
    names.insert(names.begin(), app.Character.Name);
  }
  // Taken before ClearCommand, which empties the record this text is made from.
  const std::string lastFile = CharacterFileText(app.Character, &app.Rolls);
  ClearCommand(app, view);
  const std::vector<HistoryEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 3U);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].Name, names[i]);
    EXPECT_FALSE(entries[i].Problem);
    // Only the first word of the name is looked for, because a space in a name becomes an
    // underscore in the file name. For "Renamed Innkeeper" that word is "Renamed"; for a name
    // without a space, find gives npos and substr returns the whole name.
    EXPECT_NE(entries[i].FileName.find(entries[i].Name.substr(0, entries[i].Name.find(' '))), std::string::npos)
        << "the file name says who it is: " << entries[i].FileName;
  }
  EXPECT_GT(entries[0].KeptAtMs, entries[1].KeptAtMs);
  EXPECT_EQ(testing::ReadBytes(entries[0].Path), lastFile) << "kept whole, with its roll log";
  EXPECT_TRUE(prompts.warnings.empty());
}

TEST_F(HistoryTest, TheSameCharacterLeavingTwiceInARowIsKeptOnce) {
  const auto history = MakeHistory();
  RandomNpc(*history);
  // Generate, then Cancel in the options dialog: the character leaves and comes back.
  view.acceptOptions = false;
  // From here on the same unchanged character meets the history again and again: at both cancelled
  // generations, at the KeepShown between them and at the final clear. None of these may add to
  // the entry made by RandomNpc.
  GenerateCommand(app, view, 0, 0);
  history->KeepShown(app);
  GenerateCommand(app, view, 0, 0);
  ClearCommand(app, view);
  EXPECT_EQ(Entries().size(), 1U);
}

TEST_F(HistoryTest, TheShownCharacterIsKeptUpToDateUntilItIsSavedAsItStands) {
  const auto history = MakeHistory();
  RandomNpc(*history);
  ASSERT_EQ(Entries().size(), 1U) << "a fresh generation is kept at once";
  app.Character.Name = "Renamed Innkeeper";
  // The character is still the one already kept, so its entry is brought up to date and its file
  // renamed, instead of a second entry being added.
  history->KeepShown(app);
  ASSERT_EQ(Entries().size(), 1U);
  EXPECT_EQ(Entries()[0].Name, "Renamed Innkeeper");
  EXPECT_TRUE(Entries()[0].FileName.ends_with("-Renamed_Innkeeper.kilnmark")) << "its file says who it is now";

  // Saved as it stands, its own file holds it: the entry is left alone.
  const std::string saved = (folder.Path() / "innkeeper.kilnmark").string();
  // These three steps leave the state of a saved character: the file is written, app knows its
  // path, and the present record becomes the one that later changes are measured against.
  ASSERT_TRUE(WriteCharacterFile(app.Character, saved, &app.Rolls).Ok);
  app.CharacterPath = saved;
  MarkUnchanged(app);
  // The two changes cancel out, so the record equals the saved one again by the time KeepShown
  // looks at it.
  app.Character.Age += 1;
  app.Character.Age -= 1;
  history->KeepShown(app);
  EXPECT_EQ(Entries().size(), 1U);
}

TEST_F(HistoryTest, KeepsTheNewestOfItsBoundAndNeverRemovesWhatIsNotItsOwn) {
  fs::create_directories(Folder());
  // Two files the history did not write: one with a name unlike its own, and one named like an
  // entry whose JSON breaks off. Both must survive the trimming to the bound.
  std::ofstream(fs::path(Folder()) / "notes.kilnmark") << "my own notes";
  std::ofstream(fs::path(Folder()) / "20000101-000000-000-Damaged.kilnmark") << "{\"Format\":";
  // With a bound of 2 and four NPCs, names[0] and names[1] are dropped and names[3] and names[2]
  // stay. The two unreadable files do not count towards the bound, so four entries are listed in
  // all.
  const auto history = MakeHistory(2);
  std::vector<std::string> names;
  for (int npc = 0; npc < 4; ++npc) {
    RandomNpc(*history);
    names.push_back(app.Character.Name);
  }
  ClearCommand(app, view);
  const std::vector<HistoryEntry> entries = Entries();
  std::vector<std::string> readable, unreadable;
  // Problem is set for a file that cannot be read as a character. Such an entry is identified by
  // its file name, a readable one by its character's name.
  for (const HistoryEntry& entry : entries)
    (entry.Problem ? unreadable : readable).push_back(entry.Problem ? entry.FileName : entry.Name);
  EXPECT_EQ(readable, (std::vector<std::string>{names[3], names[2]}));
  EXPECT_EQ(unreadable, (std::vector<std::string>{"20000101-000000-000-Damaged.kilnmark", "notes.kilnmark"}));
  // A readable entry passes through the fallback "x"; an unreadable one must give a problem text
  // that is not empty.
  for (const HistoryEntry& entry : entries) EXPECT_NE(entry.Problem.value_or("x"), "") << entry.FileName;
}

TEST_F(HistoryTest, KeepZeroTurnsItOff) {
  const auto history = MakeHistory(0);
  EXPECT_TRUE(history->StartRun().empty());
  RandomNpc(*history);
  ClearCommand(app, view);
  // Neither starting a run nor keeping a character may create the folder when the bound is 0.
  EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(HistoryTest, AnUnwritableFolderWarnsOnceAndTheProgramGoesOn) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  fs::create_directories(Folder());
  ::chmod(Folder().c_str(), 0500);
  // Mode 0500 lets the owner list and enter the folder but not create files in it, so the history
  // finds its folder and still cannot write there.
  const auto history = MakeHistory();
  history->StartRun();
  for (int npc = 0; npc < 3; ++npc) RandomNpc(*history);
  // StartRun and three characters have met the unwritable folder by now, yet a single warning is
  // waiting. Taking it also removes it, so the second call below gets nothing.
  const std::optional<std::string> warning = history->TakeWarning();
  ASSERT_TRUE(warning);
  EXPECT_NE(warning->find(Folder()), std::string::npos);
  EXPECT_FALSE(history->TakeWarning()) << "one warning a run";
  // A failing history must not cost the user the character on screen.
  EXPECT_TRUE(app.CharacterShown);
  ::chmod(Folder().c_str(), 0700);
}

TEST_F(HistoryTest, AFullOrMissingPlaceWarnsOnceAndTheProgramGoesOn) {
  // A file where the folder should be: nothing can be written under it.
  fs::create_directories(folder.Path());
  std::ofstream(Folder()) << "in the way";
  const auto history = MakeHistory();
  history->StartRun();
  for (int npc = 0; npc < 3; ++npc) RandomNpc(*history);
  ClearCommand(app, view);
  EXPECT_TRUE(history->TakeWarning());
  EXPECT_FALSE(history->TakeWarning());
}

TEST_F(HistoryTest, TwoProgramsAtOnceKeepTheirOwnFiles) {
  // Both clocks give the same time, so both would choose the same name for the same character.
  CharacterHistory first(Folder(), DefaultHistoryKeep, [] { return std::int64_t{5'000}; });
  // Neither history is made by MakeHistory, so app.keeper points to neither, and KeepLeaving is
  // called on both by hand below.
  CharacterHistory second(Folder(), DefaultHistoryKeep, [] { return std::int64_t{5'000}; });
  first.StartRun();
  second.StartRun();
  RandomNpcCommand(app, view);
  first.KeepLeaving(app);
  second.KeepLeaving(app);
  const std::vector<HistoryEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 2U);
  // Different paths show that the second history chose another name instead of overwriting the
  // first one's file.
  EXPECT_NE(entries[0].Path, entries[1].Path);
  EXPECT_TRUE(CharacterHistory(Folder(), DefaultHistoryKeep).StartRun().empty())
      << "a running program's marker is not taken for a crashed one";
}

TEST_F(HistoryTest, RestoreBringsTheCharacterBackWithTheFileItCameFrom) {
  const auto history = MakeHistory();
  RandomNpc(*history);
  const std::string saved = (folder.Path() / "kept.kilnmark").string();
  ASSERT_TRUE(WriteCharacterFile(app.Character, saved, &app.Rolls).Ok);
  app.CharacterPath = saved;
  MarkUnchanged(app);
  // Changing the name after the save makes the record differ from kept.kilnmark, so the history
  // has to hold the newer state.
  TypeNameCommand(app, "Renamed Since The Save");
  history->KeepShown(app);
  // Taken before the clear, with the roll log, as the text that the restored character must
  // reproduce.
  const std::string changed = CharacterFileText(app.Character, &app.Rolls);
  ClearCommand(app, view);
  ASSERT_EQ(Entries().size(), 1U);
  ASSERT_TRUE(RestoreFromHistoryCommand(app, view, *history, Entries()[0].Path));
  EXPECT_EQ(CharacterFileText(app.Character, &app.Rolls), changed) << "byte for byte";
  // The path is that of the character's own saved file, not that of the entry in the history
  // folder it was read from.
  EXPECT_EQ(app.CharacterPath, saved);
  EXPECT_TRUE(HasUnsavedChanges(app)) << "its file holds the character before the change";
  // Going on with it goes on in the same entry.
  app.Character.Age += 1;
  history->KeepShown(app);
  EXPECT_EQ(Entries().size(), 1U);
}

// A run killed with SIGKILL after a Random NPC: the next start finds its character.
TEST_F(HistoryTest, TheCharacterOfAKilledRunIsFoundAtTheNextStart) {
  // The pipe lets the parent wait until the child has kept its character; killing it earlier could
  // leave nothing to find.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child works on its own copy of app and never leaves this block, so it neither calls EndRun
  // nor runs the rest of the test a second time.
  if (child == 0) {
    const auto history = MakeHistory();
    history->StartRun();
    RandomNpc(*history);
    // Memory is not shared after fork, so the name reaches the parent through a file. The
    // temporary stream closes at the end of this statement, so the name is written out before the
    // parent is told to go on.
    std::ofstream(fs::path(folder.Path()) / "name") << app.Character.Name;
    [[maybe_unused]] const ssize_t told = ::write(ready[1], "k", 1);
    for (;;) ::pause();
  }
  char told = 0;
  ASSERT_EQ(::read(ready[0], &told, 1), 1);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);

  // waitpid has already reaped the child, so its process is gone when StartRun looks for runs that
  // did not close.
  const auto history = MakeHistory();
  const std::vector<std::string> unclosed = history->StartRun();
  ASSERT_EQ(unclosed.size(), 1U);
  const std::string name = testing::ReadBytes(fs::path(folder.Path()) / "name");
  EXPECT_EQ(RecoveredCharacterNote(unclosed[0]),
            "The character shown when Kilnmark last ended without closing, " + name + ", is kept in the history.");
  // Ends the second run properly. The start after it must report neither this run nor the killed
  // one, which has already been reported.
  history->EndRun();
  EXPECT_TRUE(MakeHistory()->StartRun().empty()) << "a run that closed leaves nothing to recover";
}

TEST(HistoryFolder, FollowsTheBaseDirectoryRules) {
  // The first argument is the data directory and the second the home directory. Only an absolute
  // data directory is used; a null, empty or relative one falls back to .local/share under the
  // home directory, and with neither the result is an empty string.
  EXPECT_EQ(HistoryFolderFor("/data", "/home/eva"), "/data/kilnmark/history");
  EXPECT_EQ(HistoryFolderFor(nullptr, "/home/eva"), "/home/eva/.local/share/kilnmark/history");
  EXPECT_EQ(HistoryFolderFor("", "/home/eva"), "/home/eva/.local/share/kilnmark/history");
  EXPECT_EQ(HistoryFolderFor("relative", "/home/eva"), "/home/eva/.local/share/kilnmark/history");
  EXPECT_EQ(HistoryFolderFor(nullptr, nullptr), "");
}

TEST(HistoryKeep, ReadsTheSettingWithinItsRange) {
  testing::TempFolder folder;
  // The range is 0 to 100000, both ends included. A value outside it is not clamped: 100001 and -1
  // give the default, as do an empty value and a word.
  const struct {
    const char* written;
    int read;
  } cases[] = {{"", DefaultHistoryKeep},
               {"0", 0},
               {"2", 2},
               {"100000", 100000},
               {"100001", DefaultHistoryKeep},
               {"-1", DefaultHistoryKeep},
               {"many", DefaultHistoryKeep}};
  for (const auto& c : cases) {
    const fs::path path = folder.Path() / "kilnmark.ini";
    // Opening the stream truncates the file, so each case replaces the one before, and the
    // temporary closes it before the settings are read.
    std::ofstream(path) << "[History]\nKeep=" << c.written << "\n";
    SettingsFile settings;
    OpenSettingsFile(settings, path.string());
    EXPECT_EQ(LoadHistoryKeep(settings), c.read) << c.written;
  }
}

}  // namespace
}  // namespace kilnmark
