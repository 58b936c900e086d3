#include "model/options.h"

#include <algorithm>

// Byte-for-byte storage: values are UTF-8 and need no conversion.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the packaged header keeps its template bodies behind this switch
#include <SimpleIni.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "model/control_characters.h"
#include "model/file_io.h"

namespace kilnmark {
namespace {

constexpr const char* OptionsSection = "CharacterOptions";
constexpr const char* DirectoriesSection = "Directories";
constexpr const char* SaveKey = "Save";
constexpr const char* PageLayoutSection = "PageLayout";

// The family rules add and subtract year gaps to the age; an age of at most three digits keeps
// every such sum far inside an int.
constexpr int HighestStoredAge = 999;

// A whole decimal integer, optionally signed and surrounded by blanks; nothing else.
bool ParseInteger(const char* text, int& value) {
  if (text == nullptr) return false;
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return false;
  value = static_cast<int>(parsed);
  return true;
}

// The words the page layout's orientations are written as.
constexpr std::array<std::pair<PaperOrientation, const char*>, 2> OrientationWords = {
    {{PaperOrientation::Portrait, "Portrait"}, {PaperOrientation::Landscape, "Landscape"}}};

template <typename Choice, std::size_t N>
Choice ChoiceOf(const std::string& word, const std::array<std::pair<Choice, const char*>, N>& words, Choice fallback) {
  for (const auto& [choice, text] : words)
    if (word == text) return choice;
  return fallback;
}

template <typename Choice, std::size_t N>
std::string WordOf(Choice choice, const std::array<std::pair<Choice, const char*>, N>& words) {
  for (const auto& [each, text] : words)
    if (each == choice) return text;
  return words.front().second;
}

// A margin in millimetres: a plain decimal number (a point, never a comma, whatever the locale)
// from 0 to MaximumMarginMm.
double MarginOf(const std::string& text, double fallback) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value) || value < 0 ||
      value > MaximumMarginMm)
    return fallback;
  return value;
}

// The shortest decimal that reads back as the same number, e.g. "15" or "12.7".
std::string MarginText(double millimetres) {
  char digits[32];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), millimetres, std::chars_format::fixed).ptr;
  return std::string(digits, end);
}

}  // namespace

struct SettingsFile::Impl {
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  std::string path;
};

SettingsFile::SettingsFile() : impl_(std::make_unique<Impl>()) {}
SettingsFile::~SettingsFile() = default;

void SettingsFile::Open(const std::string& path) {
  impl_->ini.Reset();
  impl_->path = path;
  // A missing or unreadable file, or anything but a regular file (a folder, a device), reads as empty.
  const std::optional<std::string> bytes = ReadRegularFile(path);
  if (bytes) impl_->ini.LoadData(*bytes);
}

int SettingsFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  int value = fallback;
  return ParseInteger(impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr), value) ? value : fallback;
}

bool SettingsFile::ReadFlag(const std::string& section, const std::string& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string SettingsFile::ReadString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const {
  const char* value = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  return value != nullptr ? value : fallback;
}

bool SettingsFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  // A line break in a value would end it early and let the rest read as keys and sections of
  // their own; no control character belongs in a value.
  if (HasControlCharacter(value)) return false;
  impl_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
  return true;
}

void SettingsFile::DeleteKey(const std::string& section, const std::string& key) {
  impl_->ini.Delete(section.c_str(), key.c_str());
}

WriteResult SettingsFile::Flush() {
  // Plain INI without a byte-order mark, so that other readers of the file see its first section.
  std::string text;
  if (impl_->ini.Save(text, /*addSignature=*/false) < 0 || !WriteFileAtomically(impl_->path, text))
    return {false, "Unable to write to " + impl_->path};
  return {};
}

std::string SettingsPathIn(const std::string& folder) {
  if (folder.empty()) return SettingsFileName;
  return folder.back() == '/' ? folder + SettingsFileName : folder + "/" + SettingsFileName;
}

void OpenSettingsFile(SettingsFile& file, const std::string& path) { file.Open(path); }

void LoadGenerationOptions(const SettingsFile& file, GenerationOptions& options) {
  const GenerationOptions defaults;
  const auto flag = [&](const char* key, bool fallback) { return file.ReadFlag(OptionsSection, key, fallback); };
  const auto integer = [&](const char* key, int fallback) { return file.ReadInteger(OptionsSection, key, fallback); };
  options.RandomBirth = flag("RandomBirth", defaults.RandomBirth);
  options.RandomName = flag("RandomName", defaults.RandomName);
  options.AgeChoice = integer("AgeChoice", defaults.AgeChoice);
  const int age = integer("Age", defaults.Age);
  options.Age = age >= 0 && age <= HighestStoredAge ? age : defaults.Age;
  options.WeightGen = flag("WeightGen", defaults.WeightGen);
  options.WeightMods = flag("WeightMods", defaults.WeightMods);
  options.DistCharGen = flag("DistCharGen", defaults.DistCharGen);
  options.RandomClass = flag("RandomClass", defaults.RandomClass);
  options.RandomCareer = flag("RandomCareer", defaults.RandomCareer);
  options.OptionsX = integer("OptionsX", defaults.OptionsX);
  options.OptionsY = integer("OptionsY", defaults.OptionsY);
}

