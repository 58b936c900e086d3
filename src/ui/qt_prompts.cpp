/*
 * Puts the program's questions to the user through message boxes, file dialogs and one reused list
 * picker, and turns the answers into plain values. The message boxes go through ShowBox, which
 * blocks until the box closes; a cancelled file dialog gives no value. QtPrompts keeps only a
 * reference to the picker, so the picker must outlive its use here.
 */
#include "ui/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <initializer_list>

#include "ui/picker.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

// A caption to replace a standard button's own. The button must be among those given to the box,
// since ShowBox uses the pointer it looks up without a check.
struct ButtonLabel {
  QMessageBox::StandardButton button;
  const char* label;
};

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const char* caption,
                                    const std::string& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    std::initializer_list<ButtonLabel> labels = {}) {
  // With no parent given, the box comes up over whichever window is active.
  QMessageBox box(icon, QString::fromUtf8(caption), MessageText(text), buttons,
                  parent != nullptr ? parent : QApplication::activeWindow());
  box.setDefaultButton(defaultButton);
  for (const ButtonLabel& label : labels) box.button(label.button)->setText(QString::fromUtf8(label.label));
  RaiseWhenShown(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// "Text files (*.TXT)", as the file dialogs show a filter.
QString NameFilter(const std::string& name, const std::vector<std::string>& patterns) {
  QStringList shown;
  for (const std::string& pattern : patterns) shown << QString::fromStdString(pattern);
  // Patterns are joined by spaces, so "*.TXT" and "*.DOC" become "(*.TXT *.DOC)". Both values go
  // into one arg call, so a "%2" inside the name is not taken for a placeholder.
  return QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), shown.join(QLatin1Char(' ')));
}

// Without a remembered folder a dialog opens in the process's current directory.
QString StartFolder(const std::string& folder) {
  return folder.empty() ? QDir::currentPath() : QString::fromStdString(folder);
}

}  // namespace

QString MessageText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // Pairs must go first: "a\r\nb" becomes "a\nb", while replacing the single "\r" first would
  // leave an empty line between the two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void ShowInformation(QWidget* parent, const std::string& text) {
  ShowBox(parent, QMessageBox::Information, "Information", text, QMessageBox::Ok, QMessageBox::Ok);
}

QtPrompts::QtPrompts(TfrmPicker& picker, QWidget* parent) : picker_(picker), parent_(parent) {}

void QtPrompts::Information(const std::string& text) { ShowInformation(parent_, text); }

void QtPrompts::Warning(const std::string& text) {
  ShowBox(parent_, QMessageBox::Warning, "Warning", text, QMessageBox::Ok, QMessageBox::Ok);
}

// Return answers Yes, the default button. Escape answers No, because Qt takes the only button with
// the No role as the escape button.
bool QtPrompts::WarningYesNo(const std::string& text) {
  return ShowBox(parent_, QMessageBox::Warning, "Warning", text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtPrompts::ConfirmYesNo(const std::string& text) {
  return ShowBox(parent_, QMessageBox::Question, "Confirm", text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

// The picker still holds the previous question's entries, so it is cleared first. The result is a
// position in entries, not a code; it matches because the entries are added in order. An empty
// list is not shown and gives -1.
int QtPrompts::Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) {
  picker_.SetTitle(QString::fromStdString(title));
  picker_.ClearEntries();
  picker_.SetPrompt(prompt);
  for (const PickerEntry& entry : entries) picker_.AddEntry(QString::fromStdString(entry.Text), entry.Code);
  picker_.ShowModal();
  return picker_.Selection();
}

std::optional<std::string> QtPrompts::ChooseSavePath(const SaveDialogRequest& request) {
  return AskSavePath(parent_, request);
}

std::optional<std::string> QtPrompts::ChooseOpenPath(const OpenDialogRequest& request) {
  QFileDialog dialog(parent_, QStringLiteral("Open"));
  RaiseWhenShown(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The first filter is the one in force when the dialog opens.
  dialog.setNameFilters({NameFilter(request.FilterName, request.Patterns), QStringLiteral("All files (*)")});
  dialog.setDirectory(StartFolder(request.StartFolder));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

SaveChoice QtPrompts::SaveDiscardCancel(const std::string& text) {
  const QMessageBox::StandardButton answer =
      ShowBox(parent_, QMessageBox::Warning, "Warning", text,
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
              // The toolkit's own labels carry no access keys.
              {{QMessageBox::Save, "&Save"}, {QMessageBox::Discard, "&Discard"}, {QMessageBox::Cancel, "&Cancel"}});
  if (answer == QMessageBox::Save) return SaveChoice::Save;
  if (answer == QMessageBox::Discard) return SaveChoice::Discard;
  return SaveChoice::Cancel;  // Escape and the window's close button too
}

std::optional<std::string> AskSavePath(QWidget* parent, const SaveDialogRequest& request) {
  QFileDialog dialog(parent, QStringLiteral("Save As"));
  RaiseWhenShown(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(NameFilter(request.FilterName, request.Patterns));
  // Added by the dialog when the user types a name without a suffix.
  dialog.setDefaultSuffix(QString::fromStdString(request.DefaultSuffix));
  dialog.setDirectory(StartFolder(request.StartFolder));
  // A bare name is taken relative to the dialog's folder, so the folder is set first.
  dialog.selectFile(QString::fromStdString(request.ProposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace kilnmark
