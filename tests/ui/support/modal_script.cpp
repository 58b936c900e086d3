#include "modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace kilnmark::testing {
namespace {

constexpr int PollMilliseconds = 5;
// About ten seconds without any step running: the window the script waits for never came.
constexpr int IdlePollsBeforeGivingUp = 2000;

}  // namespace

ModalScript::ModalScript() {
  poller_.setInterval(PollMilliseconds);
  connect(&poller_, &QTimer::timeout, this, &ModalScript::Poll);
  poller_.start();
}

ModalScript::~ModalScript() = default;

ModalScript& ModalScript::AnswerMessageBox(QMessageBox::StandardButton button) {
  return Then<QMessageBox>([this, button](QMessageBox& box) {
    seen_.push_back({box.icon(), box.windowTitle(), box.text(), box.standardButtons()});
    QAbstractButton* pressed = box.button(button);
    if (pressed == nullptr) {
      failures_ << QStringLiteral("message box \"%1\" has no button %2").arg(box.text()).arg(int(button));
      box.done(QMessageBox::Cancel);
      return;
    }
    pressed->click();
  });
}

bool ModalScript::Finished() const { return next_ == steps_.size() && !actionPending_ && failures_.isEmpty(); }

QString ModalScript::Report() const {
  QStringList lines = failures_;
  for (std::size_t step = next_; step < steps_.size(); ++step)
    lines << QStringLiteral("step %1 (%2) never ran").arg(step + 1).arg(steps_[step].description);
  return lines.join(QLatin1Char('\n'));
}

void ModalScript::Poll() {
  if (actionPending_ || next_ >= steps_.size()) {
    idlePolls_ = 0;
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || !steps_[next_].matches(modal)) {
    if (++idlePolls_ >= IdlePollsBeforeGivingUp) GiveUp();
    return;
  }
  idlePolls_ = 0;
  actionPending_ = true;
  // Run the action from its own zero timer: this poll returns first, so polling goes on while
  // the action waits in a window it opened.
  QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(modal)] {
    actionPending_ = false;
    const Step& step = steps_[next_++];
    if (target.isNull()) {
      failures_ << QStringLiteral("%1 closed before its step ran").arg(step.description);
      return;
    }
    step.act(target.data());
  });
}

void ModalScript::GiveUp() {
  failures_ << QStringLiteral("gave up waiting for step %1 (%2)").arg(next_ + 1).arg(steps_[next_].description);
  next_ = steps_.size();
  // Hiding a modal window ends its exec(), whatever its own closing rules say.
  for (int nested = 0; nested < 16; ++nested) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) break;
    modal->hide();
  }
}

}  // namespace kilnmark::testing
