#include "ui/main_window.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "app/file_commands.h"
#include "app/generate_commands.h"
#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "generation/driver.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "origins/homeland.h"
#include "origins/names.h"
#include "output/display.h"
#include "output/movement.h"
#include "output/save.h"
#include "ui/about.h"
#include "ui/drop_down_hints.h"
#include "ui/options_dialog.h"
#include "ui/picker.h"
#include "ui/printing.h"
#include "ui/qt_prompts.h"
#include "ui/settings_location.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

constexpr const char* ProfileRowPrefixes[] = {"edtSP", "edtAS", "edtAT", "edtCP"};
constexpr const char* ProfileRowLabels[] = {"Starter Profile", "Advance Scheme", "Advances Taken", "Current Profile"};
constexpr const char* ProfileRowHints[] = {
    "Character's starting profile (asterisk indicates stat modified by description or skill)",
    "The advance scheme for the character's current career", "Advances taken so far",
    "The character's current profile"};

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

// The short part of a hint becomes the tool tip, the long part the status-bar text, of a widget
// or a menu item.
template <class Target>
void Hint(Target* target, const char* shortPart, const char* longPart) {
  if (shortPart != nullptr && *shortPart != '\0') target->setToolTip(QString::fromUtf8(shortPart));
  target->setStatusTip(QString::fromUtf8(longPart));
}

QLabel* BoldLabel(const QString& text, const char* name = nullptr) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  if (name != nullptr) label->setObjectName(QString::fromLatin1(name));
  return label;
}

QLabel* PlainLabel(const QString& text, const char* name) {
  auto* label = new QLabel(text);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QLineEdit* Edit(const char* name, bool readOnly) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(readOnly);
  return edit;
}

QPlainTextEdit* Memo(const char* name, bool readOnly, int lines) {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(readOnly);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setTabChangesFocus(true);
  const QFontMetrics metrics(memo->font());
  const int frame = 2 * memo->frameWidth() + static_cast<int>(2 * memo->document()->documentMargin());
  memo->setFixedHeight(metrics.lineSpacing() * lines + frame);
  return memo;
}

// A drop-down that accepts only its own entries.
QComboBox* List(const char* name, const QStringList& entries) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(entries);
  box->setCurrentIndex(-1);
  return box;
}

// The display texts of the codes 0 to last, in code order: a box's entry index is its code.
template <typename TextOf>
QStringList CodeEntries(Byte last, TextOf textOf) {
  QStringList entries;
  for (int code = 0; code <= last; ++code) entries << Text(textOf(static_cast<Byte>(code)));
  return entries;
}

// An editable box with suggestions.
QComboBox* Combo(const char* name, const QStringList& suggestions) {
  auto* box = List(name, suggestions);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

// The lines of an instruction as plain labels down the column, named prefix1, prefix2 and so on.
std::vector<QLabel*> AddInstructionLines(QVBoxLayout* column, const char* prefix,
                                         std::initializer_list<const char*> lines) {
  std::vector<QLabel*> labels;
  for (const char* line : lines) {
    const std::string name = prefix + std::to_string(labels.size() + 1);
    labels.push_back(PlainLabel(QString::fromLatin1(line), name.c_str()));
    column->addWidget(labels.back());
  }
  return labels;
}

QPushButton* Button(const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Text put in by the program: the field shows its beginning, and the typed-change mark is cleared.
void SetEditText(QLineEdit* edit, const std::string& text) {
  edit->setText(Text(text));
  edit->setCursorPosition(0);
}

// Width for a field that must show the sample text whole.
int FieldWidthFor(const QWidget* widget, const QString& sample) {
  return QFontMetrics(widget->font()).horizontalAdvance(sample) + 16;
}

// Selects the entry of the code; a code beyond the entries clears the selection.
void SetComboSelection(QComboBox* box, Byte code) { box->setCurrentIndex(code < box->count() ? code : -1); }

int EntryCode(const QComboBox* box, int index) {
  if (index < 0 || index >= box->count()) return -1;
  bool ok = false;
  const int code = box->itemData(index).toInt(&ok);
  return ok ? code : -1;
}

int ItemCode(const QListWidgetItem* item) { return item != nullptr ? item->data(Qt::UserRole).toInt() : -1; }

QListWidgetItem* SkillItem(Byte code) {
  auto* item = new QListWidgetItem(Text(SkillName(code)));
  item->setData(Qt::UserRole, static_cast<int>(code));
  return item;
}

void FillSkillList(QListWidget* list, std::span<const Byte> codes) {
  list->clear();
  for (const Byte code : HeldCodes(codes)) list->addItem(SkillItem(code));
}

// Refuses an edit that would put a control character into the name (a pasted line break, say):
// the name stands on one line of the sheets and in the file name Save As proposes.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*position*/) const override {
    const bool clean =
        std::none_of(input.cbegin(), input.cend(), [](QChar c) { return IsControlCharacter(c.unicode()); });
    return clean ? Acceptable : Invalid;
  }
};

}  // namespace

