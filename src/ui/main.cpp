// The program entry: dice before any window, the splash over the loading, then the main window
// with the dialogs it uses.

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <string_view>

#include "model/dice.h"
#include "output/display.h"
#include "ui/about.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/splash.h"
#include "ui/window_placement.h"

namespace {

// "kilnmark <version>" on standard output; it needs no display, so it comes before the application
// object, which would fail without one.
int PrintVersion() {
  std::cout << "kilnmark " << kilnmark::VersionText() << '\n';
  if (std::cout.flush()) return 0;
  std::cerr << "kilnmark: cannot write to standard output\n";
  return 1;
}

// The usage on standard output, before any display is needed, as for the version.
int PrintUsage() {
  std::cout << "Usage: kilnmark [FILE.kilnmark]\n"
               "The Valdrun character generator. With a character file, the window opens it.\n"
               "\n"
               "  -h, --help     Print this help and exit\n"
               "  --version      Print the program name and version and exit\n"
               "\n"
               "The toolkit's own options (-platform, -style ...) are taken too. For batches of NPCs\n"
               "and sheets without a window, see kilnmark-cli --help.\n";
  if (std::cout.flush()) return 0;
  std::cerr << "kilnmark: cannot write to standard output\n";
  return 1;
}

bool HasArgument(int argc, char* argv[], std::initializer_list<std::string_view> names) {
  return std::any_of(argv + 1, argv + argc, [names](const char* arg) {
    return std::find(names.begin(), names.end(), std::string_view(arg)) != names.end();
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  if (HasArgument(argc, argv, {"--help", "-h"})) return PrintUsage();
  if (HasArgument(argc, argv, {"--version"})) return PrintVersion();

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kilnmark"));
  // The installed desktop entry and icon carry the application id: the window system finds the
  // program's menu entry by it, and the windows take the icon from the installed theme (none
  // when run from the build folder).
  QGuiApplication::setDesktopFileName(QStringLiteral(KILNMARK_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(KILNMARK_APP_ID)));

  kilnmark::RandomDice dice(kilnmark::TimeOfDaySeed());

  // The splash releases itself when its timer closes it.
  QPointer<kilnmark::TfrmSplash> splash = new kilnmark::TfrmSplash;
  kilnmark::CentreOnScreen(*splash);
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  kilnmark::MainWindowSetup setup;
  setup.loaded = [splash] {
    if (splash) splash->StartTimer();
  };
  kilnmark::ProgramWindows program(dice, std::move(setup));
  kilnmark::TfrmMain& frmMain = program.MainWindow();

  // The options dialog is the main window's own; the About window is made here, while the
  // splash still covers the start.
  kilnmark::AboutWindowOf(frmMain);

  frmMain.show();
  // The splash was made first, so it lies beneath the main window until it is raised.
  if (splash) splash->raise();
  // "kilnmark FILE.kilnmark": the file opens once the window runs, so that a message about a
  // bad file comes up over it.
  if (const QStringList files = kilnmark::FilesToOpenAtStart(QApplication::arguments()); !files.isEmpty())
    QTimer::singleShot(0, &frmMain, [&frmMain, files] { frmMain.OpenFilesAtStart(files); });
  const int exitCode = QApplication::exec();
  delete splash;  // when the program ends before the splash has closed itself
  return exitCode;
}
