#include "character_batch.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/household.h"
#include "batch_output.h"
#include "character_maker.h"
#include "cli_arguments.h"
#include "lending_pool.h"
#include "message_tally.h"
#include "model/dice.h"
#include "ordered_jobs.h"
#include "output/character_file.h"
#include "pdf_output.h"
#include "progress_line.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// Characters a job makes in one go: enough to keep the hand-over between jobs rare, few enough
// that every core gets work in a small batch and the characters waiting to be written stay small.
// With roll logs a character takes about five times the bytes, and a piece a quarter of them.
constexpr long CharactersPerPiece = 64;
constexpr long CharactersPerPieceWithRolls = 16;
// Pieces that may wait to be written, per job: a job that is done finds room for its next piece
// while the writer catches up. Pieces are written in order, so one piece made late (its job
// stopped for the machine's other work, or the writer making a piece of its own) holds up all
// after it once the window is full: with two a job, 15 jobs stood still often enough that a
// batch took 10% to 30% longer. The third costs 3 to 4 MiB.
constexpr std::size_t PiecesAheadPerJob = 3;

// What one job made of a run of consecutive characters.
struct MadeCharacters {
  std::string bytes;  // for standard output: the characters one after another, in a lent buffer
  long written = 0;  // how many were written to the folder, or made for standard output
  MessageTally messages;
  std::optional<std::string> failure;  // a file that could not be written: the run stops there
  std::thread::id madeOn = std::this_thread::get_id();  // the thread that wrote the bytes
};

// A household file keeps every member's log, the character's too.
bool KeepsRollLogs(const BatchRequest& request) {
  return request.rolls || (request.households && request.format == OutputFormat::Kilnmark);
}

// What the jobs of one batch share: the makers and the buffers for standard output, set up as
// jobs first need them and lent again for every later piece.
struct BatchWorkers {
  BatchWorkers(const BatchRequest& request, const CharacterRecipe& recipe, std::uint32_t batchSeed)
      : request(request), makers([&recipe, batchSeed, rolls = KeepsRollLogs(request)] {
          return std::make_unique<CharacterMaker>(batchSeed, recipe, rolls);
        }) {}

  const BatchRequest& request;
  LendingPool<std::unique_ptr<CharacterMaker>> makers;
  LendingPool<std::string> buffers{[] { return std::string(); }};
};

const RollLog* LogOf(const BatchRequest& request, const HouseholdMember& member) {
  return request.rolls && !member.Rolls.Empty() ? &member.Rolls : nullptr;
}

// The character's household's files in the folder, or its bytes for standard output.
std::optional<std::string> Render(const BatchRequest& request, const Household& made, long number, FolderWriter* folder,
                                  std::string& out) {
  const long lastNumber = request.first + request.count - 1;
  const bool householdFile = request.format == OutputFormat::Kilnmark;
  const bool oneFile = householdFile || FormatRow(request.format).ManyPerFile;
  std::string bytes;
  std::string& target = request.output ? bytes : out;
  if (householdFile) {
    target += HouseholdFileText(made);
  } else if (oneFile) {
    for (const HouseholdMember& member : made)
      AppendRendered(member.Character, request.format, LogOf(request, member), target);
  }
  if (folder == nullptr) return std::nullopt;
  if (oneFile) return folder->Write(FileNameFor(number, lastNumber, made[0].Character.Name, request.format), bytes);
  // An HTML sheet is one document: each member has a file of its own, numbered within the household.
  for (std::size_t m = 0; m < made.size(); ++m) {
    bytes.clear();
    AppendRendered(made[m].Character, request.format, nullptr, bytes);
    const std::string name = std::to_string(m + 1) + " " + made[m].Character.Name;
    if (auto failure = folder->Write(FileNameFor(number, lastNumber, name, request.format), bytes)) return failure;
  }
  return std::nullopt;
}

// The character alone: written straight from the maker's record, into the folder or the buffer.
std::optional<std::string> Render(const BatchRequest& request, const CharacterMaker& maker, const TCharacter& character,
                                  long number, FolderWriter* folder, std::string& out) {
  if (folder == nullptr) {
    AppendRendered(character, request.format, maker.Rolls(), out);
    return std::nullopt;
  }
  std::string bytes;
  AppendRendered(character, request.format, maker.Rolls(), bytes);
  return folder->Write(FileNameFor(number, request.first + request.count - 1, character.Name, request.format), bytes);
}

