#include "ui/roll_log_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/file_commands.h"
#include "output/roll_log_text.h"
#include "ui/accessibility.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

constexpr int GapToTheMainWindow = 8;  // pixels between the two windows' frames

}  // namespace

TfrmRollLog::TfrmRollLog(AppState& app, SettingsFile& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), settings_(settings) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("frmRollLog"));
  setWindowTitle(QString::fromUtf8(RollLogWindowCaption));
  moRollLog_ = new QPlainTextEdit(this);
  moRollLog_->setObjectName(QStringLiteral("moRollLog"));
  // Read-only, and selectable and copyable by mouse and keys.
  moRollLog_->setReadOnly(true);
  moRollLog_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  moRollLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
  moRollLog_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  moRollLog_->setToolTip(QStringLiteral("How every value of the character came about, step by step"));
  moRollLog_->setAccessibleName(QStringLiteral("Roll log"));
  // Tab goes on to the buttons: the text is only read, never typed into.
  moRollLog_->setTabChangesFocus(true);
  btnSaveRollLog_ = new QPushButton(QStringLiteral("&Save As Text..."), this);
  btnSaveRollLog_->setObjectName(QStringLiteral("btnSaveRollLog"));
  btnSaveRollLog_->setToolTip(QStringLiteral("Save the roll log as a UTF-8 text file"));
  btnSaveRollLog_->setAccessibleName(QStringLiteral("Save As Text"));
  auto* btnCloseRollLog = new QPushButton(QStringLiteral("&Close"), this);
  btnCloseRollLog->setObjectName(QStringLiteral("btnCloseRollLog"));
  btnCloseRollLog->setToolTip(QStringLiteral("Close the Roll Log window"));
  btnCloseRollLog->setAccessibleName(QStringLiteral("Close"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSaveRollLog_);
  buttons->addWidget(btnCloseRollLog);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(moRollLog_);
  layout->addLayout(buttons);
  // 72 columns of 40 lines where the screen has room, shrunk to it where not (PlaceBesideParentOnce),
  // and never so small that a line of a step is cut to nothing.
  const QFontMetrics metrics(moRollLog_->font());
  const int column = metrics.horizontalAdvance(QLatin1Char('x'));
  setMinimumSize(column * 30, metrics.lineSpacing() * 8);
  resize(column * 72, metrics.lineSpacing() * 40);

  connect(btnSaveRollLog_, &QPushButton::clicked, this, &TfrmRollLog::btnSaveRollLogClick);
  connect(btnCloseRollLog, &QPushButton::clicked, this, &QWidget::close);
  RaiseWhenShown(*this);
  CompleteAccessibleTexts(*this);
}

void TfrmRollLog::ShowBeside() {
  show();
  raise();
  activateWindow();
}

void TfrmRollLog::showEvent(QShowEvent* event) {
  Follow();
  PlaceBesideParentOnce(*this, GapToTheMainWindow);
  QWidget::showEvent(event);
}

// Escape closes the window, as it does a dialog; the text passes the key on.
void TfrmRollLog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfrmRollLog::Follow() {
  if (!isVisible()) return;
  // A character saved without its log has nothing to save; the text says so.
  btnSaveRollLog_->setEnabled(app_.CharacterShown && !app_.Rolls.Empty());
  const QString text =
      app_.CharacterShown ? QString::fromStdString(RollLogDocument(app_.Character, &app_.Rolls)) : QString();
  if (text == shown_) return;
  shown_ = text;
  moRollLog_->setPlainText(text);
}

void TfrmRollLog::btnSaveRollLogClick() { SaveRollLogCommand(app_, settings_); }

}  // namespace kilnmark
