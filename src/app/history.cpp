/*
 * Keeps characters as files in a folder, so that one replaced or left behind by a crash can be
 * brought back. CharacterHistory writes through KeepLeaving and KeepShown: while a character
 * stays, its one entry is rewritten; once it has left, the next gets a new file and old entries
 * are pruned. Both work from kept_, the entry last written or continued, and a locked marker file
 * mirrors it for a later StartRun, so StartRun belongs before the keeping and EndRun after it. The
 * free functions list, restore, save and delete entries by path; a restored entry is handed back
 * through ContinueIn.
 */
#include "app/history.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/character_file_commands.h"
#include "app/file_commands.h"
#include "careers/careers.h"
#include "model/codes.h"
#include "model/file_io.h"
#include "model/record_table.h"
#include "output/character_file.h"
#include "output/display.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

constexpr const char* HistorySection = "History";
constexpr const char* KeepKey = "Keep";
// The process id follows, as in ".run-4711". Such a name has no extension, so IsEntryFile passes
// markers by.
constexpr std::string_view MarkerPrefix = ".run-";
// "20261225-231500-042": the time part of an entry's name.
constexpr std::size_t TimePartLength = 19;
// The name part of an entry's file name, in bytes: enough to say who it is, far from the limit
// of a file name.
constexpr std::size_t NamePartLimit = 100;

std::int64_t SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm UtcOf(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return utc;
}

// Fixed-width UTC fields make names sort by time as plain text, which FindOwnEntries relies on.
// 1042 ms gives "19700101-000001-042".
std::string TimePart(std::int64_t ms) {
  const std::tm utc = UtcOf(ms);
  char text[96];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

// The time of an entry's name, or 0 for a name that does not start with one.
std::int64_t TimeOfName(std::string_view name) {
  if (name.size() < TimePartLength) return 0;
  for (std::size_t i = 0; i < TimePartLength; ++i) {
    // The dashes of "20261225-231500-042" stand at positions 8 and 15; the other 17 places must be
    // digits, so stoi below cannot throw.
    const bool dash = i == 8 || i == 15;
    if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  }
  const auto number = [&](std::size_t from, std::size_t length) {
    return std::stoi(std::string(name.substr(from, length)));
  };
  std::tm utc{};
  utc.tm_year = number(0, 4) - 1900;
  utc.tm_mon = number(4, 2) - 1;
  utc.tm_mday = number(6, 2);
  utc.tm_hour = number(9, 2);
  utc.tm_min = number(11, 2);
  utc.tm_sec = number(13, 2);
  // timegm reads the fields as UTC, matching TimePart, and carries values out of range over
  // instead of refusing them: month 13 of 2026 becomes January 2027.
  return static_cast<std::int64_t>(timegm(&utc)) * 1000 + number(16, 3);
}

// The character's name as the end of a file name, as a batch's file names take it.
std::string NamePart(const std::string& name) {
  const std::string part = SafeFileNamePart(name, NamePartLimit);
  return part.empty() ? "Unnamed" : part;
}

bool IsEntryFile(const fs::path& path) { return path.extension() == CharacterFileExtension; }

// Creates the file if no file of the name is there; false when one is, or the folder refuses.
bool CreateNew(const std::string& path) {
  // O_EXCL makes the check and the creation one step, so only one of two programs gets a name. On
  // failure errno is left for NewEntryPath to read.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string ErrorText(int error) { return std::strerror(error); }

// A kept file's record, or the problem that makes it no sound character file. It is read no
// further than a character file may be long, so that a huge file in the folder costs no memory.
std::optional<std::string> ReadKeptCharacter(const std::string& path, TCharacter& character) {
  const BoundedRead file = ReadRegularFileUpTo(path, CharacterFileSizeLimit);
  if (file.problem == ReadProblem::TooLarge) return FileTooLargeText(file.size);
  if (file.problem != ReadProblem::None) return ReadProblemText(file.problem);
  return ReadCharacterFile(file.bytes, character);
}

// The entry of one file, read and described.
HistoryEntry ReadHistoryEntry(const fs::path& path) {
  HistoryEntry entry;
  entry.Path = path.string();
  entry.FileName = path.filename().string();
  entry.KeptAtMs = TimeOfName(entry.FileName);
  TCharacter character;
  entry.Problem = ReadKeptCharacter(entry.Path, character);
  // A file that does not read still yields an entry, with Problem set and the descriptive fields
  // left as they were constructed.
  if (!entry.Problem) {
    entry.Name = character.Name;
    entry.Race = RaceText(character.Race);
    entry.Gender = character.Gender == NoGender ? "" : GenderText(character.Gender);
    entry.Career = CareerName(character.Career);
  }
  return entry;
}

}  // namespace

// A number out of range gives the default, not the nearer bound: -1 reads as DefaultHistoryKeep,
// while 0 stands.
int LoadHistoryKeep(const SettingsFile& settings) {
  const int keep = settings.ReadInteger(HistorySection, KeepKey, DefaultHistoryKeep);
  return keep < 0 || keep > MaximumHistoryKeep ? DefaultHistoryKeep : keep;
}

// A relative XDG_DATA_HOME is ignored: "/data" gives "/data/kilnmark/history", but "data" falls
// through to the home folder. With neither usable the result is empty.
std::string HistoryFolderFor(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "kilnmark" / "history").string();
  if (home != nullptr && home[0] != '\0')
    return (fs::path(home) / ".local" / "share" / "kilnmark" / "history").string();
  return "";
}

