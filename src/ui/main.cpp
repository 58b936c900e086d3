// The program entry: dice and the racial minimums before any window, the splash over the
// loading, then the main window and the dialogs it uses.

#include <QApplication>
#include <QPointer>

#include "generation/profile.h"
#include "model/dice.h"
#include "ui/about.h"
#include "ui/main_window.h"
#include "ui/picker.h"
#include "ui/qt_prompts.h"
#include "ui/splash.h"
#include "ui/window_placement.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kilnmark"));

  kilnmark::RandomDice dice(kilnmark::TimeOfDaySeed());
  kilnmark::BuildRacialMinimum();

  // The splash releases itself when its timer closes it.
  QPointer<kilnmark::TfrmSplash> splash = new kilnmark::TfrmSplash;
  kilnmark::CentreOnScreen(*splash);
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  // The picker answers every choice the rules hand over; the window needs it from its creation on.
  kilnmark::TfrmPicker picker;
  kilnmark::QtPrompts prompts(picker);

  kilnmark::MainWindowSetup setup;
  setup.dice = &dice;
  setup.prompts = &prompts;
  setup.loaded = [splash] {
    if (splash) splash->StartTimer();
  };
  kilnmark::TfrmMain frmMain(std::move(setup));

  // The options dialog is the main window's own; the About window is made here, while the
  // splash still covers the start.
  kilnmark::AboutWindowOf(frmMain);

  frmMain.show();
  const int exitCode = QApplication::exec();
  delete splash;  // when the program ends before the splash has closed itself
  return exitCode;
}
