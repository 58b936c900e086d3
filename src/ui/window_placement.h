#pragma once
// Where a window goes when it is centred over the screen or over another window, and that it comes
// up on top.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

namespace kilnmark {

// The frame of the program's dialogs: a title bar with the system menu and a close box, and no
// resizing.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                    Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                    Qt::WindowCloseButtonHint;

// Top-left corner that centres a window of the given size over the area:
// left = area left + area width / 2 - width / 2, each half truncated, and the same for top.
QPoint CentredOrigin(const QRect& area, const QSize& window);

// The frame of a window beside another window's frame, `gap` pixels apart and level with its top
// where the screen lets it, always wholly inside the screen's area. Of the wanted size, shrunk to
// the screen when larger: to the other's right when the screen has room there, else to its left;
// else, narrower than wanted but at least `least` wide, on the side with more room; only when
// neither side has that much, over the other window, as far right as the screen allows.
QRect FrameBeside(const QRect& other, const QSize& wanted, const QSize& least, const QRect& screen, int gap);

// Puts a window of its own beside its parent window the first time it is shown, within the
// parent's screen's available area, resized as FrameBeside says; after that it stays where the
// user puts it. Call from the window's showEvent.
void PlaceBesideParentOnce(QWidget& window, int gap);

// Moves the window to the centre of the screen it is on (the primary screen before it is shown).
void CentreOnScreen(QWidget& window);

// Moves the window to the centre of the other window's frame.
void CentreOver(QWidget& window, const QWidget& over);

// From now on the window is raised above the others and activated each time it is shown. A
// desktop without a window manager does neither, and leaves a reused dialog where it was first
// made: beneath the main window, with the program seemingly hung behind it.
void RaiseWhenShown(QWidget& window);

}  // namespace kilnmark
