// The options dialog: the age limits of each race, the dependent boxes, what OK and Cancel keep,
// the remembered position and the status panel.

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include "accessibility_check.h"
#include "child.h"
#include "modal_script.h"
#include "ui/options_dialog.h"
#include "ui/window_placement.h"

using kilnmark::GenerationOptions;
using kilnmark::TfrmCGenOpt;
using kilnmark::testing::Child;
using kilnmark::testing::ModalScript;

namespace {

// Child finds the widget by its object name, so the names quoted throughout these tests must match
// those set in the dialog.
QLineEdit* AgeBox(QWidget& dialog) { return Child<QLineEdit>(dialog, "meAge"); }

// Replaces the box's content through key events, as a user would, so that whatever filters or
// reacts to typing in the box takes part. Clearing first means that 76 typed after 75 gives 76,
// not more digits behind the old ones. An empty text sends no further keys and leaves the box
// empty, which the "empty box" rows rely on. The box must be enabled, since a greyed one takes no
// keys.
void TypeAge(QWidget& dialog, const QString& text) {
  AgeBox(dialog)->selectAll();
  QTest::keyClick(AgeBox(dialog), Qt::Key_Delete);
  QTest::keyClicks(AgeBox(dialog), text);
}

// Looks the control up as QAbstractButton so that one helper serves check boxes, radio buttons and
// push buttons. A click on a check box toggles it, so the result depends on the state loaded from
// the options.
void Click(QWidget& dialog, const char* name) {
  QTest::mouseClick(Child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

// Shows the dialog once, runs the step on it while it is open, and returns what it returned.
template <class Step>
bool ShowOnce(TfrmCGenOpt& dialog, GenerationOptions& options, Step step, int ageLimitRace = -1) {
  // The step has to be queued before the dialog opens, because ShowOptionsDialog returns only
  // after the dialog closes. For the same reason each step ends by closing it, through a button,
  // close() or reject().
  ModalScript script;
  script.Then<TfrmCGenOpt>(step);
  // A negative race means that none is passed on, which lets a test reach the call form without a
  // race; 0 is a real race (Human) and is passed.
  const bool accepted =
      ageLimitRace < 0 ? dialog.ShowOptionsDialog(options) : dialog.ShowOptionsDialog(options, ageLimitRace);
  // An unfinished script is only logged here. The tests notice it because the locals their steps
  // fill start at values that the later checks reject.
  if (!script.Finished()) qWarning("%s", qPrintable(script.Report()));
  return accepted;
}

}  // namespace

// Qt Test runs the private slots in turn and pairs each slot ending in _data with the test of the
// same name, running that test once per row. Each test builds its own dialog, so no state passes
// from one to the next.
class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void specificAgeIsHeldToTheRaceLimits_data();
  void specificAgeIsHeldToTheRaceLimits();
  void theMenuBeforeAnyGenerateAppliesHumanLimits();
  void theLimitsApplyToAnAgeLoadedUnchanged();
  void theAgeBoxTakesAtMostThreeDigits();
  void controlsAreLoadedFromTheOptions();
  void okStoresTheControlsAsShownDependentBoxesKeepTheirTicks();
  void okWithOldKeepsTheStoredAge();
  void cancelKeepsTheOptionsButRemembersThePosition();
  void statusPanelFollowsTheControlEntered_data();
  void statusPanelFollowsTheControlEntered();
  void tabOrderFollowsTheLayout();
  void everyControlIsNamedDescribedAndReachedByTab();
};

// The column names and types must match the QFETCH lines of the test. Race numbers run 0 Human, 1
// Wood Elf, 2 Dwarf, 3 Halfling; the lower limit is 16 for all four and only the upper one
// differs.
void OptionsDialogTest::specificAgeIsHeldToTheRaceLimits_data() {
  QTest::addColumn<int>("race");
  QTest::addColumn<QString>("age");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<QString>("status");
  const QString human = QStringLiteral("Enter an age between 16 and 75");
  const QString elf = QStringLiteral("Enter an age between 16 and 215");
  const QString dwarf = QStringLiteral("Enter an age between 16 and 195");
  const QString halfling = QStringLiteral("Enter an age between 16 and 135");
  // Rows come in pairs around a limit: 75 is the last age accepted for a Human and 76 the first
  // refused, so a limit that is off by one fails a row.
  QTest::newRow("Human 75") << 0 << QStringLiteral("75") << true << human;
  QTest::newRow("Human 76") << 0 << QStringLiteral("76") << false << human;
  QTest::newRow("Human 16") << 0 << QStringLiteral("16") << true << human;
  QTest::newRow("Human 15") << 0 << QStringLiteral("15") << false << human;
  QTest::newRow("Wood Elf 215") << 1 << QStringLiteral("215") << true << elf;
  QTest::newRow("Wood Elf 216") << 1 << QStringLiteral("216") << false << elf;
  QTest::newRow("Wood Elf 15") << 1 << QStringLiteral("15") << false << elf;
  QTest::newRow("Dwarf 195") << 2 << QStringLiteral("195") << true << dwarf;
  QTest::newRow("Dwarf 196") << 2 << QStringLiteral("196") << false << dwarf;
  QTest::newRow("Dwarf 15") << 2 << QStringLiteral("15") << false << dwarf;
  QTest::newRow("Halfling 135") << 3 << QStringLiteral("135") << true << halfling;
  QTest::newRow("Halfling 136") << 3 << QStringLiteral("136") << false << halfling;
  QTest::newRow("Halfling 15") << 3 << QStringLiteral("15") << false << halfling;
  // An empty box counts as no valid age: OK must be grey, while the status still shows the limits
  // of the race.
  QTest::newRow("Human empty box") << 0 << QString() << false << human;
  QTest::newRow("Dwarf empty box") << 2 << QString() << false << dwarf;
}

// Picks Specific, types the row's age and leaves by OK if it is enabled, otherwise by Cancel. For
// "Wood Elf 215" OK closes the dialog and the options become choice 3, age 215; for "Wood Elf 216"
// OK is grey, Cancel closes it and they stay at choice 1, age 16.
void OptionsDialogTest::specificAgeIsHeldToTheRaceLimits() {
  QFETCH(int, race);
  QFETCH(QString, age);
  QFETCH(bool, accepted);
  QFETCH(QString, status);
  TfrmCGenOpt dialog;
  GenerationOptions options;  // Young, 16: OK starts enabled
  // Starts at the opposite of the expected value, so the comparison fails if the step never runs.
  bool okEnabled = !accepted;
  QString statusShown;
  bool boxEnabled = false;
  const bool closedByOk = ShowOnce(
      dialog, options,
      [&](TfrmCGenOpt& shown) {
        // Must come before the typing, because the options start at Young and it is this click
        // that has to enable the age box. Status and enabled state are read straight after it, so
        // they show the effect of the click alone.
        Click(shown, "rbSpecific");
        statusShown = shown.StatusText();
        boxEnabled = AgeBox(shown)->isEnabled();
        TypeAge(shown, age);
        okEnabled = Child<QPushButton>(shown, "btnOK")->isEnabled();
        // A click on a greyed OK does nothing and would leave the modal dialog open, so the button
        // is chosen by what OK allows.
        Click(shown, okEnabled ? "btnOK" : "btnCancel");
      },
      race);
  // The checks wait until the dialog has closed: a failing QVERIFY returns from the function it
  // stands in, and inside the step that would skip the click that closes the dialog.
  QVERIFY(boxEnabled);
  QCOMPARE(statusShown, status);
  QCOMPARE(okEnabled, accepted);
  QCOMPARE(closedByOk, accepted);
  // AgeChoice is 1 for Young, 2 for Old and 3 for Specific.
  QCOMPARE(options.AgeChoice, accepted ? 3 : 1);
  QCOMPARE(options.Age, accepted ? age.toInt() : 16);
}

void OptionsDialogTest::theMenuBeforeAnyGenerateAppliesHumanLimits() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  bool okAt75 = false;
  bool okAt76 = true;
  // No race is passed here, so the limits come from the dialog's own starting state, which the
  // last check reads back as race 0.
  ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    Click(shown, "rbSpecific");
    TypeAge(shown, QStringLiteral("75"));
    okAt75 = Child<QPushButton>(shown, "btnOK")->isEnabled();
    TypeAge(shown, QStringLiteral("76"));
    okAt76 = Child<QPushButton>(shown, "btnOK")->isEnabled();
    Click(shown, "btnCancel");
  });
  QVERIFY(okAt75);
  QVERIFY(!okAt76);
  QCOMPARE(dialog.AgeLimitRace(), 0);
}

