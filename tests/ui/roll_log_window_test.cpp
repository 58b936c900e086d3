// The Roll Log window, offscreen: it follows the shown character under its title line, says so
// for a character without a log or with one that does not match, saves what it shows, closes on
// Escape, and stands beside the main window inside the screen. CTest runs it on the default
// offscreen screen and on the small and scaled screens of tests/ui/screens/.

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

#include "accessibility_check.h"
#include "app/career_commands.h"
#include "app/generate_commands.h"
#include "careers/career_progression.h"
#include "careers/careers.h"
#include "child.h"
#include "generation/driver.h"
#include "model/dice.h"
#include "output/character_file.h"
#include "output/display.h"
#include "output/record_changes.h"
#include "output/roll_log_text.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/main_window.h"
#include "ui/roll_log_window.h"
#include "ui/window_placement.h"
#include "window_test.h"

using kilnmark::testing::Child;

namespace kilnmark {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int Gap = 8;

}  // namespace

class RollLogWindowTest : public testing::WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    StartState(7);
    OpenMainWindow();
  }

  void cleanup() { EndTest(); }

  // View > Roll Log (Ctrl+L) opens it without blocking the main window. It shows the character's
  // log under its title line, grows with a career change and with a typed name, saves what it
  // shows, is emptied by Clear and closes on Escape.
  void followsTheCharacter() {
    QCOMPARE(Child<QAction>(*window_, "miRollLog")->text(), QStringLiteral("&Roll Log"));
    TfrmRollLog& logWindow = OpenLogWindow();
    QVERIFY(!logWindow.isModal());
    auto* text = Child<QPlainTextEdit>(logWindow, "moRollLog");
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().isEmpty());
    QVERIFY(!Child<QPushButton>(logWindow, "btnSaveRollLog")->isEnabled());

    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    TCharacter& c = window_->App().Character;
    QVERIFY(c.Career != NoCareer);
    const QString npcLog = text->toPlainText();
    QCOMPARE(npcLog, Q(RollLogDocument(c, &window_->App().Rolls)));
    QVERIFY(npcLog.startsWith(Q(TitleLine(c)) + QStringLiteral("\n\nStep 1: Generation\n  Mode: Random NPC\n")));

    const std::vector<PickerEntry> exits = CareerExitEntries(c);
    QVERIFY(!exits.empty());
    prompts_->ExpectConfirmYesNo(ChangeCareerQuestion(c.Career, static_cast<Byte>(exits[0].Code)), true)
        .ExpectConfirmYesNo(CompleteCareerQuestion, false);
    window_->cbExitsEnter();
    window_->cbExitsClick(0);
    QCOMPARE(prompts_->Remaining(), std::size_t{0});
    const QString changed = text->toPlainText();
    QVERIFY2(changed.contains(QStringLiteral("\nStep 25: Career exit\n  Chosen exit: ") + Q(exits[0].Text) + '\n'),
             qPrintable(changed));

    const std::string generatedName = c.Name;
    auto* name = Child<QLineEdit>(*window_, "edtName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Otto"));
    QVERIFY2(text->toPlainText().endsWith(
                 Q("\n\nStep 26: Rename\n  Typed name: Otto\n  Name: " + generatedName + " -> Otto\n\n")),
             qPrintable(text->toPlainText()));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Otto, ")));

    const QString path = folder_.filePath(QStringLiteral("rolls.txt"));
    prompts_->ExpectSavePath(c.Name + " rolls.txt", path.toStdString());
    Child<QPushButton>(logWindow, "btnSaveRollLog")->click();
    QCOMPARE(prompts_->Remaining(), std::size_t{0});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), text->toPlainText());

    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    QCOMPARE(prompts_->Remaining(), std::size_t{0});
    QVERIFY(text->toPlainText().isEmpty());
    QVERIFY(!Child<QPushButton>(logWindow, "btnSaveRollLog")->isEnabled());

    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!logWindow.isVisible());
  }

  // A character saved without its log, and one whose record was edited after its log.
  void saysWhenTheLogIsMissingOrDoesNotMatch() {
    TfrmRollLog& logWindow = OpenLogWindow();
    auto* text = Child<QPlainTextEdit>(logWindow, "moRollLog");
    GenerateRandomNpc(*app_);
    const TCharacter npc = app_->Character;
    TCharacter older = npc;
    older.Age += 7;
    const QString edited = SavedFile("older.kilnmark", CharacterFileText(older, &app_->Rolls));

    window_->OpenCharacterFile(SavedFile("bare.kilnmark", CharacterFileText(npc)));
    QCOMPARE(text->toPlainText(), Q(TitleLine(npc) + "\n\n" + NoRollLogText + "\n"));
    QVERIFY(!Child<QPushButton>(logWindow, "btnSaveRollLog")->isEnabled());

    window_->OpenCharacterFile(edited);
    QVERIFY2(text->toPlainText().startsWith(Q(TitleLine(older) + "\n\n" + RollLogMismatchText + "9: Age is " +
                                              std::to_string(older.Age) + ", but the log makes it " +
                                              std::to_string(npc.Age) + "\n\nStep 1: Generation\n")),
             qPrintable(text->toPlainText()));
    QVERIFY(Child<QPushButton>(logWindow, "btnSaveRollLog")->isEnabled());
  }

  // Every control has a name a screen reader says, and Tab goes from the text to the buttons.
  void isUsedWithTheKeys() {
    TfrmRollLog& logWindow = OpenLogWindow();
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    for (const char* name : {"moRollLog", "btnSaveRollLog", "btnCloseRollLog"})
      QVERIFY2(!Child<QWidget>(logWindow, name)->accessibleName().isEmpty(), name);
    auto* text = Child<QPlainTextEdit>(logWindow, "moRollLog");
    text->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(logWindow.focusWidget(), Child<QWidget>(logWindow, "btnSaveRollLog"));
    QTest::keyClick(logWindow.focusWidget(), Qt::Key_Tab);
    QCOMPARE(logWindow.focusWidget(), Child<QWidget>(logWindow, "btnCloseRollLog"));
    // A screen reader finds a window of its own, named by its caption, with named contents.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&logWindow);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Roll Log"));
    VERIFY_ACCESSIBLE(logWindow, testing::TabOrder::FollowsTheLayout);
  }

  // Wherever the main window stands on this screen, the log stands wholly inside the screen's
  // area, beside the main window where either side leaves room for it.
  void staysInsideTheScreenBesideTheMainWindow() {
    const QRect screen = window_->screen()->availableGeometry();
    const QSize mainSize = window_->frameGeometry().size().boundedTo(screen.size());
    const QPoint corners[] = {screen.topLeft(), screen.topRight() - QPoint(mainSize.width() - 1, 0),
                              screen.center() - QPoint(mainSize.width() / 2, mainSize.height() / 2)};
    for (const QPoint corner : corners) {
      window_->move(corner);
      auto logWindow = std::make_unique<TfrmRollLog>(*app_, settings_, window_.get());
      logWindow->ShowBeside();
      QVERIFY(QTest::qWaitForWindowExposed(logWindow.get()));
      const QRect frame = logWindow->frameGeometry();
      QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 outside %2").arg(Rect(frame), Rect(screen))));
      const QRect main = window_->frameGeometry();
      const int room = std::max(screen.right() - main.right(), main.left() - screen.left()) - Gap;
      const int least = logWindow->minimumWidth() + frame.width() - logWindow->width();
      if (room >= least) QVERIFY2(!frame.intersects(main), qPrintable(Rect(frame) + " over " + Rect(main)));
    }
  }

  // Where the log goes for a main window here or there on small, large and scaled screens (the
  // areas as Qt gives them, in logical pixels: a 2560 x 1440 screen at 200% is 1280 x 720).
  void goesBesideWithinTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("placed");
    const QSize wanted(600, 800);
    const QRect small(0, 0, 1280, 680);  // 1280 x 720 less a panel
    QTest::newRow("room to the right") << QRect(0, 0, 1920, 1040) << QRect(100, 50, 900, 700)
                                       << QRect(1008, 50, wanted.width(), wanted.height());
    QTest::newRow("room to the left only")
        << QRect(0, 0, 1920, 1040) << QRect(1000, 50, 900, 700) << QRect(392, 50, wanted.width(), wanted.height());
    QTest::newRow("small: narrower beside, as high as the screen")
        << small << QRect(0, 0, 900, 650) << QRect(908, 0, 372, 680);
    QTest::newRow("small: the left side is the larger") << small << QRect(500, 20, 760, 650) << QRect(0, 0, 492, 680);
    QTest::newRow("no room either side: over the main window, inside the screen")
        << small << QRect(100, 100, 1100, 600) << QRect(680, 0, 600, 680);
    QTest::newRow("scaled 200%: the logical area")
        << QRect(0, 0, 1280, 720) << QRect(40, 30, 900, 650) << QRect(948, 0, 332, 720);
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 1024) << QRect(1920, 600, 800, 600) << QRect(2728, 224, 472, 800);
  }
  void goesBesideWithinTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QRect, placed);
    QCOMPARE(FrameBeside(main, QSize(600, 800), QSize(300, 200), screen, Gap), placed);
  }

 private:
  static QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  }

  TfrmRollLog& OpenLogWindow() {
    QTest::keySequence(window_.get(), QKeySequence(QStringLiteral("Ctrl+L")));
    auto* logWindow = window_->findChild<TfrmRollLog*>(QStringLiteral("frmRollLog"));
    [&] { QVERIFY(logWindow != nullptr); }();
    [&] { QTRY_VERIFY(logWindow->isVisible()); }();
    return *logWindow;
  }

  QString SavedFile(const char* name, const std::string& bytes) {
    const QString path = folder_.filePath(QLatin1String(name));
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
  }

  SettingsFile settings_;
};

}  // namespace kilnmark

QTEST_MAIN(kilnmark::RollLogWindowTest)
#include "roll_log_window_test.moc"
