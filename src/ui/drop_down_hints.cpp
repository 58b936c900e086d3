#include "ui/drop_down_hints.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QStatusTipEvent>

namespace kilnmark {
namespace {

class HintAfterDropDown : public QObject {
 public:
  explicit HintAfterDropDown(QMainWindow& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* /*list*/, QEvent* event) override {
    if (event->type() == QEvent::Hide) ShowHintUnderPointer();
    return false;
  }

 private:
  // The hint of the innermost control under the pointer that has one, as entering it shows.
  void ShowHintUnderPointer() {
    QString hint;
    for (const QWidget* control = QApplication::widgetAt(QCursor::pos());
         control != nullptr && control->window() == &window_ && hint.isEmpty(); control = control->parentWidget())
      hint = control->statusTip();
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(&window_, &tip);
  }

  QMainWindow& window_;
};

}  // namespace

void RefreshHintWhenDropDownsClose(QMainWindow& window) {
  auto* refresh = new HintAfterDropDown(window);
  // Each list opens in a popup window of its own.
  for (QComboBox* box : window.findChildren<QComboBox*>()) box->view()->window()->installEventFilter(refresh);
}

}  // namespace kilnmark