TfrmMain::TfrmMain(MainWindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      ownDice_(setup_.dice == nullptr ? std::make_unique<RandomDice>(TimeOfDaySeed()) : nullptr),
      ownPicker_(setup_.prompts == nullptr ? std::make_unique<TfrmPicker>(this) : nullptr),
      ownPrompts_(setup_.prompts == nullptr ? std::make_unique<QtPrompts>(*ownPicker_, this) : nullptr),
      app_(setup_.dice != nullptr ? *setup_.dice : *ownDice_,
           setup_.prompts != nullptr ? *setup_.prompts : *ownPrompts_) {
  BuildWindow();
  frmCGenOpt = new TfrmCGenOpt(this);
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

// ---- Building the window ----

void TfrmMain::BuildWindow() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(EmptyWindowCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  pcMain = new QTabWidget;
  pcMain->setObjectName(QStringLiteral("pcMain"));
  tsName = BuildNamePage();
  tsSkills = BuildSkillsPage();
  tsMisc = BuildMiscPage();
  const auto emptyPage = [](const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
  };
  pcMain->addTab(tsName, QStringLiteral("&Name && Stats"));
  pcMain->addTab(tsSkills, QStringLiteral("&Skills"));
  pcMain->addTab(emptyPage("tsWeapons"), QStringLiteral("&Weapons && Armour"));
  pcMain->addTab(emptyPage("tsEquipment"), QStringLiteral("&Equipment && Trappings"));
  pcMain->addTab(emptyPage("tsSpells"), QStringLiteral("S&pells && Magic"));
  pcMain->addTab(emptyPage("tsCompanions"), QStringLiteral("&Companions && Animals"));
  pcMain->addTab(tsMisc, QStringLiteral("&Miscellaneous"));
  setCentralWidget(pcMain);

  sbMain = new QStatusBar;
  sbMain->setObjectName(QStringLiteral("sbMain"));
  sbMain->setSizeGripEnabled(false);
  setStatusBar(sbMain);

  BuildMenus();

  connect(btnGenerate, &QPushButton::clicked, this, &TfrmMain::btnGenerateClick);
  connect(btnRandomNPC, &QPushButton::clicked, this, &TfrmMain::btnRandomNPCClick);
  connect(btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
  connect(btnAdvance, &QPushButton::clicked, this, &TfrmMain::btnAdvanceClick);
  connect(btnPrint, &QPushButton::clicked, this, &TfrmMain::btnPrintClick);
  connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
  connect(btnCareerSkills, &QPushButton::clicked, this, &TfrmMain::btnCareerSkillsClick);
  connect(cbClass, &QComboBox::activated, this, &TfrmMain::cbClassClick);
  connect(cbExits, &QComboBox::activated, this, &TfrmMain::cbExitsClick);
  connect(cbReligion, &QComboBox::activated, this, &TfrmMain::cbReligionClick);
  connect(edtName, &QLineEdit::textChanged, this, &TfrmMain::edtNameChange);
  // The description follows the selection, made by the mouse or the keys.
  connect(lbSkills, &QListWidget::itemSelectionChanged, this, [this] { lbSkillsClick(lbSkills); });
  connect(lbCareerSkills, &QListWidget::itemSelectionChanged, this, [this] { lbSkillsClick(lbCareerSkills); });
  edtName->installEventFilter(this);
  cbExits->installEventFilter(this);
  RefreshHintWhenDropDownsClose(*this);

  // A fixed window: its size follows from the layouts at the user's font.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TfrmMain::BuildNamePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsName"));
  auto* pageLayout = new QVBoxLayout(page);
  const auto keep = [this](QWidget* widget) {
    characterControls_.push_back(widget);
    return widget;
  };

  // The fields of the person: left the name and the body, right race, gender, class, alignment
  // and the description.
  edtName = Edit("edtName", false);
  edtName->setValidator(new NameValidator(edtName));
  cbRace = List("cbRace", CodeEntries(Halfling, RaceText));
  cbGender = List("cbGender", CodeEntries(Female, GenderText));
  cbClass = List("cbClass", CodeEntries(Academic, CareerClassName));
  cbAlignment = List("cbAlignment", CodeEntries(Chaos, AlignmentText));
  edtAge = Edit("edtAge", false);
  edtHeight = Edit("edtHeight", false);
  edtWeight = Edit("edtWeight", false);
  cbHair = Combo("cbHair", {"White", "Silver", "Ash-blond", "Corn", "Yellow", "Copper", "Red", "Light Brown",
                            "Mid Brown", "Dark Brown", "Sienna", "Blue-black", "Black", "Jet Black"});
  cbEyes = Combo("cbEyes", {"Pale Grey", "Grey", "Grey-blue", "Blue", "Green", "Hazel", "Light Brown", "Mid Brown",
                            "Dark Brown", "Copper", "Blue-purple", "Purple", "Silver", "Silver-green", "Black"});
  moDescription = Memo("moDescription", false, 4);
  edtCareer = Edit("edtCareer", true);
  cbExits = List("cbExits", {});
  moPath = Memo("moPath", true, 2);

  edtAge->setFixedWidth(FieldWidthFor(edtAge, QStringLiteral("8888")));
  edtHeight->setFixedWidth(FieldWidthFor(edtHeight, QStringLiteral("88' 88\"")));
  edtWeight->setFixedWidth(FieldWidthFor(edtWeight, QStringLiteral("888lbs")));
  cbExits->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbExits->setMinimumContentsLength(16);
  edtName->setMinimumWidth(FieldWidthFor(edtName, QStringLiteral("Gotrek Gurnisson Grimnirsson")));
  int widestCareer = 0;
  for (int career = 1; career <= LastCareerCode; ++career)
    widestCareer = std::max(widestCareer, FieldWidthFor(edtCareer, Text(CareerName(static_cast<Byte>(career)))));
  edtCareer->setMinimumWidth(widestCareer);

  auto* fields = new QGridLayout;
  fields->setVerticalSpacing(2);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Name"), "lblName")), 0, 0, 1, 5);
  fields->addWidget(BoldLabel(QStringLiteral("Race"), "lblRace"), 0, 5);
  fields->addWidget(BoldLabel(QStringLiteral("Gender"), "lblGender"), 0, 6);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Career Class"), "lblClass")), 0, 7);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Alignment"), "lblAlignment")), 0, 8);
  fields->addWidget(keep(edtName), 1, 0, 1, 5);
  fields->addWidget(cbRace, 1, 5);
  fields->addWidget(cbGender, 1, 6);
  fields->addWidget(keep(cbClass), 1, 7);
  fields->addWidget(keep(cbAlignment), 1, 8);
  fields->setRowMinimumHeight(2, 6);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Age"), "lblAge")), 3, 0);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Height"), "lblHeight")), 3, 1);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Weight"), "lblWeight")), 3, 2);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Hair"), "lblHair")), 3, 3);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Eyes"), "lblEyes")), 3, 4);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Description"), "lblDescription")), 3, 5, 1, 4);
  fields->addWidget(keep(edtAge), 4, 0);
  fields->addWidget(keep(edtHeight), 4, 1);
  fields->addWidget(keep(edtWeight), 4, 2);
  fields->addWidget(keep(cbHair), 4, 3);
  fields->addWidget(keep(cbEyes), 4, 4);
  fields->addWidget(keep(moDescription), 4, 5, 4, 4, Qt::AlignTop);
  fields->setRowMinimumHeight(5, 6);
  // The career box reaches under the hair so that a trade or an Entertainer's type shows whole.
  fields->addWidget(keep(BoldLabel(QStringLiteral("Current Career"), "lblCareer")), 6, 0, 1, 4);
  fields->addWidget(keep(BoldLabel(QStringLiteral("Career Exits"), "lblExits")), 6, 4);
  fields->addWidget(keep(edtCareer), 7, 0, 1, 4);
  fields->addWidget(keep(cbExits), 7, 4);
  fields->setColumnStretch(3, 1);
  fields->setColumnStretch(4, 1);
  pageLayout->addLayout(fields);

  pageLayout->addSpacing(4);
  pageLayout->addWidget(keep(BoldLabel(QStringLiteral("Career Path"), "lblPath")));
  pageLayout->addWidget(keep(moPath));
  pageLayout->addSpacing(6);

  // The profile grid: fourteen columns under their heads, one row per profile, the ticks between
  // the scheme and the advances taken; the instruction and the Advance button at the right.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  QLineEdit probe;
  const int cellWidth = FieldWidthFor(&probe, QStringLiteral("888*"));
  for (int i = 0; i < ProfileSize; ++i) {
    auto* head = BoldLabel(QString::fromLatin1(ProfileNames[i]),
                           ("lblHead" + std::string(ProfileNames[i])).c_str());
    grid->addWidget(keep(head), 0, i + 1, Qt::AlignHCenter | Qt::AlignBottom);
  }
  const int gridRowOf[ProfileRowCount] = {1, 2, 4, 5};
  for (int row = 0; row < ProfileRowCount; ++row) {
    grid->addWidget(keep(BoldLabel(QString::fromLatin1(ProfileRowLabels[row]),
                                   ("lblRow" + std::string(ProfileRowPrefixes[row] + 3)).c_str())),
                    gridRowOf[row], 0);
    for (int i = 0; i < ProfileSize; ++i) {
      const std::string name = std::string(ProfileRowPrefixes[row]) + ProfileNames[i];
      QLineEdit* cell = Edit(name.c_str(), true);
      cell->setFixedWidth(cellWidth);
      cell->setAlignment(Qt::AlignCenter);
      Hint(cell, nullptr, ProfileRowHints[row]);
      if (row != StarterRow) cell->setFocusPolicy(Qt::ClickFocus);
      profileCells_[row][i] = cell;
      grid->addWidget(keep(cell), gridRowOf[row], i + 1, Qt::AlignHCenter);
    }
  }
  for (int i = 0; i < ProfileSize; ++i) {
    auto* check = new QCheckBox;
    check->setObjectName(QStringLiteral("chk%1").arg(QString::fromLatin1(ProfileNames[i])));
    check->setFocusPolicy(Qt::ClickFocus);
    Hint(check, nullptr, "Check box to advance this stat");
    profileChecks_[i] = check;
    grid->addWidget(keep(check), 3, i + 1, Qt::AlignHCenter);
  }
  auto* advanceColumn = new QVBoxLayout;
  advanceColumn->setSpacing(0);
  for (QLabel* line : AddInstructionLines(advanceColumn, "lblA",
                                         {"Tick one or more", "checkboxes and", "click the button",
                                          "below to advance", "the character's", "stats."}))
    keep(line);
  advanceColumn->addStretch(1);
  btnAdvance = Button("btnAdvance", QStringLiteral("&Advance"));
  btnAdvance->setFocusPolicy(Qt::ClickFocus);
  Hint(btnAdvance, "Take Advances", "Take the advances indicated");
  advanceColumn->addWidget(keep(btnAdvance));
  grid->setColumnMinimumWidth(ProfileSize + 1, 8);
  grid->addLayout(advanceColumn, 0, ProfileSize + 2, 6, 1);
  grid->setColumnStretch(ProfileSize + 1, 1);
  pageLayout->addLayout(grid);
  pageLayout->addSpacing(10);
  pageLayout->addStretch(1);

  auto* buttons = new QHBoxLayout;
  btnGenerate = Button("btnGenerate", QStringLiteral("&Generate Character"));
  btnRandomNPC = Button("btnRandomNPC", QStringLiteral("&Random NPC"));
  btnPrint = Button("btnPrint", QStringLiteral("&Print"));
  btnClear = Button("btnClear", QStringLiteral("C&lear Character"));
  btnExit = Button("btnExit", QStringLiteral("Lea&ve the Kilnmark"));
  for (QPushButton* button : {btnGenerate, btnRandomNPC, btnPrint, btnClear, btnExit}) {
    if (button != btnPrint) button->setFocusPolicy(Qt::ClickFocus);
    buttons->addWidget(button, 1);
  }
  keep(btnPrint);
  keep(btnClear);
  pageLayout->addLayout(buttons);

  Hint(edtName, "Character's Name", "Enter name or double click for name generator");
  Hint(cbRace, "Character's Race", "Select character's race");
  Hint(cbGender, "Character's Gender", "Select character's gender");
  Hint(cbClass, "Character's Career Class", "Select character's career class");
  Hint(cbAlignment, "Character's Alignment", "Select character's alignment");
  Hint(edtAge, "Character's Age", "Character's age in years");
  Hint(edtHeight, "Character's Height", "Character's height in feet and inches (e.g. 5' 7\")");
  Hint(edtWeight, "Character's Weight", "Character's weight in pounds");
  Hint(cbHair, "Character's Hair Colour", "Select character's hair colour");
  Hint(cbEyes, "Character's Eye Colour", "Select character's eye colour");
  Hint(moDescription, "Distinguishing Features", "The character's distinguishing features (with game effect if any)");
  Hint(cbExits, "Character's Career Exits", "Possible exits from the character's current career");
  Hint(edtCareer, nullptr, "The character's current career.");
  Hint(moPath, nullptr, "Careers taken by the character, so far...");
  Hint(btnGenerate, nullptr, "Generate a character based on the rules in the Valdrun character pack");
  Hint(btnRandomNPC, "Generate Random NPC", "One click NPC generation using the rules in the Valdrun character pack");
  Hint(btnPrint, "Print this screen", "Print the character on the default printer.");
  Hint(btnClear, nullptr, "Clear ALL character details");
  Hint(btnExit, nullptr, "Close Valdrun Character Kilnmark");
  return page;
}

