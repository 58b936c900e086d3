// The picker: no way out without a selection, every way out with one, and the prompts through it.

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "accessibility_check.h"
#include "child.h"
#include "modal_script.h"
#include "model/codes.h"
#include "model/dice.h"
#include "test_window.h"
#include "ui/main_window.h"
#include "ui/picker.h"
#include "ui/program_windows.h"
#include "ui/qt_prompts.h"
#include "ui/window_placement.h"

using kilnmark::TfrmPicker;
using kilnmark::testing::Child;
using kilnmark::testing::ModalScript;

namespace {

// Entries go in at positions 0, 1 and 2 with codes 48, 121 and 155, and the tests compare
// SelectedCode() with these numbers. Clearing first lets a test fill the same picker twice and
// still have three entries.
void FillSkills(TfrmPicker& picker) {
  picker.SetTitle(QStringLiteral("Select a skill from the list"));
  picker.ClearEntries();
  picker.SetPrompt("Pick one.");
  picker.AddEntry(QStringLiteral("Comedian"), 48);
  picker.AddEntry(QStringLiteral("Poetry"), 121);
  picker.AddEntry(QStringLiteral("Sing"), 155);
}

// Moves the current row in the list widget itself, not through the picker, so Selection() has to
// follow what the widget shows.
void Select(TfrmPicker& picker, int position) { Child<QListWidget>(picker, "lbList")->setCurrentRow(position); }

// Mouse events for an item view go to its viewport, so the point is in viewport coordinates, as
// EntryCentre and EmptyPartOfList return it.
void DoubleClick(TfrmPicker& picker, QPoint where) {
  QTest::mouseDClick(Child<QListWidget>(picker, "lbList")->viewport(), Qt::LeftButton, {}, where);
}

// The position must be an existing row: item() gives null for any other.
QPoint EntryCentre(TfrmPicker& picker, int position) {
  const QListWidget* list = Child<QListWidget>(picker, "lbList");
  return list->visualItemRect(list->item(position)).center();
}

// Every widget raised while it lives.
class RaisedWidgets : public QObject {
 public:
  // A filter on the application sees the events of other objects too, dialogs made later included.
  // Only raises after this object is made are recorded, so it must exist before the dialogs under
  // test are shown.
  RaisedWidgets() { QApplication::instance()->installEventFilter(this); }
  // The stored pointers are only compared, never followed.
  bool Contains(const QObject* widget) const { return raised_.contains(widget); }

 protected:
  // Returning false passes the event on to its receiver, so watching changes nothing in how the
  // widgets behave.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) raised_.insert(watched);
    return false;
  }

 private:
  QSet<const QObject*> raised_;
};

