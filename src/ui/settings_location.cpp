/*
 * Picks the path of the settings file from the program's, the user's and the install folder, and
 * asks for the fallback folder only when the path leads outside the program's.
 */
#include "ui/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/settings_location.h"

namespace kilnmark {

QString SettingsFilePathFor(const QString& programFolder, const QString& fallbackFolder, const QString& installFolder) {
  QString path = QString::fromStdString(
      SettingsFilePathIn(programFolder.toStdString(), fallbackFolder.toStdString(), installFolder.toStdString()));
  // The slash keeps "/opt/kiln2/" from passing as inside "/opt/kiln".
  if (!path.startsWith(programFolder + QLatin1Char('/'))) QDir().mkpath(fallbackFolder);
  return path;
}

std::string SettingsFilePath() {
  return SettingsFilePathFor(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                             QString::fromUtf8(KILNMARK_INSTALL_BINDIR))
      .toStdString();
}

}  // namespace kilnmark
