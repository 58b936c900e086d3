/*
 * Builds settings paths from the folders and environment values passed in, testing folders on disk
 * but creating none.
 */
#include "app/settings_location.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "model/options.h"

namespace kilnmark {

namespace fs = std::filesystem;

std::string SettingsFilePathIn(const std::string& programFolder, const std::string& fallbackFolder,
                               const std::string& installFolder) {
  std::error_code error;
  // Compares the folders themselves, so a symlink or another spelling still matches; a failed
  // lookup sets error and counts as not installed instead of throwing.
  const bool installed = !installFolder.empty() && fs::equivalent(programFolder, installFolder, error);
  const bool writable = fs::is_directory(programFolder, error) && ::access(programFolder.c_str(), W_OK) == 0;
  return (fs::path(!installed && writable ? programFolder : fallbackFolder) / SettingsFileName).string();
}

std::string UserSettingsFolder(const char* xdgConfigHome, const char* home) {
  // A relative value such as "conf" is passed over and home decides.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return (fs::path(xdgConfigHome) / "kilnmark").string();
  if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".config" / "kilnmark").string();
  return {};
}

}  // namespace kilnmark