void OptionsDialogTest::theLimitsApplyToAnAgeLoadedUnchanged() {
  // An age accepted for a Wood Elf is shown again for a Human: the box's text does not change,
  // but the Human limits must still grey OK.
  TfrmCGenOpt dialog;
  GenerationOptions options;
  options.AgeChoice = 3;
  options.Age = 200;
  bool okForElf = false;
  bool okForHuman = true;
  // The Wood Elf showing accepts 200, being under 215, and its OK stores the same values again.
  // The next showing uses the same dialog object, so the box already holds 200 when the Human
  // limit of 75 applies.
  ShowOnce(
      dialog, options,
      [&](TfrmCGenOpt& shown) {
        okForElf = Child<QPushButton>(shown, "btnOK")->isEnabled();
        Click(shown, "btnOK");
      },
      1);
  ShowOnce(
      dialog, options,
      [&](TfrmCGenOpt& shown) {
        okForHuman = Child<QPushButton>(shown, "btnOK")->isEnabled();
        Click(shown, "btnCancel");
      },
      0);
  QVERIFY(okForElf);
  QVERIFY(!okForHuman);

  // With Old ticked the stored age is not used, so it does not grey OK.
  options.AgeChoice = 2;
  bool okForOldHuman = false;
  const bool accepted = ShowOnce(
      dialog, options,
      [&](TfrmCGenOpt& shown) {
        okForOldHuman = Child<QPushButton>(shown, "btnOK")->isEnabled();
        Click(shown, okForOldHuman ? "btnOK" : "btnCancel");
      },
      0);
  // OK is enabled although 200 is above the Human limit, and storing Old leaves the 200 in place
  // for a later return to Specific.
  QVERIFY(okForOldHuman);
  QVERIFY(accepted);
  QCOMPARE(options.AgeChoice, 2);
  QCOMPARE(options.Age, 200);
}

