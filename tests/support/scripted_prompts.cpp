/*
 * Answers a program's dialogs from a queue of expectations. The Expect methods append to the queue
 * and return the object, so a script reads as one chain in the order the questions will come. Each
 * dialog method hands its kind and identifying text to Next, which takes the front expectation,
 * compares it and gives it back for its answer. Mismatches go through Fail to the handler; when
 * that returns, the dialog method still has to produce an answer.
 */
#include "scripted_prompts.h"

#include <algorithm>
#include <utility>

namespace kilnmark::testing {
namespace {

const char* PromptKindName(PromptKind kind) {
  switch (kind) {
    case PromptKind::Information: return "information";
    case PromptKind::Warning: return "warning";
    case PromptKind::WarningYesNo: return "warning Yes/No";
    case PromptKind::ConfirmYesNo: return "confirmation Yes/No";
    case PromptKind::Pick: return "picker";
    case PromptKind::SavePath: return "save dialog";
    case PromptKind::OpenPath: return "open dialog";
    case PromptKind::SaveDiscardCancel: return "Save/Discard/Cancel";
  }
  // The switch has no default, so compilers can warn when a new kind lacks a name.
  return "?";
}

// The text in quotes, its line breaks written as \r so that a message stays on one line.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\r') quoted += "\\r";
    else quoted += c;
  }
  return quoted + "\"";
}

std::string EntryText(const PickerEntry& entry) {
  return Quoted(entry.Text) + " (code " + std::to_string(entry.Code) + ")";
}

}  // namespace

