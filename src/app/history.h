#pragma once
// The history: every character that leaves the window is kept as a character file with its roll
// log in a folder of the user's, and the shown one is kept there too while it is not saved as it
// stands, so that a crash loses at most the last moment's typing.
//
// An entry's file name starts with the UTC time it was first kept, to the millisecond, so that
// the names sort by time, and ends with the character's name: "20261225-231500-042-Eva_Schwarz.
// kilnmark". Each running program holds a lock on a marker file of its own (".run-<pid>") naming
// the entry of its shown character; a marker whose lock is free at the next start belongs to a
// run that ended without closing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/character_view.h"
#include "model/app_state.h"
#include "model/options.h"

namespace kilnmark {

inline constexpr int DefaultHistoryKeep = 500;
inline constexpr int MaximumHistoryKeep = 100000;

// [History] Keep: how many entries are kept, 0 to MaximumHistoryKeep; 0 keeps none. Anything else
// reads as the default.
int LoadHistoryKeep(const SettingsFile& settings);

// "$XDG_DATA_HOME/kilnmark/history", or "$HOME/.local/share/kilnmark/history" when the first is
// unset or empty (or not absolute, as the base directory rules say); empty without either.
std::string HistoryFolderFor(const char* xdgDataHome, const char* home);
// The same from this process's environment.
std::string HistoryFolder();

// One file of the history folder as a list shows it.
struct HistoryEntry {
  std::string Path;
  std::string FileName;
  std::int64_t KeptAtMs = 0;  // from the file name; 0 when the name holds no time
  std::optional<std::string> Problem;  // why the file cannot be read; the rest is empty then
  std::string Name, Race, Gender, Career;
  std::int64_t ModifiedNs = 0;  // the file's time and size when it was read
  std::uintmax_t Size = 0;
};

// The character files of the folder, newest first (by name, then by file name for names without
// a time); each read and described, or named with its first problem. A missing folder is empty.
// An entry of an earlier listing whose file has the same time and size is taken as it is.
std::vector<HistoryEntry> ListHistory(const std::string& folder, const std::vector<HistoryEntry>& earlier = {});

// "2026-12-25T23:15:00Z", the time an entry was kept, in UTC.
std::string HistoryTimeText(std::int64_t keptAtMs);

// The history of one running program.
class CharacterHistory : public CharacterKeeper {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970, UTC
  // `keep` 0 turns the history off; the clock is the system's when none is given.
  CharacterHistory(std::string folder, int keep, Clock clock = {});
  ~CharacterHistory() override;
  CharacterHistory(const CharacterHistory&) = delete;
  CharacterHistory& operator=(const CharacterHistory&) = delete;

  bool On() const { return keep_ > 0 && !folder_.empty(); }
  const std::string& Folder() const { return folder_; }

  // At the program's start: takes the lock of this run, and returns the entries shown by runs
  // that ended without closing (their markers are removed).
  std::vector<std::string> StartRun();
  // At the program's end, after the shown character was kept: the run closed.
  void EndRun();

  // The shown character is leaving the window: it is kept, unless the same was kept just before.
  void KeepLeaving(const AppState& app) override;
  // The shown character as it is now, while it is not saved in its file as it stands: its entry
  // is written when it changed since the last time.
  void KeepShown(const AppState& app);
  // The shown character came from this entry (a restore): its changes go on in it.
  void ContinueIn(const std::string& entryPath, const AppState& app);

  // The one warning of the run about a history that cannot be written, once; empty afterwards.
  std::optional<std::string> TakeWarning();

 private:
  struct Kept {
    std::string path;  // the entry's file
    TCharacter record;
    RollLog rolls;
    std::string savedAs;
    bool left = false;  // the character left the window since
  };

  static bool Matches(const Kept& kept, const AppState& app);
  void Write(const AppState& app, bool leaving);
  std::optional<std::string> NewEntryPath(const std::string& name);
  // The entry's file under the character's name as it is now, its time kept; the old path when
  // that name is taken or the folder refuses.
  std::string RenamedEntry(const std::string& path, const std::string& name);
  void Prune();
  void FindOwnEntries();
  void Fail(const std::string& what);
  void WriteMarker();

  std::string folder_;
  int keep_;
  Clock clock_;
  std::optional<Kept> kept_;
  // The entries of ours that read as characters, oldest first; found at the first pruning, then
  // kept up by this program.
  std::optional<std::vector<std::string>> ownEntries_;
  int markerFd_ = -1;
  std::string markerPath_;
  bool failed_ = false;
  std::optional<std::string> warning_;
};

// The text of the note at start: "The character shown when Kilnmark last ended without closing,
// Eva Schwarz, is kept in the history."
std::string RecoveredCharacterNote(const std::string& entryPath);

// Restore from the history: as Open Recent with the entry's file, asking first about the shown
// character; the character keeps the path of the file it came from, and goes on in the entry.
// True when it is shown.
bool RestoreFromHistoryCommand(AppState& app, CharacterView& view, CharacterHistory& history,
                               const std::string& entryPath);

// Save As... of the History window: the entry's character written to a character file asked for
// as Save As > Character asks, without the history's note of where it came from.
bool SaveHistoryEntryAsCommand(AppState& app, SettingsFile& settings, const std::string& entryPath);

// Delete and Delete All of the History window; Delete All asks first. The entries that could not
// be removed are named in one warning. True when anything was removed.
bool DeleteHistoryEntriesCommand(AppState& app, const std::vector<std::string>& entryPaths, bool askFirst);
std::string DeleteAllQuestion(std::size_t count);

inline constexpr const char* HistoryWarningPrefix = "Characters cannot be kept in the history (";

}  // namespace kilnmark