void OptionsDialogTest::theAgeBoxTakesAtMostThreeDigits() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  // Specific is loaded from the start so that the age box is enabled and takes the keys.
  options.AgeChoice = 3;
  QString typed;
  ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    // The letter, the hyphen and the space are dropped, leaving 1, 2 and 3; the box is then full,
    // so 4 and 5 are refused as well.
    TypeAge(shown, QStringLiteral("1a2-3 45"));
    typed = AgeBox(shown)->text();
    Click(shown, "btnCancel");
  });
  QCOMPARE(typed, QStringLiteral("123"));
}

// Mixes changed fields with untouched ones (name and distinguishing characteristics stay at their
// default of ticked), so a control wired to the wrong field shows up in the list.
void OptionsDialogTest::controlsAreLoadedFromTheOptions() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  options.RandomBirth = false;
  options.AgeChoice = 3;
  options.Age = 42;
  options.WeightGen = false;
  options.WeightMods = true;
  options.RandomClass = false;
  options.RandomCareer = false;
  QStringList seen;
  ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    // Turns a button into text such as "ticked grey", so that a single list comparison covers both
    // tick and enabled state and a failure shows which control differs.
    const auto state = [](QAbstractButton* box) {
      return QStringLiteral("%1%2").arg(box->isChecked() ? "ticked" : "clear", box->isEnabled() ? "" : " grey");
    };
    for (const char* name : {"cbxBirth", "cbxName", "rbYoung", "rbOld", "rbSpecific", "cbxWeight", "cbxWeightMods",
                             "cbxDistChar", "cbxCareerClass", "cbxBasicCareer"})
      seen << QStringLiteral("%1 %2").arg(QString::fromLatin1(name), state(Child<QAbstractButton>(shown, name)));
    seen << QStringLiteral("meAge %1%2").arg(AgeBox(shown)->text(), AgeBox(shown)->isEnabled() ? "" : " grey");
    Click(shown, "btnCancel");
  });
  // The two dependent boxes are grey because the box above each is clear, yet each still shows its
  // stored value: WeightMods true gives "ticked grey", RandomCareer false gives "clear grey".
  QCOMPARE(seen, (QStringList{"cbxBirth clear", "cbxName ticked", "rbYoung clear", "rbOld clear", "rbSpecific ticked",
                              "cbxWeight clear", "cbxWeightMods ticked grey", "cbxDistChar ticked",
                              "cbxCareerClass clear", "cbxBasicCareer clear grey", "meAge 42"}));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Character Generation Options"));
}