std::string HistoryFolder() { return HistoryFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

// An entry from the earlier list is reused when path, modification time and size all agree, which
// saves reading and parsing the file again. A folder that cannot be opened gives an empty list.
std::vector<HistoryEntry> ListHistory(const std::string& folder, const std::vector<HistoryEntry>& earlier) {
  std::map<std::string, const HistoryEntry*> known;
  for (const HistoryEntry& entry : earlier) known[entry.Path] = &entry;
  std::vector<HistoryEntry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!IsEntryFile(it->path())) continue;
    std::error_code statError;
    const auto modified = it->last_write_time(statError).time_since_epoch();
    const std::uintmax_t size = it->file_size(statError);
    const std::int64_t modifiedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(modified).count();
    const auto same = known.find(it->path().string());
    if (!statError && same != known.end() && same->second->ModifiedNs == modifiedNs && same->second->Size == size) {
      entries.push_back(*same->second);
      continue;
    }
    HistoryEntry entry = ReadHistoryEntry(it->path());
    // Zeros stand in for a state that could not be read, so the next listing is not misled into
    // reusing this entry.
    entry.ModifiedNs = statError ? 0 : modifiedNs;
    entry.Size = statError ? 0 : size;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
    // Newest first. Names without a time have 0 and end up last; the file name settles equal
    // times, so the order does not depend on how the folder is read.
    return a.KeptAtMs != b.KeptAtMs ? a.KeptAtMs > b.KeptAtMs : a.FileName > b.FileName;
  });
  return entries;
}

std::string HistoryTimeText(std::int64_t keptAtMs) {
  const std::tm utc = UtcOf(keptAtMs);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

// An empty clock means the system's; a given one decides the time NewEntryPath puts into names.
CharacterHistory::CharacterHistory(std::string folder, int keep, Clock clock)
    : folder_(std::move(folder)), keep_(keep), clock_(clock ? std::move(clock) : Clock(SystemMilliseconds)) {}

// Closes the marker but leaves it on disk: without a prior EndRun the run counts as unclosed, and
// the next StartRun finds it.
CharacterHistory::~CharacterHistory() {
  if (markerFd_ >= 0) ::close(markerFd_);
}

// Returns the entries that earlier runs were still showing when they ended without EndRun. The
// system drops a process's lock when it ends, so a marker that can be locked belongs to no running
// program. An unlocked ".run-4711" holding "20261225-231500-042-Eva.kilnmark" yields that entry's
// path, and the marker is removed so it is reported once.
std::vector<std::string> CharacterHistory::StartRun() {
  std::vector<std::string> unclosed;
  if (!On()) return unclosed;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    Fail(error.message());
    return unclosed;
  }
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(MarkerPrefix)) continue;
    const int fd = ::open(it->path().c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    // A run still going holds its marker's lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // 511 bytes are ample for a file name, which may take 255.
      char entry[512] = {};
      const ssize_t length = ::pread(fd, entry, sizeof entry - 1, 0);
      const std::string entryName(entry, length > 0 ? static_cast<std::size_t>(length) : 0);
      const fs::path entryPath = fs::path(folder_) / entryName;
      // The marker holds a bare file name, so one with a slash is refused: it could lead out of
      // the folder. An empty name means nothing was being shown.
      if (!entryName.empty() && entryName.find('/') == std::string::npos && fs::is_regular_file(entryPath, error))
        unclosed.push_back(entryPath.string());
      ::unlink(it->path().c_str());
    }
    ::close(fd);
  }
  // Made only after the search: process ids are reused, and O_TRUNC would wipe the name in a
  // leftover marker of the same id before it was read.
  markerPath_ = (fs::path(folder_) / (std::string(MarkerPrefix) + std::to_string(::getpid()))).string();
  markerFd_ = ::open(markerPath_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A marker that cannot be opened does not stop the keeping; WriteMarker then simply returns, and
  // a crash leaves nothing to report.
  if (markerFd_ < 0 || ::flock(markerFd_, LOCK_EX | LOCK_NB) != 0) Fail(ErrorText(errno));
  return unclosed;
}

