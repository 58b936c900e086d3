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

// Top-left corner of a window of the given frame size beside another window's frame, `gap` pixels
// apart and level with its top: to its right when the screen has room there, else to its left
// when it has room there, else as far right as the screen allows.
QPoint OriginBeside(const QRect& other, const QSize& window, const QRect& screen, int gap);

// Moves a window of its own beside its parent window the first time it is shown; after that it
// stays where the user puts it. Call from the window's showEvent.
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