void OptionsDialogTest::okStoresTheControlsAsShownDependentBoxesKeepTheirTicks() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  bool modsGreyedTicked = false;
  bool careerGreyedTicked = false;
  const bool accepted = ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    // All four boxes start ticked by default, so each of these clicks clears one. Clearing
    // cbxWeight and cbxCareerClass is also what greys their dependants, which are read afterwards.
    Click(shown, "cbxName");
    Click(shown, "cbxWeight");
    Click(shown, "cbxCareerClass");
    Click(shown, "cbxDistChar");
    const QCheckBox* mods = Child<QCheckBox>(shown, "cbxWeightMods");
    const QCheckBox* career = Child<QCheckBox>(shown, "cbxBasicCareer");
    modsGreyedTicked = !mods->isEnabled() && mods->isChecked();
    careerGreyedTicked = !career->isEnabled() && career->isChecked();
    Click(shown, "rbSpecific");
    TypeAge(shown, QStringLiteral("40"));
    Click(shown, "btnOK");
  });
  QVERIFY(accepted);
  QVERIFY(modsGreyedTicked);
  QVERIFY(careerGreyedTicked);
  QVERIFY(options.RandomBirth);
  QVERIFY(!options.RandomName);
  QCOMPARE(options.AgeChoice, 3);
  QCOMPARE(options.Age, 40);
  QVERIFY(!options.WeightGen);
  // The greyed box is stored as it is shown, ticked, and not as false because WeightGen is off.
  // RandomCareer follows the same rule under RandomClass.
  QVERIFY(options.WeightMods);
  QVERIFY(!options.DistCharGen);
  QVERIFY(!options.RandomClass);
  QVERIFY(options.RandomCareer);

  // Ticking the box again makes its dependant usable again.
  bool modsEnabledAgain = false;
  // Relies on the options stored by the first OK: WeightGen is now false, so this click ticks the
  // box instead of clearing it.
  ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    Click(shown, "cbxWeight");
    modsEnabledAgain = Child<QCheckBox>(shown, "cbxWeightMods")->isEnabled();
    Click(shown, "btnCancel");
  });
  QVERIFY(modsEnabledAgain);
}

void OptionsDialogTest::okWithOldKeepsTheStoredAge() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  options.AgeChoice = 3;
  options.Age = 30;
  const bool accepted = ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    // The 50 is typed while Specific is still chosen. Old is picked afterwards, so OK must drop
    // the typed age and keep the stored 30.
    TypeAge(shown, QStringLiteral("50"));
    Click(shown, "rbOld");
    Click(shown, "btnOK");
  });
  QVERIFY(accepted);
  QCOMPARE(options.AgeChoice, 2);
  QCOMPARE(options.Age, 30);
}