WriteResult SaveGenerationOptions(SettingsFile& file, const GenerationOptions& options) {
  struct Entry {
    const char* key;
    std::string value;
  };
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  const Entry entries[] = {
      {"RandomBirth", flag(options.RandomBirth)},       {"RandomName", flag(options.RandomName)},
      {"AgeChoice", std::to_string(options.AgeChoice)}, {"Age", std::to_string(options.Age)},
      {"WeightGen", flag(options.WeightGen)},           {"WeightMods", flag(options.WeightMods)},
      {"DistCharGen", flag(options.DistCharGen)},       {"RandomClass", flag(options.RandomClass)},
      {"RandomCareer", flag(options.RandomCareer)},     {"OptionsX", std::to_string(options.OptionsX)},
      {"OptionsY", std::to_string(options.OptionsY)},
  };
  // Re-adding every key keeps the fixed order even when an older file had another.
  for (const Entry& entry : entries) file.DeleteKey(OptionsSection, entry.key);
  for (const Entry& entry : entries) file.WriteString(OptionsSection, entry.key, entry.value);
  return file.Flush();
}

std::string LoadSaveFolder(const SettingsFile& file) { return file.ReadString(DirectoriesSection, SaveKey, ""); }

WriteResult StoreSaveFolder(SettingsFile& file, const std::string& folder) {
  // A folder the file cannot hold is not remembered; the previous one stays, and nothing failed.
  if (!file.WriteString(DirectoriesSection, SaveKey, folder)) return {};
  return file.Flush();
}

bool IsPaperSizeName(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
}

PaperLayout LoadPaperLayout(const SettingsFile& file) {
  const PaperLayout defaults;
  const auto text = [&](const char* key) { return file.ReadString(PageLayoutSection, key, ""); };
  PaperLayout layout;
  if (const std::string size = text("PaperSize"); IsPaperSizeName(size)) layout.Size = size;
  layout.Orientation = ChoiceOf(text("Orientation"), OrientationWords, defaults.Orientation);
  layout.LeftMm = MarginOf(text("MarginLeft"), defaults.LeftMm);
  layout.TopMm = MarginOf(text("MarginTop"), defaults.TopMm);
  layout.RightMm = MarginOf(text("MarginRight"), defaults.RightMm);
  layout.BottomMm = MarginOf(text("MarginBottom"), defaults.BottomMm);
  return layout;
}

WriteResult SavePaperLayout(SettingsFile& file, const PaperLayout& layout) {
  const std::pair<const char*, std::string> entries[] = {
      {"PaperSize", IsPaperSizeName(layout.Size) ? layout.Size : std::string(PaperSize::A4)},
      {"Orientation", WordOf(layout.Orientation, OrientationWords)},
      {"MarginLeft", MarginText(layout.LeftMm)},
      {"MarginTop", MarginText(layout.TopMm)},
      {"MarginRight", MarginText(layout.RightMm)},
      {"MarginBottom", MarginText(layout.BottomMm)},
  };
  for (const auto& [key, value] : entries) file.DeleteKey(PageLayoutSection, key);
  for (const auto& [key, value] : entries) file.WriteString(PageLayoutSection, key, value);
  return file.Flush();
}

namespace {

constexpr const char* RecentFilesSection = "RecentFiles";

std::string RecentFileKey(std::size_t position) { return "File" + std::to_string(position + 1); }

}  // namespace

std::vector<std::string> LoadRecentFiles(const SettingsFile& file) {
  std::vector<std::string> paths;
  for (std::size_t position = 0; position < RecentFileLimit; ++position) {
    std::string path = file.ReadString(RecentFilesSection, RecentFileKey(position), "");
    // A hand-edited file may leave gaps, repeat a path or hold one with a tab or the like; none
    // of them reaches the menu.
    if (path.empty() || HasControlCharacter(path) || std::find(paths.begin(), paths.end(), path) != paths.end())
      continue;
    paths.push_back(std::move(path));
  }
  return paths;
}

WriteResult StoreRecentFiles(SettingsFile& file, const std::vector<std::string>& paths) {
  for (std::size_t position = 0; position < RecentFileLimit; ++position)
    file.DeleteKey(RecentFilesSection, RecentFileKey(position));
  std::size_t stored = 0;
  for (const std::string& path : paths) {
    if (stored == RecentFileLimit) break;
    // A path the file cannot hold is left out of the list.
    if (file.WriteString(RecentFilesSection, RecentFileKey(stored), path)) ++stored;
  }
  return file.Flush();
}

}  // namespace kilnmark
