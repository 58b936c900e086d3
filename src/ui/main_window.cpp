/*
 * Builds the main window, shows the character record on its pages and turns clicks, menus, drops
 * and typing into commands. The constructor sets up the pages first and leaves the loading of
 * settings and history to FormCreate. A slot typically passes app_, and often the window itself as
 * the view, to a command function, then redraws what changed and calls RefreshModifiedMark. That
 * call also restarts the timer behind KeepShownCharacter, so a change that skips it is not
 * scheduled for the history. The record in app_ is the shared state; the controls are a picture of
 * it.
 */
#include "ui/main_window.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QValidator>
#include <QWindow>

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "app/character_file_commands.h"
#include "app/file_commands.h"
#include "app/generate_commands.h"
#include "app/history.h"
#include "app/household_commands.h"
#include "app/reroll.h"
#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "generation/appearance.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "origins/homeland.h"
#include "output/character_file.h"
#include "output/display.h"
#include "output/movement.h"
#include "output/record_changes.h"
#include "paper/paper_render.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/drop_down_hints.h"
#include "ui/history_window.h"
#include "ui/household_window.h"
#include "ui/options_dialog.h"
#include "ui/printing.h"
#include "ui/reroll_dialog.h"
#include "ui/roll_log_window.h"
#include "ui/screen_fitted_area.h"
#include "ui/settings_location.h"
#include "ui/ui_main_window.h"
#include "ui/ui_misc_page.h"
#include "ui/ui_name_page.h"
#include "ui/ui_skills_page.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

// The first part of the cells' object names, by row. Each prefix must stand at the index of its
// row constant, since CollectControls uses the position here as the row of profileCells_.
constexpr const char* ProfileRowPrefixes[] = {"edtSP", "edtAS", "edtAT", "edtCP"};
// How long after a change the shown character is kept in the history: typing is kept at its pauses.
constexpr int HistoryDelayMs = 300;

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

// A memo as high as the number of lines of its font, with its frame and margins.
void SetHeightInLines(QPlainTextEdit* memo, int lines) {
  // With a line spacing of 16, a frame of 1 and a document margin of 4, four lines take 64 + 2 + 8
  // = 74 pixels.
  const QFontMetrics metrics(memo->font());
  const int frame = 2 * memo->frameWidth() + static_cast<int>(2 * memo->document()->documentMargin());
  memo->setFixedHeight(metrics.lineSpacing() * lines + frame);
}

// Width for a field that must show the sample text whole.
int FieldWidthFor(const QWidget* widget, const QString& sample) {
  // The extra 16 pixels leave room for the frame and the inner margins around the text.
  return QFontMetrics(widget->font()).horizontalAdvance(sample) + 16;
}

// The display texts of the codes 0 to last, in code order: a box's entry index is its code.
template <typename TextOf>
QStringList CodeEntries(Byte last, TextOf textOf) {
  // The counter is an int because a Byte counter would wrap from 255 to 0 and the loop would not
  // end for a last code of 255.
  QStringList entries;
  for (int code = 0; code <= last; ++code) entries << Text(textOf(static_cast<Byte>(code)));
  return entries;
}

QStringList Entries(std::span<const char* const> texts) {
  QStringList entries;
  for (const char* text : texts) entries << QString::fromUtf8(text);
  return entries;
}

// The box's entries, none of them selected.
void FillBox(QComboBox* box, const QStringList& entries) {
  // Qt selects the first entry when a box goes from empty to filled, so the selection is taken
  // back afterwards.
  box->addItems(entries);
  box->setCurrentIndex(-1);
}

// Text put in by the program: the field shows its beginning, and the typed-change mark is cleared.
void SetEditText(QLineEdit* edit, const std::string& text) {
  // setText still sends textChanged, but with the typed mark cleared, which is how edtNameChange
  // tells this from typing.
  edit->setText(Text(text));
  edit->setCursorPosition(0);
}

// Selects the entry of the code; a code beyond the entries clears the selection.
void SetComboSelection(QComboBox* box, Byte code) { box->setCurrentIndex(code < box->count() ? code : -1); }

// Reads the code stored with an entry, for boxes whose order differs from the codes. An index
// outside the box, such as -1 for no choice, and an entry without a number give -1.
int EntryCode(const QComboBox* box, int index) {
  if (index < 0 || index >= box->count()) return -1;
  bool ok = false;
  const int code = box->itemData(index).toInt(&ok);
  return ok ? code : -1;
}

// Reads back the code FillSkillList stored in the item; no item gives -1.
int ItemCode(const QListWidgetItem* item) { return item != nullptr ? item->data(Qt::UserRole).toInt() : -1; }

// The code goes into the item, so a row's position need not equal its skill code. Giving the list
// to the item's constructor appends the item and makes the list its owner.
void FillSkillList(QListWidget* list, std::span<const Byte> codes) {
  list->clear();
  for (const Byte code : HeldCodes(codes)) {
    auto* item = new QListWidgetItem(Text(std::string(SkillName(code))), list);
    item->setData(Qt::UserRole, static_cast<int>(code));
  }
}

// A new page laid out by its form.
template <class Form>
QWidget* PageFrom(Form& form) {
  // The page has no parent until the tab widget takes it over in the constructor.
  auto* page = new QWidget;
  form.setupUi(page);
  return page;
}

// Refuses an edit that would put a control character into the name (a pasted line break, say):
// the name stands on one line of the sheets and in the file name Save As proposes.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Invalid makes the field drop the whole edit, so pasting "ab\ncd" changes nothing; Intermediate
  // would let the character stand.
  State validate(QString& input, int& /*position*/) const override {
    const bool clean =
        std::none_of(input.cbegin(), input.cend(), [](QChar c) { return IsControlCharacter(c.unicode()); });
    return clean ? Acceptable : Invalid;
  }
};

// The title with Qt's placeholder for the modified mark; a "[*]" of the text itself stays text.
QString TitleWithModifiedMark(QString title) {
  // Qt shows a doubled "[*]" as the literal text and takes an odd one left over as the
  // placeholder. A title "A[*]" becomes "A[*][*][*]", shown as "A[*]" with the mark after it.
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return title + QStringLiteral("[*]");
}

// The first local character file among dragged or dropped data, or an empty text.
QString DroppedCharacterFile(const QMimeData* data) {
  if (data == nullptr) return {};
  // Web links and files with another ending are passed over, so a mixed selection still gives its
  // first character file.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(CharacterFileExtension)))
      return url.toLocalFile();
  return {};
}

}  // namespace

