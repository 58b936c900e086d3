#include "ui/picker.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/qt_prompts.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

// The list is never narrower than this, so that short entries leave the dialog as it was centred.
constexpr int NarrowestList = 201;

}  // namespace

TfrmPicker::TfrmPicker(QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      lblText_(new QLabel(QStringLiteral("lblText"), this)),
      btnOK_(new QPushButton(QStringLiteral("OK"), this)),
      lbList_(new QListWidget(this)) {
  setObjectName(QStringLiteral("frmPicker"));
  setModal(true);
  lblText_->setObjectName(QStringLiteral("lblText"));
  lblText_->setTextFormat(Qt::PlainText);
  lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for the callers' prompt lines, so that the dialog keeps the size it was centred with.
  lblText_->setMinimumWidth(lblText_->fontMetrics().averageCharWidth() * 36);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnOK_->setMinimumSize(76, 25);
  lbList_->setObjectName(QStringLiteral("lbList"));
  // The prompt names the list for a screen reader.
  lblText_->setBuddy(lbList_);
  lbList_->setSelectionMode(QAbstractItemView::SingleSelection);
  lbList_->setMinimumHeight(151);
  lbList_->setFixedWidth(NarrowestList);
  // The list's double-click closes the dialog whether or not it lands on an entry.
  lbList_->viewport()->installEventFilter(this);

  auto* promptColumn = new QVBoxLayout;
  promptColumn->setContentsMargins(0, 20, 0, 0);
  promptColumn->addWidget(lblText_);
  promptColumn->addStretch(1);
  promptColumn->addWidget(btnOK_, 0, Qt::AlignHCenter);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(15);
  layout->addLayout(promptColumn);
  layout->addWidget(lbList_, 1);
  // The dialog takes the size its prompt and list need, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(btnOK_, lbList_);
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  // Centred on the screen by the size it has before any prompt or entry.
  CentreOnScreen(*this);
  RaiseWhenShown(*this);
  CompleteAccessibleTexts(*this);
}

void TfrmPicker::SetTitle(const QString& title) { setWindowTitle(title); }

QString TfrmPicker::Title() const { return windowTitle(); }

void TfrmPicker::ClearEntries() { lbList_->clear(); }

// A label with a buddy reads "&" as the mark of an access key; the prompt's own stays text.
void TfrmPicker::SetPrompt(const std::string& prompt) {
  const QString text = MessageText(prompt);
  lblText_->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
  lbList_->setAccessibleName(text);
}

QString TfrmPicker::Prompt() const {
  return QString(lblText_->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TfrmPicker::AddEntry(const QString& text, int code) {
  auto* item = new QListWidgetItem(text, lbList_);
  item->setData(Qt::UserRole, code);
}

int TfrmPicker::FindEntry(int code) const {
  for (int position = 0; position < lbList_->count(); ++position)
    if (lbList_->item(position)->data(Qt::UserRole).toInt() == code) return position;
  return -1;
}

void TfrmPicker::DeleteEntry(int position) { delete lbList_->takeItem(position); }

int TfrmPicker::EntryCount() const { return lbList_->count(); }

int TfrmPicker::ShowModal() {
  if (lbList_->count() == 0) return QDialog::Rejected;
  FitListToEntries();
  // The list has the keys from the start, on its first entry: the arrows move the selection and
  // Return chooses.
  lbList_->setCurrentRow(0);
  lbList_->setFocus();
  return exec();
}

void TfrmPicker::FitListToEntries() {
  // Room for the vertical scroll bar too, which a long list shows.
  const int entriesWidth =
      lbList_->sizeHintForColumn(0) + 2 * lbList_->frameWidth() + lbList_->verticalScrollBar()->sizeHint().width();
  lbList_->setFixedWidth(std::max(NarrowestList, entriesWidth));
  layout()->activate();
  const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shownOn == nullptr) return;
  const QRect area = shownOn->availableGeometry();
  const int excess = frameGeometry().width() - area.width();
  if (excess > 0) {
    lbList_->setFixedWidth(std::max(NarrowestList, lbList_->width() - excess));
    layout()->activate();
  }
  // A dialog grown past the screen's right edge moves left, as far as it must.
  const QRect frame = frameGeometry();
  const int left = std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1));
  if (left != frame.left()) move(pos() + QPoint(left - frame.left(), 0));
}

int TfrmPicker::Selection() const {
  const QModelIndexList selected = lbList_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

int TfrmPicker::SelectedCode() const {
  const int position = Selection();
  return position < 0 ? -1 : lbList_->item(position)->data(Qt::UserRole).toInt();
}

void TfrmPicker::done(int result) {
  if (Selection() < 0) {
    ShowInformation(this, MustSelectMessage);
    return;
  }
  QDialog::done(result);
}

void TfrmPicker::keyPressEvent(QKeyEvent* event) {
  // No cancel: Escape does nothing at all.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfrmPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbList_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // Let the list select the entry under the pointer first, then close as the close box does.
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) close();
    });
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kilnmark