QWidget* TfrmMain::BuildSkillsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsSkills"));
  auto* grid = new QGridLayout(page);

  lbSkills = new QListWidget;
  lbSkills->setObjectName(QStringLiteral("lbSkills"));
  lbCareerSkills = new QListWidget;
  lbCareerSkills->setObjectName(QStringLiteral("lbCareerSkills"));
  btnCareerSkills = Button("btnCareerSkills", QStringLiteral("Acquire Skill"));
  moSkillDesc = Memo("moSkillDesc", true, 7);
  moSkillDesc->setPlainText(QString::fromUtf8(NoSkillSelectedText));
  moSkillDesc->setMinimumWidth(FieldWidthFor(moSkillDesc, QString(52, QLatin1Char('n'))));
  lbSkills->setMinimumWidth(FieldWidthFor(lbSkills, QStringLiteral("Arcane Language - Magick (Necromantic)")));
  lbCareerSkills->setMinimumWidth(lbSkills->minimumWidth());

  grid->addWidget(BoldLabel(QStringLiteral("Skills:")), 0, 0);
  grid->addWidget(lbSkills, 1, 0, 3, 1);
  grid->addWidget(BoldLabel(QStringLiteral("Career Skills:")), 0, 1);
  grid->addWidget(lbCareerSkills, 1, 1);
  auto* acquire = new QVBoxLayout;
  acquire->setSpacing(0);
  acquire->addStretch(1);
  AddInstructionLines(acquire, "lblAS",
                      {"Select a career skill", "and click the button", "below to add the",
                       "skill to the character's", "skill list."});
  acquire->addSpacing(6);
  btnCareerSkills->setMinimumWidth(btnCareerSkills->sizeHint().width() + 24);
  acquire->addWidget(btnCareerSkills, 0, Qt::AlignLeft);
  acquire->addStretch(1);
  grid->addLayout(acquire, 1, 2);
  grid->addWidget(BoldLabel(QStringLiteral("Skill Description:")), 2, 1, 1, 2);
  grid->addWidget(moSkillDesc, 3, 1, 1, 2);
  grid->setColumnStretch(2, 1);

  Hint(lbSkills, "Character Skills", "Skills the character has acquired");
  Hint(lbCareerSkills, "Career Skills", "Career skills the character has yet to acquire");
  Hint(btnCareerSkills, "Acquire Skill", "Acquire a career skill");
  Hint(moSkillDesc, "Skill Description", "Description of selected skill");

  for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) characterControls_.push_back(child);
  return page;
}

