#include "character_batch.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <utility>

#include "batch_output.h"
#include "cli_arguments.h"
#include "message_tally.h"
#include "model/dice.h"
#include "ordered_jobs.h"
#include "output/record_changes.h"
#include "pdf_output.h"
#include "progress_line.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// Characters a job makes in one go: enough to keep the hand-over between jobs rare, few enough
// that every core gets work in a small batch and the characters waiting to be written stay small.
constexpr long CharactersPerPiece = 64;
// Pieces that may wait to be written, per job: a job that is done finds room for its next piece
// while the writer catches up.
constexpr std::size_t PiecesAheadPerJob = 2;

// What one job made of a run of consecutive characters.
struct MadeCharacters {
  std::string bytes;  // for standard output: the characters one after another
  long written = 0;  // how many were written to the folder, or made for standard output
  MessageTally messages;
  std::optional<std::string> failure;  // a file that could not be written: the run stops there
};

// Character `number` of the batch, on fresh dice and a fresh state; its messages are tallied, and
// its roll log is kept into `rolls` when given.
TCharacter MakeCharacter(const CharacterRecipe& recipe, std::uint32_t batchSeed, long number, MessageTally& messages,
                         RollLog* rolls = nullptr) {
  SplitMix64Dice dice(CharacterDiceState(batchSeed, number));
  DicePrompts prompts(dice, messages, recipe.Answers);
  AppState app(dice, prompts);
  if (rolls != nullptr) StartRollLog(app);
  messages.NextCharacter();
  recipe.Generate(app);
  if (rolls != nullptr) *rolls = std::move(app.Rolls);
  return std::move(app.Character);
}

// Characters `first` to `first + count - 1`; with a folder they are written there at once.
MadeCharacters MakeCharacters(const BatchRequest& request, const CharacterRecipe& recipe, std::uint32_t batchSeed,
                              long first, long count) {
  const long lastNumber = request.first + request.count - 1;
  MadeCharacters made;
  for (long number = first; number < first + count && !made.failure; ++number) {
    RollLog log;
    const RollLog* rolls = request.rolls ? &log : nullptr;
    const TCharacter character =
        MakeCharacter(recipe, batchSeed, number, made.messages, request.rolls ? &log : nullptr);
    if (request.output) {
      std::string bytes;
      AppendRendered(character, request.format, rolls, bytes);
      const std::string fileName = FileNameFor(number, lastNumber, character.Name, request.format);
      made.failure = WriteToFolder(*request.output, fileName, bytes);
    } else {
      AppendRendered(character, request.format, rolls, made.bytes);
    }
    if (!made.failure) ++made.written;
  }
  return made;
}

// The batch as one PDF document, made in order on this thread: typesetting needs Qt's one GUI
// thread. The rules' messages are reported once the file is written.
int WritePdfCharacters(const BatchRequest& request, const CharacterRecipe& recipe, std::ostream& err) {
  const std::uint32_t batchSeed = request.seed.value_or(TimeOfDaySeed());
  MessageTally messages;
  PdfBatch document(static_cast<std::size_t>(request.count), request.seed.has_value());
  for (long number = request.first; number < request.first + request.count; ++number)
    document.Add(MakeCharacter(recipe, batchSeed, number, messages));
  const std::optional<std::string> failure = document.WriteTo(*request.output, request.jobs);
  messages.Report(err, request.count > 1);
  return failure ? Reported(err, *failure, CliFailed) : CliOk;
}

}  // namespace

void AddBatchOptions(CLI::App& command, BatchArguments& a) {
  command.add_option("--count", a.count, "How many characters")
      ->capture_default_str()
      ->type_name(WholeNumberType(1, MaximumBatchCount));
  command
      .add_option("--first", a.first,
                  "Number of the first character; --first 7 --count 1 makes character 7 of the batch alone")
      ->capture_default_str()
      ->type_name(WholeNumberType(1, MaximumBatchCount));
  AddJobsOption(command, a.jobs, "How many characters are made at once");
  AddSeedOption(command, a.seed);
  AddFormatAndOutputOptions(command, InNpcCommand, a.format, a.output);
  command.add_flag("--rolls", a.rolls, "Add the roll log, \"Rolls\", to JSON lines and character files");
}

