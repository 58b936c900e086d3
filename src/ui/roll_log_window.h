#pragma once
// The Roll Log window: the shown character's roll log as readable text under its title line,
// beside the main window and open alongside it, inside the screen. It follows the character:
// empty while none is shown, redrawn after every change. The text can be selected and copied,
// and saved as a UTF-8 text file; Escape closes the window.

#include <QString>
#include <QWidget>

#include "model/app_state.h"
#include "model/options.h"

class QPlainTextEdit;
class QPushButton;

namespace kilnmark {

inline constexpr const char* RollLogWindowCaption = "Roll Log";

class TfrmRollLog : public QWidget {
  Q_OBJECT

 public:
  // The state and the settings belong to the main window, the window's parent.
  TfrmRollLog(AppState& app, SettingsFile& settings, QWidget* parent);

  // Shows the window (beside its parent the first time, PlaceBesideParentOnce) and brings it to
  // the front.
  void ShowBeside();
  // Redraws the text from the log when the window is open; the text, its selection and scroll
  // position stay while the log reads the same.
  void Follow();

  void btnSaveRollLogClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AppState& app_;
  SettingsFile& settings_;
  QPlainTextEdit* moRollLog_;
  QPushButton* btnSaveRollLog_;
  QString shown_;
};

}  // namespace kilnmark