// Characters `first` to `first + count - 1`, each with its household when the batch makes
// households; with a folder they are written there, each file flushed with its group's.
MadeCharacters MakeCharacters(BatchWorkers& workers, long first, long count) {
  const BatchRequest& request = workers.request;
  std::unique_ptr<CharacterMaker> maker = workers.makers.Lend();
  MadeCharacters made;
  std::optional<FolderWriter> folder;
  if (request.output) {
    folder.emplace(*request.output);
  } else {
    made.bytes = workers.buffers.Lend();
  }
  FolderWriter* files = folder ? &*folder : nullptr;
  std::vector<std::size_t> filesUpTo;  // for each character in the folder, the files added up to its last
  for (long number = first; number < first + count; ++number) {
    const TCharacter& character = maker->Make(number);
    made.failure = request.households ? Render(request, maker->MakeHousehold(), number, files, made.bytes)
                                      : Render(request, *maker, character, number, files, made.bytes);
    if (made.failure) break;
    ++made.written;
    if (files != nullptr) filesUpTo.push_back(files->FilesAdded());
  }
  if (folder && !made.failure) made.failure = folder->Commit();
  // A character is written once all its files have their names.
  if (folder && made.failure)
    made.written = std::ranges::count_if(filesUpTo, [&](std::size_t upTo) { return upTo <= folder->FilesNamed(); });
  made.messages = maker->TakeMessages();
  workers.makers.GiveBack(std::move(maker));
  return made;
}

// The batch as one PDF document, made in order on this thread: typesetting needs Qt's one GUI
// thread. The rules' messages are reported once the file is written.
int WritePdfCharacters(const BatchRequest& request, const CharacterRecipe& recipe, std::ostream& err) {
  CharacterMaker maker(request.seed.value_or(TimeOfDaySeed()), recipe, KeepsRollLogs(request));
  // A household's members are counted once they are made.
  std::vector<TCharacter> pages;
  for (long number = request.first; number < request.first + request.count; ++number) {
    const TCharacter& character = maker.Make(number);
    if (request.households) {
      for (HouseholdMember& member : maker.MakeHousehold()) pages.push_back(std::move(member.Character));
    } else {
      pages.push_back(character);
    }
    if (pages.size() > static_cast<std::size_t>(MaximumPdfCharacters)) break;
  }
  if (auto problem = PdfRequestProblem(static_cast<long>(pages.size()), request.output))
    return Reported(err, *problem, CliBadInput);
  PdfBatch document(pages.size(), request.seed.has_value());
  for (TCharacter& page : pages) document.Add(std::move(page));
  const std::optional<std::string> failure = document.WriteTo(*request.output, request.jobs);
  maker.TakeMessages().Report(err, request.count > 1);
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
  command.add_flag("--household", a.household,
                   "Make each character's household too: with kilnmark one household file each, otherwise the "
                   "members one after another");
}

std::optional<std::string> ReadBatchRequest(const CLI::App& command, const BatchArguments& arguments,
                                            BatchRequest& request) {
  const auto& [count, first, jobs, seed, format, rolls, household, output] = arguments;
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
  request.households = household;
  if (command.count("--output") > 0) request.output = fs::path(output);
  return BatchOutputProblem(request, format);
}

std::optional<std::string> BatchOutputProblem(const BatchRequest& request, const std::string& formatName) {
  if (request.format == OutputFormat::Pdf) return PdfRequestProblem(request.count, request.output);
  if (request.output) return std::nullopt;
  if (request.households && request.format == OutputFormat::Html)
    return formatName + " holds one sheet; a household goes to --output DIR";
  if (!FormatRow(request.format).ManyPerFile && request.count > 1)
    return formatName + " goes to standard output only with --count 1; use --output DIR for more";
  return std::nullopt;
}

int WriteBatch(const BatchRequest& request, const CharacterRecipe& recipe, std::ostream& out, std::ostream& err) {
  if (request.format == OutputFormat::Pdf) return WritePdfCharacters(request, recipe, err);
  if (request.output && !MakeFolder(*request.output))
    return Reported(err, "cannot create the folder " + request.output->string(), CliFailed);
  BatchWorkers workers(request, recipe, request.seed.value_or(TimeOfDaySeed()));
  MessageTally messages;
  ProgressLine progress(err, request.count, request.output && request.count > ProgressThreshold);
  std::optional<std::string> failure;
  long written = 0;

  // The jobs make runs of characters; this thread takes them in order, writes them to standard
  // output, and keeps the summary and the progress line as one job would.
  const long perPiece = request.rolls ? CharactersPerPieceWithRolls : CharactersPerPiece;
  const auto pieces = static_cast<std::size_t>((request.count + perPiece - 1) / perPiece);
  const std::function<MadeCharacters(std::size_t)> make = [&](std::size_t piece) {
    const long offset = static_cast<long>(piece) * perPiece;
    return MakeCharacters(workers, request.first + offset, std::min(perPiece, request.count - offset));
  };
  const std::function<bool(MadeCharacters&)> take = [&](MadeCharacters& made) {
    messages.Append(made.messages);
    failure = made.failure;
    if (!failure && !request.output) {
      failure = WriteToStream(out, made.bytes);
      made.bytes.clear();
      workers.buffers.GiveBack(std::move(made.bytes), made.madeOn);
    }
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