// The marker is unlinked while its lock is still held; closed first, it could be locked by another
// start and reported as unclosed. A second call finds -1 and does nothing.
void CharacterHistory::EndRun() {
  if (markerFd_ < 0) return;
  ::unlink(markerPath_.c_str());
  ::close(markerFd_);
  markerFd_ = -1;
}

// The path counts too, because it is written into the entry: the same record saved to another file
// needs a rewrite.
bool CharacterHistory::Matches(const Kept& kept, const AppState& app) {
  return kept.savedAs == app.CharacterPath && SameRecord(kept.record, app.Character) && kept.rolls == app.Rolls;
}

// Unlike KeepShown, this also keeps a character whose own file already holds it. Marking it left
// empties the marker and makes the next different character start a new entry.
void CharacterHistory::KeepLeaving(const AppState& app) {
  if (!On()) return;
  if (kept_ && Matches(*kept_, app)) {
    kept_->left = true;  // kept as it is: the same character twice in a row is kept once
    WriteMarker();
    return;
  }
  Write(app, true);
}

void CharacterHistory::KeepShown(const AppState& app) {
  if (!On() || !app.CharacterShown) return;
  if (kept_ && Matches(*kept_, app)) {
    if (kept_->left) {  // it came back: a cancelled replacement
      kept_->left = false;
      WriteMarker();
    }
    return;
  }
  if (!app.CharacterPath.empty() && !HasUnsavedChanges(app)) return;  // its own file holds it
  Write(app, false);
}

// Call this once the app state holds the restored character, path included, since Matches compares
// against the copy taken here. With left false, later edits go into this same entry instead of a
// new one.
void CharacterHistory::ContinueIn(const std::string& entryPath, const AppState& app) {
  if (!On()) return;
  kept_ = Kept{entryPath, app.Character, app.Rolls, app.CharacterPath, false};
  WriteMarker();
}

// Hands the warning over once; failed_ stays set, so no second one follows in this run.
std::optional<std::string> CharacterHistory::TakeWarning() { return std::exchange(warning_, std::nullopt); }

void CharacterHistory::Write(const AppState& app, bool leaving) {
  // An entry is rewritten only while its character has not left. Eva edited twice stays one file;
  // once she has left, the next write makes another.
  const bool newEntry = !kept_ || kept_->left;
  std::string path;
  if (newEntry) {
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::optional<std::string> created = error ? std::nullopt : NewEntryPath(app.Character.Name);
    if (!created) {
      Fail(error ? error.message() : ErrorText(errno));
      return;
    }
    path = *created;
  } else {
    path = RenamedEntry(kept_->path, app.Character.Name);
  }
  if (!WriteFileAtomically(path, CharacterFileText(app.Character, &app.Rolls, app.CharacterPath))) {
    // errno is read before the unlink, which could change it. For a new entry that unlink takes
    // away the empty file NewEntryPath created to reserve the name.
    Fail(ErrorText(errno));
    if (newEntry) ::unlink(path.c_str());
    return;
  }
  kept_ = Kept{path, app.Character, app.Rolls, app.CharacterPath, leaving};
  WriteMarker();
  // Rewriting an entry adds no file, so only a new one can exceed the limit. Prune needs kept_ set
  // already, to add the newest path and to spare it.
  if (newEntry) Prune();
}

