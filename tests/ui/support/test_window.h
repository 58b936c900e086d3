#pragma once
// The main window as the window tests open it: on the test's state (its dice and scripted
// prompts), with a settings file of its own in the test's folder, shown offscreen.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "ui/main_window.h"

namespace kilnmark::testing {

// The window's settings file in the folder.
QString TestSettingsPath(const QTemporaryDir& folder);
// The window's history folder in the folder.
QString TestHistoryFolder(const QTemporaryDir& folder);

// A shown main window on the state, which must outlive it, its settings file in the folder
// removed first so that each test starts from the default options, and an empty history there
// unless the setup names one; the setup's printer is passed on. Null, with a warning, when the folder is unusable or
// the window never became exposed. `settings` is written as the settings file's text first, when given.
std::unique_ptr<TfrmMain> OpenTestWindow(AppState& app, const QTemporaryDir& folder, MainWindowSetup setup = {},
                                         const QByteArray& settings = {});

}  // namespace kilnmark::testing
