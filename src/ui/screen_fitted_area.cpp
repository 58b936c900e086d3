#include "ui/screen_fitted_area.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace kilnmark {

ScreenFittedArea::ScreenFittedArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // The controls inside take the focus; the area scrolls to each one as Tab reaches it.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  setWidget(content);
  content->installEventFilter(this);
}

void ScreenFittedArea::SetRoom(QSize room) {
  if (room == room_) return;
  room_ = room;
  updateGeometry();
}

QSize ScreenFittedArea::sizeHint() const {
  const int frame = 2 * frameWidth();
  QSize wanted = widget()->sizeHint().expandedTo(widget()->size()) + QSize(frame, frame);
  if (!room_.isValid()) return wanted;
  // A scroll bar across takes height, one down takes width, and either may make the other needed.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool across = wanted.width() > room_.width();
  bool down = wanted.height() > room_.height();
  if (across && !down) down = wanted.height() + bar > room_.height();
  if (down && !across) across = wanted.width() + bar > room_.width();
  wanted += QSize(down ? bar : 0, across ? bar : 0);
  return wanted.boundedTo(room_);
}

bool ScreenFittedArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::Resize) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

void FitWindowToScreen(QWidget& window, ScreenFittedArea& area, QSize besideTheArea) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // Until the window system has framed the window its frame is unknown: a title bar of two
  // lines of the window's font and a thin border stand for it.
  QSize frame = window.frameGeometry().size() - window.size();
  if (frame.height() <= 0) frame = QSize(8, 8 + 2 * window.fontMetrics().height());
  area.SetRoom(available.size() - frame - besideTheArea);
  if (window.layout() != nullptr) window.layout()->activate();
  const QRect placed = window.frameGeometry();
  const int left =
      std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() - placed.width() + 1));
  const int top =
      std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() - placed.height() + 1));
  if (left != placed.left() || top != placed.top())
    window.move(window.pos() + QPoint(left - placed.left(), top - placed.top()));
}

}  // namespace kilnmark
