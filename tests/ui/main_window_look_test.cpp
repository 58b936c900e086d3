// The main window at the desktop's default font: nothing clipped, the profile grid in fourteen
// aligned columns, the advance ticks visible on a dark palette, the window inside its screen. With
// KILNMARK_SCREENSHOT_DIR set it also writes the README's two screenshots (an empty window and a random NPC) into that
// folder.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "careers/careers.h"
#include "child.h"
#include "model/dice.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/main_window.h"
#include "window_test.h"

using kilnmark::ProfileNames;
using kilnmark::ProfileSize;
using kilnmark::TfrmMain;
using kilnmark::testing::Child;

namespace {

// Of 255 levels of grey: what a control's drawing must differ from its background by to be seen.
constexpr int MinimumContrast = 60;

int Grey(const QColor& colour) { return qGray(colour.rgb()); }

// The most any pixel of the image differs in grey from the background.
int Contrast(const QImage& image, const QColor& background) {
  int most = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      most = std::max(most, std::abs(qGray(image.pixel(x, y)) - Grey(background)));
  return most;
}

// Light text on black, the fields as black as the window: a high-contrast desktop's dark palette.
QPalette DarkHighContrast() {
  QPalette palette;
  const std::pair<QPalette::ColorRole, QColor> colours[] = {
      {QPalette::Window, Qt::black},        {QPalette::WindowText, Qt::white}, {QPalette::Base, Qt::black},
      {QPalette::AlternateBase, Qt::black}, {QPalette::Text, Qt::white},       {QPalette::Button, Qt::black},
      {QPalette::ButtonText, Qt::white},    {QPalette::Highlight, Qt::cyan},   {QPalette::HighlightedText, Qt::black},
      {QPalette::Light, Qt::black},         {QPalette::Midlight, Qt::black},   {QPalette::Mid, Qt::black},
      {QPalette::Dark, Qt::black},          {QPalette::Shadow, Qt::black}};
  for (const auto& [role, colour] : colours) palette.setColor(role, colour);
  return palette;
}

// Texts a widget must show whole: its own caption, or the value it holds.
QStringList ClippedTexts(QWidget& page) {
  QStringList clipped;
  for (QLabel* label : page.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&page) || label->text().isEmpty() || label->wordWrap()) continue;
    const QSize needed = label->sizeHint();
    if (label->width() < needed.width() || label->height() < needed.height())
      clipped << QStringLiteral("label \"%1\" %2x%3 < %4x%5")
                     .arg(label->text())
                     .arg(label->width())
                     .arg(label->height())
                     .arg(needed.width())
                     .arg(needed.height());
  }
  for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&page) || button->text().isEmpty()) continue;
    if (button->width() < button->sizeHint().width() || button->height() < button->minimumSizeHint().height())
      clipped << QStringLiteral("button \"%1\" %2 < %3")
                     .arg(button->text())
                     .arg(button->width())
                     .arg(button->sizeHint().width());
  }
  for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
    // Edits inside combo boxes are measured with their box.
    if (!edit->isVisibleTo(&page) || edit->text().isEmpty() || qobject_cast<QComboBox*>(edit->parentWidget())) continue;
    // The long family and place texts scroll; the short values must fit.
    if (edit->objectName() == QLatin1String("edtParents") || edit->objectName() == QLatin1String("edtPOB") ||
        edit->objectName() == QLatin1String("edtName"))
      continue;
    const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
    QStyleOptionFrame option;
    option.initFrom(edit);
    const int room = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) - 4;
    if (textWidth > room)
      clipped << QStringLiteral("%1 \"%2\" needs %3, has %4")
                     .arg(edit->objectName(), edit->text())
                     .arg(textWidth)
                     .arg(room);
  }
  for (QComboBox* box : page.findChildren<QComboBox*>()) {
    if (!box->isVisibleTo(&page) || box->currentText().isEmpty()) continue;
    const int textWidth = box->fontMetrics().horizontalAdvance(box->currentText());
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    if (textWidth > field.width())
      clipped << QStringLiteral("%1 \"%2\" needs %3, has %4")
                     .arg(box->objectName(), box->currentText())
                     .arg(textWidth)
                     .arg(field.width());
  }
  return clipped;
}

