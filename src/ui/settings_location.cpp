#include "ui/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/options.h"

namespace kilnmark {

QString SettingsFilePathFor(const QString& programFolder, const QString& fallbackFolder, const QString& installFolder) {
  const QString fileName = QString::fromLatin1(SettingsFileName);
  const QFileInfo program(programFolder);
  const bool installed =
      !installFolder.isEmpty() && program.canonicalFilePath() == QFileInfo(installFolder).canonicalFilePath();
  if (!installed && program.isDir() && program.isWritable()) return QDir(programFolder).filePath(fileName);
  QDir().mkpath(fallbackFolder);
  return QDir(fallbackFolder).filePath(fileName);
}

std::string SettingsFilePath() {
  return SettingsFilePathFor(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                             QString::fromUtf8(KILNMARK_INSTALL_BINDIR))
      .toStdString();
}

}  // namespace kilnmark
