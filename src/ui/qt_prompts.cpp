#include "ui/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/picker.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const char* caption,
                                    const std::string& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QString::fromUtf8(caption), MessageText(text), buttons,
                  parent != nullptr ? parent : QApplication::activeWindow());
  box.setDefaultButton(defaultButton);
  RaiseWhenShown(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QString MessageText(const std::string& text) {
  QString shown = QString::fromStdString(text);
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

bool QtPrompts::WarningYesNo(const std::string& text) {
  return ShowBox(parent_, QMessageBox::Warning, "Warning", text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtPrompts::ConfirmYesNo(const std::string& text) {
  return ShowBox(parent_, QMessageBox::Question, "Confirm", text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

int QtPrompts::Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) {
  picker_.SetTitle(QString::fromStdString(title));
  picker_.ClearEntries();
  picker_.SetPrompt(prompt);
  for (const PickerEntry& entry : entries) picker_.AddEntry(QString::fromStdString(entry.Text), entry.Code);
  picker_.ShowModal();
  return picker_.Selection();
}

}  // namespace kilnmark