// Shows each page in turn and gives what is clipped on any of them, each text under its page.
QStringList ClippedOnEveryPage(QTabWidget& pages) {
  QStringList clipped;
  for (int page = 0; page < pages.count(); ++page) {
    pages.setCurrentIndex(page);
    QTest::qWait(1);
    for (const QString& text : ClippedTexts(*pages.widget(page)))
      clipped << pages.widget(page)->objectName() + QStringLiteral(": ") + text;
  }
  return clipped;
}

}  // namespace

class MainWindowLookTest : public kilnmark::testing::WindowTest {
  Q_OBJECT

 private slots:
  // No step here asks a question, the Random NPC of these dice included: the prompts are
  // scripted with none.
  void init() {
    StartState(20240611);
    OpenMainWindow();
  }

  void cleanup() { EndTest(); }

  void emptyWindowShowsEveryCaptionWhole() {
    const QStringList clipped = ClippedOnEveryPage(*Child<QTabWidget>(*window_, "pcMain"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    Screenshot(QStringLiteral("empty-window.png"));
  }

  void characterShowsEveryValueWhole() {
    window_->btnRandomNPCClick();
    QVERIFY(window_->App().CharacterShown);
    auto* pages = Child<QTabWidget>(*window_, "pcMain");
    const QStringList clipped = ClippedOnEveryPage(*pages);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    Screenshot(QStringLiteral("random-npc.png"));

    // The longest values a character can have, whatever the dice gave: every career's name.
    pages->setCurrentIndex(0);
    kilnmark::TCharacter& character = window_->App().Character;
    for (int career = 1; career <= kilnmark::LastCareerCode; ++career) {
      character.Career = static_cast<kilnmark::Byte>(career);
      window_->DisplayCharacter();
      const QStringList clippedCareer = ClippedTexts(*pages->widget(0));
      QVERIFY2(clippedCareer.isEmpty(), qPrintable(clippedCareer.join(QLatin1Char('\n'))));
    }
  }

  void ticksAndMarksStayVisibleOnEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("the desktop's palette") << QApplication::palette();
    QTest::newRow("a dark high-contrast palette") << DarkHighContrast();
  }

  // On the Fusion style, with the desktop's palette and with a dark one whose fields are the colour
  // of the window: an unticked advance box stands out from the window, ticking it shows, and the
  // "*" of a modified characteristic shows.
  void ticksAndMarksStayVisibleOnEveryPalette() {
    QFETCH(QPalette, palette);
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    auto* tick = Child<QCheckBox>(*window_, "chkWS");
    window_->setPalette(palette);
    window_->btnRandomNPCClick();
    QVERIFY(window_->App().CharacterShown);

    const QColor background = palette.color(QPalette::Window);
    const QImage unticked = tick->grab().toImage();
    QVERIFY2(Contrast(unticked, background) >= MinimumContrast,
             qPrintable(QString::number(Contrast(unticked, background))));
    tick->setChecked(true);
    QVERIFY(tick->grab().toImage() != unticked);

    auto* starter = Child<QLineEdit>(*window_, "edtSPWS");
    starter->setText(QStringLiteral("31"));
    const QImage plain = starter->grab().toImage();
    starter->setText(QStringLiteral("31*"));
    const QImage marked = starter->grab().toImage();
    QVERIFY(marked != plain);
    QVERIFY(Contrast(marked, palette.color(QPalette::Base)) >= MinimumContrast);
  }

  // On any screen, at any scale (CTest runs this on a 1280 x 720 screen at 100 % and at 200 %):
  // the window stands inside the screen, its pages keep the size of their layout, and where the
  // screen is too small for them they scroll, each scroll bar only where the window spans the
  // screen, so that every control can be brought into view whole.
  void theWindowFitsItsScreen() {
    window_->btnRandomNPCClick();
    QTest::qWait(1);
    const QRect screen = window_->screen()->availableGeometry();
    QVERIFY2(screen.contains(window_->frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                       .arg(window_->frameGeometry().width())
                                                                       .arg(window_->frameGeometry().height())
                                                                       .arg(screen.width())
                                                                       .arg(screen.height())));
    auto* pages = Child<QTabWidget>(*window_, "pcMain");
    QCOMPARE(pages->size(), pages->sizeHint());
    auto* area = Child<QScrollArea>(*window_, "saMain");
    const QSize shown = area->viewport()->size();
    const QScrollBar* across = area->horizontalScrollBar();
    const QScrollBar* down = area->verticalScrollBar();
    QVERIFY(shown.width() + (across->isVisible() ? across->maximum() : 0) >= pages->width());
    QVERIFY(shown.height() + (down->isVisible() ? down->maximum() : 0) >= pages->height());
    // The frame's estimate before the window system framed it may leave a few pixels unused.
    constexpr int Slack = 40;
    if (across->isVisible()) QVERIFY(window_->frameGeometry().width() >= screen.width() - Slack);
    if (down->isVisible()) QVERIFY(window_->frameGeometry().height() >= screen.height() - Slack);
    if (screen.width() >= 1000 && screen.height() >= 700) QVERIFY(!across->isVisible() && !down->isVisible());

    // Tab brings each control it reaches into view, a text field as far as its cursor.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Child<QWidget>(*window_, "edtName")->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 60; ++presses) {
      QWidget* focused = QApplication::focusWidget();
      const QRect inView(focused->mapTo(area->viewport(), QPoint(0, 0)), focused->size());
      QVERIFY2(area->viewport()->rect().intersects(inView), qPrintable(focused->objectName()));
      QTest::keyClick(focused, Qt::Key_Tab);
    }
  }

