#pragma once
// What the window tests run on: a folder of their own, scripted prompts whose failures are
// recorded, dice of a seed, the state on them and the main window on that state. A test class
// derives from it and calls StartState (and OpenMainWindow where it wants the window) from its
// init() slot, and EndTest from its cleanup() slot.

#include <QObject>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <memory>

#include "model/app_state.h"
#include "model/dice.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/main_window.h"

namespace kilnmark::testing {

class WindowTest : public QObject {
 protected:
  // A fresh state for the test function about to run, on dice of the seed.
  void StartState(std::uint32_t seed) {
    promptFailures_ = PromptFailures();
    prompts_ = std::make_unique<ScriptedPrompts>(promptFailures_.Handler());
    dice_ = std::make_unique<RandomDice>(seed);
    app_ = std::make_unique<AppState>(*dice_, *prompts_);
  }
  // The main window on that state, as OpenTestWindow opens it.
  void OpenMainWindow(MainWindowSetup setup = {}) {
    window_ = OpenTestWindow(*app_, folder_, std::move(setup));
    QVERIFY(window_ != nullptr);
  }
  // The window closed and the state dropped, the prompts last, so that questions scripted but
  // never asked are recorded too; then the test function fails on any failure of the prompts.
  void EndTest() {
    window_.reset();
    app_.reset();
    prompts_.reset();
    VERIFY_NO_PROMPT_FAILURES(promptFailures_);
  }

  QTemporaryDir folder_;
  PromptFailures promptFailures_;
  std::unique_ptr<ScriptedPrompts> prompts_;
  std::unique_ptr<RandomDice> dice_;
  std::unique_ptr<AppState> app_;
  std::unique_ptr<TfrmMain> window_;
};

}  // namespace kilnmark::testing
