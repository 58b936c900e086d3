#include "ui/program_windows.h"

#include <QString>
#include <QStringList>
#include <utility>

#include "ui/picker.h"

namespace kilnmark {

QStringList FilesToOpenAtStart(const QStringList& arguments) {
  QStringList files;
  for (qsizetype i = 1; i < arguments.size(); ++i)
    if (!arguments[i].startsWith(QLatin1Char('-'))) files << arguments[i];
  return files;
}

ProgramWindows::ProgramWindows(Dice& dice, MainWindowSetup setup)
    : picker_(new TfrmPicker), prompts_(*picker_), app_(dice, prompts_), window_(app_, std::move(setup)) {
  // A dialog given a parent keeps its own window flags: it stays a window of its own, over the
  // main window.
  picker_->setParent(&window_, picker_->windowFlags());
  prompts_.SetParent(&window_);
}

}  // namespace kilnmark
