#pragma once
// Finds a window's control by its object name in a window test.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace kilnmark::testing {

// The parent's descendant of the type with the object name. A missing control ends the test
// program at once, naming the control: no check of it could go on.
template <class Control>
Control* Child(QObject& parent, const QString& name) {
  Control* child = parent.findChild<Control*>(name);
  if (child == nullptr) qFatal("no %s named %s", Control::staticMetaObject.className(), qPrintable(name));
  return child;
}

}  // namespace kilnmark::testing
