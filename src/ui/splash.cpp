/*
 * Paints the title picture and the banner in code, and runs the splash window that shows the first
 * of them. The splash sets the busy cursor as it is built, then waits: its countdown begins only
 * with StartTimer, and the timeout restores the cursor and closes the window. The cursor is state
 * of the whole application, not of the splash. Pixmaps, fonts and cursor all need the QApplication
 * to exist first.
 */
#include "ui/splash.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>

#include "output/display.h"

namespace kilnmark {
namespace {

const QColor TitleRed(179, 12, 5);
const QColor Ember(255, 140, 30);

QLabel* MakeTitleLabel(QWidget& window, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, &window);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPointSize(8);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, TitleRed);
  label->setPalette(palette);
  // A child label leaves its background unpainted by default, and the picture would show through
  // behind the text.
  label->setAutoFillBackground(true);
  label->move(left, top);
  // Comes after the font is set, since the size is measured from the text in that font.
  label->adjustSize();
  return label;
}

// A kiln's arched mouth with the fire inside, centred on x.
void DrawKiln(QPainter& painter, qreal x, qreal top, qreal width, qreal height) {
  QPainterPath mouth;
  mouth.moveTo(x - width / 2, top + height);
  mouth.lineTo(x - width / 2, top + width / 2);
  // Starts at the circle's left end (180 degrees) and sweeps clockwise over the top to its right
  // end. The circle is as wide as the mouth, so the walls end half a width below the top: for a
  // width of 44 and a top of 34, at 34 + 22 = 56.
  mouth.arcTo(QRectF(x - width / 2, top, width, width), 180, -180);
  mouth.lineTo(x + width / 2, top + height);
  mouth.closeSubpath();

  // Centred on the middle of the floor with the height as radius, so the palest colour lies at the
  // bottom and the darkest is reached at the crown.
  QRadialGradient fire(QPointF(x, top + height), height);
  fire.setColorAt(0.0, QColor(255, 236, 170));
  fire.setColorAt(0.35, Ember);
  fire.setColorAt(0.75, TitleRed);
  fire.setColorAt(1.0, QColor(40, 4, 2));
  painter.fillPath(mouth, fire);

  // The brick arch around the mouth.
  QPen bricks(QColor(110, 40, 24), 6);
  bricks.setJoinStyle(Qt::RoundJoin);
  painter.strokePath(mouth, bricks);
  painter.setPen(QPen(QColor(60, 18, 10), 1));
  for (int course = 1; course < 5; ++course) {
    // Four joints split the height into five courses, counted from the floor: with top 34 and
    // height 96 they lie at 110.8, 91.6, 72.4 and 53.2. The ticks start 3 pixels out, where the
    // outer half of the 6-pixel arch line ends.
    const qreal y = top + height - course * height / 5;
    painter.drawLine(QPointF(x - width / 2 - 10, y), QPointF(x - width / 2 - 3, y));
    painter.drawLine(QPointF(x + width / 2 + 3, y), QPointF(x + width / 2 + 10, y));
  }
}

}  // namespace

QPixmap TitlePicture() {
  QPixmap picture(TitlePictureWidth, TitlePictureHeight);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  // A faint glow behind the title.
  QRadialGradient glow(QPointF(197, 70), 190);
  glow.setColorAt(0.0, QColor(70, 12, 4));
  glow.setColorAt(1.0, Qt::black);
  painter.fillRect(QRect(0, 0, TitlePictureWidth, 148), glow);

  // The two kilns mirror each other: 36 from the left edge, and 394 - 36 = 358.
  DrawKiln(painter, 36, 34, 44, 96);
  DrawKiln(painter, 358, 34, 44, 96);

  QFont title(QApplication::font());
  title.setFamily(QStringLiteral("DejaVu Serif"));
  title.setBold(true);
  title.setPixelSize(40);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  painter.setFont(title);
  // Runs down the letters in the picture's coordinates, inside the title's box from 22 to 82.
  // Moving that box means moving the gradient too.
  QLinearGradient gold(0, 30, 0, 80);
  gold.setColorAt(0.0, QColor(255, 214, 120));
  gold.setColorAt(1.0, QColor(200, 70, 20));
  painter.setPen(QPen(QBrush(gold), 1));
  painter.drawText(QRect(66, 22, 262, 60), Qt::AlignCenter, QStringLiteral("VALDRUN"));

  // Copies the title's family and bold weight; only size and spacing are set anew.
  QFont subtitle(title);
  subtitle.setPixelSize(19);
  subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  painter.setFont(subtitle);
  painter.setPen(QColor(235, 180, 120));
  painter.drawText(QRect(66, 80, 262, 26), Qt::AlignCenter, QStringLiteral("Character Kilnmark"));

  painter.setPen(QPen(TitleRed, 2));
  painter.drawLine(QPointF(100, 114), QPointF(294, 114));
  painter.setPen(QColor(150, 110, 80));
  QFont motto(QApplication::font());
  motto.setItalic(true);
  motto.setPixelSize(11);
  painter.setFont(motto);
  painter.drawText(QRect(66, 118, 262, 20), Qt::AlignCenter, QStringLiteral("characters fired to order"));
  return picture;
}

