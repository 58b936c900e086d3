#include "ui/window_placement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kilnmark {
namespace {

// The frame's size, made known by creating the native window when it does not exist yet. A
// window not yet shown first takes the size its layout gives it: until then it has the toolkit's
// default size, and would be centred by that.
QSize FrameSize(QWidget& window) {
  if (!window.isVisible()) window.adjustSize();
  window.winId();
  return window.frameGeometry().size();
}

class RaiseOnShow : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->raise();
      window->activateWindow();
    }
    return false;
  }
};

}  // namespace

QPoint CentredOrigin(const QRect& area, const QSize& window) {
  return {area.x() + area.width() / 2 - window.width() / 2, area.y() + area.height() / 2 - window.height() / 2};
}

QRect FrameBeside(const QRect& other, const QSize& wanted, const QSize& least, const QRect& screen, int gap) {
  QSize size = wanted.boundedTo(screen.size());
  const int rightRoom = screen.x() + screen.width() - (other.x() + other.width() + gap);
  const int leftRoom = other.x() - gap - screen.x();
  const int fitting = std::min(size.width(), std::max(least.width(), 1));
  int x = 0;
  if (rightRoom >= size.width()) {
    x = other.x() + other.width() + gap;
  } else if (leftRoom >= size.width()) {
    x = other.x() - gap - size.width();
  } else if (std::max(rightRoom, leftRoom) >= fitting) {
    size.setWidth(std::max(rightRoom, leftRoom));
    x = rightRoom >= leftRoom ? other.x() + other.width() + gap : screen.x();
  } else {
    x = screen.x() + screen.width() - size.width();
  }
  const int y = std::clamp(other.y(), screen.y(), screen.y() + screen.height() - size.height());
  return {QPoint(x, y), size};
}

void PlaceBesideParentOnce(QWidget& window, int gap) {
  const QWidget* parent = window.parentWidget();
  static constexpr const char* Placed = "kilnmarkPlacedBeside";
  if (parent == nullptr || parent->screen() == nullptr || window.property(Placed).toBool()) return;
  window.setProperty(Placed, true);
  // The frame around the window's own area, known once the window system has decorated it.
  const QSize decoration = window.frameGeometry().size() - window.size();
  const QRect frame = FrameBeside(parent->frameGeometry(), window.frameGeometry().size(),
                                  window.minimumSize() + decoration, parent->screen()->availableGeometry(), gap);
  window.resize(frame.size() - decoration);
  window.move(frame.topLeft());
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window.move(CentredOrigin(screen->geometry(), FrameSize(window)));
}

void CentreOver(QWidget& window, const QWidget& over) {
  window.move(CentredOrigin(over.frameGeometry(), FrameSize(window)));
}

void RaiseWhenShown(QWidget& window) { window.installEventFilter(new RaiseOnShow(&window)); }

}  // namespace kilnmark