// Only the name part changes, so the entry keeps its time and its place in the order:
// "20261225-231500-042-Eva.kilnmark" becomes "20261225-231500-042-Ada.kilnmark" for Ada. Where a
// rename is not possible the old path is returned and stays in use.
std::string CharacterHistory::RenamedEntry(const std::string& path, const std::string& name) {
  const fs::path old(path);
  const std::string fileName = old.filename().string();
  if (TimeOfName(fileName) == 0) return path;
  const fs::path renamed =
      old.parent_path() / (fileName.substr(0, TimePartLength) + "-" + NamePart(name) + CharacterFileExtension);
  // The second test leaves numbered files alone: "...-Eva-2.kilnmark" already fits Eva, and
  // dropping its number could collide with the first.
  if (renamed == old || fileName.starts_with(renamed.filename().stem().string() + "-")) return path;
  // A link fails where a file of the name stands already, so another file is never replaced.
  if (::link(old.c_str(), renamed.c_str()) != 0) return path;
  ::unlink(old.c_str());
  // Prune recognises the current entry by its path, so the list has to follow the rename.
  if (ownEntries_) std::replace(ownEntries_->begin(), ownEntries_->end(), path, renamed.string());
  return renamed.string();
}

std::optional<std::string> CharacterHistory::NewEntryPath(const std::string& name) {
  const std::string stem = TimePart(clock_()) + "-" + NamePart(name);
  // Two programs, or two characters in one millisecond, never take the same file.
  for (int attempt = 1; attempt <= 100; ++attempt) {
    std::string fileName = stem;
    if (attempt > 1) fileName.append("-").append(std::to_string(attempt));
    fileName += CharacterFileExtension;
    const std::string path = (fs::path(folder_) / fileName).string();
    if (CreateNew(path)) return path;
    // Any other error would meet the next number as well, so it gives up at once, with errno left
    // for Write to report.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// The oldest entries beyond the number kept are removed, the oldest first; a file that is not
// an entry of ours, or that does not read as a character, is never removed unasked, nor counted.
void CharacterHistory::Prune() {
  // The first scan already finds the entry just written; only later calls have to append it, or it
  // would be listed twice.
  if (!ownEntries_) {
    FindOwnEntries();
  } else if (kept_) {
    ownEntries_->push_back(kept_->path);  // the newest
  }
  std::vector<std::string>& entries = *ownEntries_;
  // Counts down from all entries to the number kept. With five entries and keep_ at 3, the two
  // oldest have their turn and the loop stops at 3. An entry that is spared or cannot be removed
  // still uses its turn, so no newer one is deleted in its place.
  std::size_t removable = entries.size();
  for (auto oldest = entries.begin(); oldest != entries.end() && removable > static_cast<std::size_t>(keep_);) {
    --removable;
    if (kept_ && *oldest == kept_->path) {
      ++oldest;
      continue;
    }
    // Read again before it goes: someone may have put another file in its place.
    TCharacter character;
    std::error_code error;
    // A file that no longer reads as a character, or is gone, drops off the list without being
    // deleted. One that reads but cannot be removed stays listed for a later try.
    if (!ReadKeptCharacter(*oldest, character) && !fs::remove(*oldest, error)) {
      ++oldest;
      continue;
    }
    oldest = entries.erase(oldest);
  }
}

void CharacterHistory::FindOwnEntries() {
  std::vector<std::string> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (!IsEntryFile(it->path()) || TimeOfName(it->path().filename().string()) == 0) continue;
    TCharacter character;
    if (!ReadKeptCharacter(it->path().string(), character)) entries.push_back(it->path().string());
  }
  // Folder order is arbitrary; with one folder and fixed-width times, sorting the paths puts the
  // oldest first, as Prune expects.
  std::sort(entries.begin(), entries.end());
  ownEntries_ = std::move(entries);
}

void CharacterHistory::Fail(const std::string& what) {
  if (failed_) return;  // one warning a run; writing is tried again every time
  failed_ = true;
  warning_ = HistoryWarningPrefix + folder_ + "): " + what + ". Kilnmark goes on without them.";
}

void CharacterHistory::WriteMarker() {
  if (markerFd_ < 0) return;
  // Once the character has left, the marker is emptied, so a crash then reports nothing.
  const std::string entry = kept_ && !kept_->left ? fs::path(kept_->path).filename().string() : "";
  // Emptied first, because a shorter name written over a longer one would keep the old tail.
  if (::ftruncate(markerFd_, 0) != 0) return;
  // A marker cut short by a crash names no entry, which the next start passes by.
  if (!entry.empty() && ::pwrite(markerFd_, entry.data(), entry.size(), 0) < 0) return;
}

std::string RecoveredCharacterNote(const std::string& entryPath) {
  TCharacter character;
  const bool read = !LoadCharacterFile(entryPath, character);
  const std::string who = read && !character.Name.empty() ? character.Name : fs::path(entryPath).filename().string();
  return "The character shown when Kilnmark last ended without closing, " + who + ", is kept in the history.";
}

bool RestoreFromHistoryCommand(AppState& app, CharacterView& view, CharacterHistory& history,
                               const std::string& entryPath) {
  if (!MayOpenOver(app)) return false;
  TCharacter restored;
  RollLog rolls;
  std::string savedAs;
  // Loading into locals leaves the shown character untouched when the entry is bad.
  if (const std::optional<std::string> problem = LoadCharacterFile(entryPath, restored, &rolls, &savedAs)) {
    app.prompts.Warning(*problem);
    return false;
  }
  HideCharacter(app, view);
  app.Character = std::move(restored);
  app.Rolls = std::move(rolls);
  app.CharacterPath = savedAs;
  // Unchanged only while its file still holds it as it is.
  TCharacter inFile;
  if (!savedAs.empty() && !LoadCharacterFile(savedAs, inFile) && SameRecord(inFile, app.Character)) {
    MarkUnchanged(app);
  } else {
    // With no unchanged record the character counts as having unsaved changes, so replacing it
    // later asks whether to save when it has a file.
    app.UnchangedRecord.reset();
  }
  ShowCharacter(app, view);
  history.ContinueIn(entryPath, app);
  return true;
}

bool SaveHistoryEntryAsCommand(AppState& app, SettingsFile& settings, const std::string& entryPath) {
  TCharacter character;
  RollLog rolls;
  if (const std::optional<std::string> problem = LoadCharacterFile(entryPath, character, &rolls)) {
    app.prompts.Warning(*problem);
    return false;
  }
  // Goes past SaveThroughDialog, which refuses when no character is shown; the shown character and
  // its path are not affected.
  return WriteToChosenPath(app, settings, CharacterSaveDialogRequest(character.Name, settings),
                           [&](const std::string& path) { return WriteCharacterFile(character, path, &rolls); });
}

std::string DeleteAllQuestion(std::size_t count) {
  return "Delete all " + std::to_string(count) + (count == 1 ? " character" : " characters") +
         " of the history?\rThey cannot be brought back.";
}

bool DeleteHistoryEntriesCommand(AppState& app, const std::vector<std::string>& entryPaths, bool askFirst) {
  if (entryPaths.empty()) return false;
  if (askFirst && !app.prompts.ConfirmYesNo(DeleteAllQuestion(entryPaths.size()))) return false;
  std::vector<std::string> kept;
  for (const std::string& path : entryPaths) {
    std::error_code error;
    // remove also returns false for a file that was already gone; the exists check keeps that from
    // being reported as a failure.
    if (!fs::remove(path, error) && fs::exists(path, error)) kept.push_back(fs::path(path).filename().string());
  }
  if (!kept.empty()) {
    std::string names;
    for (const std::string& name : kept) names += (names.empty() ? "" : ", ") + name;
    app.prompts.Warning("Unable to delete " + names);
  }
  // True when at least one path is gone: one failure among three still gives true, three give
  // false.
  return kept.size() < entryPaths.size();
}

}  // namespace kilnmark
