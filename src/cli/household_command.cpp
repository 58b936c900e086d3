/*
 * Reads saved characters and has WriteBatch roll a household for each. Run first turns the typed
 * options into a BatchRequest, then reads the files, completes the request with the number of
 * characters found, and passes on a recipe that loads one of them by its number. Input that could
 * not be read does not stop the others, but it does show in the exit status.
 */
#include "household_command.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/household.h"
#include "batch_output.h"
#include "character_batch.h"
#include "cli_arguments.h"
#include "output/record_changes.h"
#include "pdf_output.h"
#include "sheet_command.h"

namespace kilnmark {
namespace {

// Returns the message for the first argument that is not usable, or nothing when the request is
// filled in. The count stays unset here, because it depends on what the files hold.
std::optional<std::string> ReadHouseholdRequest(const CLI::App& command, const HouseholdArguments& arguments,
                                                BatchRequest& request) {
  request.households = true;
  request.rolls = true;
  if (auto problem = ReadJobsOption(command, arguments.jobs, request.jobs)) return problem;
  if (command.count("--seed") > 0) {
    if (auto problem = ReadSeed(arguments.seed, request.seed)) return problem;
  }
  const auto format = ParseFormat(arguments.format, InHouseholdCommand);
  if (!format) return UnknownFormatProblem(arguments.format, InHouseholdCommand);
  request.format = *format;
  if (command.count("--output") > 0) request.output = std::filesystem::path(arguments.output);
  // The characters are counted once the files are read.
  if (request.format == OutputFormat::Pdf) return PdfRequestProblem(0, request.output);
  return std::nullopt;
}

}  // namespace

HouseholdCommand::HouseholdCommand(CLI::App& program)
    : command_(program.add_subcommand(
          "household", "Roll the household of saved characters: every living relative as a character of its own.")) {
  // The parser keeps references to these strings and fills them when it parses, so they must live
  // as long as it may do so.
  HouseholdArguments& a = arguments_;
  command_
      ->add_option("FILE", a.files,
                   "A .kilnmark character or household file, or JSON lines as npc --format json writes")
      ->required()
      ->type_name("PATH");
  AddJobsOption(*command_, a.jobs, "How many households are rolled at once");
  AddSeedOption(*command_, a.seed);
  AddFormatAndOutputOptions(*command_, InHouseholdCommand, a.format, a.output, OutputFormat::Kilnmark);
}

bool HouseholdCommand::Parsed() const { return command_->parsed(); }

int HouseholdCommand::Run(std::ostream& out, std::ostream& err) const {
  BatchRequest request;
  if (const auto problem = ReadHouseholdRequest(*command_, arguments_, request))
    return Reported(err, *problem, CliBadInput);
  Household characters;
  // A false result is only remembered here: the characters that were read are still rolled.
  const bool badInput = !ReadCharactersOf(arguments_.files, request.jobs, characters, err);
  if (characters.empty()) return CliBadInput;
  request.count = static_cast<long>(characters.size());
  // This check needs the count set just above, so it cannot move up to the other argument checks.
  if (const auto problem = BatchOutputProblem(request, arguments_.format)) return Reported(err, *problem, CliBadInput);
  // Character n is the n-th read, with its log; its household rolls on dice of its own.
  const CharacterRecipe recipe{[&characters](AppState& app, long number) {
    // Numbers start at 1 and the list at 0: character 1 is characters[0]. The list is captured by
    // reference and outlives the WriteBatch call.
    const HouseholdMember& read = characters[static_cast<std::size_t>(number - 1)];
    app.Character = read.Character;
    app.Rolls = read.Rolls;
  }};
  const int status = WriteBatch(request, recipe, out, err);
  // A failure while writing keeps its own status; bad input replaces only CliOk.
  return status == CliOk && badInput ? CliBadInput : status;
}

}  // namespace kilnmark
