#include "accessibility_check.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kilnmark::testing {
namespace {

// A control found in the tree, with the nodes above it.
struct FoundControl {
  QAccessibleInterface* node = nullptr;
  std::vector<const QAccessibleInterface*> above;
};

bool IsInteractiveRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::HotkeyField:
    case QAccessible::Link:
    case QAccessible::List:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::Tree: return true;
    default: return false;
  }
}

// The rows and cells of a list, table or tree are its contents, named by what they hold.
bool HoldsItems(QAccessible::Role role) {
  return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

bool TakesTab(const QWidget& widget) {
  return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.focusProxy() == nullptr;
}

bool IsInteractive(QAccessibleInterface& node) {
  if (IsInteractiveRole(node.role())) return true;
  const auto* widget = qobject_cast<const QWidget*>(node.object());
  return widget != nullptr && TakesTab(*widget);
}

// Shown in the window, or on a page of it that another page covers for now.
bool OnShowOrOnAPage(const QWidget& widget, const QWidget& window) {
  for (const QWidget* step = &widget; step != nullptr && step != &window; step = step->parentWidget())
    if (step->isHidden() && qobject_cast<const QStackedWidget*>(step->parentWidget()) == nullptr) return false;
  return true;
}

void Collect(QAccessibleInterface& node, const QWidget& window, std::vector<const QAccessibleInterface*>& above,
             std::vector<FoundControl>& found) {
  above.push_back(&node);
  for (int index = 0; index < node.childCount(); ++index) {
    QAccessibleInterface* child = node.child(index);
    if (child == nullptr) continue;
    if (const auto* widget = qobject_cast<const QWidget*>(child->object())) {
      // Popups, menus and other windows are read as windows of their own.
      if (widget->window() != &window || !OnShowOrOnAPage(*widget, window)) continue;
    } else if (child->state().invisible) {
      continue;
    }
    if (IsInteractive(*child)) found.push_back({child, above});
    if (!HoldsItems(child->role())) Collect(*child, window, above, found);
  }
  above.pop_back();
}

QString Describe(const QAccessibleInterface& node) {
  const QObject* object = node.object();
  const QString role = QString::number(static_cast<int>(node.role()), 16);
  if (object != nullptr && !object->objectName().isEmpty()) return object->objectName();
  return QStringLiteral("\"%1\" (role 0x%2, a %3)")
      .arg(node.text(QAccessible::Name), role,
           QLatin1String(object != nullptr ? object->metaObject()->className() : "part of its parent"));
}

QString Describe(const QWidget* widget) {
  if (widget == nullptr) return QStringLiteral("nothing");
  return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

bool Holds(const FoundControl& control, const QAccessibleInterface* other) {
  return std::find(control.above.begin(), control.above.end(), other) != control.above.end();
}

std::vector<FoundControl> Controls(QWidget& window) {
  std::vector<FoundControl> found;
  std::vector<const QAccessibleInterface*> above;
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window)) Collect(*root, window, above, found);
  return found;
}

QStringList NameProblems(const std::vector<FoundControl>& found) {
  if (found.empty()) return {QStringLiteral("the window's accessible tree holds no control")};
  QStringList problems;
  QHash<QString, std::size_t> firstWithName;
  for (std::size_t index = 0; index < found.size(); ++index) {
    const FoundControl& control = found[index];
    const QString name = control.node->text(QAccessible::Name).trimmed();
    if (name.isEmpty()) {
      problems << QStringLiteral("no name: ") + Describe(*control.node);
      continue;
    }
    const auto first = firstWithName.constFind(name);
    if (first == firstWithName.constEnd()) {
      firstWithName.insert(name, index);
      continue;
    }
    const FoundControl& other = found[*first];
    if (!Holds(control, other.node) && !Holds(other, control.node))
      problems
          << QStringLiteral("one name \"%1\": %2 and %3").arg(name, Describe(*other.node), Describe(*control.node));
  }
  return problems;
}

