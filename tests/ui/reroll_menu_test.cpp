// Dice > Reroll, offscreen: one item a part and Reroll All But..., off with the reason in the
// status bar while there is nothing to reroll; a reroll shows the character with the part rolled
// afresh and keeps the one before in the history.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "accessibility_check.h"
#include "app/history.h"
#include "app/reroll.h"
#include "child.h"
#include "modal_script.h"
#include "model/dice.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/main_window.h"
#include "ui/reroll_dialog.h"
#include "window_test.h"

using kilnmark::testing::Child;

namespace kilnmark {

// Drives the Dice menu through the real main window, finding actions and buttons by object name
// and reading the outcome from app_ and the history folder. The menu is never popped up, so each
// test emits aboutToShow by hand before it reads or triggers an item. The reroll tests first make
// a character with btnRandomNPC and copy it, then compare the copy with what the reroll left in
// app_. Every test gets a fresh state and window from init().
class RerollMenuTest : public testing::WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    StartState(11);
    OpenMainWindow();
  }

  void cleanup() { EndTest(); }

  void itemsAreOffWithTheirReasonUntilThereIsACharacter() {
    QMenu& dice = *Child<QMenu>(*window_, "miDice");
    QCOMPARE(dice.title(), QStringLiteral("&Dice"));
    emit dice.aboutToShow();
    // The same action pointers are checked again once there is a character, so the menu has to
    // keep its actions and only switch them on.
    const QList<QAction*> parts = Child<QMenu>(*window_, "miReroll")->actions();
    QCOMPARE(parts.size(), qsizetype{CharacterPartCount});
    for (QAction* item : parts) {
      QVERIFY(!item->isEnabled());
      QCOMPARE(item->statusTip(), QString::fromLatin1(NoCharacterToReroll));
    }
    QVERIFY(!Child<QAction>(*window_, "miRerollAllBut")->isEnabled());

    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    emit dice.aboutToShow();
    for (QAction* item : parts) QVERIFY(item->isEnabled());
    QCOMPARE(Child<QAction>(*window_, "miRerollname")->statusTip(),
             QStringLiteral("Roll the character's name afresh by the rules and keep the rest"));
  }

  void aRerollShowsTheNewPartAndKeepsTheCharacterBefore() {
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    const TCharacter before = app_->Character;
    const QString birthdayShown = Child<QLineEdit>(*window_, "edtBirthday")->text();
    // Counted after the first character is made, so the one extra entry expected below can only
    // come from the reroll.
    const std::size_t kept = History().size();
    emit Child<QMenu>(*window_, "miDice")->aboutToShow();
    Child<QAction>(*window_, "miRerollbirthday")->trigger();
    QCOMPARE(app_->Rolls.Rerolls(), (std::vector<std::vector<std::string>>{{"Birthday"}}));
    QCOMPARE(app_->Character.Name, before.Name);
    QCOMPARE(app_->Character.StarterProfile, before.StarterProfile);
    // Rolling the same birthday again would fail here, so a change to the starting state or the
    // order of rolls can break this line.
    QVERIFY(app_->Character.Birthday != before.Birthday);
    QVERIFY(Child<QLineEdit>(*window_, "edtBirthday")->text() != birthdayShown);
    QCOMPARE(History().size(), kept + 1);
    QCOMPARE(History().front().Name, before.Name);
  }

  // The dialog keeps what is ticked and rolls the rest; with every part ticked there is nothing to do.
  void rerollAllButKeepsTheTickedParts() {
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    const TCharacter before = app_->Character;
    testing::ModalScript script;
    // Queued before the action is triggered, because the steps run while the dialog is open. A
    // failed check in here returns from the lambda alone, not from the test.
    script.Then<TfrmRerollAllBut>([](TfrmRerollAllBut& dialog) {
      VERIFY_ACCESSIBLE(dialog, testing::TabOrder::FollowsTheLayout);
      for (const CharacterPartInfo& info : CharacterPartTable()) dialog.KeepBox(info.Part)->setChecked(true);
      QVERIFY(!dialog.RerollButton()->isEnabled());
      dialog.KeepBox(CharacterPart::Name)->setChecked(false);
      QVERIFY(dialog.RerollButton()->isEnabled());
      dialog.RerollButton()->click();
    });
    emit Child<QMenu>(*window_, "miDice")->aboutToShow();
    Child<QAction>(*window_, "miRerollAllBut")->trigger();
    VERIFY_SCRIPT_FINISHED(script);
    // Only Name was left unticked, so one reroll holding one part is recorded.
    QCOMPARE(app_->Rolls.Rerolls(), (std::vector<std::vector<std::string>>{{"Name"}}));
    QCOMPARE(app_->Character.StarterProfile, before.StarterProfile);
    QCOMPARE(app_->Character.Career, before.Career);
  }

 private:
  // Reads the folder again at each call, so sizes taken before and after a reroll can be compared.
  std::vector<HistoryEntry> History() const { return ListHistory(testing::TestHistoryFolder(folder_).toStdString()); }
};

}  // namespace kilnmark

QTEST_MAIN(kilnmark::RerollMenuTest)
#include "reroll_menu_test.moc"
