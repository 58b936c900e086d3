#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>

namespace kilnmark {
namespace {

// A combo box as Qt's own interface shows it (its list, its text field, the entry as its value,
// the actions that open the list), except for its name: that is the box's accessible name or its
// label's text, where Qt on this desktop gives the current entry.
class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  int childCount() const override { return Box()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->isEditable()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == Box()->view()) return 0;
    if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    if (!Box()->isEditable()) return nullptr;
    const QLineEdit* edit = Box()->lineEdit();
    return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y) ? child(1) : nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (Box()->view()->isVisible()) Box()->hidePopup();
    else Box()->showPopup();
  }

  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A plain widget: a window when it stands as a window of its own (the Roll Log window), else a
// pane, as Qt has it. Asked each time, since a page is made as a window and then put in its tab.
class AccessiblePlainWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QAccessible::Role role() const override {
    return widget()->windowType() == Qt::Window ? QAccessible::Window : QAccessible::Client;
  }
};

QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("QComboBox")) return new AccessibleComboBox(static_cast<QComboBox*>(widget));
  if (className == QLatin1String("QWidget")) return new AccessiblePlainWidget(widget);
  return nullptr;
}

QColor Halfway(const QColor& one, const QColor& other) {
  return QColor::fromRgbF((one.redF() + other.redF()) / 2, (one.greenF() + other.greenF()) / 2,
                          (one.blueF() + other.blueF()) / 2);
}

// The style of the application, with a frame of its own around each check box's and radio
// button's box.
class VisibleIndicatorStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) return;
    const QPalette& palette = option->palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Halfway(palette.color(QPalette::Window), palette.color(QPalette::WindowText)), 1));
    painter->setBrush(Qt::NoBrush);
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton) painter->drawEllipse(box);
    else painter->drawRoundedRect(box, 2, 2);
    painter->restore();
  }
};

// A caption as it reads: "&Save" is "Save", "Spouse && Children" is "Spouse & Children".
QString WithoutAccessKeyMarks(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(ProgramInterfaces);
    return true;
  }();
  (void)installed;
}

void CompleteAccessibleTexts(QWidget& window) {
  InstallAccessibleInterfaces();
  // Qt reads a label as its control's name for some kinds of control and not for others (a list):
  // every labelled control takes the label's text.
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (QWidget* control = label->buddy(); control != nullptr && control->accessibleName().isEmpty())
      control->setAccessibleName(WithoutAccessKeyMarks(label->text()));
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->accessibleDescription().isEmpty() && !control->statusTip().isEmpty())
      control->setAccessibleDescription(control->statusTip());
    auto* box = qobject_cast<QComboBox*>(control);
    if (box == nullptr || !box->isEditable() || !box->lineEdit()->accessibleName().isEmpty()) continue;
    if (QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box))
      box->lineEdit()->setAccessibleName(boxInterface->text(QAccessible::Name));
  }
}

void KeepIndicatorsVisible(QWidget& window) {
  // One style for every window, destroyed with the application.
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new VisibleIndicatorStyle;
    style->setParent(QCoreApplication::instance());
  }
  for (QWidget* control : window.findChildren<QWidget*>())
    if (qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QRadioButton*>(control) != nullptr)
      control->setStyle(style);
}

}  // namespace kilnmark
