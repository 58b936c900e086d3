// Feeds arbitrary bytes to the settings file reader as the content of kilnmark.ini. Every value
// read must keep to its documented range; everything read must write to a new file and read back
// the same (but for a folder or recent file that no file may hold), and writing the same settings
// over a file again must change no byte. Writing the options into the fed file itself must keep
// every setting it held. Sanitizer findings and broken promises stop the run.
//
// Built only on request, with clang (scripts/fuzz builds and runs every harness for a while):
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -DKILNMARK_BUILD_FUZZ=ON -DKILNMARK_BUILD_UI=OFF \
//     -DKILNMARK_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build/fuzz --target settings_file_fuzz
//   mkdir -p build/fuzz/corpus/settings_file
//   build/fuzz/tests/fuzz/settings_file_fuzz build/fuzz/corpus/settings_file tests/fuzz/corpus/settings_file \
//     -max_total_time=300
// New inputs go to build/fuzz/corpus/settings_file; the seeds in tests/fuzz/corpus/settings_file
// stay small. The files are written in a folder of their own under /dev/shm (or the temporary
// folder), removed at the end of the run.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/control_characters.h"
#include "model/file_io.h"
#include "model/options.h"

namespace {

using namespace kilnmark;

// Stops the run, naming the promise broken.
void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "settings_file_fuzz: broken promise: %s\n", promise);
  std::abort();
}

// Everything the program reads from a settings file.
struct Settings {
  GenerationOptions Options;
  std::string SaveFolder;
  PaperLayout Layout;
  std::vector<std::string> RecentFiles;

  friend bool operator==(const Settings&, const Settings&) = default;
};

Settings Read(const std::string& path) {
  SettingsFile file;
  OpenSettingsFile(file, path);
  Settings settings;
  LoadGenerationOptions(file, settings.Options);
  settings.SaveFolder = LoadSaveFolder(file);
  settings.Layout = LoadPaperLayout(file);
  settings.RecentFiles = LoadRecentFiles(file);
  return settings;
}

// Writes every part into the file, each with its own flush, as the program does.
void Write(SettingsFile& file, const Settings& settings) {
  Require(SaveGenerationOptions(file, settings.Options).Ok, "the options are written");
  Require(StoreSaveFolder(file, settings.SaveFolder).Ok, "the folder is written");
  Require(SavePaperLayout(file, settings.Layout).Ok, "the page layout is written");
  Require(StoreRecentFiles(file, settings.RecentFiles).Ok, "the recent files are written");
}

bool MarginInRange(double millimetres) {
  return std::isfinite(millimetres) && millimetres >= 0 && millimetres <= MaximumMarginMm;
}

void RequireInRange(const Settings& settings) {
  Require(settings.Options.Age >= 0 && settings.Options.Age <= 999, "the Age is from 0 to 999");
  const PaperLayout& layout = settings.Layout;
  Require(IsPaperSizeName(layout.Size), "the paper size is the name of a standard size");
  Require(layout.Orientation == PaperOrientation::Portrait || layout.Orientation == PaperOrientation::Landscape,
          "the orientation is one of two");
  Require(MarginInRange(layout.LeftMm) && MarginInRange(layout.TopMm) && MarginInRange(layout.RightMm) &&
              MarginInRange(layout.BottomMm),
          "every margin is from 0 to MaximumMarginMm");
  const std::vector<std::string>& recent = settings.RecentFiles;
  Require(recent.size() <= RecentFileLimit, "at most RecentFileLimit recent files");
  for (auto path = recent.begin(); path != recent.end(); ++path)
    Require(!path->empty() && std::find(recent.begin(), path, *path) == path, "no recent file empty or twice");
}

// What a file written from the settings keeps: a folder or a recent file with a control character
// is not stored, so a new file has no folder and the list goes on without that path.
Settings Storable(Settings settings) {
  if (HasControlCharacter(settings.SaveFolder)) settings.SaveFolder.clear();
  std::erase_if(settings.RecentFiles, [](const std::string& path) { return HasControlCharacter(path); });
  return settings;
}

class Folder {
 public:
  Folder() {
    std::error_code error;
    const std::filesystem::path shared = "/dev/shm";
    std::string pattern =
        ((std::filesystem::is_directory(shared, error) ? shared : std::filesystem::temp_directory_path()) /
         "kilnmark-settings-fuzz-XXXXXX")
            .string();
    Require(mkdtemp(pattern.data()) != nullptr, "a folder for the files is made");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  static const std::string fedPath = folder.File(SettingsFileName);
  static const std::string newPath = folder.File("new.ini");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Require(WriteFileAtomically(fedPath, bytes, FolderSync::ByCaller), "the fed file is written");

  const Settings read = Read(fedPath);
  RequireInRange(read);

  // Into a new file, and back.
  std::filesystem::remove(newPath);
  {
    SettingsFile file;
    OpenSettingsFile(file, newPath);
    Write(file, read);
  }
  const Settings reread = Read(newPath);
  Require(reread == Storable(read), "a new file reads back what was written into it");
  // Settings as they read back write a file that keeps them, and writing them over it again
  // changes no byte.
  std::filesystem::remove(newPath);
  SettingsFile file;
  OpenSettingsFile(file, newPath);
  Write(file, reread);
  const std::optional<std::string> written = ReadRegularFile(newPath);
  Require(written.has_value() && Read(newPath) == reread, "settings as they read back write a file that keeps them");
  Write(file, reread);
  Require(ReadRegularFile(newPath) == written, "writing the same settings again changes no byte");

  // Into the fed file: the options are written again over whatever the file held for them.
  {
    SettingsFile file;
    OpenSettingsFile(file, fedPath);
    Require(SaveGenerationOptions(file, read.Options).Ok, "the options are written into the fed file");
  }
  Require(Read(fedPath) == read, "writing the options into the fed file keeps every setting it held");
  return 0;
}
