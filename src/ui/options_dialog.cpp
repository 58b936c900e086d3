/*
 * Builds the options form once, in the constructor, then serves each showing with it: the controls
 * are loaded from the caller's options, exec waits, and the controls are read back after OK.
 * Between calls the dialog keeps the race in ageLimitRace_, which decides the age limits and the
 * help texts, and the radio ticks, from which TickedAge works out the age choice. Focus events
 * caught by the event filter and clicks on the age buttons both end in ShowStatus. Changes to the
 * age text end in meAgeChange, which lets the age rules enable or grey OK.
 */
#include "ui/options_dialog.h"

#include <utility>

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/window_placement.h"

namespace kilnmark {
namespace {

QString Shown(const std::string& text) { return QString::fromStdString(text); }

// A new widget of the type, made from the arguments and given the object name.
template <class Widget, class... Arguments>
Widget* Named(const char* name, Arguments&&... arguments) {
  // Nothing here deletes the widget: the calls below pass a parent as the last argument, and Qt
  // deletes children with their parent.
  auto* widget = new Widget(std::forward<Arguments>(arguments)...);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Every text the status panel can show, so that the dialog is wide enough for the longest.
QStringList AllStatusTexts() {
  QStringList texts;
  // AgeGroup is not in this list, as its text varies with the ticked age and the race; those
  // variants are added below. The optional is dereferenced unchecked, so a control listed here
  // must have a status text.
  const OptionsControl controls[] = {OptionsControl::Birth,      OptionsControl::Name,     OptionsControl::Weight,
                                     OptionsControl::WeightMods, OptionsControl::DistChar, OptionsControl::CareerClass,
                                     OptionsControl::BasicCareer};
  for (OptionsControl control : controls) texts << Shown(*OptionsStatusText(control, AgeYoung, Human));
  texts << QString::fromUtf8(YoungAgeText) << QString::fromUtf8(OldAgeText);
  // The width is fixed when the dialog is built, before the race of a later showing is known, so
  // the limits of each race are measured.
  for (int race = 0; race < RaceCount; ++race) texts << Shown(*AgeLimitText(race));
  return texts;
}

}  // namespace

TfrmCGenOpt::TfrmCGenOpt(QWidget* parent) : QDialog(parent, FixedDialogFlags) {
  setObjectName(QStringLiteral("frmCGenOpt"));
  setWindowTitle(QStringLiteral("Character Generation Options"));
  setModal(true);
  RaiseWhenShown(*this);
  // Must come before the rest of the constructor: until it has run the control members are null,
  // and the connects, the event filters and DescribeControls use them.
  BuildControls();

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A dependent box only makes sense with the box above it; it keeps its tick while greyed.
  connect(cbxWeight, &QCheckBox::toggled, cbxWeightMods, &QWidget::setEnabled);
  connect(cbxCareerClass, &QCheckBox::toggled, cbxBasicCareer, &QWidget::setEnabled);
  // Qt raises clicked for the user's action but not for setChecked, so loading the options does
  // not run the handler. The toggled signal would also fire twice for one change, once for the
  // button losing the tick.
  for (QRadioButton* button : {rbYoung, rbOld, rbSpecific})
    connect(button, &QRadioButton::clicked, this, &TfrmCGenOpt::rbAgeClick);
  // Unlike clicked, textChanged is raised by code as well, so the setText in LoadControls can
  // reach meAgeChange too.
  connect(meAge, &QLineEdit::textChanged, this, &TfrmCGenOpt::meAgeChange);

  // The element type is spelled out because the pointers have different types. OK and Cancel are
  // not watched, so focus moving to them brings no new help text.
  for (QWidget* control :
       std::initializer_list<QWidget*>{cbxBirth, cbxName, rbYoung, rbOld, rbSpecific, meAge, cbxWeight, cbxWeightMods,
                                       cbxDistChar, cbxCareerClass, cbxBasicCareer})
    control->installEventFilter(this);
  DescribeControls();
  CompleteAccessibleTexts(*this);
  KeepIndicatorsVisible(*this);
}

// Each control is described by the status text that entering it shows; the age's depends on the
// race, and follows it.
void TfrmCGenOpt::DescribeControls() {
  // None of these boxes is the age group, so a fixed AgeYoung stands where a ticked age would go.
  const std::pair<QWidget*, OptionsControl> boxes[] = {{cbxBirth, OptionsControl::Birth},
                                                       {cbxName, OptionsControl::Name},
                                                       {cbxWeight, OptionsControl::Weight},
                                                       {cbxWeightMods, OptionsControl::WeightMods},
                                                       {cbxDistChar, OptionsControl::DistChar},
                                                       {cbxCareerClass, OptionsControl::CareerClass},
                                                       {cbxBasicCareer, OptionsControl::BasicCareer}};
  for (const auto& [box, control] : boxes)
    box->setAccessibleDescription(Shown(OptionsStatusText(control, AgeYoung, ageLimitRace_).value_or("")));
  rbYoung->setAccessibleDescription(QString::fromUtf8(YoungAgeText));
  rbOld->setAccessibleDescription(QString::fromUtf8(OldAgeText));
  // A race without a limit text gives an empty description. The button and the box share the text
  // because both concern the specific age.
  const QString limits = Shown(AgeLimitText(ageLimitRace_).value_or(""));
  rbSpecific->setAccessibleDescription(limits);
  meAge->setAccessibleDescription(limits);
}

void TfrmCGenOpt::BuildControls() {
  btnOK = Named<QPushButton>("btnOK", QStringLiteral("OK"), this);
  btnCancel = Named<QPushButton>("btnCancel", QStringLiteral("Cancel"), this);
  cbxBirth = Named<QCheckBox>("cbxBirth", QStringLiteral("Random place of birth"), this);
  cbxName = Named<QCheckBox>("cbxName", QStringLiteral("Random name"), this);
  gbAge = Named<QGroupBox>("gbAge", QStringLiteral("Character's Age"), this);
  // The shared parent gbAge makes the three radio buttons exclusive: ticking one unticks the
  // others, which TickedAge relies on.
  rbYoung = Named<QRadioButton>("rbYoung", QStringLiteral("Young"), gbAge);
  rbOld = Named<QRadioButton>("rbOld", QStringLiteral("Old"), gbAge);
  rbSpecific = Named<QRadioButton>("rbSpecific", QStringLiteral("Specific:"), gbAge);
  meAge = Named<QLineEdit>("meAge", gbAge);
  // The box has no label of its own: "Specific:" beside it is a radio button's caption.
  meAge->setAccessibleName(QStringLiteral("Specific age"));
  cbxWeight = Named<QCheckBox>("cbxWeight", QStringLiteral("Use weight generation tables"), this);
  cbxWeightMods = Named<QCheckBox>("cbxWeightMods", QStringLiteral("Use weight characteristic modifiers"), this);
  cbxDistChar = Named<QCheckBox>("cbxDistChar", QStringLiteral("Generate distinguishing characteristics"), this);
  cbxCareerClass = Named<QCheckBox>("cbxCareerClass", QStringLiteral("Random career class"), this);
  cbxBasicCareer = Named<QCheckBox>("cbxBasicCareer", QStringLiteral("Random basic career"), this);
  sbInfo = Named<QStatusBar>("sbInfo", this);

  // Return pressed in the age box acts as a click on OK, and does nothing while OK is greyed.
  btnOK->setDefault(true);
  for (QPushButton* button : {btnOK, btnCancel}) button->setMinimumSize(75, 25);

  // Digits only, at most three.
  meAge->setMaxLength(3);
  // The lower bound of 0 lets the user empty the box on the way to another age. The validator is a
  // child of meAge and is deleted with it.
  meAge->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), meAge));
  // Room for four digits and 16 pixels of border, but at least 46. With digits 7 pixels wide, 28 +
  // 16 = 44 gives 46; with digits 10 pixels wide, 40 + 16 gives 56.
  meAge->setFixedWidth(std::max(46, meAge->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16));

  auto* ageLayout = new QGridLayout(gbAge);
  ageLayout->addWidget(rbYoung, 0, 0);
  ageLayout->addWidget(rbOld, 1, 0);
  ageLayout->addWidget(rbSpecific, 2, 0);
  ageLayout->addWidget(meAge, 2, 1, Qt::AlignLeft);
  // The empty third column takes the spare width, which keeps the age box close to its radio
  // button.
  ageLayout->setColumnStretch(2, 1);

  // A layout made without a parent is taken over by the layout it is later added to, so these need
  // no delete either.
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addStretch(1);

  auto* topLeft = new QVBoxLayout;
  topLeft->addWidget(cbxBirth);
  topLeft->addWidget(cbxName);
  topLeft->addWidget(gbAge);

  auto* weightMods = new QHBoxLayout;
  weightMods->addSpacing(20);  // indented under the box it depends on
  weightMods->addWidget(cbxWeightMods);

  auto* controls = new QGridLayout;
  controls->setContentsMargins(10, 8, 8, 6);
  controls->setHorizontalSpacing(12);
  controls->setVerticalSpacing(3);
  controls->addLayout(topLeft, 0, 0);
  controls->addLayout(buttons, 0, 1);
  // Spanning both columns lets the long captions run on beneath OK and Cancel instead of pushing
  // those buttons to the right.
  controls->addWidget(cbxWeight, 1, 0, 1, 2);
  controls->addLayout(weightMods, 2, 0, 1, 2);
  controls->addWidget(cbxDistChar, 3, 0, 1, 2);
  controls->addWidget(cbxCareerClass, 4, 0, 1, 2);
  controls->addWidget(cbxBasicCareer, 5, 0, 1, 2);

  sbInfo->setSizeGripEnabled(false);
  int widestStatus = 0;
  for (const QString& text : AllStatusTexts())
    widestStatus = std::max(widestStatus, sbInfo->fontMetrics().horizontalAdvance(text));
  // The dialog takes its size from the layout, so this minimum keeps the longest text from being
  // cut off: a text 400 pixels wide asks for 424.
  sbInfo->setMinimumWidth(widestStatus + 24);

  auto* layout = new QVBoxLayout(this);
  // No margins here, so that the status bar reaches the dialog's edges; the controls above it
  // bring their own.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(controls);
  layout->addWidget(sbInfo);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each call places its second widget directly after its first, so the pairs must stay in chain
  // order. Cancel comes last, although it sits beside OK.
  setTabOrder(btnOK, cbxBirth);
  setTabOrder(cbxBirth, cbxName);
  setTabOrder(cbxName, rbYoung);
  setTabOrder(rbYoung, rbOld);
  setTabOrder(rbOld, rbSpecific);
  setTabOrder(rbSpecific, meAge);
  setTabOrder(meAge, cbxWeight);
  setTabOrder(cbxWeight, cbxWeightMods);
  setTabOrder(cbxWeightMods, cbxDistChar);
  setTabOrder(cbxDistChar, cbxCareerClass);
  setTabOrder(cbxCareerClass, cbxBasicCareer);
  setTabOrder(cbxBasicCareer, btnCancel);
}

