/*
 * Shows the kept characters as a filterable list with buttons that act on the selected row or on
 * all listed rows. Follow reads the history folder into entries_, and FillList rebuilds the rows
 * from entries_ and the filter text, so typing in the filter does not list the folder again. Each
 * row carries its entry's path, which is how the selection, the buttons and the commands identify
 * an entry. Restoring and deleting end with Follow, so the list shows what the folder then holds.
 */
#include "ui/history_window.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/list_window_parts.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

constexpr int GapToTheMainWindow = 8;  // pixels between the two windows' frames
// The item data role, on the name column, that holds an entry's path.
constexpr int PathRole = Qt::UserRole;

enum Column { NameColumn, RaceColumn, GenderColumn, CareerColumn, KeptColumn };

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The time an entry was kept, in the user's time zone.
QString KeptText(const HistoryEntry& entry) {
  // Zero stands for no known time and leaves the column blank instead of showing a date in 1970.
  if (entry.KeptAtMs == 0) return {};
  return QDateTime::fromMSecsSinceEpoch(entry.KeptAtMs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Case is ignored and the text may stand anywhere, so "nig" finds a career of "Knight". An
// unreadable entry is also found by its file name, since that is what its row shows as the name.
bool Matches(const HistoryEntry& entry, const QString& filter) {
  if (filter.isEmpty()) return true;
  const auto has = [&](const std::string& text) { return Text(text).contains(filter, Qt::CaseInsensitive); };
  return has(entry.Name) || has(entry.Career) || (entry.Problem && has(entry.FileName));
}

}  // namespace

TfrmHistory::TfrmHistory(AppState& app, SettingsFile& settings, CharacterHistory& history, Restorer restore,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), settings_(settings), history_(history), restore_(std::move(restore)) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("frmHistory"));
  setWindowTitle(QString::fromUtf8(HistoryWindowCaption));

  auto* lblFilter = new QLabel(QStringLiteral("&Find:"), this);
  edtFilter_ = new QLineEdit(this);
  edtFilter_->setObjectName(QStringLiteral("edtHistoryFilter"));
  // CompleteAccessibleTexts fills in only empty names, so this one is kept over the label's
  // "Find".
  edtFilter_->setAccessibleName(QStringLiteral("Find in the history"));
  edtFilter_->setToolTip(QStringLiteral("Shows only the characters whose name or career holds what you type"));
  edtFilter_->setClearButtonEnabled(true);
  lblFilter->setBuddy(edtFilter_);

  lvHistory_ = RowList("lvHistory", QStringLiteral("Characters kept in the history"),
                       {QStringLiteral("Name"), QStringLiteral("Race"), QStringLiteral("Gender"),
                        QStringLiteral("Career"), QStringLiteral("Kept")},
                       this);
  // Lets eventFilter see the list's key presses before the list does.
  lvHistory_->installEventFilter(this);

  btnRestore_ = HintedButton(QStringLiteral("&Restore"), "btnHistoryRestore",
                             QStringLiteral("Show the selected character in the main window"), this);
  btnSaveAs_ = HintedButton(QStringLiteral("Save &As..."), "btnHistorySaveAs",
                            QStringLiteral("Save the selected character as a character file"), this);
  btnDelete_ = HintedButton(QStringLiteral("&Delete"), "btnHistoryDelete",
                            QStringLiteral("Remove the selected character from the history"), this);
  btnDeleteAll_ = HintedButton(QStringLiteral("Delete A&ll..."), "btnHistoryDeleteAll",
                               QStringLiteral("Remove every character listed from the history"), this);
  auto* btnClose =
      HintedButton(QStringLiteral("&Close"), "btnHistoryClose", QStringLiteral("Close the History window"), this);

  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(lblFilter);
  filterRow->addWidget(edtFilter_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {btnRestore_, btnSaveAs_, btnDelete_, btnDeleteAll_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filterRow);
  layout->addWidget(lvHistory_);
  layout->addLayout(buttons);
  const QFontMetrics metrics(font());
  // Sized from the font, 72 letter widths by 24 lines, so the window grows with larger text.
  resize(metrics.horizontalAdvance(QLatin1Char('x')) * 72, metrics.lineSpacing() * 24);
  setTabOrder(edtFilter_, lvHistory_);

  connect(edtFilter_, &QLineEdit::textChanged, this, &TfrmHistory::FillList);
  connect(lvHistory_, &QTreeWidget::itemSelectionChanged, this, &TfrmHistory::EnableButtons);
  connect(lvHistory_, &QTreeWidget::itemActivated, this, &TfrmHistory::btnRestoreClick);
  connect(btnRestore_, &QPushButton::clicked, this, &TfrmHistory::btnRestoreClick);
  connect(btnSaveAs_, &QPushButton::clicked, this, &TfrmHistory::btnSaveAsClick);
  connect(btnDelete_, &QPushButton::clicked, this, &TfrmHistory::btnDeleteClick);
  connect(btnDeleteAll_, &QPushButton::clicked, this, &TfrmHistory::btnDeleteAllClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  RaiseWhenShown(*this);
  // Comes after the controls and the label's buddy are set, because it walks the children that
  // exist at that moment.
  CompleteAccessibleTexts(*this);
}

void TfrmHistory::ShowBeside() {
  // Shown before Follow, which does nothing while the window is hidden.
  show();
  Follow();
  raise();
  activateWindow();
}

void TfrmHistory::showEvent(QShowEvent* event) {
  PlaceBesideParentOnce(*this, GapToTheMainWindow);
  QWidget::showEvent(event);
}

// Only the list is watched, so the Delete key still edits text in the filter field. Returning true
// keeps the key press from the list.
bool TfrmHistory::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lvHistory_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    btnDeleteClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmHistory::Follow() {
  // A hidden window skips the reading; ShowBeside catches up when it is next opened.
  if (!isVisible()) return;
  entries_ = ListHistory(history_.Folder(), entries_);
  FillList();
}

void TfrmHistory::FillList() {
  // Read before the rows are cleared, since the selection goes with them.
  const std::string selected = SelectedPath();
  // Outer spaces do not count, so a filter of spaces alone shows every entry.
  const QString filter = edtFilter_->text().trimmed();
  lvHistory_->clear();
  QTreeWidgetItem* reselect = nullptr;
  for (const HistoryEntry& entry : entries_) {
    if (!Matches(entry, filter)) continue;
    auto* item = new QTreeWidgetItem(lvHistory_);
    // Filtered rows do not line up with entries_, so a row is traced back by its path and not by
    // its index.
    item->setData(NameColumn, PathRole, Text(entry.Path));
    if (entry.Problem) {
      // An unreadable file is listed under its file name, with the reason in the career column;
      // race and gender stay blank.
      item->setText(NameColumn, Text(entry.FileName));
      item->setText(CareerColumn, QStringLiteral("Unreadable: ") + Text(*entry.Problem));
      item->setToolTip(CareerColumn, Text(*entry.Problem));
    } else {
      item->setText(NameColumn, Text(entry.Name));
      item->setText(RaceColumn, Text(entry.Race));
      item->setText(GenderColumn, Text(entry.Gender));
      item->setText(CareerColumn, Text(entry.Career));
    }
    item->setText(KeptColumn, KeptText(entry));
    if (entry.Path == selected) reselect = item;
  }
  // When the earlier selection is no longer listed, as after a deletion or a narrower filter, the
  // first row takes its place; an empty list gives null.
  QTreeWidgetItem* current = reselect != nullptr ? reselect : lvHistory_->topLevelItem(0);
  if (current != nullptr) lvHistory_->setCurrentItem(current);
  // Called directly because an empty list makes no row current, and Delete All depends on the
  // number of rows.
  EnableButtons();
}

std::string TfrmHistory::SelectedPath() const {
  const QList<QTreeWidgetItem*> selected = lvHistory_->selectedItems();
  return selected.isEmpty() ? std::string() : selected.first()->data(NameColumn, PathRole).toString().toStdString();
}

void TfrmHistory::EnableButtons() {
  const std::string path = SelectedPath();
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [&](const HistoryEntry& e) { return e.Path == path; });
  // An unreadable entry can be deleted but neither restored nor saved.
  const bool readable = entry != entries_.end() && !entry->Problem;
  btnRestore_->setEnabled(readable);
  btnSaveAs_->setEnabled(readable);
  btnDelete_->setEnabled(!path.empty());
  btnDeleteAll_->setEnabled(lvHistory_->topLevelItemCount() > 0);
}

