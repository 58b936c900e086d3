// The program's parser: the subcommands on it, help and version, the parser's complaints, and
// the last guard against what the libraries throw.
#include "command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "batch_output.h"
#include "generate_command.h"
#include "history_command.h"
#include "household_command.h"
#include "npc_command.h"
#include "output/display.h"
#include "reroll_command.h"
#include "sheet_command.h"

namespace kilnmark {
namespace {

// Help and version texts go to standard output, which is checked as for characters.
int WriteText(const std::string& text, std::ostream& out, std::ostream& err) {
  if (out << text && out.flush()) return CliOk;
  return Reported(err, StandardOutputFailure, CliFailed);
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// "npc, sheet and history": every subcommand, in the order of the help.
std::string SubcommandNames(const CLI::App& app) {
  const std::vector<const CLI::App*> subcommands = app.get_subcommands([](const CLI::App*) { return true; });
  std::string names;
  for (std::size_t i = 0; i < subcommands.size(); ++i) {
    if (i > 0) names += i + 1 == subcommands.size() ? " and " : ", ";
    names += subcommands[i]->get_name();
  }
  return names;
}

// The parser's complaint; an unknown word where the subcommand belongs is named.
std::string ParseProblem(const CLI::App& app, const CLI::ParseError& error) {
  const std::vector<std::string> unused = app.remaining();
  if (app.get_subcommands().empty() && !unused.empty() && !unused.front().starts_with('-'))
    return "unknown subcommand \"" + unused.front() + "\"; the subcommands are " + SubcommandNames(app);
  return OneLine(error.what());
}

int RunCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Kilnmark: characters for the Valdrun role-playing game, in batches.", "kilnmark-cli"};
  app.require_subcommand(1);
  // Wide enough for the longest option with its range, so that each stays on one line.
  app.get_formatter()->column_width(34);
  app.set_version_flag("--version", "kilnmark-cli " + VersionText(), "Print the program name and version and exit");
  const NpcCommand npc(app);
  const GenerateCommand generate(app);
  const SheetCommand sheet(app);
  const HistoryCommand history(app);
  const RerollCommand reroll(app);
  const HouseholdCommand household(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return WriteText(app.help(), out, err);
  } catch (const CLI::CallForAllHelp&) {
    return WriteText(app.help("", CLI::AppFormatMode::All), out, err);
  } catch (const CLI::CallForVersion& version) {
    return WriteText(std::string(version.what()) + "\n", out, err);
  } catch (const CLI::ParseError& error) {
    // Without a subcommand the top-level help is the one that lists them.
    const char* help = sheet.Parsed()       ? "sheet --help"
                       : history.Parsed()   ? "history --help"
                       : reroll.Parsed()    ? "reroll --help"
                       : household.Parsed() ? "household --help"
                       : generate.Parsed()  ? "generate --help"
                       : npc.Parsed()       ? "npc --help"
                                            : "--help";
    return Reported(err, ParseProblem(app, error) + " (see kilnmark-cli " + help + ")", CliBadInput);
  }
  if (history.Parsed()) return history.Run(out, err);
  if (reroll.Parsed()) return reroll.Run(out, err);
  if (household.Parsed()) return household.Run(out, err);
  if (generate.Parsed()) return generate.Run(out, err);
  return sheet.Parsed() ? sheet.Run(out, err) : npc.Run(out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // Our code reports its errors as values; this catches what the libraries or the machine throw
  // (memory, a stream set to throw), so that the user still gets one line and a failure status.
  try {
    return RunCommand(argc, argv, out, err);
  } catch (const std::exception& error) {
    err << "kilnmark-cli: unexpected error: " << OneLine(error.what()) << '\n';
  } catch (...) {
    err << "kilnmark-cli: unexpected error\n";
  }
  return CliFailed;
}

}  // namespace kilnmark