QPixmap BannerPicture() {
  QPixmap banner(301, 26);
  banner.fill(Qt::black);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ember(0, 0, 301, 0);
  ember.setColorAt(0.0, TitleRed);
  ember.setColorAt(0.5, Ember);
  ember.setColorAt(1.0, TitleRed);
  painter.setPen(QPen(QBrush(ember), 2));
  painter.drawLine(QPointF(2, 4), QPointF(299, 4));
  painter.drawLine(QPointF(2, 22), QPointF(299, 22));
  QFont font(QApplication::font());
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(235, 180, 120));
  painter.drawText(QRect(0, 5, 301, 16), Qt::AlignCenter, QStringLiteral("Roll it, fire it, play it"));
  return banner;
}

void ShowStartingCursor() {
  // The screen has one cursor, not a stack: a second call only sets it again.
  if (QApplication::overrideCursor() != nullptr) QApplication::changeOverrideCursor(Qt::BusyCursor);
  else QApplication::setOverrideCursor(Qt::BusyCursor);
}

// Empties Qt's whole stack of override cursors, including those set by other code. With none set
// it does nothing.
void ShowDefaultCursor() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

void MakeTitleArea(QWidget& window, const char* pictureName, int authorLeft) {
  // Made before the text labels, because later siblings are stacked on top and the picture would
  // otherwise cover them. Call this before the window is shown: children added to a visible window
  // stay hidden until shown themselves.
  auto* picture = new QLabel(&window);
  picture->setObjectName(QString::fromLatin1(pictureName));
  picture->setGeometry(0, 0, TitlePictureWidth, TitlePictureHeight);
  picture->setPixmap(TitlePicture());

  MakeTitleLabel(window, "lblVersion", QStringLiteral("Version: ") + QString::fromStdString(VersionText()), 240, 168);
  MakeTitleLabel(window, "lblAuthor", QStringLiteral("Made by the Kilnmark developers"), authorLeft, 153);
  MakeTitleLabel(window, "lblWebsite", QStringLiteral("kilnmark.example.org"), 25, 168);
  MakeTitleLabel(window, "lblEmail", QStringLiteral("Feedback: feedback@kilnmark.example.org"), 14, 183);
}

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      tmrSplash_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(QStringLiteral("Valdrun Character Kilnmark Splash Screen"));
  // The window must be created with new, and pointers to it are not to be used once it has closed.
  // The timer, as its child, goes with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TitlePictureWidth, TitlePictureHeight);
  ShowStartingCursor();
  MakeTitleArea(*this, "imgSplash", 108);

  tmrSplash_->setObjectName(QStringLiteral("tmrSplash"));
  tmrSplash_->setSingleShot(true);
  tmrSplash_->setInterval(SplashMilliseconds);
  connect(tmrSplash_, &QTimer::timeout, this, &TfrmSplash::tmrSplashTimer);
}

// Calling it again while the countdown runs starts the full 3000 milliseconds over.
void TfrmSplash::StartTimer() { tmrSplash_->start(); }

void TfrmSplash::tmrSplashTimer() {
  ShowDefaultCursor();
  close();
}

}  // namespace kilnmark