QWidget* TfrmMain::BuildMiscPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsMisc"));
  auto* pageLayout = new QVBoxLayout(page);

  // Movement: three paces by three measures.
  auto* movement = new QGroupBox(QStringLiteral("Movement Rate"));
  movement->setObjectName(QStringLiteral("gbMovementRate"));
  auto* rates = new QGridLayout(movement);
  rates->setVerticalSpacing(1);
  const char* heads[] = {"Yds./ 10s", "Yds./ Min", "M.P.H."};
  for (int column = 0; column < 3; ++column) {
    auto* head = new QLabel(QString::fromLatin1(heads[column]));
    head->setWordWrap(true);
    head->setAlignment(Qt::AlignCenter);
    rates->addWidget(head, 0, column + 1);
  }
  const char* paces[] = {"Cautious", "Standard", "Running"};
  const char* valueNames[] = {"lblCY10", "lblCYM", "lblCMPH", "lblSY10", "lblSYM",
                              "lblSMPH", "lblRY10", "lblRYM", "lblRMPH"};
  QLabel probe;
  const int valueWidth = FieldWidthFor(&probe, QStringLiteral("1920"));
  for (int pace = 0; pace < 3; ++pace) {
    rates->addWidget(new QLabel(QString::fromLatin1(paces[pace])), pace + 1, 0);
    for (int column = 0; column < 3; ++column) {
      QLabel* value = PlainLabel(QString(), valueNames[pace * 3 + column]);
      value->setMinimumWidth(valueWidth);
      value->setAlignment(Qt::AlignCenter);
      movementLabels_[pace * 3 + column] = value;
      rates->addWidget(value, pace + 1, column + 1);
    }
  }

  moLanguages = Memo("moLanguages", true, 4);
  edtFatePoints = Edit("edtFatePoints", true);
  edtInsanityPoints = Edit("edtInsanityPoints", false);
  moExperiencePoints = Memo("moExperiencePoints", false, 2);
  moExperiencePoints->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  moPsychology = Memo("moPsychology", false, 5);
  edtFatePoints->setFixedWidth(FieldWidthFor(edtFatePoints, QStringLiteral("Fate Points")));
  moLanguages->setMinimumWidth(FieldWidthFor(moLanguages, QStringLiteral("Old Worlder (Wood Elvish)")) + 20);

  auto* top = new QHBoxLayout;
  top->addWidget(movement, 0, Qt::AlignTop);
  auto* languages = new QVBoxLayout;
  languages->setSpacing(2);
  languages->addWidget(BoldLabel(QStringLiteral("Languages")));
  languages->addWidget(moLanguages);
  languages->addStretch(1);
  top->addLayout(languages, 1);
  auto* points = new QGridLayout;
  points->setVerticalSpacing(2);
  points->addWidget(BoldLabel(QStringLiteral("Fate Points")), 0, 0);
  points->addWidget(BoldLabel(QStringLiteral("Insanity Points")), 0, 1);
  points->addWidget(edtFatePoints, 1, 0);
  points->addWidget(edtInsanityPoints, 1, 1);
  points->addWidget(BoldLabel(QStringLiteral("Experience Points")), 2, 0, 1, 2);
  points->addWidget(moExperiencePoints, 3, 0, 1, 2);
  points->setRowStretch(4, 1);
  top->addLayout(points, 1);
  pageLayout->addLayout(top);

  // The label of a literal "&" needs no doubling: labels here carry no access key.
  pageLayout->addWidget(BoldLabel(QStringLiteral("Psychology & Health")));
  pageLayout->addWidget(moPsychology);

  auto* background = new QGroupBox(QStringLiteral("Background"));
  background->setObjectName(QStringLiteral("gbBackground"));
  auto* rows = new QGridLayout(background);
  rows->setVerticalSpacing(3);
  edtPOB = Edit("edtPOB", true);
  edtBirthday = Edit("edtBirthday", false);
  edtParents = Edit("edtParents", true);
  moSiblings = Memo("moSiblings", true, 2);
  moSpouse = Memo("moSpouse", true, 2);
  edtSocialLevel = Edit("edtSocialLevel", true);
  cbReligion = List("cbReligion", {});
  edtBirthday->setMinimumWidth(FieldWidthFor(edtBirthday, QStringLiteral("33rd Nachexen")));
  edtSocialLevel->setFixedWidth(FieldWidthFor(edtSocialLevel, QStringLiteral("D88")));
  cbReligion->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbReligion->setMinimumContentsLength(30);
  rows->addWidget(BoldLabel(QStringLiteral("Place of Birth")), 0, 0);
  rows->addWidget(edtPOB, 0, 1, 1, 2);
  rows->addWidget(BoldLabel(QStringLiteral("Birthday")), 0, 3, Qt::AlignRight);
  rows->addWidget(edtBirthday, 0, 4);
  rows->addWidget(BoldLabel(QStringLiteral("Parents")), 1, 0);
  rows->addWidget(edtParents, 1, 1, 1, 4);
  rows->addWidget(BoldLabel(QStringLiteral("Siblings")), 2, 0, Qt::AlignTop);
  rows->addWidget(moSiblings, 2, 1, 1, 4);
  rows->addWidget(BoldLabel(QStringLiteral("Spouse & Children")), 3, 0, Qt::AlignTop);
  rows->addWidget(moSpouse, 3, 1, 1, 4);
  rows->addWidget(BoldLabel(QStringLiteral("Social Level")), 4, 0);
  rows->addWidget(edtSocialLevel, 4, 1);
  auto* religion = new QHBoxLayout;
  religion->addStretch(1);
  religion->addWidget(BoldLabel(QStringLiteral("Religion")));
  religion->addWidget(cbReligion, 4);
  rows->addLayout(religion, 4, 2, 1, 3);
  rows->setColumnStretch(2, 1);
  pageLayout->addWidget(background);
  pageLayout->addStretch(1);

  Hint(edtPOB, nullptr, "Character's place of birth.");
  Hint(edtParents, nullptr, "Character's parents and their ages if they're still breathing.");
  Hint(moSiblings, nullptr, "Character's brothers and sisters, and their ages, if any.");
  Hint(moSpouse, nullptr, "The character's surviving spouse and children, if any.");
  Hint(edtSocialLevel, nullptr, "The character's level of standing within society (D1 = lowest).");
  Hint(cbReligion, nullptr, "The main God that the character worships/respects.");
  Hint(moPsychology, nullptr, "Notes about the character's state of mind and body.");
  Hint(moLanguages, nullptr, "Languages that the character can speak.");
  Hint(edtFatePoints, nullptr, "Number of fate points (or 'get out of jail free cards') the character has.");
  Hint(edtInsanityPoints, nullptr, "The number of insanity points the character has managed to collect.");
  Hint(moExperiencePoints, nullptr, "The all important (to a player anyway) experience points.");

  for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) characterControls_.push_back(child);
  return page;
}

