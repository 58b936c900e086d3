#pragma once
// The controls the windows beside the main window (History, Household) are built of: buttons with
// their hint, and a list of rows with columns, one row selected at a time.

#include <QString>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QWidget;

namespace kilnmark {

// A button of the object name with its hint as tool tip and status tip.
QPushButton* HintedButton(const QString& text, const char* name, const QString& tip, QWidget* parent);

// A flat list with the columns given, whole rows selected one at a time, each column as wide as
// its texts and the last taking the rest.
QTreeWidget* RowList(const char* name, const QString& accessibleName, const QStringList& columns, QWidget* parent);

}  // namespace kilnmark