void OptionsDialogTest::cancelKeepsTheOptionsButRemembersThePosition() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  options.OptionsX = 120;
  options.OptionsY = 90;
  QPoint shownAt;
  const bool accepted = ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    // pos() and move() both count from the window frame, so a place that is stored and restored
    // this way does not drift by the height of the title bar.
    shownAt = shown.pos();
    Click(shown, "cbxBirth");
    Click(shown, "rbOld");
    shown.move(310, 215);  // the user drags it away
    shown.close();  // the close box cancels too
  });
  QVERIFY(!accepted);
  QCOMPARE(shownAt, QPoint(120, 90));
  // Default options stand for the state before the dialog: the step changed the birth box and the
  // age choice, and neither may arrive after a cancel.
  GenerationOptions unchanged;
  unchanged.OptionsX = 310;
  unchanged.OptionsY = 215;
  QCOMPARE(options.RandomBirth, unchanged.RandomBirth);
  QCOMPARE(options.AgeChoice, unchanged.AgeChoice);
  QCOMPARE(QPoint(options.OptionsX, options.OptionsY), QPoint(310, 215));

  // It reopens where it was left, and OK remembers the place as well.
  QPoint reopenedAt;
  ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    reopenedAt = shown.pos();
    shown.move(40, 60);
    Click(shown, "btnOK");
  });
  QCOMPARE(reopenedAt, QPoint(310, 215));
  QCOMPARE(QPoint(options.OptionsX, options.OptionsY), QPoint(40, 60));

  // A place on no screen (a screen since removed) would hide the modal dialog: it comes up
  // centred, and that place is remembered.
  options.OptionsX = -5000;
  options.OptionsY = 4000;
  QPoint rescuedAt;
  QPoint centred;
  ShowOnce(dialog, options, [&](TfrmCGenOpt& shown) {
    rescuedAt = shown.pos();
    // Worked out while the dialog is open, because its screen and its size with the frame are
    // known only then.
    centred = kilnmark::CentredOrigin(shown.screen()->geometry(), shown.frameGeometry().size());
    Click(shown, "btnCancel");
  });
  QCOMPARE(rescuedAt, centred);
  // Holds even though this showing was cancelled, since the place is kept either way.
  QCOMPARE(QPoint(options.OptionsX, options.OptionsY), centred);
}

// The ageChoice column is the stored choice with which the dialog opens. It matters for the age
// controls: entering rbSpecific with choice 2 gives the text for Old, because the status follows
// the choice made, not the radio button entered. The age box needs choice 3 to be enabled and able
// to take the focus.
void OptionsDialogTest::statusPanelFollowsTheControlEntered_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("ageChoice");
  QTest::addColumn<QString>("status");
  QTest::newRow("birth") << "cbxBirth" << 1 << "Generate random birthplace (character pack)";
  QTest::newRow("name") << "cbxName" << 1 << "Generate random name";
  QTest::newRow("age group, young") << "rbYoung" << 1 << "A young age will be generated (see rulebook)";
  QTest::newRow("age group, old") << "rbSpecific" << 2 << "An old age will be generated (see rulebook)";
  // The upper limit is 195 because the test shows the dialog for race 2, Dwarf.
  QTest::newRow("age box, specific") << "meAge" << 3 << "Enter an age between 16 and 195";
  QTest::newRow("weight") << "cbxWeight" << 1 << "Weight generation tables (character pack)";
  QTest::newRow("weight modifiers") << "cbxWeightMods" << 1 << "Weight characteristic modifiers (character pack)";
  QTest::newRow("distinguishing") << "cbxDistChar" << 1 << "Distinguishing characteristics (character pack)";
  QTest::newRow("career class") << "cbxCareerClass" << 1 << "Generate random career class";
  QTest::newRow("basic career") << "cbxBasicCareer" << 1 << "Generate random career (see rulebook)";
  // The buttons have no status text of their own, so the text expected is the one left by cbxName,
  // which the test enters first.
  QTest::newRow("OK leaves it") << "btnOK" << 1 << "Generate random name";
  QTest::newRow("Cancel leaves it") << "btnCancel" << 1 << "Generate random name";
}

