#pragma once
// Where the desktop program keeps its settings file: beside the program when its folder can be
// written, otherwise in the user's configuration folder (an installed program's folder belongs
// to the system). The window and the command line find the same file by it.

#include <string>

namespace kilnmark {

// "kilnmark.ini" in programFolder when that is a writable folder and not installFolder, the
// folder the program is installed to (writable for root, yet the system's); otherwise in
// fallbackFolder.
std::string SettingsFilePathIn(const std::string& programFolder, const std::string& fallbackFolder,
                               const std::string& installFolder = {});

// The user's configuration folder of the program: $XDG_CONFIG_HOME/kilnmark, or
// $HOME/.config/kilnmark when that is unset or not an absolute path; empty without either.
std::string UserSettingsFolder(const char* xdgConfigHome, const char* home);

}  // namespace kilnmark
