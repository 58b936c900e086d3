#pragma once
// Answers modal windows in a window test, one step per window, in order.
//
// A modal window blocks the test inside exec(), so its answer must be given from the event loop.
// Build the script before the call that opens the first window:
//
//   kilnmark::testing::ModalScript script;
//   script.Then<kilnmark::TfrmPicker>([](kilnmark::TfrmPicker& picker) { ... click OK ... })
//         .AnswerMessageBox(QMessageBox::Ok);
//   picker.ShowModal();
//   VERIFY_SCRIPT_FINISHED(script);
//
// Each step waits until the active modal widget is of the step's type, then runs its action on
// that widget from the event loop. The step counts as done before its action runs, so an action
// may open a further modal window (a click that shows a message box) and the next step answers it
// while the action is still waiting. When no step has run for a long while, the script records a
// failure and hides every modal window so that the test ends instead of hanging.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

// Fails the test unless every step of the script has run and nothing went wrong, with the
// script's report as the message.
#define VERIFY_SCRIPT_FINISHED(script) QVERIFY2((script).Finished(), qPrintable((script).Report()))

namespace kilnmark::testing {

// What a message box showed when a step answered it.
struct SeenMessageBox {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString Title;
  QString Text;
  QMessageBox::StandardButtons Buttons;
};

class ModalScript : public QObject {
 public:
  ModalScript();
  ~ModalScript() override;

  // A step for the next modal window of type Widget (a QWidget subclass).
  template <class Widget, class Action>
  ModalScript& Then(Action action) {
    steps_.push_back(Step{[](QWidget* widget) { return qobject_cast<Widget*>(widget) != nullptr; },
                          [action](QWidget* widget) { action(*qobject_cast<Widget*>(widget)); },
                          QString::fromLatin1(Widget::staticMetaObject.className())});
    return *this;
  }

  // A step that records the next message box and presses its button.
  ModalScript& AnswerMessageBox(QMessageBox::StandardButton button);

  // Every step has run and nothing went wrong.
  bool Finished() const;
  // What went wrong, and which steps are left, for the test's failure message.
  QString Report() const;
  // The message boxes answered so far, in order.
  const std::vector<SeenMessageBox>& SeenBoxes() const { return seen_; }

 private:
  struct Step {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
    QString description;
  };

  void Poll();
  void GiveUp();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool actionPending_ = false;
  int idlePolls_ = 0;
  QStringList failures_;
  std::vector<SeenMessageBox> seen_;
  QTimer poller_;
};

}  // namespace kilnmark::testing
