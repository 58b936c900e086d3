#pragma once
// The About window: the title picture with the program's version, reached from Help > About.

#include <QDialog>

#include "ui/splash.h"

namespace kilnmark {

class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAbout(QWidget* parent = nullptr);
};

// The About window of the main window, made on first use as its child and kept.
TfrmAbout& AboutWindowOf(QWidget& mainWindow);

// Help > About: the main window's About window, centred over it, shown modally.
void ShowAboutOver(QWidget& mainWindow);

}  // namespace kilnmark
