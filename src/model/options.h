#pragma once
// The user's generation options and the settings file that keeps them between runs.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kilnmark {

struct GenerationOptions {
  bool RandomBirth = true;
  bool RandomName = true;
  int AgeChoice = 1;  // 1 young, 2 old, 3 the specific Age
  int Age = 16;
  bool WeightGen = true;
  bool WeightMods = true;
  bool DistCharGen = true;
  bool RandomClass = true;
  bool RandomCareer = true;
  int OptionsX = 100;
  int OptionsY = 100;

  friend bool operator==(const GenerationOptions&, const GenerationOptions&) = default;
};

enum AgeChoiceCode : int { AgeYoung = 1, AgeOld = 2, AgeSpecific = 3 };

// The paper the sheets are printed on, kept in the settings file (section "PageLayout"). The size
// is any standard size a page setup offers, by the name page setups know it by ("A4", "Letter",
// "Legal", "A5", "EnvC5" ...); the Qt side turns the name into the size.
namespace PaperSize {
inline constexpr const char* A4 = "A4";
inline constexpr const char* Letter = "Letter";
}  // namespace PaperSize
enum class PaperOrientation { Portrait, Landscape };

// Could be the name of a standard paper size: 1 to 32 letters, digits, '.', '-' or '_'.
bool IsPaperSizeName(const std::string& name);

struct PaperLayout {
  std::string Size = PaperSize::A4;
  PaperOrientation Orientation = PaperOrientation::Portrait;
  // Margins in millimetres, each from 0 to MaximumMarginMm.
  double LeftMm = 15;
  double TopMm = 15;
  double RightMm = 15;
  double BottomMm = 15;

  friend bool operator==(const PaperLayout&, const PaperLayout&) = default;
};

// Wide enough for any printer's unprintable edge, narrow enough that even two of them leave most
// of the shorter side of a sheet of Letter or A4 for the character.
constexpr double MaximumMarginMm = 50;

inline constexpr const char* SettingsFileName = "kilnmark.ini";

// Outcome of a write to disk: ok, or the message to show.
struct WriteResult {
  bool Ok = true;
  std::string Error;
};

// An INI file shared by every reader and writer for the whole run. Reads never fail: a missing
// file, section or key, or a malformed value, gives the caller's default.
class SettingsFile {
 public:
  SettingsFile();
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Opens the file at the path; a file that does not exist yet is created on the first flush.
  // Anything at the path but a regular file reads as an empty file.
  void Open(const std::string& path);

  int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
  bool ReadFlag(const std::string& section, const std::string& key, bool fallback) const;
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;

  // Writes in memory, appending a new key after the section's existing keys. A value with a
  // control character (a line break above all) is refused: false, and the old value stays.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Drops a key so that the next write puts it last in its section.
  void DeleteKey(const std::string& section, const std::string& key);

  // Writes the whole file to disk, all or nothing; "Unable to write to <path>" when the system
  // refuses, and the file on disk is then as it was.
  WriteResult Flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The file "kilnmark.ini" in the given folder.
std::string SettingsPathIn(const std::string& folder);

void OpenSettingsFile(SettingsFile& file, const std::string& path);
// An Age outside 0 to 999 reads as the default.
void LoadGenerationOptions(const SettingsFile& file, GenerationOptions& options);
// Writes the eleven options in their fixed order and flushes the file.
WriteResult SaveGenerationOptions(SettingsFile& file, const GenerationOptions& options);

// The folder of the last saved sheet, with its trailing separator; empty when none.
std::string LoadSaveFolder(const SettingsFile& file);
// A folder with a control character in its name is not stored; the previous one stays.
WriteResult StoreSaveFolder(SettingsFile& file, const std::string& folder);

// The stored page layout; a missing section or key gives the default, and so does a value that
// is not one of the words written or a margin outside 0 to MaximumMarginMm.
PaperLayout LoadPaperLayout(const SettingsFile& file);
// Writes the six keys in their fixed order and flushes the file.
WriteResult SavePaperLayout(SettingsFile& file, const PaperLayout& layout);

// The character files opened or saved last, the newest first: at most RecentFileLimit, each a
// path without control characters, no path twice.
inline constexpr std::size_t RecentFileLimit = 8;
std::vector<std::string> LoadRecentFiles(const SettingsFile& file);
// Stores the list as it is (the caller keeps its rules) and flushes the file.
WriteResult StoreRecentFiles(SettingsFile& file, const std::vector<std::string>& paths);

}  // namespace kilnmark
