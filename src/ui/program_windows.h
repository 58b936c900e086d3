#pragma once
// The program's state and its main window, wired as the program runs them: the state answers the
// rules' questions through the desktop's message boxes and picker, and those come up over the
// main window, their parent.

#include <QString>
#include <QStringList>

#include "model/app_state.h"
#include "model/dice.h"
#include "ui/main_window.h"
#include "ui/qt_prompts.h"

namespace kilnmark {

class TfrmPicker;

// The files named on the command line after the options Qt took (the arguments that are no
// option), in order.
QStringList FilesToOpenAtStart(const QStringList& arguments);

class ProgramWindows {
 public:
  // The dice belong to the caller and outlive the windows.
  ProgramWindows(Dice& dice, MainWindowSetup setup);

  TfrmMain& MainWindow() { return window_; }

 private:
  // Made before the state that needs it, then handed to the main window, which deletes it.
  TfrmPicker* picker_;
  QtPrompts prompts_;
  AppState app_;
  TfrmMain window_;
};

}  // namespace kilnmark
