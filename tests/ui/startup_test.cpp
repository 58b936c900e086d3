// The splash and About windows, and where the settings file is looked for.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "child.h"
#include "modal_script.h"
#include "output/display.h"
#include "ui/about.h"
#include "ui/settings_location.h"
#include "ui/splash.h"

using kilnmark::TfrmAbout;
using kilnmark::TfrmSplash;
using kilnmark::testing::Child;
using kilnmark::testing::ModalScript;

namespace {

// Checks the two title windows by their child widgets and the settings path by calling the path
// function on temporary folders. Both windows carry the same four labels, which TitleLabelFacts
// turns into strings to compare with one shared list. The splash sets the application-wide
// override cursor and the About test demands that none is set, so cleanup() resets it between
// tests.
const QString ExpectedVersion = QStringLiteral("Version: ") + QString::fromStdString(kilnmark::VersionText());

// Gives one string a label, such as "lblVersion #b30c05 bold", so that a failed comparison shows
// which label is wrong and how. A label that is not found adds "lblVersion missing" and the rest
// are still read.
QStringList TitleLabelFacts(QWidget& window) {
  QStringList facts;
  for (const char* name : {"lblVersion", "lblAuthor", "lblWebsite", "lblEmail"}) {
    const QLabel* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (label == nullptr) {
      facts << QStringLiteral("%1 missing").arg(name);
      continue;
    }
    // A label counts as clipped when it is narrower than its text asks for or reaches outside the
    // window. The geometry is relative to the label's parent, so the second test holds for labels
    // placed directly in the window. The added " clipped" makes the comparison with the expected
    // list fail.
    const bool clipped = label->width() < label->sizeHint().width() || !window.rect().contains(label->geometry());
    facts << QStringLiteral("%1 %2 %3%4")
                 .arg(QString::fromLatin1(name), label->palette().color(QPalette::WindowText).name(),
                      label->font().bold() ? "bold" : "plain", clipped ? " clipped" : "");
  }
  return facts;
}

// In the order of the names in TitleLabelFacts, since the lists are compared item by item.
const QStringList DarkRedBoldLabels = {"lblVersion #b30c05 bold", "lblAuthor #b30c05 bold", "lblWebsite #b30c05 bold",
                                       "lblEmail #b30c05 bold"};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after a failed test too, where an early return would otherwise leave the busy cursor for
  // the next one.
  void cleanup() { kilnmark::ShowDefaultCursor(); }
  void splashShowsVersionAndBusyCursor();
  void splashClosesOnlyAfterItsTimerFromTheEndOfLoading();
  void aboutShowsTheVersionCentredOverTheMainWindow();
  void settingsFileBesideAWritableProgramFolder();
  void settingsFileInTheConfigurationFolderOtherwise();
};

void StartupTest::splashShowsVersionAndBusyCursor() {
  auto* splash = new TfrmSplash;
  QVERIFY(QApplication::overrideCursor() != nullptr);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
  QCOMPARE(splash->size(), QSize(394, 200));
  QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
  QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(Child<QLabel>(*splash, "imgSplash")->pixmap().size(), QSize(394, 200));
  QCOMPARE(Child<QLabel>(*splash, "lblVersion")->text(), ExpectedVersion);
  QCOMPARE(TitleLabelFacts(*splash), DarkRedBoldLabels);
  // Nothing started the timer in this test, so the splash does not close by itself and is deleted
  // here.
  delete splash;
}

void StartupTest::splashClosesOnlyAfterItsTimerFromTheEndOfLoading() {
  // The QPointer turns null when the splash is destroyed, which is how the test sees the release
  // without touching a dead object.
  QPointer<TfrmSplash> splash = new TfrmSplash;
  splash->show();
  auto* timer = Child<QTimer>(*splash, "tmrSplash");
  QCOMPARE(timer->interval(), 3000);
  QVERIFY(timer->isSingleShot());
  // The count starts when the main window has finished loading, not at creation.
  QVERIFY(!timer->isActive());
  QTest::qWait(20);
  QVERIFY(!splash.isNull() && splash->isVisible());

  timer->setInterval(1);  // the same timer, without the three seconds' wait
  splash->StartTimer();
  QVERIFY(timer->isActive());
  // Keeps the event loop running while it waits, which the timer needs in order to fire.
  QTRY_VERIFY(splash.isNull());  // closed and released
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void StartupTest::aboutShowsTheVersionCentredOverTheMainWindow() {
  QWidget mainWindow;
  mainWindow.setGeometry(100, 80, 632, 434);
  mainWindow.show();
  TfrmAbout& about = kilnmark::AboutWindowOf(mainWindow);
  QCOMPARE(&kilnmark::AboutWindowOf(mainWindow), &about);  // one window, reused
  // Made after the start, the window leaves the cursor alone: nothing would reset a busy one.
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QCOMPARE(about.windowTitle(), QStringLiteral("Valdrun Character Kilnmark"));
  QCOMPARE(about.size(), QSize(394, 234));
  QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), ExpectedVersion);
  QCOMPARE(TitleLabelFacts(about), DarkRedBoldLabels);

  QPoint shownAt;
  ModalScript script;
  // The position is taken while the window is open, and the click on OK is what lets ShowAboutOver
  // return. The script must be ready before that call.
  script.Then<TfrmAbout>([&](TfrmAbout& shown) {
    shownAt = shown.frameGeometry().topLeft();
    QTest::mouseClick(Child<QPushButton>(shown, "btnOK"), Qt::LeftButton);
  });
  kilnmark::ShowAboutOver(mainWindow);
  VERIFY_SCRIPT_FINISHED(script);
  // Centres are compared by frames, with whole-number halves. Without window borders, x is 100 +
  // 316 - 197 = 219 and y is 80 + 217 - 117 = 180.
  const QRect main = mainWindow.frameGeometry();
  const QSize size = about.frameGeometry().size();
  QCOMPARE(shownAt,
           QPoint(main.x() + main.width() / 2 - size.width() / 2, main.y() + main.height() / 2 - size.height() / 2));
  QVERIFY(!about.isVisible());
  QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), ExpectedVersion);
}

// Both folders can be written, so the program folder wins until it is also passed as the installed
// one. The "/." spells that same folder differently, so comparing the paths as plain text would
// not be enough.
void StartupTest::settingsFileBesideAWritableProgramFolder() {
  QTemporaryDir program;
  QTemporaryDir config;
  QCOMPARE(kilnmark::SettingsFilePathFor(program.path(), config.path()),
           program.filePath(QStringLiteral("kilnmark.ini")));
  // The folder the program is installed to belongs to the system, even when it can be written.
  QCOMPARE(kilnmark::SettingsFilePathFor(program.path(), config.path(), program.path() + QStringLiteral("/.")),
           config.filePath(QStringLiteral("kilnmark.ini")));
}

// Neither level of config/kilnmark exists beforehand, so asking for the path has to create both.
void StartupTest::settingsFileInTheConfigurationFolderOtherwise() {
  QTemporaryDir scratch;
  const QString missingProgramFolder = scratch.filePath(QStringLiteral("no-such-folder"));
  const QString config = scratch.filePath(QStringLiteral("config/kilnmark"));
  QCOMPARE(kilnmark::SettingsFilePathFor(missingProgramFolder, config), config + QStringLiteral("/kilnmark.ini"));
  QVERIFY(QFileInfo(config).isDir());  // made for the first write
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
