#pragma once
// A scroll area around a window's fixed layout: as large as its content where the screen has room
// for it, no larger than the room where it has not, with scroll bars for the rest. A window at a
// large scale on a small screen then still shows every control whole, a part at a time.

#include <QScrollArea>
#include <QSize>

namespace kilnmark {

class ScreenFittedArea : public QScrollArea {
 public:
  // Takes the content, which keeps the size its layout gives it.
  explicit ScreenFittedArea(QWidget* content, QWidget* parent = nullptr);

  // The largest size the area may take; an invalid size: no limit. The window recomputes it
  // whenever its screen or frame changes (FitWindowToScreen).
  void SetRoom(QSize room);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize room_;
};

// Gives the window's area the room its screen leaves once the window's frame and the rest of the
// window (`besideTheArea`: its menu and status bars, say) are counted, and moves the window back
// inside the screen when it now reaches past it.
void FitWindowToScreen(QWidget& window, ScreenFittedArea& area, QSize besideTheArea);

}  // namespace kilnmark
