#include "ui/roll_log_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/file_commands.h"
#include "output/roll_log_text.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

constexpr int GapToTheMainWindow = 8;  // pixels between the two windows' frames

}  // namespace

TfrmRollLog::TfrmRollLog(AppState& app, SettingsFile& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), settings_(settings) {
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
  btnSaveRollLog_ = new QPushButton(QStringLiteral("&Save As Text..."), this);
  btnSaveRollLog_->setObjectName(QStringLiteral("btnSaveRollLog"));
  btnSaveRollLog_->setToolTip(QStringLiteral("Save the roll log as a UTF-8 text file"));
  auto* btnCloseRollLog = new QPushButton(QStringLiteral("&Close"), this);
  btnCloseRollLog->setObjectName(QStringLiteral("btnCloseRollLog"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSaveRollLog_);
  buttons->addWidget(btnCloseRollLog);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(moRollLog_);
  layout->addLayout(buttons);
  const QFontMetrics metrics(moRollLog_->font());
  resize(metrics.horizontalAdvance(QLatin1Char('x')) * 72, metrics.lineSpacing() * 40);

  connect(btnSaveRollLog_, &QPushButton::clicked, this, &TfrmRollLog::btnSaveRollLogClick);
  connect(btnCloseRollLog, &QPushButton::clicked, this, &QWidget::close);
  RaiseWhenShown(*this);
}

void TfrmRollLog::ShowBeside() {
  show();
  raise();
  activateWindow();
}

void TfrmRollLog::showEvent(QShowEvent* event) {
  Follow();
  // Placed beside the main window once; after that the window stays where the user puts it.
  if (!placed_ && parentWidget() != nullptr && parentWidget()->screen() != nullptr) {
    placed_ = true;
    move(OriginBeside(parentWidget()->frameGeometry(), frameGeometry().size(),
                      parentWidget()->screen()->availableGeometry(), GapToTheMainWindow));
  }
  QWidget::showEvent(event);
}

void TfrmRollLog::Follow() {
  if (!isVisible()) return;
  btnSaveRollLog_->setEnabled(app_.CharacterShown);
  const QString text = app_.CharacterShown ? QString::fromStdString(RollLogText(app_.Rolls)) : QString();
  if (text == shown_) return;
  shown_ = text;
  moRollLog_->setPlainText(text);
}

void TfrmRollLog::btnSaveRollLogClick() { SaveRollLogCommand(app_, settings_); }

}  // namespace kilnmark