void OptionsDialogTest::statusPanelFollowsTheControlEntered() {
  QFETCH(QString, control);
  QFETCH(int, ageChoice);
  QFETCH(QString, status);
  TfrmCGenOpt dialog;
  GenerationOptions options;
  options.AgeChoice = ageChoice;
  QString shownStatus;
  ShowOnce(
      dialog, options,
      [&](TfrmCGenOpt& shown) {
        // Focus events reach the controls only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        // Starting from cbxName gives the panel a known text and makes entering another control a
        // real change of focus, even for one that had the focus when the dialog opened.
        Child<QWidget>(shown, "cbxName")->setFocus();
        Child<QWidget>(shown, control)->setFocus();
        shownStatus = shown.StatusText();
        // Closes the dialog directly, without a click on a button that could take the focus first.
        shown.reject();
      },
      2);
  QCOMPARE(shownStatus, status);
  // The panel keeps its text from one showing to the next.
  QCOMPARE(dialog.StatusText(), status);
}

// Walks Qt's focus chain from OK without showing the dialog. The chain is a ring, so after the
// twelve controls recorded, the thirteenth stop must be Cancel.
void OptionsDialogTest::tabOrderFollowsTheLayout() {
  TfrmCGenOpt dialog;
  QStringList order;
  QWidget* widget = Child<QPushButton>(dialog, "btnOK");
  for (int step = 0; step < 12; ++step) {
    order << widget->objectName();
    // The chain also holds widgets that take no focus and unnamed inner ones; these are passed
    // over, and the do loop moves on at least once per step.
    do widget = widget->nextInFocusChain();
    while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
  }
  QCOMPARE(order, (QStringList{"btnOK", "cbxBirth", "cbxName", "rbYoung", "rbOld", "rbSpecific", "meAge", "cbxWeight",
                               "cbxWeightMods", "cbxDistChar", "cbxCareerClass", "cbxBasicCareer"}));
  QCOMPARE(widget->objectName(), QStringLiteral("btnCancel"));
}

// For a screen reader every control is named (the age box, which has no label, too) and reached
// by Tab in the dialog's order, and described by the status text entering it shows, the age limits
// by the race of the Generate.
void OptionsDialogTest::everyControlIsNamedDescribedAndReachedByTab() {
  TfrmCGenOpt dialog;
  GenerationOptions options;
  QStringList problems;
  QStringList descriptions;
  ShowOnce(
      dialog, options,
      [&](TfrmCGenOpt& shown) {
        problems = kilnmark::testing::AccessibilityProblems(shown, kilnmark::testing::TabOrder::AsDesigned);
        // The options are still at Young here, yet rbSpecific must be described by the Dwarf
        // limits: a description belongs to its control and does not wait for the choice to be
        // made.
        for (const char* name : {"cbxBirth", "rbOld", "rbSpecific", "meAge"})
          descriptions
              << QAccessible::queryAccessibleInterface(Child<QWidget>(shown, name))->text(QAccessible::Description);
        // The name goes last into the same list, so the final expected entry, "Specific age", is a
        // name and not a description.
        descriptions << QAccessible::queryAccessibleInterface(Child<QWidget>(shown, "meAge"))->text(QAccessible::Name);
        shown.reject();
      },
      2);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  QCOMPARE(descriptions,
           (QStringList{"Generate random birthplace (character pack)", "An old age will be generated (see rulebook)",
                        "Enter an age between 16 and 195", "Enter an age between 16 and 195", "Specific age"}));
}

// Supplies a main function that creates the QApplication the widgets need and runs the slots. The
// moc output is included below because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
