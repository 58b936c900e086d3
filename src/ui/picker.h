#pragma once
// The one list dialog through which the user makes every choice a generation hands over. It has
// no cancel: it closes only once an entry is selected, so a caller always gets a choice back.

#include <QDialog>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace kilnmark {

inline constexpr const char* MustSelectMessage = "You must select an item from the list.";

class TfrmPicker : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmPicker(QWidget* parent = nullptr);

  void SetTitle(const QString& title);
  QString Title() const;
  // Empties the list; the selection becomes -1.
  void ClearEntries();
  // The prompt beside the list; "\r" breaks a line.
  void SetPrompt(const std::string& prompt);
  QString Prompt() const;
  // Adds an entry at the end; code -1 for an entry read by position only.
  void AddEntry(const QString& text, int code = -1);
  // Position of the first entry carrying the code, or -1.
  int FindEntry(int code) const;
  void DeleteEntry(int position);
  int EntryCount() const;

  // Shows the dialog modally, its list as wide as the longest entry within the screen's width,
  // focused, with its first entry selected; returns once it has closed with an entry selected. Returns at once without
  // showing when the list is empty, since nothing could then be selected.
  int ShowModal();

  // The selected position, or -1.
  int Selection() const;
  // The code of the selected entry, or -1 when nothing is selected.
  int SelectedCode() const;

  // Every way of closing comes here; without a selection it tells the user and stays open.
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Widens the list to its longest entry, as far as the screen allows; a longer entry scrolls.
  void FitListToEntries();

  QLabel* lblText_;
  QPushButton* btnOK_;
  QListWidget* lbList_;
};

}  // namespace kilnmark
