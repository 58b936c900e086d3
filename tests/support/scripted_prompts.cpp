#include "scripted_prompts.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
  }
  return "?";
}

}  // namespace

ScriptedPrompts::~ScriptedPrompts() {
  for (const Expectation& left : expected_)
    ADD_FAILURE() << "ScriptedPrompts: expected " << PromptKindName(left.kind) << " \"" << left.text
                  << "\" was never asked";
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
  expected_.push_back({PromptKind::WarningYesNo, std::move(text), "", answer});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectConfirmYesNo(std::string text, bool answer) {
  expected_.push_back({PromptKind::ConfirmYesNo, std::move(text), "", answer});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectPickCode(std::string title, std::string prompt, int code,
                                                 std::optional<std::vector<PickerEntry>> entries) {
  expected_.push_back({PromptKind::Pick, std::move(title), std::move(prompt), false, code, -1, std::move(entries)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectPickPosition(std::string title, std::string prompt, int position,
                                                     std::optional<std::vector<PickerEntry>> entries) {
  expected_.push_back(
      {PromptKind::Pick, std::move(title), std::move(prompt), false, -1, position, std::move(entries)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectSavePath(std::string proposedName, std::optional<std::string> path) {
  Expectation expectation{PromptKind::SavePath, std::move(proposedName)};
  expectation.path = std::move(path);
  expected_.push_back(std::move(expectation));
  return *this;
}

ScriptedPrompts::Expectation ScriptedPrompts::Next(PromptKind kind, const std::string& text) {
  if (expected_.empty()) {
    ADD_FAILURE() << "ScriptedPrompts: unexpected " << PromptKindName(kind) << " \"" << text << "\"";
    throw std::runtime_error("unexpected question");
  }
  Expectation next = std::move(expected_.front());
  expected_.pop_front();
  EXPECT_EQ(PromptKindName(next.kind), std::string(PromptKindName(kind))) << "for \"" << text << "\"";
  EXPECT_EQ(next.text, text);
  return next;
}

void ScriptedPrompts::Information(const std::string& text) { Next(PromptKind::Information, text); }

void ScriptedPrompts::Warning(const std::string& text) { Next(PromptKind::Warning, text); }

bool ScriptedPrompts::WarningYesNo(const std::string& text) { return Next(PromptKind::WarningYesNo, text).answer; }

bool ScriptedPrompts::ConfirmYesNo(const std::string& text) { return Next(PromptKind::ConfirmYesNo, text).answer; }

int ScriptedPrompts::Pick(const std::string& title, const std::string& prompt,
                          const std::vector<PickerEntry>& entries) {
  shown_.push_back({title, prompt, entries});
  const Expectation next = Next(PromptKind::Pick, title);
  EXPECT_EQ(next.prompt, prompt) << "picker \"" << title << "\"";
  if (next.entries) {
    EXPECT_EQ(next.entries->size(), entries.size()) << "picker \"" << title << "\"";
    for (std::size_t i = 0; i < std::min(next.entries->size(), entries.size()); ++i) {
      EXPECT_EQ((*next.entries)[i].Text, entries[i].Text) << "picker \"" << title << "\" entry " << i;
      EXPECT_EQ((*next.entries)[i].Code, entries[i].Code) << "picker \"" << title << "\" entry " << i;
    }
  }
  const int position = next.position >= 0 ? next.position : FindEntryByCode(entries, next.code);
  if (position < 0 || position >= static_cast<int>(entries.size())) {
    ADD_FAILURE() << "ScriptedPrompts: picker \"" << title << "\" has no entry for the scripted answer (code "
                  << next.code << ", position " << next.position << ")";
    throw std::runtime_error("scripted pick not in list");
  }
  return position;
}

std::optional<std::string> ScriptedPrompts::ChooseSavePath(const SaveDialogRequest& request) {
  saveRequests_.push_back(request);
  return Next(PromptKind::SavePath, request.ProposedName).path;
}

}  // namespace kilnmark::testing
