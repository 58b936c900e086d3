/*
 * Lists kept characters as tab-separated lines. The constructor lets the parser store the count as
 * text; after parsing, Run checks that text, finds the folder and writes the single string that
 * HistoryListing builds from the entries. Each failure is reported on err and becomes the exit
 * status.
 */
#include "history_command.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "app/history.h"
#include "batch_output.h"
#include "cli_arguments.h"
#include "command_line.h"
#include "model/control_characters.h"

namespace kilnmark {
namespace {

constexpr unsigned long long MaximumListed = 1000000;

// A text as one field of a tab-separated line.
std::string Field(const std::string& text) { return ReplaceControlCharacters(text, '?'); }

}  // namespace

HistoryCommand::HistoryCommand(CLI::App& program)
    : command_(program.add_subcommand("history", "List the characters kept in the desktop program's history.")) {
  command_->add_option("--count", count_, "How many, the newest first (default: all)")
      ->type_name(WholeNumberType(1, MaximumListed));
}

bool HistoryCommand::Parsed() const { return command_->parsed(); }

std::string HistoryListing(const std::string& folder, std::size_t count) {
  std::string lines;
  const std::vector<HistoryEntry> entries = ListHistory(folder);
  for (std::size_t i = 0; i < entries.size() && i < count; ++i) {
    const HistoryEntry& entry = entries[i];
    lines += Field(entry.Path);
    if (entry.Problem) {
      // An unreadable entry has two fields and still uses up one of the count.
      lines += "\tunreadable: " + Field(*entry.Problem) + "\n";
      continue;
    }
    for (const std::string* text : {&entry.Name, &entry.Race, &entry.Gender, &entry.Career})
      lines += "\t" + Field(*text);
    // A time of 0 leaves the field empty, but its tab is still written, so a kept character's line
    // has six fields.
    lines += "\t" + (entry.KeptAtMs != 0 ? HistoryTimeText(entry.KeptAtMs) : std::string()) + "\n";
  }
  return lines;
}

int HistoryCommand::Run(std::ostream& out, std::ostream& err) const {
  // Without --count this is the limit, so "all" means up to 1000000 entries.
  std::size_t count = MaximumListed;
  if (command_->count("--count") > 0) {
    const auto value = ParseWholeNumber(count_, MaximumListed);
    if (!value || *value < 1)
      return Reported(err, "--count must be a whole number from 1 to 1000000, not \"" + count_ + "\"", CliBadInput);
    count = static_cast<std::size_t>(*value);
  }
  const std::string folder = HistoryFolder();
  if (folder.empty()) return Reported(err, "no history folder: neither XDG_DATA_HOME nor HOME is set", CliBadInput);
  // The flush comes before success is returned, so that a write failing only when the buffer is
  // emptied still changes the status.
  if (out << HistoryListing(folder, count) && out.flush()) return CliOk;
  return Reported(err, StandardOutputFailure, CliFailed);
}

}  // namespace kilnmark