// A point three pixels above the viewport's last row of pixels. It misses the entries only while
// they leave the bottom of the list free, as the three from FillSkills have to.
QPoint EmptyPartOfList(TfrmPicker& picker) {
  const QRect viewport = Child<QListWidget>(picker, "lbList")->viewport()->rect();
  return {viewport.center().x(), viewport.bottom() - 3};
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. ShowModal() does not return until the picker closes, so a test queues its steps in a
// ModalScript first and the steps act on the open dialog. They carry what they saw out through
// captured locals, which the test checks after the dialog has closed; a failed QVERIFY inside a
// lambda would only leave the lambda.
class PickerTest : public QObject {
  Q_OBJECT

 private slots:
  void eachWayOfClosingWithoutSelectionIsRefused_data();
  void eachWayOfClosingWithoutSelectionIsRefused();
  void eachWayOfClosingWithASelectionGivesThatEntry_data();
  void eachWayOfClosingWithASelectionGivesThatEntry();
  void escapeDoesNothing();
  void promptShowsCarriageReturnsAsLines();
  void deletingAnEntryKeepsTheOthersCodes();
  void eachShowStartsOnTheFirstEntry();
  void theKeysChooseWithoutTheMouse();
  void anEmptyListIsNeverShown();
  void qtPromptsPickThroughThePicker();
  void qtPromptsAskWithTheirBoxKinds();
  void saveDiscardCancelAnswersByAccessKey();
  void theMainWindowsPickerAndBoxesComeUpOverIt();
  void centredOnTheScreenByItsOwnSize();
  void listFitsItsLongestEntryWithinTheScreen_data();
  void listFitsItsLongestEntryWithinTheScreen();
  void centredOriginHalvesWithTruncation();
};

// How the user tries to close: 0 the OK button, 1 the close box, 2 a double-click.
enum CloseWay { ByOk, ByCloseBox, ByDoubleClick };

// Only a double-click uses the position: a negative one aims at the empty part of the list, any
// other at that entry's centre. The OK button and the close box act on whatever is selected
// already.
void Close(TfrmPicker& picker, CloseWay way, int position) {
  switch (way) {
    case ByOk: QTest::mouseClick(Child<QPushButton>(picker, "btnOK"), Qt::LeftButton); break;
    case ByCloseBox: picker.close(); break;
    case ByDoubleClick:
      DoubleClick(picker, position < 0 ? EmptyPartOfList(picker) : EntryCentre(picker, position));
      break;
  }
}

void PickerTest::eachWayOfClosingWithoutSelectionIsRefused_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("OK button") << int(ByOk);
  QTest::newRow("close box") << int(ByCloseBox);
  QTest::newRow("double-click in the empty part") << int(ByDoubleClick);
}

