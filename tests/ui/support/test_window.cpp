/*
 * Prepares a test's folder on disk, then builds and shows the main window on it. Both paths are
 * settled before construction because the setup carries them in. A failed step returns null,
 * destroying a window already built.
 */
#include "test_window.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace kilnmark::testing {

QString TestSettingsPath(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("kilnmark.ini")); }

QString TestHistoryFolder(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("history")); }

std::unique_ptr<TfrmMain> OpenTestWindow(AppState& app, const QTemporaryDir& folder, MainWindowSetup setup,
                                         const QByteArray& settings) {
  if (!folder.isValid()) {
    qWarning("no temporary folder for the settings file: %s", qPrintable(folder.errorString()));
    return nullptr;
  }
  const QString settingsPath = TestSettingsPath(folder);
  QFile::remove(settingsPath);
  // Empty settings leave no file at all, rather than an empty one.
  if (!settings.isEmpty()) {
    // Leaving this block closes the file, which flushes the text before the window is constructed.
    QFile file(settingsPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size()) {
      qWarning("cannot write the test's settings file");
      return nullptr;
    }
  }
  setup.settingsPath = settingsPath.toStdString();
  // A history folder named by the caller keeps its contents.
  if (setup.historyFolder.empty()) {
    // A history of the test's own, empty at the start of each test.
    QDir(TestHistoryFolder(folder)).removeRecursively();
    setup.historyFolder = TestHistoryFolder(folder).toStdString();
  }
  auto window = std::make_unique<TfrmMain>(app, std::move(setup));
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) {
    qWarning("the main window was never exposed");
    return nullptr;
  }
  return window;
}

}  // namespace kilnmark::testing
