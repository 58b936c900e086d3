/*
 * Builds the window that lists a household and shows the selected member's sheet beside the list.
 * ShowHousehold takes over the household and fills the rows, which carry their member's index; a
 * change of selection then runs ShowSelectedSheet, which finds the member through SelectedMember,
 * renders the sheet and sets the buttons. The clicks pass the household or the selected member on
 * to the save commands and to the two callbacks given at construction. household_ and the rows
 * must change together, since the stored index is used on household_ without a range check.
 */
#include "ui/household_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/household_commands.h"
#include "careers/careers.h"
#include "output/save.h"
#include "paper/paper_render.h"
#include "ui/accessibility.h"
#include "ui/list_window_parts.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

constexpr int GapToTheMainWindow = 8;  // pixels between the two windows' frames
// The index of the member in household_ is kept in the row under this role, so two members with
// the same name and relation still lead to their own sheets.
constexpr int MemberRole = Qt::UserRole;

// The order must match the column titles given to RowList in the constructor.
enum Column { RelationColumn, NameColumn, AgeColumn, CareerColumn };

// A string_view need not end in a zero byte, so its length goes along.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it. Both
// callbacks are called without a test for emptiness, so they must be set.
TfrmHousehold::TfrmHousehold(AppState& app, SettingsFile& settings, MemberShower show, SheetsPrinter print,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), settings_(settings), show_(std::move(show)), print_(std::move(print)) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("frmHousehold"));
  setWindowTitle(QString::fromUtf8(HouseholdWindowCaption));

  auto* lblMembers = new QLabel(QStringLiteral("&Members:"), this);
  lvHousehold_ = RowList(
      "lvHousehold", QStringLiteral("Members of the household"),
      {QStringLiteral("Relation"), QStringLiteral("Name"), QStringLiteral("Age"), QStringLiteral("Career")}, this);
  lblMembers->setBuddy(lvHousehold_);

  auto* lblSheet = new QLabel(QStringLiteral("S&heet:"), this);
  moSheet_ = new QPlainTextEdit(this);
  moSheet_->setObjectName(QStringLiteral("moHouseholdSheet"));
  moSheet_->setAccessibleName(QStringLiteral("Sheet of the selected member"));
  moSheet_->setReadOnly(true);
  // Long lines scroll instead of wrapping, and with the fixed-pitch font text lined up by spaces
  // stays in line.
  moSheet_->setLineWrapMode(QPlainTextEdit::NoWrap);
  moSheet_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lblSheet->setBuddy(moSheet_);

  btnShow_ = HintedButton(QStringLiteral("&Show in Main Window"), "btnHouseholdShow",
                          QStringLiteral("Make the selected member the character of the main window"), this);
  btnSaveAs_ = HintedButton(QStringLiteral("Save Household &As..."), "btnHouseholdSaveAs",
                            QStringLiteral("Save the whole household as one household file"), this);
  btnSavePdf_ = HintedButton(QStringLiteral("Save As P&DF..."), "btnHouseholdSavePdf",
                             QStringLiteral("Save every member's paper sheet in one PDF file"), this);
  btnPrint_ = HintedButton(QStringLiteral("&Print Sheet..."), "btnHouseholdPrint",
                           QStringLiteral("Preview every member's paper sheet and print them"), this);
  auto* btnClose =
      HintedButton(QStringLiteral("&Close"), "btnHouseholdClose", QStringLiteral("Close the Household window"), this);

  auto* listColumn = new QWidget(this);
  auto* listLayout = new QVBoxLayout(listColumn);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(lblMembers);
  listLayout->addWidget(lvHousehold_);
  auto* sheetColumn = new QWidget(this);
  auto* sheetLayout = new QVBoxLayout(sheetColumn);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  sheetLayout->addWidget(lblSheet);
  sheetLayout->addWidget(moSheet_);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(listColumn);
  split->addWidget(sheetColumn);
  split->setChildrenCollapsible(false);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {btnShow_, btnSaveAs_, btnSavePdf_, btnPrint_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(QLatin1Char('x')) * 140, metrics.lineSpacing() * 32);
  setTabOrder(lvHousehold_, moSheet_);
  setTabOrder(moSheet_, btnShow_);

  connect(lvHousehold_, &QTreeWidget::itemSelectionChanged, this, &TfrmHousehold::ShowSelectedSheet);
  // Activating a row, by Return for instance, does the same as the Show button.
  connect(lvHousehold_, &QTreeWidget::itemActivated, this, &TfrmHousehold::btnShowClick);
  connect(btnShow_, &QPushButton::clicked, this, &TfrmHousehold::btnShowClick);
  connect(btnSaveAs_, &QPushButton::clicked, this, &TfrmHousehold::btnSaveAsClick);
  connect(btnSavePdf_, &QPushButton::clicked, this, &TfrmHousehold::btnSavePdfClick);
  connect(btnPrint_, &QPushButton::clicked, this, &TfrmHousehold::btnPrintClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  RaiseWhenShown(*this);
  CompleteAccessibleTexts(*this);
}