  void profileGridKeepsFourteenAlignedColumns() {
    const char* rows[] = {"edtSP", "edtAS", "edtAT", "edtCP"};
    int previousLeft = -1;
    for (int i = 0; i < ProfileSize; ++i) {
      const QString column = QString::fromLatin1(ProfileNames[i]);
      auto* top = Child<QLineEdit>(*window_, QString::fromLatin1(rows[0]) + column);
      const int left = top->mapTo(window_.get(), QPoint(0, 0)).x();
      const int centre = top->mapTo(window_.get(), top->rect().center()).x();
      QVERIFY2(left > previousLeft + top->width() - 1, qPrintable(column));
      previousLeft = left;
      for (const char* row : rows) {
        auto* cell = Child<QLineEdit>(*window_, QString::fromLatin1(row) + column);
        QCOMPARE(cell->mapTo(window_.get(), QPoint(0, 0)).x(), left);
        QCOMPARE(cell->width(), top->width());
      }
      auto* check = Child<QCheckBox>(*window_, QStringLiteral("chk") + column);
      QVERIFY(qAbs(check->mapTo(window_.get(), check->rect().center()).x() - centre) <= 2);
      auto* head = Child<QLabel>(*window_, QStringLiteral("lblHead") + column);
      QVERIFY(qAbs(head->mapTo(window_.get(), head->rect().center()).x() - centre) <= 2);
    }
  }

 private:
  // With a screenshot folder set, writes the window there, on its first page, as the named file.
  void Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("KILNMARK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    auto* pages = Child<QTabWidget>(*window_, "pcMain");
    pages->setCurrentIndex(0);
    // Keep the pointer off the window so that no hint shows in the status bar.
    QCursor::setPos(0, 0);
    QTest::qWait(50);
    window_->statusBar()->clearMessage();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window_->grab().save(QDir(folder).filePath(name)));
  }
};

QTEST_MAIN(MainWindowLookTest)
#include "main_window_look_test.moc"
