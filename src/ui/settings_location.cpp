#include "ui/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/options.h"

namespace kilnmark {

QString SettingsFilePathFor(const QString& programFolder, const QString& fallbackFolder) {
  const QString fileName = QString::fromLatin1(SettingsFileName);
  const QFileInfo program(programFolder);
  if (program.isDir() && program.isWritable()) return QDir(programFolder).filePath(fileName);
  QDir().mkpath(fallbackFolder);
  return QDir(fallbackFolder).filePath(fileName);
}

std::string SettingsFilePath() {
  return SettingsFilePathFor(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .toStdString();
}

}  // namespace kilnmark
