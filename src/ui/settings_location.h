#pragma once
// Where the settings file lives: beside the program when its folder can be written, otherwise in
// the user's configuration folder (an installed program's folder belongs to the system).

#include <QString>
#include <string>

namespace kilnmark {

// "kilnmark.ini" in programFolder when that folder is writable and is not installFolder, the
// folder the program is installed to (writable for root, yet the system's); otherwise in
// fallbackFolder, which is created when missing.
QString SettingsFilePathFor(const QString& programFolder, const QString& fallbackFolder,
                            const QString& installFolder = {});

// The settings file of this run: the program's folder, or the application's configuration folder.
std::string SettingsFilePath();

}  // namespace kilnmark