ScriptedPrompts::ScriptedPrompts(PromptFailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

// Leftovers are reported as answered failures, so the GoogleTest handler records them without
// throwing. A handler that threw here would end the program, since destructors are noexcept by
// default.
ScriptedPrompts::~ScriptedPrompts() {
  for (const Expectation& left : expected_)
    Fail(std::string("expected ") + PromptKindName(left.kind) + " " + Quoted(left.text) + " was never asked");
}

// The handler may throw or return, so code after a call to Fail must cope with both.
void ScriptedPrompts::Fail(std::string message, bool unanswered) {
  onFailure_(PromptFailure{"ScriptedPrompts: " + std::move(message), unanswered});
}

ScriptedPrompts& ScriptedPrompts::ExpectInformation(std::string text) {
  expected_.push_back({PromptKind::Information, std::move(text)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectWarning(std::string text) {
  expected_.push_back({PromptKind::Warning, std::move(text)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectWarningYesNo(std::string text, bool answer) {
  // The initializer follows the field order of Expectation; the empty string fills the prompt so
  // that the answer lands in its own field.
  expected_.push_back({PromptKind::WarningYesNo, std::move(text), "", answer});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectConfirmYesNo(std::string text, bool answer) {
  expected_.push_back({PromptKind::ConfirmYesNo, std::move(text), "", answer});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectPickCode(std::string title, std::string prompt, int code,
                                                 std::optional<std::vector<PickerEntry>> entries) {
  // Position stays -1, which tells Pick to look the entry up by code.
  expected_.push_back({PromptKind::Pick, std::move(title), std::move(prompt), false, code, -1, std::move(entries)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectPickPosition(std::string title, std::string prompt, int position,
                                                     std::optional<std::vector<PickerEntry>> entries) {
  // A position of 0 or more takes precedence over the code in Pick, so the -1 for the code is then
  // never looked up.
  expected_.push_back({PromptKind::Pick, std::move(title), std::move(prompt), false, -1, position, std::move(entries)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectSavePath(std::string proposedName, std::optional<std::string> path) {
  // The path lies behind several fields with defaults, so it is set by name instead of by place in
  // the initializer.
  Expectation expectation{PromptKind::SavePath, std::move(proposedName)};
  expectation.path = std::move(path);
  expected_.push_back(std::move(expectation));
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectOpenPath(std::string filterName, std::optional<std::string> path) {
  Expectation expectation{PromptKind::OpenPath, std::move(filterName)};
  expectation.path = std::move(path);
  expected_.push_back(std::move(expectation));
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectSaveDiscardCancel(std::string text, SaveChoice choice) {
  Expectation expectation{PromptKind::SaveDiscardCancel, std::move(text)};
  expectation.choice = choice;
  expected_.push_back(std::move(expectation));
  return *this;
}

std::optional<ScriptedPrompts::Expectation> ScriptedPrompts::Next(PromptKind kind, const std::string& text) {
  if (expected_.empty()) {
    Fail(std::string("unexpected ") + PromptKindName(kind) + " " + Quoted(text), /*unanswered=*/true);
    return std::nullopt;
  }
  Expectation next = std::move(expected_.front());
  // The expectation is used up even when it does not match, so one wrong question does not shift
  // the rest of the script.
  expected_.pop_front();
  // A wrong kind is reported alone, without a second failure for the text. The mismatched
  // expectation is still returned: a Yes/No question asked where an information box was expected
  // gets that entry's default answer, No.
  if (next.kind != kind)
    Fail(std::string("expected ") + PromptKindName(next.kind) + " " + Quoted(next.text) + ", asked " +
         PromptKindName(kind) + " " + Quoted(text));
  else if (next.text != text)
    Fail(std::string("expected ") + PromptKindName(kind) + " " + Quoted(next.text) + ", asked " + Quoted(text));
  return next;
}

void ScriptedPrompts::CheckEntries(const std::vector<PickerEntry>& expected, const std::string& title,
                                   const std::vector<PickerEntry>& shown) {
  if (expected.size() != shown.size())
    Fail("picker " + Quoted(title) + " expected " + std::to_string(expected.size()) + " entries, shown " +
         std::to_string(shown.size()));
  // Only the part both lists share is compared: with 3 entries expected and 2 shown, the count
  // fails once and entries 0 and 1 are still checked.
  for (std::size_t i = 0; i < std::min(expected.size(), shown.size()); ++i)
    if (expected[i].Text != shown[i].Text || expected[i].Code != shown[i].Code)
      Fail("picker " + Quoted(title) + " entry " + std::to_string(i) + " expected " + EntryText(expected[i]) +
           ", shown " + EntryText(shown[i]));
}

void ScriptedPrompts::Information(const std::string& text) { Next(PromptKind::Information, text); }

void ScriptedPrompts::Warning(const std::string& text) { Next(PromptKind::Warning, text); }

bool ScriptedPrompts::WarningYesNo(const std::string& text) {
  const auto next = Next(PromptKind::WarningYesNo, text);
  // An exhausted script counts as No if the handler returned.
  return next && next->answer;
}

bool ScriptedPrompts::ConfirmYesNo(const std::string& text) {
  const auto next = Next(PromptKind::ConfirmYesNo, text);
  return next && next->answer;
}

int ScriptedPrompts::Pick(const std::string& title, const std::string& prompt,
                          const std::vector<PickerEntry>& entries) {
  // Recorded before Next, because the handler may throw there and the picker should still appear
  // in ShownPickers.
  shown_.push_back({title, prompt, entries});
  const auto next = Next(PromptKind::Pick, title);
  if (!next) return 0;
  // A differing prompt or entry list is reported, but the scripted answer is still used.
  if (next->prompt != prompt)
    Fail("picker " + Quoted(title) + " expected prompt " + Quoted(next->prompt) + ", shown " + Quoted(prompt));
  if (next->entries) CheckEntries(*next->entries, title, entries);
  const int position = next->position >= 0 ? next->position : FindEntryByCode(entries, next->code);
  // Catches a code that was not found as well as a position past the end: position 3 among 3
  // entries fails, since the last is 2.
  if (position < 0 || position >= static_cast<int>(entries.size())) {
    Fail("picker " + Quoted(title) + " has no entry for the scripted answer (code " + std::to_string(next->code) +
             ", position " + std::to_string(next->position) + ")",
         /*unanswered=*/true);
    return 0;
  }
  return position;
}

std::optional<std::string> ScriptedPrompts::ChooseSavePath(const SaveDialogRequest& request) {
  // Kept before the check, so a request that fails it is still listed in SaveRequests.
  saveRequests_.push_back(request);
  const auto next = Next(PromptKind::SavePath, request.ProposedName);
  // Both a scripted cancel and an exhausted script give nothing; the second has already been
  // reported by Next.
  return next ? next->path : std::nullopt;
}

}  // namespace kilnmark::testing

namespace kilnmark::testing {

std::optional<std::string> ScriptedPrompts::ChooseOpenPath(const OpenDialogRequest& request) {
  // Only the filter name is compared, and unlike save requests, open requests are not kept.
  const auto next = Next(PromptKind::OpenPath, request.FilterName);
  return next ? next->path : std::nullopt;
}

SaveChoice ScriptedPrompts::SaveDiscardCancel(const std::string& text) {
  const auto next = Next(PromptKind::SaveDiscardCancel, text);
  // Without an expectation the answer is Cancel, also the default choice of one made for another
  // kind of box.
  return next ? next->choice : SaveChoice::Cancel;
}

}  // namespace kilnmark::testing