void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("menuMain"));
  const auto item = [this](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("miFile"));
  QMenu* fileNew = file->addMenu(QStringLiteral("&New"));
  fileNew->setObjectName(QStringLiteral("miNew"));
  connect(item(fileNew, "miCharacter", QStringLiteral("&Character")), &QAction::triggered, this,
          &TfrmMain::btnGenerateClick);
  connect(item(fileNew, "miRandomNPC", QStringLiteral("&Random NPC")), &QAction::triggered, this,
          &TfrmMain::btnRandomNPCClick);
  item(file, "miOpen", QStringLiteral("&Open..."))->setEnabled(false);
  item(file, "miSave", QStringLiteral("&Save..."))->setEnabled(false);
  QMenu* saveAs = file->addMenu(QStringLiteral("Save &As"));
  saveAs->setObjectName(QStringLiteral("miSaveAs"));
  connect(item(saveAs, "miSaveAsText", QStringLiteral("&Text...")), &QAction::triggered, this,
          &TfrmMain::miSaveAsTextClick);
  connect(item(saveAs, "miSaveAsHtml", QStringLiteral("&HTML...")), &QAction::triggered, this,
          &TfrmMain::miSaveAsHtmlClick);
  file->addSeparator();
  miPrint = item(file, "miPrint", QStringLiteral("&Print..."));
  connect(miPrint, &QAction::triggered, this, &TfrmMain::btnPrintClick);
  item(file, "miPrintSetup", QStringLiteral("P&rint Setup..."))->setEnabled(false);
  file->addSeparator();
  QAction* miExit = item(file, "miExit", QStringLiteral("E&xit"));
  Hint(miExit, "Close ", "Close Valdrun Character Kilnmark");
  connect(miExit, &QAction::triggered, this, &QWidget::close);

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("miOptions"));
  QAction* miCharGen = item(options, "miCharGen", QStringLiteral("&Character Generation"));
  Hint(miCharGen, nullptr, "Options for character generation (not NPCs)");
  connect(miCharGen, &QAction::triggered, this, &TfrmMain::miCharGenClick);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("miHelp"));
  connect(item(help, "miAbout", QStringLiteral("&About...")), &QAction::triggered, this, &TfrmMain::miAboutClick);
}

