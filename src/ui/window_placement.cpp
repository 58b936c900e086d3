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

QPoint OriginBeside(const QRect& other, const QSize& window, const QRect& screen, int gap) {
  const int right = other.x() + other.width() + gap;
  const int left = other.x() - gap - window.width();
  if (right + window.width() <= screen.x() + screen.width()) return {right, other.y()};
  if (left >= screen.x()) return {left, other.y()};
  return {std::max(screen.x(), screen.x() + screen.width() - window.width()), other.y()};
}

void PlaceBesideParentOnce(QWidget& window, int gap) {
  const QWidget* parent = window.parentWidget();
  static constexpr const char* Placed = "kilnmarkPlacedBeside";
  if (parent == nullptr || parent->screen() == nullptr || window.property(Placed).toBool()) return;
  window.setProperty(Placed, true);
  window.move(OriginBeside(parent->frameGeometry(), window.frameGeometry().size(), parent->screen()->availableGeometry(),
                           gap));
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