TfrmMain::TfrmMain(AppState& app, MainWindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      app_(app),
      ui_(std::make_unique<Ui::TfrmMain>()),
      namePage_(std::make_unique<Ui::NamePage>()),
      skillsPage_(std::make_unique<Ui::SkillsPage>()),
      miscPage_(std::make_unique<Ui::MiscPage>()) {
  InstallAccessibleInterfaces();
  ui_->setupUi(this);
  setWindowTitle(TitleWithModifiedMark(QString::fromUtf8(EmptyWindowCaption)));
  setAcceptDrops(true);
  // The maximize button is left out of the list, since the layouts fix the window's size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  tsName_ = PageFrom(*namePage_);
  tsSkills_ = PageFrom(*skillsPage_);
  tsMisc_ = PageFrom(*miscPage_);
  // The order matters: SizeToTheFont works on the cells and movement labels gathered here, and
  // FormCreate greys the controls gathered here.
  CollectControls();
  FillFromTheRules();
  SizeToTheFont();
  // A page measures its controls when the tab widget first shows it, so the pages go in complete:
  // filled and sized.
  ui_->pcMain->insertTab(0, tsName_, tsName_->windowTitle());
  // The first two pages get fixed places and the third goes to the end, after whatever tabs the
  // form itself holds.
  ui_->pcMain->insertTab(1, tsSkills_, tsSkills_->windowTitle());
  ui_->pcMain->addTab(tsMisc_, tsMisc_->windowTitle());
  ui_->pcMain->setCurrentWidget(tsName_);
  // A fixed window: its size follows from the layouts at the user's font, and where the screen is
  // too small for it (a large scale on a small screen), the pages scroll inside it.
  auto* pages = new QWidget;
  auto* pagesLayout = new QVBoxLayout(pages);
  pagesLayout->setContentsMargins(0, 0, 0, 0);
  pagesLayout->setSizeConstraint(QLayout::SetFixedSize);
  // setCentralWidget deletes the widget it replaces. Taking the form's central widget out first
  // lets it live on inside the scrolling area.
  pagesLayout->addWidget(takeCentralWidget());
  pagesArea_ = new ScreenFittedArea(pages);
  pagesArea_->setObjectName(QStringLiteral("saMain"));
  setCentralWidget(pagesArea_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FitToScreen();
  ConnectControls();
  frmCGenOpt = new TfrmCGenOpt(this);
  // The desktop keeps every character's roll log for the Roll Log window and the character file.
  StartRollLog(app_);
  // This window and the options dialog are children of the main window, so Qt deletes them with
  // it.
  frmRollLog = new TfrmRollLog(app_, settings_, this);
  CompleteAccessibleTexts(*this);
  KeepIndicatorsVisible(*this);
  // Comes last because it ends by reporting, through setup_.loaded, that the loading is done.
  FormCreate();
}

// The comparison leaves alone a keeper that other code has put in since StartHistory.
TfrmMain::~TfrmMain() {
  // The state outlives the window; its history does not.
  if (app_.keeper == history_.get()) app_.keeper = nullptr;
}

// ---- Building the window ----

void TfrmMain::CollectControls() {
  // The cells and ticks have no label of their own: each is named by its row and column, as
  // "Starter Profile WS" or "Advance Fel", so that a screen reader tells the 70 apart.
  for (int i = 0; i < ProfileSize; ++i) {
    const QString column = QString::fromLatin1(ProfileNames[i]);
    for (int row = 0; row < ProfileRowCount; ++row) {
      const QString prefix = QLatin1String(ProfileRowPrefixes[row]);
      // The prefix "edtSP" and the column "WS" look for "edtSPWS". The result is used without a
      // test, so the names in the form and the two name tables must change together.
      profileCells_[row][i] = tsName_->findChild<QLineEdit*>(prefix + column);
      // mid(3) drops "edt", so the row of "edtSP" takes its spoken name from the label "lblRowSP".
      const auto* rowLabel = tsName_->findChild<QLabel*>(QStringLiteral("lblRow") + prefix.mid(3));
      profileCells_[row][i]->setAccessibleName(rowLabel->text() + QLatin1Char(' ') + column);
    }
    profileChecks_[i] = tsName_->findChild<QCheckBox*>(QStringLiteral("chk") + column);
    profileChecks_[i]->setAccessibleName(QStringLiteral("Advance ") + column);
  }
  // Three labels to a pace, in the order yards in ten seconds, yards a minute, miles an hour.
  // DisplayMovementRates computes its index from this order.
  movementLabels_ = {miscPage_->lblCY10, miscPage_->lblCYM,  miscPage_->lblCMPH, miscPage_->lblSY10, miscPage_->lblSYM,
                     miscPage_->lblSMPH, miscPage_->lblRY10, miscPage_->lblRYM,  miscPage_->lblRMPH};
  // Race and gender with their labels, and the buttons that make a character or leave, stay
  // usable while no character is shown; everything else on the pages is greyed.
  const QWidget* const alwaysEnabled[] = {namePage_->lblRace,  namePage_->cbRace,      namePage_->lblGender,
                                          namePage_->cbGender, namePage_->btnGenerate, namePage_->btnRandomNPC,
                                          namePage_->btnExit};
  // Direct children are enough, since greying a container greys what is in it. For the same reason
  // the controls in alwaysEnabled have to lie directly on their page: inside a container they
  // would be greyed with it.
  for (const QWidget* page : {tsName_, tsSkills_, tsMisc_})
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (std::find(std::begin(alwaysEnabled), std::end(alwaysEnabled), control) == std::end(alwaysEnabled))
        characterControls_.push_back(control);
}

// Fields that must show a sample text whole, and memos of a number of lines, at the user's font.
void TfrmMain::SizeToTheFont() {
  const std::pair<QPlainTextEdit*, int> memoLines[] = {{namePage_->moDescription, 4},      {namePage_->moPath, 2},
                                                       {skillsPage_->moSkillDesc, 7},      {miscPage_->moLanguages, 4},
                                                       {miscPage_->moExperiencePoints, 2}, {miscPage_->moPsychology, 5},
                                                       {miscPage_->moSiblings, 2},         {miscPage_->moSpouse, 2}};
  for (const auto& [memo, lines] : memoLines) SetHeightInLines(memo, lines);

  // The samples stand for the longest values expected. Fixed widths keep the row from shifting
  // when another character is shown.
  namePage_->edtAge->setFixedWidth(FieldWidthFor(namePage_->edtAge, QStringLiteral("8888")));
  namePage_->edtHeight->setFixedWidth(FieldWidthFor(namePage_->edtHeight, QStringLiteral("88' 88\"")));
  namePage_->edtWeight->setFixedWidth(FieldWidthFor(namePage_->edtWeight, QStringLiteral("888lbs")));
  namePage_->edtName->setMinimumWidth(
      FieldWidthFor(namePage_->edtName, QStringLiteral("Gotrek Gurnisson Grimnirsson")));
  // The loop starts at 1 because code 0 means no career. Measuring the names at the user's font
  // keeps the longest one whole whatever the table holds.
  int widestCareer = 0;
  for (int career = 1; career <= LastCareerCode; ++career)
    widestCareer =
        std::max(widestCareer, FieldWidthFor(namePage_->edtCareer, Text(CareerName(static_cast<Byte>(career)))));
  namePage_->edtCareer->setMinimumWidth(widestCareer);
  // The star is the one DisplayProfile adds to a modified starter value, so it has to fit beside
  // three digits.
  const int cellWidth = FieldWidthFor(profileCells_[StarterRow][0], QStringLiteral("888*"));
  for (const auto& row : profileCells_)
    for (QLineEdit* cell : row) cell->setFixedWidth(cellWidth);

  skillsPage_->moSkillDesc->setMinimumWidth(FieldWidthFor(skillsPage_->moSkillDesc, QString(52, QLatin1Char('n'))));
  skillsPage_->lbSkills->setMinimumWidth(
      FieldWidthFor(skillsPage_->lbSkills, QStringLiteral("Arcane Language - Magick (Necromantic)")));
  skillsPage_->lbCareerSkills->setMinimumWidth(skillsPage_->lbSkills->minimumWidth());
  skillsPage_->btnCareerSkills->setMinimumWidth(skillsPage_->btnCareerSkills->sizeHint().width() + 24);

  const int valueWidth = FieldWidthFor(movementLabels_[0], QStringLiteral("1920"));
  for (QLabel* value : movementLabels_) value->setMinimumWidth(valueWidth);
  miscPage_->moLanguages->setMinimumWidth(
      FieldWidthFor(miscPage_->moLanguages, QStringLiteral("Old Worlder (Wood Elvish)")) + 20);
  miscPage_->edtFatePoints->setFixedWidth(FieldWidthFor(miscPage_->edtFatePoints, QStringLiteral("Fate Points")));
  miscPage_->edtBirthday->setMinimumWidth(FieldWidthFor(miscPage_->edtBirthday, QStringLiteral("33rd Nachexen")));
  miscPage_->edtSocialLevel->setFixedWidth(FieldWidthFor(miscPage_->edtSocialLevel, QStringLiteral("D88")));
}

// The entries of the boxes and the texts that come from the rules' tables.
void TfrmMain::FillFromTheRules() {
  // Halfling, Female, Academic and Chaos must be the highest codes of their kinds: CodeEntries
  // runs from 0 up to them, and a code added above would have no entry and show as no selection.
  FillBox(namePage_->cbRace, CodeEntries(Halfling, RaceText));
  FillBox(namePage_->cbGender, CodeEntries(Female, GenderText));
  FillBox(namePage_->cbClass, CodeEntries(Academic, CareerClassName));
  FillBox(namePage_->cbAlignment, CodeEntries(Chaos, AlignmentText));
  FillBox(namePage_->cbHair, Entries(HairSuggestions()));
  FillBox(namePage_->cbEyes, Entries(EyeSuggestions()));
  skillsPage_->moSkillDesc->setPlainText(QString::fromUtf8(NoSkillSelectedText));
}

void TfrmMain::ConnectControls() {
  connect(namePage_->btnGenerate, &QPushButton::clicked, this, &TfrmMain::btnGenerateClick);
  connect(namePage_->btnRandomNPC, &QPushButton::clicked, this, &TfrmMain::btnRandomNPCClick);
  connect(namePage_->btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
  connect(namePage_->btnAdvance, &QPushButton::clicked, this, &TfrmMain::btnAdvanceClick);
  connect(namePage_->btnPrint, &QPushButton::clicked, this, &TfrmMain::btnPrintClick);
  connect(namePage_->btnExit, &QPushButton::clicked, this, &QWidget::close);
  connect(skillsPage_->btnCareerSkills, &QPushButton::clicked, this, &TfrmMain::btnCareerSkillsClick);
  // activated comes from the user's choice alone, so filling or selecting in a box from code does
  // not run a command. currentIndexChanged would also fire while DisplayCharacter sets the boxes.
  connect(namePage_->cbClass, &QComboBox::activated, this, &TfrmMain::cbClassClick);
  connect(namePage_->cbExits, &QComboBox::activated, this, &TfrmMain::cbExitsClick);
  connect(miscPage_->cbReligion, &QComboBox::activated, this, &TfrmMain::cbReligionClick);
  // textChanged also comes when the program sets the name; edtNameChange sorts the two apart.
  connect(namePage_->edtName, &QLineEdit::textChanged, this, &TfrmMain::edtNameChange);
  // The description follows the selection, made by the mouse or the keys.
  connect(skillsPage_->lbSkills, &QListWidget::itemSelectionChanged, this,
          [this] { lbSkillsClick(skillsPage_->lbSkills); });
  connect(skillsPage_->lbCareerSkills, &QListWidget::itemSelectionChanged, this,
          [this] { lbSkillsClick(skillsPage_->lbCareerSkills); });

  connect(ui_->miCharacter, &QAction::triggered, this, &TfrmMain::btnGenerateClick);
  connect(ui_->miRandomNPC, &QAction::triggered, this, &TfrmMain::btnRandomNPCClick);
  connect(ui_->miOpen, &QAction::triggered, this, &TfrmMain::miOpenClick);
  connect(ui_->miSave, &QAction::triggered, this, &TfrmMain::miSaveClick);
  connect(ui_->miSaveAsCharacter, &QAction::triggered, this, &TfrmMain::miSaveAsCharacterClick);
  // The list can change behind the window's back (another window of the program), so it is read
  // each time the File menu opens.
  connect(ui_->miFile, &QMenu::aboutToShow, this, &TfrmMain::FillRecentFilesMenu);
  connect(ui_->miSaveAsText, &QAction::triggered, this, &TfrmMain::miSaveAsTextClick);
  connect(ui_->miSaveAsHtml, &QAction::triggered, this, &TfrmMain::miSaveAsHtmlClick);
  connect(ui_->miSaveAsPdf, &QAction::triggered, this, &TfrmMain::miSaveAsPdfClick);
  connect(ui_->miPrint, &QAction::triggered, this, &TfrmMain::btnPrintClick);
  connect(ui_->miPrintSheet, &QAction::triggered, this, &TfrmMain::miPrintSheetClick);
  connect(ui_->miPrintSetup, &QAction::triggered, this, &TfrmMain::miPrintSetupClick);
  connect(ui_->miExit, &QAction::triggered, this, &QWidget::close);
  connect(ui_->miRollLog, &QAction::triggered, this, &TfrmMain::miRollLogClick);
  connect(ui_->miHistory, &QAction::triggered, this, &TfrmMain::miHistoryClick);
  BuildRerollMenu();
  // Whether a reroll is possible depends on the state at that moment, so it is worked out as the
  // menu opens.
  connect(ui_->miDice, &QMenu::aboutToShow, this, &TfrmMain::EnableRerollItems);
  connect(ui_->miRerollAllBut, &QAction::triggered, this, &TfrmMain::miRerollAllButClick);
  connect(ui_->miRollHousehold, &QAction::triggered, this, &TfrmMain::miRollHouseholdClick);
  connect(ui_->miDice, &QMenu::aboutToShow, this, [this] { ui_->miRollHousehold->setEnabled(app_.CharacterShown); });
  connect(ui_->miCharGen, &QAction::triggered, this, &TfrmMain::miCharGenClick);
  connect(ui_->miAbout, &QAction::triggered, this, &TfrmMain::miAboutClick);

  namePage_->edtName->setValidator(new NameValidator(namePage_->edtName));
  // The name field has no signal for a double click and the box none for gaining focus, so both
  // are watched in eventFilter.
  namePage_->edtName->installEventFilter(this);
  namePage_->cbExits->installEventFilter(this);
  RefreshHintWhenDropDownsClose(*this);
}

// The loading a new window does, in its fixed order; the rules' tables build themselves on first
// use.
void TfrmMain::FormCreate() {
  CentreOnScreen(*this);
  // The settings must be open before the options are loaded here and before StartHistory reads how
  // much to keep. A path in setup_ takes the place of the usual one, and the history folder works
  // the same way.
  OpenSettingsFile(settings_, setup_.settingsPath.empty() ? SettingsFilePath() : setup_.settingsPath);
  EnableCharacterControls(false);
  LoadGenerationOptions(settings_, app_.Options);
  miscPage_->cbReligion->clear();
  // The entries carry their codes, because their place in the list need not be the code.
  for (const PickerEntry& entry : ReligionEntries()) miscPage_->cbReligion->addItem(Text(entry.Text), entry.Code);
  miscPage_->cbReligion->setCurrentIndex(-1);
  StartHistory();
  // The callback is optional; the program's entry uses it to start the splash timer.
  if (setup_.loaded) setup_.loaded();
}

// Makes the history and what depends on it. The history must exist before the History window,
// which keeps a reference to it, so history_ must not be replaced while that window lives.
void TfrmMain::StartHistory() {
  history_ = std::make_unique<CharacterHistory>(setup_.historyFolder.empty() ? HistoryFolder() : setup_.historyFolder,
                                                LoadHistoryKeep(settings_));
  app_.keeper = history_.get();
  historyTimer_ = new QTimer(this);
  // Starting a running timer begins the wait anew. Changes at 0, 200 and 400 ms are therefore kept
  // once, at 700 ms.
  historyTimer_->setSingleShot(true);
  historyTimer_->setInterval(HistoryDelayMs);
  connect(historyTimer_, &QTimer::timeout, this, &TfrmMain::KeepShownCharacter);
  frmHistory = new TfrmHistory(
      app_, settings_, *history_, [this](const std::string& entryPath) { return RestoreFromHistory(entryPath); }, this);
  // Gives the entries of earlier runs that ended without closing, that is, without the EndRun of
  // closeEvent. With none there is nothing to offer, and the status bar gets no note.
  const std::vector<std::string> unclosed = history_->StartRun();
  if (unclosed.empty()) return;
  // The newest of them, when more than one run ended so.
  const std::string entry = *std::max_element(unclosed.begin(), unclosed.end());
  auto* note = new QWidget(statusBar());
  note->setObjectName(QStringLiteral("pnlRecovered"));
  auto* layout = new QHBoxLayout(note);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* text = new QLabel(Text(RecoveredCharacterNote(entry)), note);
  text->setObjectName(QStringLiteral("lblRecovered"));
  auto* show = new QPushButton(QStringLiteral("Show I&t"), note);
  show->setObjectName(QStringLiteral("btnShowRecovered"));
  show->setToolTip(QStringLiteral("Show the character kept from the run that ended without closing"));
  layout->addWidget(text);
  layout->addWidget(show);
  statusBar()->addPermanentWidget(note, 1);
  connect(show, &QPushButton::clicked, this, [this, note, entry] {
    // The note stays when the character was not shown, so the user can try again. deleteLater is
    // needed because the button, a child of the note, is still sending its signal.
    if (RestoreFromHistory(entry)) note->deleteLater();
  });
}

// Runs when the timer runs out, and stops it first so that a direct call leaves no second keep
// pending. A warning from the history is shown to the user, and an open History window is listed
// afresh either way.
void TfrmMain::KeepShownCharacter() {
  historyTimer_->stop();
  history_->KeepShown(app_);
  if (const std::optional<std::string> warning = history_->TakeWarning()) app_.prompts.Warning(*warning);
  frmHistory->Follow();
}

// Serves both the History window and the status bar's note. On false the title and the mark stay
// as they were, and the note stays in place.
bool TfrmMain::RestoreFromHistory(const std::string& entryPath) {
  const bool shown = RestoreFromHistoryCommand(app_, *this, *history_, entryPath);
  if (shown) {
    UpdateWindowTitle(true);
    RefreshModifiedMark();
  }
  return shown;
}

// ---- The view of the record ----

void TfrmMain::SetReligionSelection(Byte religion) {
  // The entry is found by its code, not its position. A code without an entry gives -1, which
  // clears the selection.
  miscPage_->cbReligion->setCurrentIndex(miscPage_->cbReligion->findData(int(religion)));
}

// Puts the whole record on the pages and enables them. Class, age, career and several profile
// cells are written only when the record has a value, so showing a different character needs
// ClearCharacterDisplay first, or the last one's values would remain there.
void TfrmMain::DisplayCharacter() {
  const TCharacter& c = app_.Character;
  UpdateWindowTitle(true);
  SetEditText(namePage_->edtName, c.Name);
  SetComboSelection(namePage_->cbRace, c.Race);
  SetComboSelection(namePage_->cbGender, c.Gender);
  SetComboSelection(namePage_->cbAlignment, c.Alignment);
  if (c.CareerClass != NoCareerClass) SetComboSelection(namePage_->cbClass, c.CareerClass);
  if (c.Age > 0) SetEditText(namePage_->edtAge, std::to_string(c.Age));
  SetEditText(namePage_->edtHeight, c.Height);
  SetEditText(namePage_->edtWeight, c.Weight);
  // Hair and eyes are free text with suggestions, so the text is set directly and need not match
  // an entry.
  namePage_->cbHair->setEditText(Text(c.Hair));
  namePage_->cbEyes->setEditText(Text(c.Eyes));

  QStringList description;
  // Empty entries are left out: "Scar", "" and "Limp" give two lines with no gap between them.
  for (const std::string& entry : c.Description)
    if (!entry.empty()) description << Text(entry);
  namePage_->moDescription->setPlainText(description.join(QLatin1Char('\n')));

  if (c.Career != 0) {
    SetEditText(namePage_->edtCareer, CareerName(c.Career));
    namePage_->moPath->setPlainText(Text(c.CareerPathText));
  }
  DisplayProfile();
  DisplaySkillLists();
  DisplayMovementRates();

  SetEditText(miscPage_->edtFatePoints, std::to_string(c.FatePoints));
  SetEditText(miscPage_->edtPOB, BirthplaceText(c.Birthplace));
  SetEditText(miscPage_->edtBirthday, c.Birthday);
  SetEditText(miscPage_->edtParents, ParentsText(c));
  miscPage_->moSiblings->setPlainText(Text(SiblingsText(c)));
  miscPage_->moSpouse->setPlainText(Text(SpouseAndChildrenText(c)));

  QStringList languages;
  for (const Byte language : HeldCodes(c.Languages)) languages << Text(LanguageText(language));
  miscPage_->moLanguages->setPlainText(languages.join(QLatin1Char('\n')));

  miscPage_->moPsychology->setPlainText(Text(c.Psychology));
  SetEditText(miscPage_->edtSocialLevel, SocialLevelText(c));
  SetReligionSelection(c.Religion);
  EnableCharacterControls(true);
}

void TfrmMain::DisplayProfile() {
  const TCharacter& c = app_.Character;
  for (int i = 0; i < ProfileSize; ++i) {
    QLineEdit* starter = profileCells_[StarterRow][i];
    if (c.StarterProfile[i] > 0) starter->setText(QString::number(c.StarterProfile[i]));
    // A modified starter value of 33 shows as "33*".
    if (c.ProfileModified[i]) starter->setText(starter->text() + QLatin1Char('*'));
    // This cell is blanked at zero, so an advance the scheme no longer has disappears; the other
    // three rows leave a zero unwritten.
    profileCells_[SchemeRow][i]->setText(c.AdvanceScheme[i] > 0 ? QString::number(c.AdvanceScheme[i]) : QString());
    if (c.AdvancesTaken[i] > 0) profileCells_[TakenRow][i]->setText(QString::number(c.AdvancesTaken[i]));
    if (c.CurrentProfile[i] > 0) profileCells_[CurrentRow][i]->setText(QString::number(c.CurrentProfile[i]));
  }
}

void TfrmMain::DisplaySkillLists() {
  FillSkillList(skillsPage_->lbSkills, app_.Character.Skills);
  FillSkillList(skillsPage_->lbCareerSkills, app_.Character.CareerSkills);
}

void TfrmMain::ClearProfileGrid() {
  for (auto& row : profileCells_)
    for (QLineEdit* cell : row) cell->clear();
  for (QCheckBox* check : profileChecks_) check->setChecked(false);
}

// Empties the pages and leaves the record itself alone. A control added to DisplayCharacter needs
// its clearing here too, or it will show the last character's value when the window is empty.
void TfrmMain::ClearCharacterDisplay() {
  UpdateWindowTitle(false);
  SetEditText(namePage_->edtName, "");  // clear() would count as typed and empty the record's name
  for (QComboBox* box : {namePage_->cbRace, namePage_->cbGender, namePage_->cbClass, namePage_->cbAlignment})
    box->setCurrentIndex(-1);
  // These fields have no change handler connected, so a plain clear() does for them.
  for (QLineEdit* edit : {namePage_->edtAge, namePage_->edtHeight, namePage_->edtWeight}) edit->clear();
  for (QComboBox* box : {namePage_->cbHair, namePage_->cbEyes}) {
    box->setCurrentIndex(-1);
    // The text may have been typed or set without choosing an entry, so it is emptied apart from
    // the index.
    box->clearEditText();
  }
  namePage_->moDescription->clear();
  namePage_->edtCareer->clear();
  namePage_->cbExits->clear();
  namePage_->cbExits->setCurrentIndex(-1);
  namePage_->moPath->clear();
  ClearProfileGrid();
  skillsPage_->lbSkills->clear();
  skillsPage_->lbCareerSkills->clear();
  skillsPage_->moSkillDesc->setPlainText(QString::fromUtf8(NoSkillSelectedText));
  for (QLabel* label : movementLabels_) label->clear();
  for (QLineEdit* edit : {miscPage_->edtPOB, miscPage_->edtBirthday, miscPage_->edtParents}) edit->clear();
  miscPage_->moSiblings->clear();
  miscPage_->moSpouse->clear();
  miscPage_->edtSocialLevel->clear();
  miscPage_->cbReligion->setCurrentIndex(-1);
  miscPage_->moPsychology->clear();
  miscPage_->moLanguages->clear();
  miscPage_->edtFatePoints->clear();
  miscPage_->edtInsanityPoints->clear();
  miscPage_->moExperiencePoints->clear();
  EnableCharacterControls(false);
}

void TfrmMain::EnableCharacterControls(bool enable) {
  ui_->miPrint->setEnabled(enable);
  ui_->miPrintSheet->setEnabled(enable);
  for (QWidget* control : characterControls_) control->setEnabled(enable);
  // The race and gender boxes and the Generate button are on the name page, so an empty window
  // goes back to where a character can be made.
  if (!enable) ui_->pcMain->setCurrentWidget(tsName_);
}

void TfrmMain::UpdateWindowTitle(bool showTitleLine) {
  // The window's title is also the task-bar text on this desktop.
  setWindowTitle(
      TitleWithModifiedMark(showTitleLine ? Text(TitleLine(app_.Character)) : QString::fromUtf8(EmptyWindowCaption)));
  // The title goes in first because Qt draws the modified mark at the title's placeholder. The
  // call also restarts the history timer, so setting the title counts as a change.
  RefreshModifiedMark();
}

// Runs after every change of the shown character, so the Roll Log window follows it here too.
void TfrmMain::RefreshModifiedMark() {
  setWindowModified(HasUnsavedChanges(app_));
  // For the window system (a title bar's file icon, a task switcher); the caption stays the title line.
  setWindowFilePath(app_.CharacterShown ? Text(app_.CharacterPath) : QString());
  // The two tests let this method run while the Roll Log window and the timer are not made yet.
  if (frmRollLog != nullptr) frmRollLog->Follow();
  if (historyTimer_ != nullptr) historyTimer_->start();
}

void TfrmMain::FillRecentFilesMenu() {
  QMenu* menu = ui_->miOpenRecent;
  // clear() also deletes the old actions, which belong to the menu, and their connections go with
  // them.
  menu->clear();
  const std::vector<std::string> paths = LoadRecentFiles(settings_);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const QString path = Text(paths[i]);
    QString name = QFileInfo(path).fileName();
    // A single "&" in a menu text marks the shortcut letter. Doubled, it is shown, so "A&B" keeps
    // its look.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The second file "A&B.kilnmark" becomes "&2 A&&B.kilnmark", chosen with the key 2. The name
    // is filled in last, so a "%1" or "%2" within it is not taken for a place to fill.
    QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setStatusTip(path);
    // The lambda holds its own copy of the path, since the list read above is gone by the time of
    // the click.
    connect(action, &QAction::triggered, this, [this, path] { OpenCharacterFile(path); });
  }
  menu->setEnabled(!paths.empty());
}

void TfrmMain::DisplayMovementRates() {
  const MovementRowTexts rates = MovementTextsFor(app_.Character.CurrentProfile[M]);
  const MovementPaceTexts* paces[] = {&rates.Cautious, &rates.Standard, &rates.Running};
  // The standard pace is number 1, so its yards a minute go to label 1 * 3 + 1 = 4, which is
  // lblSYM.
  for (int pace = 0; pace < 3; ++pace) {
    movementLabels_[pace * 3 + 0]->setText(Text(paces[pace]->YardsPer10Seconds));
    movementLabels_[pace * 3 + 1]->setText(Text(paces[pace]->YardsPerMinute));
    movementLabels_[pace * 3 + 2]->setText(Text(paces[pace]->MilesPerHour));
  }
}

void TfrmMain::SelectRaceAndGender(int race, int gender) {
  namePage_->cbRace->setCurrentIndex(race);
  namePage_->cbGender->setCurrentIndex(gender);
}

bool TfrmMain::ShowOptionsDialog(Byte ageLimitRace) {
  return frmCGenOpt->ShowOptionsDialog(app_.Options, ageLimitRace);
}

QImage TfrmMain::ClientAreaImage() {
  // The page whole, also where the window scrolls it, with the status bar beneath.
  const QPixmap page = ui_->pcMain->grab();
  const QPixmap status = statusBar()->grab();
  // Pixmap sizes are in device pixels, while painting after setDevicePixelRatio uses logical ones.
  // At a scale of 2, a page of 800 by 600 and a status bar 20 high need 1600 by 1240 pixels, and
  // the bar is drawn at y = 600.
  QImage image(std::max(page.width(), status.width()), page.height() + status.height(), QImage::Format_RGB32);
  image.setDevicePixelRatio(page.devicePixelRatio());
  // A new QImage holds undefined pixels, so the strip beside the narrower of the two pictures
  // needs the window's colour.
  image.fill(palette().color(QPalette::Window));
  QPainter painter(&image);
  painter.drawPixmap(0, 0, page);
  painter.drawPixmap(QPointF(0, page.deviceIndependentSize().height()), status);
  return image;
}

void TfrmMain::FitToScreen() {
  // The size passed on is the height the menu bar and the status bar take besides the pages.
  FitWindowToScreen(*this, *pagesArea_, QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The frame is known now, and the window may move to a screen of another size or scale.
  FitToScreen();
  // The native window exists from the first showing on, so the connection is made here. The method
  // runs at each showing, and UniqueConnection keeps the connections from adding up; it needs a
  // member function, not a lambda.
  if (windowHandle() != nullptr)
    connect(windowHandle(), &QWindow::screenChanged, this, &TfrmMain::FitToScreen, Qt::UniqueConnection);
}

// ---- Commands ----

void TfrmMain::btnGenerateClick() {
  // In both boxes the index is the code, and a box without a selection passes -1.
  GenerateCommand(app_, *this, namePage_->cbRace->currentIndex(), namePage_->cbGender->currentIndex());
}

void TfrmMain::btnRandomNPCClick() { RandomNpcCommand(app_, *this); }

void TfrmMain::btnClearClick() { ClearCommand(app_, *this); }

// Takes the ticked advances as one set. When the command returns false, the ticks stay for the
// user to change. After success they are cleared, so a second click does not ask for the same
// advances again, and the movement rates are redrawn because they come from the current profile.
void TfrmMain::btnAdvanceClick() {
  std::array<bool, ProfileSize> ticked{};
  for (int i = 0; i < ProfileSize; ++i) ticked[i] = profileChecks_[i]->isChecked();
  if (!TakeMarkedAdvances(app_, ticked)) return;
  for (QCheckBox* check : profileChecks_) check->setChecked(false);
  DisplayProfile();
  DisplayMovementRates();
  RefreshModifiedMark();
}

void TfrmMain::cbClassClick(int index) { CareerClassCommand(app_, *this, index); }

// Fills the exits from the record each time the user enters the box, so they fit the career held
// at that moment. No entry is selected, as the box offers choices and does not show the present
// career.
void TfrmMain::cbExitsEnter() {
  namePage_->cbExits->clear();
  for (const PickerEntry& entry : CareerExitEntries(app_.Character))
    namePage_->cbExits->addItem(Text(entry.Text), entry.Code);
  namePage_->cbExits->setCurrentIndex(-1);
}

void TfrmMain::cbExitsClick(int index) {
  // The code is read from the entry before the refill empties the box. A true answer means the
  // list has to be built again from the record.
  if (ChooseCareerExit(app_, *this, EntryCode(namePage_->cbExits, index))) cbExitsEnter();
}

void TfrmMain::cbReligionClick(int index) {
  // Choosing a religion can change the alignment too, so the old value is kept to see whether that
  // box needs setting.
  const Byte alignmentBefore = app_.Character.Alignment;
  ChooseReligion(app_, EntryCode(miscPage_->cbReligion, index));
  if (app_.Character.Alignment != alignmentBefore) SetComboSelection(namePage_->cbAlignment, app_.Character.Alignment);
  // The selection is taken from the record again, so the box shows what was stored even where that
  // differs from the click.
  SetReligionSelection(app_.Character.Religion);
  RefreshModifiedMark();
}

void TfrmMain::edtNameChange(const QString& text) {
  // Without this test, showing or clearing a character would write the field's text back into the
  // record as if typed.
  if (!namePage_->edtName->isModified()) return;
  TypeNameCommand(app_, Std(text));
  RefreshModifiedMark();
}

// The title follows a typed name when the field is left, not at each key.
void TfrmMain::edtNameExit() {
  if (namePage_->edtName->isModified()) UpdateWindowTitle(true);
}

void TfrmMain::edtNameDblClick() {
  if (!RenameCharacterCommand(app_)) return;
  // This clears the typed mark, so edtNameExit will not update the title later; it is set here
  // instead.
  SetEditText(namePage_->edtName, app_.Character.Name);
  UpdateWindowTitle(true);
}

void TfrmMain::btnCareerSkillsClick() {
  const QList<QListWidgetItem*> selected = skillsPage_->lbCareerSkills->selectedItems();
  if (selected.isEmpty()) return;
  const AcquireOutcome outcome = AcquireCareerSkill(app_, ItemCode(selected.first()));
  // In these two cases the lists stay as they are, and so does the selection.
  if (outcome == AcquireOutcome::NotACareerSkill || outcome == AcquireOutcome::SkillsFull) return;
  // The lists come back without a selection: a second click must not take a skill the user did
  // not choose.
  DisplaySkillLists();
  ShowSelectedSkillDescription();
  RefreshModifiedMark();
}

void TfrmMain::lbSkillsClick(QListWidget* list) {
  // One skill is selected across both lists, and the description is that skill's.
  QListWidget* other = list == skillsPage_->lbSkills ? skillsPage_->lbCareerSkills : skillsPage_->lbSkills;
  // Clearing the other list sends its own selection signal and comes back into this method with
  // that list. It is then empty of selection, so the test keeps it from clearing the list the user
  // has just clicked.
  if (!list->selectedItems().isEmpty()) other->setCurrentRow(-1);
  ShowSelectedSkillDescription();
}

// The first list with a selection decides. A skill without a description leaves the memo as it
// stands, and with nothing selected the memo gets its standard text.
void TfrmMain::ShowSelectedSkillDescription() {
  for (const QListWidget* list : {skillsPage_->lbSkills, skillsPage_->lbCareerSkills}) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) continue;
    if (const std::optional<std::string> description = SelectedSkillDescription(ItemCode(selected.first())))
      skillsPage_->moSkillDesc->setPlainText(Text(*description));
    return;
  }
  skillsPage_->moSkillDesc->setPlainText(QString::fromUtf8(NoSkillSelectedText));
}

void TfrmMain::NoteCharacterFile(bool done, const char* what) {
  // Both texts go in with one arg call, so a "%2" in a path is not replaced. The message is shown
  // on success; the mark is refreshed in either case.
  if (done) statusBar()->showMessage(QStringLiteral("%1 %2").arg(QString::fromUtf8(what), Text(app_.CharacterPath)));
  RefreshModifiedMark();
}

void TfrmMain::miOpenClick() {
  // A household in the file goes to the callback, which lists it in the Household window.
  NoteCharacterFile(OpenCharacterCommand(app_, *this, settings_, [this](Household h) { ShowHousehold(std::move(h)); }),
                    "Opened");
}

void TfrmMain::miSaveClick() { NoteCharacterFile(SaveCharacterCommand(app_, settings_), "Saved"); }

void TfrmMain::miSaveAsCharacterClick() { NoteCharacterFile(SaveCharacterAsCommand(app_, settings_), "Saved"); }

// The recent files, dropped files and the file given at the start share this way in, so they get
// the same message and mark.
void TfrmMain::OpenCharacterFile(const QString& path) {
  NoteCharacterFile(
      OpenCharacterFileCommand(app_, *this, settings_, Std(path), [this](Household h) { ShowHousehold(std::move(h)); }),
      "Opened");
}

// Opens the first file and names the rest in a message. With three paths, one is opened and two
// are named.
void TfrmMain::OpenFilesAtStart(const QStringList& paths) {
  if (paths.isEmpty()) return;
  OpenCharacterFile(paths.first());
  if (paths.size() == 1) return;
  std::vector<std::string> others;
  for (qsizetype i = 1; i < paths.size(); ++i) others.push_back(Std(paths[i]));
  app_.prompts.Information(OnlyOneFileOpensMessage(others));
}

void TfrmMain::miSaveAsTextClick() { SaveSheetCommand(app_, settings_, OutputFormat::Text); }

void TfrmMain::miSaveAsHtmlClick() { SaveSheetCommand(app_, settings_, OutputFormat::Html); }

void TfrmMain::miSaveAsPdfClick() {
  // The writer below holds this local by reference, so it is good for calls made while
  // SaveSheetCommand runs, not later.
  const PaperLayout layout = LoadPaperLayout(settings_);
  SaveSheetCommand(app_, settings_, OutputFormat::Pdf, [&layout](const TCharacter& character, const std::string& path) {
    return SavePaperSheetPdf(character, layout, path);
  });
}

void TfrmMain::miPrintSheetClick() {
  // The span is a view of the record itself, with no copy made.
  if (app_.CharacterShown) PrintPaperSheets(std::span(&app_.Character, 1));
}

// Previews and prints one sheet or a household's. The characters are a view, drawn again whenever
// the preview asks for its pages, so they must stay unchanged until the dialog has closed.
void TfrmMain::PrintPaperSheets(std::span<const TCharacter> characters) {
  if (characters.empty()) return;
  std::unique_ptr<QPrinter> printer = setup_.makePrinter ? setup_.makePrinter() : DefaultPrinter();
  // Without a printer the preview still shows the sheet, and its print dialog offers a PDF file.
  if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QPageLayout layout = ToPageLayout(LoadPaperLayout(settings_));
  printer->setPageLayout(layout);
  printer->setDocName(Text(TitleLine(characters.front())));
  QPrintPreviewDialog preview(printer.get(), this);
  preview.setWindowTitle(QStringLiteral("Print Sheet"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, layout, characters](QPrinter* target) {
    // The print dialog sets the printer's own default paper on its way to the job; the sheet is
    // printed on the page of Print Setup, as previewed.
    target->setPageLayout(layout);
    if (!DrawPaperSheets(characters, *target)) app_.prompts.Warning("The printer could not start the print job.");
  });
  // A runner given in setup_ takes the place of exec(), which waits here until the dialog closes;
  // the preview and the printer are locals and end with this method.
  if (setup_.runPrintPreview) {
    setup_.runPrintPreview(preview);
  } else {
    preview.exec();
  }
}

void TfrmMain::miPrintSetupClick() {
  // This printer prints nothing: it carries the stored layout into the dialog and the chosen one
  // back. Cancelling leaves the settings as they were.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(ToPageLayout(LoadPaperLayout(settings_)));
  QPageSetupDialog dialog(&printer, this);
  const bool accepted = setup_.runPageSetup ? setup_.runPageSetup(dialog) : dialog.exec() == QDialog::Accepted;
  if (!accepted) return;
  const WriteResult saved = SavePaperLayout(settings_, FromPageLayout(printer.pageLayout()));
  if (!saved.Ok) app_.prompts.Warning(saved.Error);
}

// Prints a picture of the window's page, not the paper sheet of PrintPaperSheets. There is no
// preview to fall back on, so a missing printer ends the command with a message.
void TfrmMain::btnPrintClick() {
  const std::unique_ptr<QPrinter> printer = setup_.makePrinter ? setup_.makePrinter() : DefaultPrinter();
  if (!printer) {
    app_.prompts.Warning(NoPrinterMessage);
    return;
  }
  const PrintResult printed = PrintImageOnOnePage(ClientAreaImage(), *printer);
  if (!printed.Ok) app_.prompts.Warning(printed.Error);
}

// The dialog keeps the age limits of the last Generate.
void TfrmMain::miCharGenClick() { frmCGenOpt->ShowOptionsDialog(app_.Options); }

void TfrmMain::miRollLogClick() { frmRollLog->ShowBeside(); }

void TfrmMain::miHistoryClick() { frmHistory->ShowBeside(); }

void TfrmMain::BuildRerollMenu() {
  for (const CharacterPartInfo& info : CharacterPartTable()) {
    QAction* item = ui_->miReroll->addAction(PartCaption(info.Part));
    item->setObjectName(QStringLiteral("miReroll") +
                        QString::fromLatin1(info.Word.data(), static_cast<int>(info.Word.size())));
    // EnableRerollItems reads the part back from here to build the item's hint.
    item->setData(static_cast<int>(info.Part));
    connect(item, &QAction::triggered, this,
            [this, part = info.Part] { RerollClick(CharacterParts().set(static_cast<std::size_t>(part))); });
  }
  // Gives the items their first state, before the menu has been opened.
  EnableRerollItems();
}

// One answer decides for the whole menu: when rerolling is not possible, the reason becomes the
// status tip of the greyed items; otherwise each item describes its own part.
void TfrmMain::EnableRerollItems() {
  const std::optional<std::string> unavailable = RerollUnavailable(app_);
  const QString why = unavailable ? QString::fromStdString(*unavailable) : QString();
  for (QAction* item : ui_->miReroll->actions()) {
    const CharacterPartInfo& info = PartInfo(static_cast<CharacterPart>(item->data().toInt()));
    item->setEnabled(!unavailable);
    item->setStatusTip(
        unavailable ? why
                    : QStringLiteral("Roll the character's %1 afresh by the rules and keep the rest")
                          .arg(QString::fromUtf8(info.Name.data(), static_cast<int>(info.Name.size())).toLower()));
  }
  // menuAction() is the submenu's own entry. Greyed, it cannot be opened to reach the items' tips,
  // so it carries the reason itself.
  ui_->miReroll->menuAction()->setEnabled(!unavailable);
  ui_->miReroll->menuAction()->setStatusTip(why);
  ui_->miRerollAllBut->setEnabled(!unavailable);
  ui_->miRerollAllBut->setStatusTip(
      unavailable ? why : QStringLiteral("Keep the parts you choose and roll all the others afresh by the rules"));
}

// The set names the parts to roll anew; those outside it are kept.
void TfrmMain::RerollClick(CharacterParts fresh) {
  RerollCommand(app_, *this, fresh);
  RefreshModifiedMark();
}

void TfrmMain::miRerollAllButClick() {
  // The dialog is made at its first use and then kept as a child of the window. Cancelling gives
  // no value, and nothing is rolled.
  if (frmRerollAllBut == nullptr) frmRerollAllBut = new TfrmRerollAllBut(this);
  if (const std::optional<CharacterParts> fresh = frmRerollAllBut->AskPartsToReroll()) RerollClick(*fresh);
}

void TfrmMain::miRollHouseholdClick() {
  if (std::optional<Household> household = RollHouseholdCommand(app_)) ShowHousehold(std::move(*household));
}

// One Household window serves the whole run: it is made at the first call, and later households
// replace the one it lists.
void TfrmMain::ShowHousehold(Household household) {
  if (frmHousehold == nullptr) {
    frmHousehold = new TfrmHousehold(
        app_, settings_,
        [this](const HouseholdMember& member) {
          // The mark is refreshed even when the member was not shown, and the answer goes back to
          // the caller.
          const bool shown = ShowHouseholdMemberCommand(app_, *this, member);
          RefreshModifiedMark();
          return shown;
        },
        [this](std::span<const TCharacter> characters) { PrintPaperSheets(characters); }, this);
  }
  frmHousehold->ShowHousehold(std::move(household));
}

void TfrmMain::miAboutClick() { ShowAboutOver(*this); }

// ---- Window events ----

void TfrmMain::closeEvent(QCloseEvent* event) {
  // A refusal keeps the window open and skips EndRun, so the run still counts as unclosed.
  if (!ConfirmCloseCommand(app_, settings_)) {
    event->ignore();
    return;
  }
  // The shown character was kept as it left; the run closed.
  history_->EndRun();
  event->accept();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance Qt sends no drop for the drag, so other files show as refused while
  // they hover.
  if (!DroppedCharacterFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
  const QString path = DroppedCharacterFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // The questions and messages of opening wait until the drop is over, so that the program the
  // file came from is not held up by them.
  QTimer::singleShot(0, this, [this, path] { OpenCharacterFile(path); });
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == namePage_->edtName) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      edtNameDblClick();
      // Stopping the event here keeps the field from selecting the word under the mouse, its usual
      // answer to a double click.
      return true;
    }
    // The event still goes on to the field, which has its own work to do when it loses the focus.
    if (event->type() == QEvent::FocusOut) edtNameExit();
  } else if (watched == namePage_->cbExits && event->type() == QEvent::FocusIn &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    // A closing list (the box's own, or a menu's) hands the focus back without the user entering
    // the box; refilling then would drop the exit just chosen from the box's list.
    cbExitsEnter();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace kilnmark