// The loading a new window does, in its fixed order.
void TfrmMain::FormCreate() {
  CentreOnScreen(*this);
  OpenSettingsFile(settings_, setup_.settingsPath.empty() ? SettingsFilePath() : setup_.settingsPath);
  EnableCharacterControls(false);
  LoadGenerationOptions(settings_, app_.Options);
  BuildSkillTable();
  BuildCareerTable();
  BuildOriginTable();
  BuildNameTables();
  BuildMovementTable();
  cbReligion->clear();
  for (const PickerEntry& entry : ReligionEntries()) cbReligion->addItem(Text(entry.Text), entry.Code);
  cbReligion->setCurrentIndex(-1);
  if (setup_.loaded) setup_.loaded();
}

// ---- The view of the record ----

void TfrmMain::SetReligionSelection(Byte religion) { cbReligion->setCurrentIndex(cbReligion->findData(int(religion))); }

void TfrmMain::DisplayCharacter() {
  const TCharacter& c = app_.Character;
  UpdateWindowTitle(true);
  SetEditText(edtName, c.Name);
  SetComboSelection(cbRace, c.Race);
  SetComboSelection(cbGender, c.Gender);
  SetComboSelection(cbAlignment, c.Alignment);
  if (c.CareerClass != NoCareerClass) SetComboSelection(cbClass, c.CareerClass);
  if (c.Age > 0) SetEditText(edtAge, std::to_string(c.Age));
  SetEditText(edtHeight, c.Height);
  SetEditText(edtWeight, c.Weight);
  cbHair->setEditText(Text(c.Hair));
  cbEyes->setEditText(Text(c.Eyes));

  QStringList description;
  for (const std::string& entry : c.Description)
    if (!entry.empty()) description << Text(entry);
  moDescription->setPlainText(description.join(QLatin1Char('\n')));

  if (c.Career != 0) {
    SetEditText(edtCareer, CareerName(c.Career));
    moPath->setPlainText(Text(c.CareerPathText));
  }
  DisplayProfile();
  FillSkillList(lbSkills, c.Skills);
  FillSkillList(lbCareerSkills, c.CareerSkills);
  DisplayMovementRates();

  SetEditText(edtFatePoints, std::to_string(c.FatePoints));
  SetEditText(edtPOB, BirthplaceText(c.Birthplace));
  SetEditText(edtBirthday, c.Birthday);
  SetEditText(edtParents, ParentsText(c));
  moSiblings->setPlainText(Text(SiblingsText(c)));
  moSpouse->setPlainText(Text(SpouseAndChildrenText(c)));

  QStringList languages;
  for (const Byte language : HeldCodes(c.Languages)) languages << Text(LanguageText(language));
  moLanguages->setPlainText(languages.join(QLatin1Char('\n')));

  moPsychology->setPlainText(Text(c.Psychology));
  SetEditText(edtSocialLevel, SocialLevelText(c));
  SetReligionSelection(c.Religion);
  EnableCharacterControls(true);
}

