/*
 * Makes the shared buttons and row lists; the parent given owns each control, and the object name
 * lets code and style sheets find it.
 */
#include "ui/list_window_parts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace kilnmark {

QPushButton* HintedButton(const QString& text, const char* name, const QString& tip, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(tip);
  button->setStatusTip(tip);
  return button;
}

QTreeWidget* RowList(const char* name, const QString& accessibleName, const QStringList& columns, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setAccessibleName(accessibleName);
  list->setColumnCount(static_cast<int>(columns.size()));
  list->setHeaderLabels(columns);
  // Without the branch indent the tree widget looks like a plain table.
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->header()->setStretchLastSection(true);
  // Columns follow their contents, so the user cannot drag them; the last one still stretches.
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return list;
}

}  // namespace kilnmark
