#include "test_window.h"

#include <QFile>
#include <QTest>

namespace kilnmark::testing {

QString TestSettingsPath(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("kilnmark.ini")); }

std::unique_ptr<TfrmMain> OpenTestWindow(AppState& app, const QTemporaryDir& folder, MainWindowSetup setup) {
  if (!folder.isValid()) {
    qWarning("no temporary folder for the settings file: %s", qPrintable(folder.errorString()));
    return nullptr;
  }
  const QString settingsPath = TestSettingsPath(folder);
  QFile::remove(settingsPath);
  setup.settingsPath = settingsPath.toStdString();
  auto window = std::make_unique<TfrmMain>(app, std::move(setup));
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) {
    qWarning("the main window was never exposed");
    return nullptr;
  }
  return window;
}

}  // namespace kilnmark::testing