// The race is set first because loading the controls tests the age against it. The descriptions
// are rewritten because they still hold the limits of the previous race, and the race stays set
// for later calls of the other overload.
bool TfrmCGenOpt::ShowOptionsDialog(GenerationOptions& options, int ageLimitRace) {
  SetAgeLimitRace(ageLimitRace);
  DescribeControls();
  return ShowOptionsDialog(options);
}

bool TfrmCGenOpt::ShowOptionsDialog(GenerationOptions& options) {
  LoadControls(options);
  move(options.OptionsX, options.OptionsY);
  // A place remembered on a screen that is no longer there would hide a modal dialog: the
  // program could then generate nothing. Such a dialog comes up centred instead.
  if (QGuiApplication::screenAt(QPoint(options.OptionsX, options.OptionsY)) == nullptr) CentreOnScreen(*this);
  btnOK->setFocus();
  const bool accepted = exec() == QDialog::Accepted;
  if (accepted) StoreControls(options);
  // Taken after Cancel as well. Both x() and y() count the window frame, as move() does, so the
  // dialog does not creep by the height of its title bar from one showing to the next.
  options.OptionsX = x();
  options.OptionsY = y();
  return accepted;
}

void TfrmCGenOpt::LoadControls(const GenerationOptions& options) {
  cbxBirth->setChecked(options.RandomBirth);
  cbxName->setChecked(options.RandomName);
  switch (options.AgeChoice) {
    case AgeYoung: rbYoung->setChecked(true); break;
    case AgeOld: rbOld->setChecked(true); break;
    case AgeSpecific: rbSpecific->setChecked(true); break;
    default: break;  // an unknown choice leaves the ticks as they are
  }
  // The box follows the tick here as it does on every click of an age button.
  const bool specific = TickedAge() == AgeSpecific;
  // setChecked has not run rbAgeClick, so the box has to be enabled or greyed here.
  meAge->setEnabled(specific);
  // If this changes the text, meAgeChange runs at once and may grey OK, even for a young or old
  // age; the decision on OK therefore has to come after it.
  meAge->setText(QString::number(options.Age));
  // The text may equal the last showing's, which raises no change; the limits of this race must
  // still be applied to it. A young or old age leaves the stored age unused, so an age beyond
  // this race's limits must not then grey OK: the user could not accept without first editing a
  // box that is itself greyed.
  if (specific) meAgeChange();
  else btnOK->setEnabled(true);
  cbxWeight->setChecked(options.WeightGen);
  cbxWeightMods->setChecked(options.WeightMods);
  // The toggled signal stays silent when the tick does not change. On a first showing with
  // WeightGen false the box is already unticked, and without this line the dependent box would
  // stay enabled.
  cbxWeightMods->setEnabled(cbxWeight->isChecked());
  cbxDistChar->setChecked(options.DistCharGen);
  cbxCareerClass->setChecked(options.RandomClass);
  cbxBasicCareer->setChecked(options.RandomCareer);
  cbxBasicCareer->setEnabled(cbxCareerClass->isChecked());
}