void TfrmHousehold::ShowHousehold(Household household) {
  household_ = std::move(household);
  lvHousehold_->clear();
  for (std::size_t m = 0; m < household_.size(); ++m) {
    const TCharacter& member = household_[m].Character;
    auto* item = new QTreeWidgetItem(lvHousehold_);
    item->setData(RelationColumn, MemberRole, static_cast<int>(m));
    item->setText(RelationColumn, Text(RelationName(household_[m].Relation)));
    item->setText(NameColumn, Text(member.Name));
    item->setText(AgeColumn, QString::number(member.Age));
    item->setText(CareerColumn, Text(CareerName(member.Career)));
  }
  if (lvHousehold_->topLevelItemCount() > 0) lvHousehold_->setCurrentItem(lvHousehold_->topLevelItem(0));
  // Selecting the first row has already done this through the signal. An empty household has no
  // row to select, and the sheet and the buttons must be set for it too.
  ShowSelectedSheet();
  // show() does nothing for a window that is already open, so it is also raised and activated.
  show();
  raise();
  activateWindow();
  lvHousehold_->setFocus();
}

void TfrmHousehold::showEvent(QShowEvent* event) {
  PlaceBesideParentOnce(*this, GapToTheMainWindow);
  QWidget::showEvent(event);
}

// Gives the index into household_, or -1 when no row is selected.
int TfrmHousehold::SelectedMember() const {
  const QList<QTreeWidgetItem*> selected = lvHousehold_->selectedItems();
  return selected.isEmpty() ? -1 : selected.first()->data(RelationColumn, MemberRole).toInt();
}

void TfrmHousehold::ShowSelectedSheet() {
  const int member = SelectedMember();
  // Carriage returns are dropped, so "a\r\nb" reaches the memo as "a\nb".
  moSheet_->setPlainText(member < 0
                             ? QString()
                             : Text(CharacterSheetTextUtf8(household_[static_cast<std::size_t>(member)].Character))
                                   .remove(QLatin1Char('\r')));
  btnShow_->setEnabled(member >= 0);
  // These act on the whole household and so stay usable while no row is selected.
  for (QPushButton* button : {btnSaveAs_, btnSavePdf_, btnPrint_}) button->setEnabled(!household_.empty());
}

// Activated rows come here as well as button clicks, so the selection is tested again.
void TfrmHousehold::btnShowClick() {
  const int member = SelectedMember();
  if (member >= 0) show_(household_[static_cast<std::size_t>(member)]);
}

void TfrmHousehold::btnSaveAsClick() { SaveHouseholdAsCommand(app_, settings_, household_); }

// The lambda holds the local layout by reference, so the command has to call it before this method
// returns. The layout is read from the settings at each save.
void TfrmHousehold::btnSavePdfClick() {
  const PaperLayout layout = LoadPaperLayout(settings_);
  SaveHouseholdPdfCommand(app_, settings_, household_,
                          [&layout](std::span<const TCharacter> members, const std::string& path) {
                            return SavePaperSheetsPdf(members, layout, path);
                          });
}

// print_ gets a view of the local vector, which is gone when this method returns, so the callback
// must finish with the sheets before it returns.
void TfrmHousehold::btnPrintClick() {
  if (household_.empty()) return;
  const std::vector<TCharacter> members = HouseholdCharacters(household_);
  print_(members);
}

}  // namespace kilnmark
