#pragma once
// What keeps a window from a keyboard or screen-reader user, read the way such a user meets it:
// through the window's accessible tree (QAccessible, the tree a screen reader walks) and through
// real Tab presses.
//
//   VERIFY_ACCESSIBLE(window, kilnmark::testing::TabOrder::FollowsTheLayout);
//
// The window must be shown. Every page of its tab widgets is visited in turn and left as it was.

#include <QString>
#include <QStringList>
#include <QTest>

class QWidget;

// Fails the test with every problem found, one a line.
#define VERIFY_ACCESSIBLE(window, order)                                                                  \
  do {                                                                                                    \
    const QStringList accessibilityProblems = kilnmark::testing::AccessibilityProblems(window, order);    \
    QVERIFY2(accessibilityProblems.isEmpty(), qPrintable(accessibilityProblems.join(QLatin1Char('\n')))); \
  } while (false)

namespace kilnmark::testing {

enum class TabOrder {
  // Tab goes through the controls as they are read: down the window, and left to right along a
  // line, coming back to the top once.
  FollowsTheLayout,
  // The window sets an order of its own; only that Tab reaches every control is checked.
  AsDesigned,
};

// One line per problem:
//  - an interactive control (a button, box, field, list, tab or menu item) without a name;
//  - two interactive controls of the window with one name, where neither holds the other (a tab
//    bar is named after its current tab, a combo box's text field after the box);
//  - an enabled control that Tab does not reach, or one that keeps the focus on Tab;
//  - with FollowsTheLayout, a step of the Tab chain that goes back against the reading order.
QStringList AccessibilityProblems(QWidget& window, TabOrder order);

}  // namespace kilnmark::testing
