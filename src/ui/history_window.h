#pragma once
// The History window: the characters kept in the history, newest first, filtered as a name or
// career is typed, with Restore, Save As..., Delete and Delete All. It stands beside the main
// window and is used with the keys alone: Return restores, Delete deletes.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/history.h"
#include "model/app_state.h"
#include "model/options.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace kilnmark {

inline constexpr const char* HistoryWindowCaption = "History";

class TfrmHistory : public QWidget {
  Q_OBJECT

 public:
  // Restores an entry through the main window, which shows it; true when it was shown.
  using Restorer = std::function<bool(const std::string& entryPath)>;

  // The state, the settings and the history belong to the main window, the window's parent.
  TfrmHistory(AppState& app, SettingsFile& settings, CharacterHistory& history, Restorer restore, QWidget* parent);

  // Shows the window (beside its parent the first time), lists the history afresh and brings it
  // to the front.
  void ShowBeside();
  // Lists the history afresh when the window is open.
  void Follow();

  void btnRestoreClick();
  void btnSaveAsClick();
  void btnDeleteClick();
  void btnDeleteAllClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  std::string SelectedPath() const;
  void EnableButtons();

  AppState& app_;
  SettingsFile& settings_;
  CharacterHistory& history_;
  Restorer restore_;
  QLineEdit* edtFilter_;
  QTreeWidget* lvHistory_;
  QPushButton* btnRestore_;
  QPushButton* btnSaveAs_;
  QPushButton* btnDelete_;
  QPushButton* btnDeleteAll_;
  std::vector<HistoryEntry> entries_;
};

}  // namespace kilnmark