void TfrmMain::DisplayProfile() {
  const TCharacter& c = app_.Character;
  for (int i = 0; i < ProfileSize; ++i) {
    QLineEdit* starter = profileCells_[StarterRow][i];
    if (c.StarterProfile[i] > 0) starter->setText(QString::number(c.StarterProfile[i]));
    if (c.ProfileModified[i]) starter->setText(starter->text() + QLatin1Char('*'));
    profileCells_[SchemeRow][i]->setText(c.AdvanceScheme[i] > 0 ? QString::number(c.AdvanceScheme[i]) : QString());
    if (c.AdvancesTaken[i] > 0) profileCells_[TakenRow][i]->setText(QString::number(c.AdvancesTaken[i]));
    if (c.CurrentProfile[i] > 0) profileCells_[CurrentRow][i]->setText(QString::number(c.CurrentProfile[i]));
  }
}

void TfrmMain::ClearProfileGrid() {
  for (auto& row : profileCells_)
    for (QLineEdit* cell : row) cell->clear();
  for (QCheckBox* check : profileChecks_) check->setChecked(false);
}

void TfrmMain::ClearCharacterDisplay() {
  UpdateWindowTitle(false);
  SetEditText(edtName, "");  // clear() would count as typed and empty the record's name
  for (QComboBox* box : {cbRace, cbGender, cbClass, cbAlignment}) box->setCurrentIndex(-1);
  for (QLineEdit* edit : {edtAge, edtHeight, edtWeight}) edit->clear();
  for (QComboBox* box : {cbHair, cbEyes}) {
    box->setCurrentIndex(-1);
    box->clearEditText();
  }
  moDescription->clear();
  edtCareer->clear();
  cbExits->clear();
  cbExits->setCurrentIndex(-1);
  moPath->clear();
  ClearProfileGrid();
  lbSkills->clear();
  lbCareerSkills->clear();
  moSkillDesc->setPlainText(QString::fromUtf8(NoSkillSelectedText));
  for (QLabel* label : movementLabels_) label->clear();
  for (QLineEdit* edit : {edtPOB, edtBirthday, edtParents}) edit->clear();
  moSiblings->clear();
  moSpouse->clear();
  edtSocialLevel->clear();
  cbReligion->setCurrentIndex(-1);
  moPsychology->clear();
  moLanguages->clear();
  edtFatePoints->clear();
  edtInsanityPoints->clear();
  moExperiencePoints->clear();
  EnableCharacterControls(false);
}

void TfrmMain::EnableCharacterControls(bool enable) {
  miPrint->setEnabled(enable);
  for (QWidget* control : characterControls_) control->setEnabled(enable);
  if (!enable) pcMain->setCurrentWidget(tsName);
}

void TfrmMain::UpdateWindowTitle(bool showTitleLine) {
  // The window's title is also the task-bar text on this desktop.
  setWindowTitle(showTitleLine ? Text(TitleLine(app_.Character)) : QString::fromUtf8(EmptyWindowCaption));
}

void TfrmMain::DisplayMovementRates() {
  const MovementRowTexts rates = MovementTextsFor(app_.Character.CurrentProfile[M]);
  const MovementPaceTexts* paces[] = {&rates.Cautious, &rates.Standard, &rates.Running};
  for (int pace = 0; pace < 3; ++pace) {
    movementLabels_[pace * 3 + 0]->setText(Text(paces[pace]->YardsPer10Seconds));
    movementLabels_[pace * 3 + 1]->setText(Text(paces[pace]->YardsPerMinute));
    movementLabels_[pace * 3 + 2]->setText(Text(paces[pace]->MilesPerHour));
  }
}

void TfrmMain::SelectRaceAndGender(int race, int gender) {
  cbRace->setCurrentIndex(race);
  cbGender->setCurrentIndex(gender);
}

