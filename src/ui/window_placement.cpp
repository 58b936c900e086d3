#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kilnmark {

QPoint CentredOrigin(const QRect& area, const QSize& window) {
  return {area.x() + area.width() / 2 - window.width() / 2, area.y() + area.height() / 2 - window.height() / 2};
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window.move(CentredOrigin(screen->geometry(), window.frameGeometry().size()));
}

void CentreOver(QWidget& window, const QWidget& over) {
  window.move(CentredOrigin(over.frameGeometry(), window.frameGeometry().size()));
}

}  // namespace kilnmark