// Three steps in order: a close without a selection, the answer to the message box it brings up,
// then the picker again, still open. The last step has to select an entry, since the picker would
// refuse to close and ShowModal() would not return.
void PickerTest::eachWayOfClosingWithoutSelectionIsRefused() {
  QFETCH(int, way);
  TfrmPicker picker;
  FillSkills(picker);
  // Starts false, so the test also fails if the third step never runs.
  bool openAfterRefusal = false;
  ModalScript script;
  // The picker comes up on its first entry; Ctrl with a click takes the selection away.
  script
      .Then<TfrmPicker>([way](TfrmPicker& shown) {
        QTest::mouseClick(Child<QListWidget>(shown, "lbList")->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          EntryCentre(shown, 0));
        Close(shown, CloseWay(way), -1);
      })
      .AnswerMessageBox(QMessageBox::Ok)
      .Then<TfrmPicker>([&openAfterRefusal](TfrmPicker& shown) {
        // Read before the next line selects an entry: the refusal must leave the picker visible,
        // with nothing selected and its three entries in place.
        openAfterRefusal =
            shown.isVisible() && shown.Selection() == -1 && Child<QListWidget>(shown, "lbList")->count() == 3;
        Select(shown, 1);
        QTest::mouseClick(Child<QPushButton>(shown, "btnOK"), Qt::LeftButton);
      });
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QVERIFY(openAfterRefusal);
  // The count is checked before the box at index 0 is read; a failed QCOMPARE leaves the test, so
  // an empty list is never indexed.
  QCOMPARE(script.SeenBoxes().size(), std::size_t{1});
  QCOMPARE(script.SeenBoxes()[0].Icon, QMessageBox::Information);
  QCOMPARE(script.SeenBoxes()[0].Text, QStringLiteral("You must select an item from the list."));
  QCOMPARE(script.SeenBoxes()[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(picker.SelectedCode(), 121);
}

// Only the OK button gives Accepted. A double-click gives Rejected just like the close box,
// although it chooses an entry, so a caller must go by the selection and not by the result of
// ShowModal().
void PickerTest::eachWayOfClosingWithASelectionGivesThatEntry_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("result");
  QTest::newRow("OK button") << int(ByOk) << int(QDialog::Accepted);
  QTest::newRow("close box") << int(ByCloseBox) << int(QDialog::Rejected);
  QTest::newRow("double-click on the entry") << int(ByDoubleClick) << int(QDialog::Rejected);
}

void PickerTest::eachWayOfClosingWithASelectionGivesThatEntry() {
  QFETCH(int, way);
  QFETCH(int, result);
  TfrmPicker picker;
  FillSkills(picker);
  ModalScript script;
  script.Then<TfrmPicker>([way](TfrmPicker& shown) {
    // A double-click selects the entry it lands on; the others close with the entry picked first.
    if (way != ByDoubleClick) Select(shown, 2);
    // Position 2 is "Sing", hence the code 155 below, whichever way the picker is closed.
    Close(shown, CloseWay(way), 2);
  });
  QCOMPARE(picker.ShowModal(), result);
  VERIFY_SCRIPT_FINISHED(script);
  // With an entry selected no way of closing may bring up the message box.
  QVERIFY(script.SeenBoxes().empty());
  QVERIFY(!picker.isVisible());
  QCOMPARE(picker.Selection(), 2);
  QCOMPARE(picker.SelectedCode(), 155);
}

// A plain QDialog is rejected by Escape; the picker must ignore the key. The second step sees it
// still open and then closes it by its first entry, code 48.
void PickerTest::escapeDoesNothing() {
  TfrmPicker picker;
  FillSkills(picker);
  bool openAfterEscape = false;
  ModalScript script;
  script.Then<TfrmPicker>([](TfrmPicker& shown) { QTest::keyClick(&shown, Qt::Key_Escape); })
      .Then<TfrmPicker>([&openAfterEscape](TfrmPicker& shown) {
        openAfterEscape = shown.isVisible();
        Select(shown, 0);
        shown.close();
      });
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QVERIFY(openAfterEscape);
  QVERIFY(script.SeenBoxes().empty());
  QCOMPARE(picker.SelectedCode(), 48);
}

void PickerTest::promptShowsCarriageReturnsAsLines() {
  TfrmPicker picker;
  picker.SetPrompt(
      "Select the character's place\rof birth.\r\r(Note: '...' after a place name\rindicates further options)");
  const QLabel* label = Child<QLabel>(picker, "lblText");
  // The double \r makes an empty line that counts too: "Select...", "of birth.", the empty one,
  // "(Note..." and "indicates..." are five, with the note at index 3.
  QCOMPARE(label->text().split(QLatin1Char('\n')).size(), 5);
  QCOMPARE(label->text().split(QLatin1Char('\n'))[3], QStringLiteral("(Note: '...' after a place name"));
  // The label grows with its text: five lines are taller than one.
  picker.SetPrompt("one line");
  const int oneLine = label->sizeHint().height();
  picker.SetPrompt("1\r2\r3\r4\r5");
  // Asks for four times the height of one line, not five, so a label whose height is not an exact
  // multiple of its line count still passes.
  QVERIFY(label->sizeHint().height() >= 4 * oneLine);
}

void PickerTest::deletingAnEntryKeepsTheOthersCodes() {
  TfrmPicker picker;
  FillSkills(picker);
  QCOMPARE(picker.FindEntry(121), 1);
  QCOMPARE(picker.FindEntry(7), -1);
  // Removing "Comedian" moves the others up: "Poetry" from 1 to 0 and "Sing" from 2 to 1. Code 7
  // above belongs to no entry and gives -1.
  picker.DeleteEntry(picker.FindEntry(48));
  QCOMPARE(picker.EntryCount(), 2);
  QCOMPARE(picker.FindEntry(121), 0);
  ModalScript script;
  script.Then<TfrmPicker>([](TfrmPicker& shown) {
    Select(shown, 1);
    QTest::mouseClick(Child<QPushButton>(shown, "btnOK"), Qt::LeftButton);
  });
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QCOMPARE(picker.Selection(), 1);
  // Row 1 is now "Sing". If the codes had stayed at their old positions, row 1 would still give
  // 121.
  QCOMPARE(picker.SelectedCode(), 155);
}

void PickerTest::eachShowStartsOnTheFirstEntry() {
  TfrmPicker picker;
  FillSkills(picker);
  // 99 is neither a row nor the -1 of no selection, so a second step that never ran cannot pass
  // for a right answer.
  int selectionAtSecondShow = 99;
  ModalScript script;
  script.Then<TfrmPicker>([](TfrmPicker& shown) {
    Select(shown, 2);
    shown.close();
  });
  // The second show takes this step. It reads the selection before changing it, to catch a picker
  // that reopens on entry 2 from the first show, or on none.
  script.Then<TfrmPicker>([&selectionAtSecondShow](TfrmPicker& shown) {
    selectionAtSecondShow = shown.Selection();
    Select(shown, 1);
    shown.close();
  });
  picker.ShowModal();
  QCOMPARE(picker.Selection(), 2);  // kept after closing until the list is cleared
  FillSkills(picker);
  // Refilling drops the old selection to -1; it is the next ShowModal() that puts it on entry 0.
  QCOMPARE(picker.Selection(), -1);
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QCOMPARE(selectionAtSecondShow, 0);
  QCOMPARE(picker.Title(), QStringLiteral("Select a skill from the list"));
}

// The list has the keys from the start: the arrows move the selection and Return chooses. For a
// screen reader the list is named by the prompt, and every control is named and reached by Tab.
void PickerTest::theKeysChooseWithoutTheMouse() {
  TfrmPicker picker;
  FillSkills(picker);
  QWidget* focusAtStart = nullptr;
  int selectionAfterDown = -1;
  QString listName;
  QStringList problems;
  ModalScript script;
  int selectionAtStart = -1;
  script.Then<TfrmPicker>([&](TfrmPicker& shown) {
    // Focus and selection are read before any key is sent, so they show the state the picker opens
    // in.
    focusAtStart = QApplication::focusWidget();
    selectionAtStart = shown.Selection();
    auto* list = Child<QListWidget>(shown, "lbList");
    QTest::keyClick(list, Qt::Key_Down);
    selectionAfterDown = shown.Selection();
    listName = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
    problems = kilnmark::testing::AccessibilityProblems(shown, kilnmark::testing::TabOrder::FollowsTheLayout);
    // Return must reach a focused list, whatever the accessibility check left with the focus.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
  });
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  QCOMPARE(listName, QStringLiteral("Pick one."));
  // The picker is hidden by now but still exists, so its list can be compared with the widget that
  // had the focus.
  QCOMPARE(focusAtStart, Child<QListWidget>(picker, "lbList"));
  QCOMPARE(selectionAtStart, 0);
  QCOMPARE(selectionAfterDown, 1);
  QVERIFY(!picker.isVisible());
  QCOMPARE(picker.SelectedCode(), 121);
}

// No script is queued: ShowModal() has to return at once with Rejected, because an opened picker
// would have nobody to close it. The caller sees Selection() at -1.
void PickerTest::anEmptyListIsNeverShown() {
  TfrmPicker picker;
  picker.ClearEntries();
  QCOMPARE(picker.ShowModal(), int(QDialog::Rejected));
  QVERIFY(!picker.isVisible());
  QCOMPARE(picker.Selection(), -1);
}

// QtPrompts works on the picker it is given, so the test can read the title, prompt and entries
// from the shown dialog and the code from the picker afterwards. Pick() returns the position, here
// 1 for "Brun".
void PickerTest::qtPromptsPickThroughThePicker() {
  TfrmPicker picker;
  kilnmark::QtPrompts prompts(picker);
  QString shownTitle;
  QString shownPrompt;
  QStringList shownEntries;
  ModalScript script;
  script.Then<TfrmPicker>([&](TfrmPicker& shown) {
    shownTitle = shown.windowTitle();
    shownPrompt = shown.Prompt();
    const QListWidget* list = Child<QListWidget>(shown, "lbList");
    for (int row = 0; row < list->count(); ++row) shownEntries << list->item(row)->text();
    DoubleClick(shown, EntryCentre(shown, 1));
  });
  const int position =
      prompts.Pick("Forename?", "Pick the character's\rforename.", {{"Aldo", -1}, {"Brun", -1}, {"Cass", -1}});
  VERIFY_SCRIPT_FINISHED(script);
  QCOMPARE(position, 1);
  QCOMPARE(shownTitle, QStringLiteral("Forename?"));
  QCOMPARE(shownPrompt, QStringLiteral("Pick the character's\nforename."));
  QCOMPARE(shownEntries, (QStringList{QStringLiteral("Aldo"), QStringLiteral("Brun"), QStringLiteral("Cass")}));
  // Here -1 is the code "Brun" was given, not a sign of no selection. When entries carry no code
  // of their own, only the position tells which was picked.
  QCOMPARE(picker.SelectedCode(), -1);
}

// Each button of Save / Discard / Cancel has its own letter, and Alt with it gives that answer.
void PickerTest::saveDiscardCancelAnswersByAccessKey() {
  const struct {
    Qt::Key key;
    kilnmark::SaveChoice choice;
  } cases[] = {{Qt::Key_S, kilnmark::SaveChoice::Save},
               {Qt::Key_D, kilnmark::SaveChoice::Discard},
               {Qt::Key_C, kilnmark::SaveChoice::Cancel}};
  for (const auto& c : cases) {
    TfrmPicker picker;
    kilnmark::QtPrompts prompts(picker);
    QStringList labels;
    ModalScript script;
    script.Then<QMessageBox>([&](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) labels << button->text();
      QTest::keyClick(&box, c.key, Qt::AltModifier);
    });
    // A picker, prompts and script are made afresh for each key, so one answer cannot carry over
    // to the next.
    const kilnmark::SaveChoice answer = prompts.SaveDiscardCancel("Save the changes to Eva.kilnmark?");
    VERIFY_SCRIPT_FINISHED(script);
    // Message boxes order their buttons by platform, so the labels are sorted before they are
    // compared. The ampersand marks the letter that works with Alt.
    labels.sort();
    QCOMPARE(labels, (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&Discard"), QStringLiteral("&Save")}));
    QVERIFY(answer == c.choice);
  }
}

void PickerTest::qtPromptsAskWithTheirBoxKinds() {
  TfrmPicker picker;
  kilnmark::QtPrompts prompts(picker);
  ModalScript script;
  // The answers are used up in the order of the calls below: Ok for the information and the
  // warning, No for the overwrite, Yes for the religion, No for leaving. Adding or moving a call
  // means changing this list and the indexes into the seen boxes.
  script.AnswerMessageBox(QMessageBox::Ok)
      .AnswerMessageBox(QMessageBox::Ok)
      .AnswerMessageBox(QMessageBox::No)
      .AnswerMessageBox(QMessageBox::Yes)
      .AnswerMessageBox(QMessageBox::No);
  prompts.Information("Told.");
  prompts.Warning("Careful.");
  const bool overwrite = prompts.WarningYesNo("Generation will overwrite current character.\rContinue?");
  const bool change = prompts.ConfirmYesNo("Changing your religion to\rSolkan\rDo you want to continue?");
  const bool leave = prompts.ConfirmYesNo("Are you sure you want to\r\nleave the Kilnmark?");
  VERIFY_SCRIPT_FINISHED(script);
  QVERIFY(!overwrite);
  QVERIFY(change);
  QVERIFY(!leave);

  const QMessageBox::StandardButtons ok = QMessageBox::Ok;
  const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
  const auto& boxes = script.SeenBoxes();
  QCOMPARE(boxes.size(), std::size_t{5});
  QCOMPARE(boxes[0].Icon, QMessageBox::Information);
  QCOMPARE(boxes[0].Buttons, ok);
  QCOMPARE(boxes[0].Text, QStringLiteral("Told."));
  QCOMPARE(boxes[1].Icon, QMessageBox::Warning);
  QCOMPARE(boxes[1].Buttons, ok);
  QCOMPARE(boxes[2].Icon, QMessageBox::Warning);
  QCOMPARE(boxes[2].Buttons, yesNo);
  QCOMPARE(boxes[2].Text, QStringLiteral("Generation will overwrite current character.\nContinue?"));
  QCOMPARE(boxes[3].Icon, QMessageBox::Question);
  QCOMPARE(boxes[3].Buttons, yesNo);
  QCOMPARE(boxes[3].Text, QStringLiteral("Changing your religion to\nSolkan\nDo you want to continue?"));
  // A carriage return with its line feed is one break, not two.
  QCOMPARE(boxes[4].Text, QStringLiteral("Are you sure you want to\nleave the Kilnmark?"));
}

// Without a window manager nothing raises a dialog that is shown again, nor one made before the
// main window: each must come up over the main window by itself.
void PickerTest::theMainWindowsPickerAndBoxesComeUpOverIt() {
  // Folder and dice are declared before the program, so they are destroyed after it.
  QTemporaryDir folder;
  kilnmark::RandomDice dice(7);
  kilnmark::MainWindowSetup setup;
  setup.settingsPath = kilnmark::testing::TestSettingsPath(folder).toStdString();
  kilnmark::ProgramWindows program(dice, std::move(setup));
  kilnmark::TfrmMain& window = program.MainWindow();
  window.show();
  // The main window must be on the screen before the first dialog, or coming up over it would
  // prove nothing.
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  struct Seen {
    const QWidget* parent = nullptr;
    bool raised = false;
    bool active = false;
  };
  // Made once the main window is up, so what it records are raises from here on.
  const RaisedWidgets raised;
  std::vector<Seen> seen;
  // Parent, raise and active window are taken while the dialog is open; after it closes another
  // window can be the active one.
  const auto see = [&](QWidget& shown) {
    seen.push_back({shown.parentWidget(), raised.Contains(&shown), QApplication::activeWindow() == &shown});
  };
  std::vector<QPoint> pickerAt;
  ModalScript script;
  // The picker is shown twice because a second show is a case of its own: a dialog that was hidden
  // must come to the front again.
  for (int show = 0; show < 2; ++show)
    script.Then<TfrmPicker>([&](TfrmPicker& shown) {
      see(shown);
      pickerAt.push_back(shown.frameGeometry().topLeft());
      // Positions are stored in pairs, the actual corner and then the expected one, so two shows
      // give four points, compared as 0 with 1 and 2 with 3.
      pickerAt.push_back(kilnmark::CentredOrigin(shown.screen()->geometry(), shown.frameGeometry().size()));
      Select(shown, 0);
      shown.close();
    });
  script.Then<QMessageBox>([&](QMessageBox& box) {
    see(box);
    box.button(QMessageBox::Ok)->click();
  });
  kilnmark::Prompts& prompts = window.App().prompts;
  prompts.Pick("Forename?", "Pick one.", {{"Aldo", -1}});
  prompts.Pick("Forename?", "Pick one.", {{"Brun", -1}});
  prompts.Information("Told.");
  VERIFY_SCRIPT_FINISHED(script);
  QCOMPARE(seen.size(), std::size_t{3});
  for (const Seen& dialog : seen) {
    // The dialogs must be children of the main window, which for the picker means a parent set
    // after it was made.
    QCOMPARE(dialog.parent, &window);
    QVERIFY(dialog.raised);
    QVERIFY(dialog.active);
  }
  // Given its parent after it was made, the picker keeps the place it was centred at.
  QCOMPARE(pickerAt.size(), std::size_t{4});
  QCOMPARE(pickerAt[0], pickerAt[1]);
  QCOMPARE(pickerAt[2], pickerAt[3]);
}

void PickerTest::centredOnTheScreenByItsOwnSize() {
  // Centred when it is made, before it has ever been shown or filled.
  TfrmPicker picker;
  picker.AddEntry(QStringLiteral("Dancing"), 1);
  QPoint shownAt;
  QPoint centred;
  ModalScript script;
  script.Then<TfrmPicker>([&](TfrmPicker& shown) {
    shownAt = shown.frameGeometry().topLeft();
    // The expected corner is worked out from the size the picker has when shown, on the screen's
    // full geometry and not only the part left free by panels.
    centred = kilnmark::CentredOrigin(shown.screen()->geometry(), shown.frameGeometry().size());
    Select(shown, 0);
    shown.close();
  });
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QCOMPARE(shownAt, centred);
}

void PickerTest::listFitsItsLongestEntryWithinTheScreen_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<bool>("scrolls");
  // The names come from the model, so a longer one added there is tested without a change here.
  QStringList gods;
  for (int god = 0; god < kilnmark::GodCount; ++god)
    gods << QString::fromStdString(kilnmark::GodText(static_cast<kilnmark::Byte>(god)));
  QTest::newRow("short entries") << QStringList{QStringLiteral("Sing"), QStringLiteral("Swim")} << false;
  QTest::newRow("every god") << gods << false;
  // Four hundred wide letters stand for an entry no screen has room for, the one row where the
  // list must scroll sideways.
  QTest::newRow("wider than the screen") << QStringList{QStringLiteral("Sing"), QString(400, QLatin1Char('W'))} << true;
}

void PickerTest::listFitsItsLongestEntryWithinTheScreen() {
  QFETCH(QStringList, entries);
  QFETCH(bool, scrolls);
  TfrmPicker picker;
  for (const QString& entry : entries) picker.AddEntry(entry);
  // Faults are gathered and checked after closing. A QVERIFY failing inside the step would return
  // before the close, and ShowModal() would go on waiting.
  QStringList faults;
  ModalScript script;
  script.Then<TfrmPicker>([&](TfrmPicker& shown) {
    const QListWidget* list = Child<QListWidget>(shown, "lbList");
    const QRect screen = shown.screen()->availableGeometry();
    if (!screen.contains(shown.frameGeometry())) faults << QStringLiteral("beyond the screen");
    if (list->width() < 201) faults << QStringLiteral("list narrower than 201");
    // A scroll bar with a maximum above 0 has something to scroll to, so this must hold exactly
    // when the row expects it.
    if ((list->horizontalScrollBar()->maximum() > 0) != scrolls) faults << QStringLiteral("scrolling wrong");
    // An entry that does not fit gets all the width the screen has before it scrolls.
    if (scrolls && shown.frameGeometry().width() != screen.width()) faults << QStringLiteral("not screen wide");
    Select(shown, 0);
    shown.close();
  });
  picker.ShowModal();
  VERIFY_SCRIPT_FINISHED(script);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

// Screen and window are halved separately, each rounding down, and then subtracted. For 1024 and
// 399 that is 512 - 199 = 313, where halving the difference, 625, would give 312. The last case
// adds the screen's own corner: 100 + 316 - 197 = 219 across and 50 + 217 - 117 = 150 down.
void PickerTest::centredOriginHalvesWithTruncation() {
  QCOMPARE(kilnmark::CentredOrigin(QRect(0, 0, 1024, 768), QSize(399, 201)), QPoint(512 - 199, 384 - 100));
  QCOMPARE(kilnmark::CentredOrigin(QRect(0, 0, 1025, 769), QSize(400, 200)), QPoint(512 - 200, 384 - 100));
  QCOMPARE(kilnmark::CentredOrigin(QRect(100, 50, 633, 435), QSize(395, 235)), QPoint(100 + 316 - 197, 50 + 217 - 117));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc output, required here because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(PickerTest)
#include "picker_test.moc"