std::optional<std::string> ReadBatchRequest(const CLI::App& command, const BatchArguments& arguments,
                                            BatchRequest& request) {
  const auto& [count, first, jobs, seed, format, rolls, output] = arguments;
  if (const auto value = ParseWholeNumber(count, MaximumBatchCount); value && *value >= 1) {
    request.count = static_cast<long>(*value);
  } else {
    return "--count must be a whole number from 1 to " + std::to_string(MaximumBatchCount) + ", not \"" + count + "\"";
  }
  if (const auto value = ParseWholeNumber(first, MaximumBatchCount); value && *value >= 1) {
    request.first = static_cast<long>(*value);
  } else {
    return "--first must be a whole number from 1 to " + std::to_string(MaximumBatchCount) + ", not \"" + first + "\"";
  }
  if (request.first - 1 + request.count > MaximumBatchCount)
    return "--first " + first + " with --count " + count + " goes past character " + std::to_string(MaximumBatchCount);
  if (auto problem = ReadJobsOption(command, jobs, request.jobs)) return problem;
  if (command.count("--seed") > 0)
    if (auto problem = ReadSeed(seed, request.seed)) return problem;
  const auto outputFormat = ParseFormat(format, InNpcCommand);
  if (!outputFormat) return UnknownFormatProblem(format, InNpcCommand);
  request.format = *outputFormat;
  request.rolls = rolls || request.format == OutputFormat::Rolls;
  if (command.count("--output") > 0) request.output = fs::path(output);
  if (request.format == OutputFormat::Pdf) return PdfRequestProblem(request.count, request.output);
  if (!request.output && !FormatRow(request.format).ManyPerFile && request.count > 1)
    return format + " goes to standard output only with --count 1; use --output DIR for more";
  return std::nullopt;
}

int WriteBatch(const BatchRequest& request, const CharacterRecipe& recipe, std::ostream& out, std::ostream& err) {
  if (request.format == OutputFormat::Pdf) return WritePdfCharacters(request, recipe, err);
  if (request.output && !MakeFolder(*request.output))
    return Reported(err, "cannot create the folder " + request.output->string(), CliFailed);
  const std::uint32_t batchSeed = request.seed.value_or(TimeOfDaySeed());
  MessageTally messages;
  ProgressLine progress(err, request.count, request.output && request.count > ProgressThreshold);
  std::optional<std::string> failure;
  long written = 0;

  // The jobs make runs of characters; this thread takes them in order, writes them to standard
  // output, and keeps the summary and the progress line as one job would.
  const auto pieces = static_cast<std::size_t>((request.count + CharactersPerPiece - 1) / CharactersPerPiece);
  const std::function<MadeCharacters(std::size_t)> make = [&](std::size_t piece) {
    const long offset = static_cast<long>(piece) * CharactersPerPiece;
    return MakeCharacters(request, recipe, batchSeed, request.first + offset,
                          std::min(CharactersPerPiece, request.count - offset));
  };
  const std::function<bool(MadeCharacters&)> take = [&](MadeCharacters& made) {
    messages.Append(made.messages);
    failure = made.failure;
    if (!failure && !request.output) failure = WriteToStream(out, made.bytes);
    for (long character = 0; character < made.written; ++character) progress.Written(++written);
    return !failure;
  };
  MakeInOrder(pieces, request.jobs, PiecesAheadPerJob * request.jobs, make, take);
  // A full disk or a closed stream may only show when the last buffer goes out.
  if (!failure && !request.output && !out.flush()) failure = StandardOutputFailure;
  if (!failure && request.output) failure = SyncBatchFolder(*request.output);

  progress.End();
  messages.Report(err, request.count > 1);
  return failure ? Reported(err, *failure, CliFailed) : CliOk;
}

}  // namespace kilnmark