// A greyed dependent box is stored with its tick, so WeightMods can be true while WeightGen is
// false.
void TfrmCGenOpt::StoreControls(GenerationOptions& options) const {
  options.RandomBirth = cbxBirth->isChecked();
  options.RandomName = cbxName->isChecked();
  options.AgeChoice = TickedAge();
  // With Young or Old ticked the stored age survives: if it was 30 and the user typed 45 before
  // choosing Old, Age stays 30.
  if (options.AgeChoice == AgeSpecific) options.Age = AgeFromText(meAge->text().toStdString());
  options.WeightGen = cbxWeight->isChecked();
  options.WeightMods = cbxWeightMods->isChecked();
  options.DistCharGen = cbxDistChar->isChecked();
  options.RandomClass = cbxCareerClass->isChecked();
  options.RandomCareer = cbxBasicCareer->isChecked();
}

// AgeSpecific is also the answer when no button is ticked.
AgeChoiceCode TfrmCGenOpt::TickedAge() const {
  if (rbYoung->isChecked()) return AgeYoung;
  if (rbOld->isChecked()) return AgeOld;
  return AgeSpecific;
}

// A mouse press can move the focus before the release moves the tick, so the event filter may have
// shown the text of the old choice; this replaces it with that of the new one.
void TfrmCGenOpt::rbAgeClick() {
  const AgeChoiceCode ticked = TickedAge();
  meAge->setEnabled(ticked == AgeSpecific);
  ShowStatus(OptionsStatusText(OptionsControl::AgeGroup, ticked, ageLimitRace_));
}