void TfrmHistory::btnRestoreClick() {
  const std::string path = SelectedPath();
  // Activating a row also leads here, even for an unreadable entry, so the button's state is
  // checked as well as the path.
  if (path.empty() || !btnRestore_->isEnabled()) return;
  restore_(path);
  Follow();
}

void TfrmHistory::btnSaveAsClick() {
  const std::string path = SelectedPath();
  if (!path.empty()) SaveHistoryEntryAsCommand(app_, settings_, path);
}

void TfrmHistory::btnDeleteClick() {
  const std::string path = SelectedPath();
  if (path.empty()) return;
  DeleteHistoryEntriesCommand(app_, {path}, false);
  Follow();
}

void TfrmHistory::btnDeleteAllClick() {
  // Takes the rows and not entries_, so a filter that leaves 3 of 10 entries passes on 3 paths.
  // They are copied out before Follow rebuilds the rows.
  std::vector<std::string> listed;
  listed.reserve(static_cast<std::size_t>(lvHistory_->topLevelItemCount()));
  for (int row = 0; row < lvHistory_->topLevelItemCount(); ++row)
    listed.push_back(lvHistory_->topLevelItem(row)->data(NameColumn, PathRole).toString().toStdString());
  DeleteHistoryEntriesCommand(app_, listed, true);
  Follow();
}

}  // namespace kilnmark