bool TfrmMain::ShowOptionsDialog(Byte ageLimitRace) {
  return frmCGenOpt->ShowOptionsDialog(app_.Options, ageLimitRace);
}

QImage TfrmMain::ClientAreaImage() {
  return grab(centralWidget()->geometry().united(statusBar()->geometry())).toImage();
}

// ---- Commands ----

void TfrmMain::btnGenerateClick() { GenerateCommand(app_, *this, cbRace->currentIndex(), cbGender->currentIndex()); }

void TfrmMain::btnRandomNPCClick() { RandomNpcCommand(app_, *this); }

void TfrmMain::btnClearClick() { ClearCommand(app_, *this); }

void TfrmMain::btnAdvanceClick() {
  std::array<bool, ProfileSize> ticked{};
  for (int i = 0; i < ProfileSize; ++i) ticked[i] = profileChecks_[i]->isChecked();
  const AdvanceOutcome outcome = TakeMarkedAdvances(app_, ticked);
  if (!outcome.Confirmed) return;
  for (int i = 0; i < ProfileSize; ++i) {
    if (!ticked[i]) continue;
    profileChecks_[i]->setChecked(false);
    if (!outcome.Raised[i]) continue;
    profileCells_[CurrentRow][i]->setText(QString::number(app_.Character.CurrentProfile[i]));
    profileCells_[TakenRow][i]->setText(profileCells_[SchemeRow][i]->text());
    if (i == M) DisplayMovementRates();
  }
}

void TfrmMain::cbClassClick(int index) { CareerClassCommand(app_, *this, index); }

void TfrmMain::cbExitsEnter() {
  cbExits->clear();
  for (const PickerEntry& entry : CareerExitEntries(app_.Character)) cbExits->addItem(Text(entry.Text), entry.Code);
  cbExits->setCurrentIndex(-1);
}

void TfrmMain::cbExitsClick(int index) {
  if (ChooseCareerExit(app_, *this, EntryCode(cbExits, index))) cbExitsEnter();
}

void TfrmMain::cbReligionClick(int index) {
  const Byte alignmentBefore = app_.Character.Alignment;
  ChooseReligion(app_, EntryCode(cbReligion, index));
  if (app_.Character.Alignment != alignmentBefore) SetComboSelection(cbAlignment, app_.Character.Alignment);
  SetReligionSelection(app_.Character.Religion);
}

void TfrmMain::edtNameChange(const QString& text) {
  if (edtName->isModified()) app_.Character.Name = Std(text);
}

void TfrmMain::edtNameExit() {
  if (edtName->isModified()) UpdateWindowTitle(true);
}

void TfrmMain::edtNameDblClick() {
  if (!RenameCharacterCommand(app_)) return;
  SetEditText(edtName, app_.Character.Name);
  UpdateWindowTitle(true);
}

void TfrmMain::btnCareerSkillsClick() {
  const QList<QListWidgetItem*> selected = lbCareerSkills->selectedItems();
  if (selected.isEmpty()) return;
  QListWidgetItem* item = selected.first();
  const int code = ItemCode(item);
  switch (AcquireCareerSkill(app_, code)) {
    case AcquireOutcome::NotACareerSkill:
    case AcquireOutcome::SkillsFull:
      return;
    case AcquireOutcome::AlreadyHeld:
      delete lbCareerSkills->takeItem(lbCareerSkills->row(item));
      break;
    case AcquireOutcome::Acquired:
      delete lbCareerSkills->takeItem(lbCareerSkills->row(item));
      lbSkills->addItem(SkillItem(static_cast<Byte>(code)));
      break;
  }
  // The list makes the entry after the deleted one current and selected; the user chose none, and
  // a second click must not take it.
  lbCareerSkills->setCurrentRow(-1);
  ShowSelectedSkillDescription();
}

void TfrmMain::lbSkillsClick(QListWidget* list) {
  // One skill is selected across both lists, and the description is that skill's.
  QListWidget* other = list == lbSkills ? lbCareerSkills : lbSkills;
  if (!list->selectedItems().isEmpty()) other->setCurrentRow(-1);
  ShowSelectedSkillDescription();
}

void TfrmMain::ShowSelectedSkillDescription() {
  for (const QListWidget* list : {lbSkills, lbCareerSkills}) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) continue;
    if (const std::optional<std::string> description = SelectedSkillDescription(ItemCode(selected.first())))
      moSkillDesc->setPlainText(Text(*description));
    return;
  }
  moSkillDesc->setPlainText(QString::fromUtf8(NoSkillSelectedText));
}

void TfrmMain::miSaveAsTextClick() { SaveSheetCommand(app_, settings_, SheetKind::Text); }

void TfrmMain::miSaveAsHtmlClick() { SaveSheetCommand(app_, settings_, SheetKind::Html); }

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

void TfrmMain::miAboutClick() {
  ShowAboutOver(*this);
}

// ---- Window events ----

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (ConfirmCloseCommand(app_, settings_)) event->accept();
  else event->ignore();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtName) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      edtNameDblClick();
      return true;
    }
    if (event->type() == QEvent::FocusOut) edtNameExit();
  } else if (watched == cbExits && event->type() == QEvent::FocusIn) {
    cbExitsEnter();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace kilnmark