// Reads the text through AgeFromText, as StoreControls does, so the age tested is the age stored.
// When the rule gives no verdict, OK keeps its state.
void TfrmCGenOpt::meAgeChange() {
  const std::optional<bool> accepted = SpecificAgeAccepted(ageLimitRace_, AgeFromText(meAge->text().toStdString()));
  if (accepted) btnOK->setEnabled(*accepted);
}

// Without a text the previous message stays. No timeout is passed, so a message remains until
// another replaces it.
void TfrmCGenOpt::ShowStatus(const std::optional<std::string>& text) {
  if (text) sbInfo->showMessage(Shown(*text));
}

QString TfrmCGenOpt::StatusText() const { return sbInfo->currentMessage(); }

bool TfrmCGenOpt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    std::optional<OptionsControl> entered;
    if (watched == cbxBirth) entered = OptionsControl::Birth;
    else if (watched == cbxName) entered = OptionsControl::Name;
    else if (watched == rbYoung || watched == rbOld || watched == rbSpecific || watched == meAge)
      entered = OptionsControl::AgeGroup;
    else if (watched == cbxWeight) entered = OptionsControl::Weight;
    else if (watched == cbxWeightMods) entered = OptionsControl::WeightMods;
    else if (watched == cbxDistChar) entered = OptionsControl::DistChar;
    else if (watched == cbxCareerClass) entered = OptionsControl::CareerClass;
    else if (watched == cbxBasicCareer) entered = OptionsControl::BasicCareer;
    if (entered) ShowStatus(OptionsStatusText(*entered, TickedAge(), ageLimitRace_));
  }
  // The event is passed on, so the control still handles its own focus; returning true above would
  // swallow it.
  return QDialog::eventFilter(watched, event);
}

}  // namespace kilnmark