// b comes after a in reading order: lower down, or on a's line and to its right. Controls count
// as on one line when their tops are less than half the smaller one's height apart.
bool ReadAfter(const QWidget& a, const QWidget& b, const QWidget& window) {
  const QRect first(a.mapTo(&window, QPoint(0, 0)), a.size());
  const QRect second(b.mapTo(&window, QPoint(0, 0)), b.size());
  const int line = std::min(first.height(), second.height()) / 2;
  if (second.top() > first.top() + line) return true;
  return second.top() >= first.top() - line && second.left() > first.left();
}

// Tab reaches one radio button of a group, the ticked one, and the arrows the others.
bool ReachedThroughItsGroup(const QWidget& widget, const QList<QWidget*>& visited) {
  const auto* radio = qobject_cast<const QRadioButton*>(&widget);
  if (radio == nullptr || !radio->autoExclusive()) return false;
  return std::any_of(visited.begin(), visited.end(), [radio](const QWidget* reached) {
    const auto* other = qobject_cast<const QRadioButton*>(reached);
    return other != nullptr && other->autoExclusive() && other->parentWidget() == radio->parentWidget();
  });
}

// Presses Tab from the window's first control round to it again, on the page on show. Every
// control of the tree on show and enabled must be reached, whatever its focus policy says; one
// that hands its focus to another is reached through that one.
QStringList TabChainProblems(QWidget& window, const std::vector<FoundControl>& found, TabOrder order,
                             const QString& where) {
  QList<QWidget*> expected;
  for (const FoundControl& control : found) {
    auto* widget = qobject_cast<QWidget*>(control.node->object());
    if (widget != nullptr && widget->isVisible() && widget->isEnabled() && widget->focusProxy() == nullptr)
      expected << widget;
  }
  const auto first =
      std::find_if(expected.begin(), expected.end(), [](const QWidget* widget) { return TakesTab(*widget); });
  if (first == expected.end()) {
    QStringList problems;
    for (const QWidget* widget : expected) problems << where + QStringLiteral("Tab skips ") + Describe(widget);
    return problems;
  }
  QWidget* start = *first;
  start->setFocus(Qt::TabFocusReason);
  if (QApplication::focusWidget() != start)
    return {where + QStringLiteral("cannot focus ") + Describe(start) + QStringLiteral(", the focus is in ") +
            Describe(QApplication::focusWidget()) + QStringLiteral(" of ") + Describe(QApplication::activeWindow())};
  QStringList problems;
  QList<QWidget*> visited;
  QWidget* current = start;
  while (visited.size() <= expected.size()) {
    visited << current;
    QTest::keyClick(current, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    if (next == start || next == nullptr || next->window() != &window) break;
    if (next == current) {
      problems << where + QStringLiteral("Tab stays in ") + Describe(current);
      break;
    }
    current = next;
  }
  for (QWidget* widget : expected)
    if (!visited.contains(widget) && !ReachedThroughItsGroup(*widget, visited))
      problems << where + QStringLiteral("Tab skips ") + Describe(widget);
  if (order == TabOrder::FollowsTheLayout && problems.isEmpty() && visited.size() > 1) {
    // Round the chain the reading order goes back exactly once: from the last control to the first.
    QStringList backwards;
    for (qsizetype step = 0; step < visited.size(); ++step) {
      const QWidget* from = visited[step];
      const QWidget* to = visited[(step + 1) % visited.size()];
      if (!ReadAfter(*from, *to, window)) backwards << Describe(from) + QStringLiteral(" -> ") + Describe(to);
    }
    if (backwards.size() > 1)
      problems << where + QStringLiteral("Tab goes against the layout: ") + backwards.join(QStringLiteral(", "));
  }
  return problems;
}

}  // namespace

QStringList AccessibilityProblems(QWidget& window, TabOrder order) {
  const std::vector<FoundControl> found = Controls(window);
  QStringList problems = NameProblems(found);
  window.activateWindow();
  if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
    return problems << QStringLiteral("the window never became active");
  const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
  if (tabs.isEmpty()) return problems << TabChainProblems(window, found, order, QString());
  for (QTabWidget* pages : tabs) {
    const int shown = pages->currentIndex();
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      problems << TabChainProblems(window, found, order, pages->tabText(page) + QStringLiteral(": "));
    }
    pages->setCurrentIndex(shown);
  }
  return problems;
}

}  // namespace kilnmark::testing
