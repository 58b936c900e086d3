#include "npc_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dice_prompts.h"
#include "ordered_jobs.h"
#include "pdf_output.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "model/file_io.h"
#include "output/character_file.h"
#include "output/character_json.h"
#include "output/display.h"
#include "output/record_changes.h"
#include "output/roll_log_text.h"
#include "output/save.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// The character file is the npc command's only: the sheet command renders character files. A
// PDF is one document for the whole batch (pdf_output.h).
enum class SheetFormat { Text, Html, Json, Kilnmark, Pdf, Rolls };

constexpr long MaximumCount = 1000000;
constexpr long ProgressThreshold = 1000;
constexpr std::size_t MaximumJobs = 1024;
// Characters a job makes in one go: enough to keep the hand-over between jobs rare, few enough
// that every core gets work in a small batch and the characters waiting to be written stay small.
constexpr long CharactersPerPiece = 64;
// Pieces that may wait to be written, per job: a job that is done finds room for its next piece
// while the writer catches up.
constexpr std::size_t PiecesAheadPerJob = 2;

std::size_t DefaultJobs() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MaximumJobs);
}

struct NpcRequest {
  long count = 1;
  long first = 1;  // the number of the first character, counting from 1 as the file names do
  std::size_t jobs = DefaultJobs();
  std::optional<std::uint32_t> seed;
  NpcChoice fixed;
  SheetFormat format = SheetFormat::Text;
  bool rolls = false;  // the roll log goes into JSON lines and character files
  std::optional<fs::path> output;
};

// A whole decimal number without sign or blanks, no larger than `maximum`.
std::optional<unsigned long long> ParseWholeNumber(const std::string& text, unsigned long long maximum) {
  unsigned long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || value > maximum) return std::nullopt;
  return value;
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::optional<Byte> ParseRace(const std::string& text) {
  for (Byte race = 0; race < RaceCount; ++race)
    if (Lowered(text) == Lowered(RaceText(race)) || text == std::to_string(race)) return race;
  return std::nullopt;
}

std::optional<Byte> ParseGender(const std::string& text) {
  for (Byte gender : {Byte{Male}, Byte{Female}})
    if (Lowered(text) == Lowered(GenderText(gender)) || text == std::to_string(gender)) return gender;
  return std::nullopt;
}

std::optional<SheetFormat> ParseFormat(const std::string& text) {
  if (text == "text") return SheetFormat::Text;
  if (text == "html") return SheetFormat::Html;
  if (text == "json") return SheetFormat::Json;
  if (text == "kilnmark") return SheetFormat::Kilnmark;
  if (text == "pdf") return SheetFormat::Pdf;
  if (text == "rolls") return SheetFormat::Rolls;
  return std::nullopt;
}

// Sheets and JSON lines run on one after another on standard output; HTML documents and
// character files do not, so there they are for one character alone.
bool OneCharacterToStandardOutput(SheetFormat format) {
  return format == SheetFormat::Html || format == SheetFormat::Kilnmark;
}

const char* Extension(SheetFormat format) {
  switch (format) {
    case SheetFormat::Text: return ".txt";
    case SheetFormat::Html: return ".htm";
    case SheetFormat::Json: return ".json";
    case SheetFormat::Kilnmark: return CharacterFileExtension;
    case SheetFormat::Pdf: return ".pdf";
    case SheetFormat::Rolls: return ".txt";
  }
  return "";
}

// Appends the character in the format to `out`, with its roll log when given; a run of characters
// for standard output shares one buffer, and JSON lines are written straight into it. The
// readable log ends with a blank line, which parts the characters of a run.
void AppendRendered(const TCharacter& character, SheetFormat format, const RollLog* rolls, std::string& out) {
  switch (format) {
    case SheetFormat::Text: out += CharacterSheetText(character); return;
    case SheetFormat::Html: out += CharacterSheetHtml(character); return;
    case SheetFormat::Json: AppendCharacterJsonLine(character, out, rolls); return;
    case SheetFormat::Kilnmark: out += CharacterFileText(character, rolls); return;
    case SheetFormat::Rolls:
      out += TitleLine(character) + "\n\n";
      if (rolls != nullptr) out += RollLogText(*rolls);
      return;
    case SheetFormat::Pdf: return;  // the batch is one document: PdfBatch
  }
}

// "0007-Hans_Weber.json": the number padded to the width of the batch's last number, then the name
// with every character that could leave the folder or trouble a shell replaced by "_".
std::string FileNameFor(long number, long lastNumber, const std::string& name, SheetFormat format) {
  std::string digits = std::to_string(number);
  digits.insert(0, std::to_string(lastNumber).size() - digits.size(), '0');
  std::string safeName;
  for (unsigned char c : name) safeName += (std::isalnum(c) || c == '-' || c >= 0x80) ? static_cast<char>(c) : '_';
  return safeName.empty() ? digits + Extension(format) : digits + "-" + safeName + Extension(format);
}

// The option values as typed, before they are checked.
struct NpcArguments {
  std::string count = "1";
  std::string first = "1";
  std::string jobs;
  std::string seed;
  std::string race;
  std::string gender;
  std::string format = "text";
  bool rolls = false;
  std::string output;
};

// Checks the arguments; a message for the user when they are not usable.
std::optional<std::string> ReadRequest(const CLI::App& npc, const NpcArguments& arguments, NpcRequest& request) {
  const auto& [count, first, jobs, seed, race, gender, format, rolls, output] = arguments;
  if (const auto value = ParseWholeNumber(count, MaximumCount); value && *value >= 1) {
    request.count = static_cast<long>(*value);
  } else {
    return "--count must be a whole number from 1 to " + std::to_string(MaximumCount) + ", not \"" + count + "\"";
  }
  if (const auto value = ParseWholeNumber(first, MaximumCount); value && *value >= 1) {
    request.first = static_cast<long>(*value);
  } else {
    return "--first must be a whole number from 1 to " + std::to_string(MaximumCount) + ", not \"" + first + "\"";
  }
  if (request.first - 1 + request.count > MaximumCount)
    return "--first " + first + " with --count " + count + " goes past character " + std::to_string(MaximumCount);
  if (npc.count("--jobs") > 0) {
    const auto value = ParseWholeNumber(jobs, MaximumJobs);
    if (!value || *value < 1)
      return "--jobs must be a whole number from 1 to " + std::to_string(MaximumJobs) + ", not \"" + jobs + "\"";
    request.jobs = static_cast<std::size_t>(*value);
  }
  if (npc.count("--seed") > 0) {
    const auto value = ParseWholeNumber(seed, UINT32_MAX);
    if (!value) return "--seed must be a whole number from 0 to 4294967295, not \"" + seed + "\"";
    request.seed = static_cast<std::uint32_t>(*value);
  }
  if (npc.count("--race") > 0) {
    request.fixed.Race = ParseRace(race);
    if (!request.fixed.Race) return "unknown race \"" + race + "\" (Human, Wood Elf, Dwarf, Halfling or 0 to 3)";
  }
  if (npc.count("--gender") > 0) {
    request.fixed.Gender = ParseGender(gender);
    if (!request.fixed.Gender) return "unknown gender \"" + gender + "\" (Male, Female, 0 or 1)";
  }
  const auto sheetFormat = ParseFormat(format);
  if (!sheetFormat) return "unknown format \"" + format + "\" (text, html, json, kilnmark, pdf or rolls)";
  request.format = *sheetFormat;
  request.rolls = rolls || request.format == SheetFormat::Rolls;
  if (npc.count("--output") > 0) request.output = fs::path(output);
  if (request.format == SheetFormat::Pdf) return PdfRequestProblem(request.count, request.output);
  if (!request.output && OneCharacterToStandardOutput(request.format) && request.count > 1)
    return format + " goes to standard output only with --count 1; use --output DIR for more";
  return std::nullopt;
}

constexpr const char* StandardOutputFailure = "cannot write to standard output";

// "written 3000 of 20000" on the error stream, rewritten in place every thousand characters; it
// is ended with a line feed before anything else is printed there.
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, long total, bool shown) : err_(err), total_(total), shown_(shown) {}
  ~ProgressLine() { End(); }  // also when an exception leaves the batch
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Written(long number) {
    if (!shown_ || (number % ProgressThreshold != 0 && number != total_)) return;
    err_ << "\rwritten " << number << " of " << total_ << std::flush;
    open_ = true;
  }
  void End() {
    if (open_) err_ << '\n';
    open_ = false;
  }

 private:
  std::ostream& err_;
  long total_;
  bool shown_;
  bool open_ = false;
};

bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return !error && fs::is_directory(folder, error);
}

// A message for the user when the character could not be written.
std::optional<std::string> WriteToFolder(const fs::path& folder, const std::string& fileName,
                                         const std::string& bytes) {
  const fs::path file = folder / fileName;
  if (WriteFileAtomically(file.string(), bytes, FlushToDisk::No)) return std::nullopt;
  return "cannot write to the folder " + folder.string() + " (" + file.string() + ")";
}

std::optional<std::string> WriteToStream(std::ostream& out, const std::string& bytes) {
  if (out << bytes) return std::nullopt;
  return StandardOutputFailure;
}

// Character number n of a batch rolls with dice of its own, started at the n-th output of
// SplitMix64 from the batch's seed: it comes out the same whichever job makes it, and made alone.
std::uint64_t CharacterDiceState(std::uint32_t batchSeed, long number) {
  return SplitMix64::NthOutput(batchSeed, static_cast<std::uint64_t>(number));
}

// What one job made of a run of consecutive characters.
struct MadeCharacters {
  std::string bytes;  // for standard output: the characters one after another
  long written = 0;   // how many were written to the folder, or made for standard output
  MessageTally messages;
  std::optional<std::string> failure;  // a file that could not be written: the run stops there
};

// Character `number` of the batch, on fresh dice and a fresh state; its messages are tallied, and
// its roll log is kept into `rolls` when given.
TCharacter MakeCharacter(const NpcRequest& request, std::uint32_t batchSeed, long number, MessageTally& messages,
                         RollLog* rolls = nullptr) {
  SplitMix64Dice dice(CharacterDiceState(batchSeed, number));
  DicePrompts prompts(dice, messages);
  AppState app(dice, prompts);
  if (rolls != nullptr) StartRollLog(app);
  messages.NextCharacter();
  GenerateRandomNpc(app, request.fixed);
  if (rolls != nullptr) *rolls = std::move(app.Rolls);
  return std::move(app.Character);
}

// Characters `first` to `first + count - 1`; with a folder they are written there at once.
MadeCharacters MakeCharacters(const NpcRequest& request, std::uint32_t batchSeed, long first, long count) {
  const long lastNumber = request.first + request.count - 1;
  MadeCharacters made;
  for (long number = first; number < first + count && !made.failure; ++number) {
    RollLog log;
    const RollLog* rolls = request.rolls ? &log : nullptr;
    const TCharacter character = MakeCharacter(request, batchSeed, number, made.messages, request.rolls ? &log : nullptr);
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
int WritePdfCharacters(const NpcRequest& request, std::ostream& err) {
  const std::uint32_t batchSeed = request.seed.value_or(TimeOfDaySeed());
  MessageTally messages;
  PdfBatch document(static_cast<std::size_t>(request.count));
  for (long number = request.first; number < request.first + request.count; ++number)
    document.Add(MakeCharacter(request, batchSeed, number, messages));
  const std::optional<std::string> failure = document.WriteTo(*request.output);
  messages.Report(err, request.count > 1);
  if (!failure) return CliOk;
  err << "kilnmark-cli: " << *failure << '\n';
  return CliFailed;
}

int WriteCharacters(const NpcRequest& request, std::ostream& out, std::ostream& err) {
  if (request.format == SheetFormat::Pdf) return WritePdfCharacters(request, err);
  if (request.output && !MakeFolder(*request.output)) {
    err << "kilnmark-cli: cannot create the folder " << request.output->string() << '\n';
    return CliFailed;
  }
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
    return MakeCharacters(request, batchSeed, request.first + offset,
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

  progress.End();
  messages.Report(err, request.count > 1);
  if (!failure) return CliOk;
  err << "kilnmark-cli: " << *failure << '\n';
  return CliFailed;
}

// The sheet command's arguments as typed, and as checked.
struct SheetArguments {
  std::vector<std::string> files;
  std::string format = "text";
  std::string output;
};

struct SheetRequest {
  std::vector<std::string> files;
  SheetFormat format = SheetFormat::Text;
  std::optional<fs::path> output;
};

std::optional<std::string> ReadSheetRequest(const CLI::App& sheet, const SheetArguments& arguments,
                                            SheetRequest& request) {
  const auto sheetFormat = ParseFormat(arguments.format);
  if (!sheetFormat || *sheetFormat == SheetFormat::Kilnmark)
    return "unknown format \"" + arguments.format + "\" (text, html, json, pdf or rolls)";
  request.format = *sheetFormat;
  request.files = arguments.files;
  if (sheet.count("--output") > 0) request.output = fs::path(arguments.output);
  // The characters are counted once the files are read.
  if (request.format == SheetFormat::Pdf) return PdfRequestProblem(0, request.output);
  return std::nullopt;
}

// Hands on each good character of a file with its roll log (empty when it has none), in order,
// until the visitor answers false.
using CharacterVisitor = std::function<bool(const TCharacter&, const RollLog&)>;

// The characters of a file of JSON lines; a bad line is left out and the first one is named, the
// file's good lines still count. Read line by line, so that a town's file needs no more memory
// than one character.
std::optional<std::string> VisitJsonLinesFile(const std::string& path, const CharacterVisitor& visit) {
  const std::string cannotOpen = "Cannot open " + fs::path(path).filename().string() + ": ";
  std::error_code error;
  std::ifstream in(path, std::ios::binary);
  if (!fs::is_regular_file(path, error) || !in) return cannotOpen + "the file cannot be read";
  std::optional<std::string> firstProblem;
  bool anyCharacter = false;
  long number = 0;
  RollLog rolls;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty()) continue;
    TCharacter character;
    if (auto problem = ReadCharacterJsonLine(line, character, &rolls)) {
      if (!firstProblem) firstProblem = cannotOpen + "line " + std::to_string(number) + ": " + *problem;
      continue;
    }
    anyCharacter = true;
    if (!visit(character, rolls)) return firstProblem;
  }
  if (in.bad()) return cannotOpen + "the file cannot be read";
  if (!firstProblem && !anyCharacter) return cannotOpen + "the file holds no character";
  return firstProblem;
}

// A character file by its extension, anything else as JSON lines; the problem names the file.
std::optional<std::string> VisitCharactersOf(const std::string& path, const CharacterVisitor& visit) {
  if (fs::path(path).extension() != CharacterFileExtension) return VisitJsonLinesFile(path, visit);
  TCharacter character;
  RollLog rolls;
  if (auto problem = LoadCharacterFile(path, character, &rolls)) return problem;
  visit(character, rolls);
  return std::nullopt;
}

// Renders the characters of every good file, in order, numbered across all files as a batch is.
// A first reading names the bad files and counts the characters, whose number sets the width of
// the file names; the second renders them as they are read.
int WriteSheets(const SheetRequest& request, std::ostream& out, std::ostream& err) {
  long lastNumber = 0;
  bool badInput = false;
  for (const std::string& file : request.files) {
    const auto problem = VisitCharactersOf(file, [&](const TCharacter&, const RollLog&) {
      ++lastNumber;
      return true;
    });
    if (problem) {
      err << "kilnmark-cli: " << *problem << '\n';
      badInput = true;
    }
  }
  if (!request.output && request.format == SheetFormat::Html && lastNumber > 1) {
    err << "kilnmark-cli: html goes to standard output only for one character; use --output DIR for more\n";
    return CliBadInput;
  }
  const bool pdf = request.format == SheetFormat::Pdf;
  if (pdf) {
    if (const auto problem = PdfRequestProblem(lastNumber, request.output)) {
      err << "kilnmark-cli: " << *problem << '\n';
      return CliBadInput;
    }
  } else if (request.output && !MakeFolder(*request.output)) {
    err << "kilnmark-cli: cannot create the folder " << request.output->string() << '\n';
    return CliFailed;
  }
  std::optional<PdfBatch> document;
  if (pdf && lastNumber > 0) document.emplace(static_cast<std::size_t>(lastNumber));
  long number = 0;
  std::optional<std::string> failure;
  // A file that changed since the first reading cannot make more characters than were counted.
  const CharacterVisitor render = [&](const TCharacter& character, const RollLog& rolls) {
    if (number == lastNumber) return false;
    ++number;
    if (document) {
      document->Add(character);
      return true;
    }
    std::string bytes;
    // A log read in goes out again with the character.
    AppendRendered(character, request.format, rolls.Empty() ? nullptr : &rolls, bytes);
    failure = request.output
                  ? WriteToFolder(*request.output, FileNameFor(number, lastNumber, character.Name, request.format), bytes)
                  : WriteToStream(out, bytes);
    return !failure;
  };
  for (const std::string& file : request.files) {
    if (failure) break;
    VisitCharactersOf(file, render);
  }
  if (document) {
    failure = document->WriteTo(*request.output);
  } else if (!failure && !request.output && !out.flush()) {
    failure = StandardOutputFailure;
  }
  if (failure) {
    err << "kilnmark-cli: " << *failure << '\n';
    return CliFailed;
  }
  return badInput ? CliBadInput : CliOk;
}

// Help and version texts go to standard output, which is checked as for characters.
int WriteText(const std::string& text, std::ostream& out, std::ostream& err) {
  if (out << text && out.flush()) return CliOk;
  err << "kilnmark-cli: " << StandardOutputFailure << '\n';
  return CliFailed;
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The parser's complaint; an unknown word where the subcommand belongs is named.
std::string ParseProblem(const CLI::App& app, const CLI::ParseError& error) {
  const std::vector<std::string> unused = app.remaining();
  if (app.get_subcommands().empty() && !unused.empty() && !unused.front().starts_with('-'))
    return "unknown subcommand \"" + unused.front() + "\"; the subcommands are npc and sheet";
  return OneLine(error.what());
}

constexpr const char* PdfOrFolderHelp =
    "Folder to write one file per character into (created if missing); with pdf, the one PDF file";

int RunCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Kilnmark: random NPCs for the Valdrun role-playing game, in batches.", "kilnmark-cli"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "kilnmark-cli " + VersionText(), "Print the program name and version and exit");
  CLI::App* npc = app.add_subcommand("npc", "Generate random NPCs as the desktop program's Random NPC does.");
  NpcArguments arguments;
  npc->add_option("--count", arguments.count, "How many characters (1 to 1000000)")->capture_default_str();
  npc->add_option("--first", arguments.first,
                  "Number of the first character, from 1; --first 7 --count 1 makes character 7 of the batch alone")
      ->capture_default_str();
  npc->add_option("--jobs", arguments.jobs, "How many characters are made at once (1 to 1024; default: one per core)");
  npc->add_option("--seed", arguments.seed, "Unsigned 32-bit seed; the same seed and arguments give the same output");
  npc->add_option("--race", arguments.race, "Human, \"Wood Elf\", Dwarf, Halfling, or 0 to 3");
  npc->add_option("--gender", arguments.gender, "Male, Female, 0 or 1");
  npc->add_option("--format", arguments.format,
                  "text, html, json, kilnmark (character files), pdf or rolls (the readable roll log)")
      ->capture_default_str();
  npc->add_option("--output", arguments.output, PdfOrFolderHelp);
  npc->add_flag("--rolls", arguments.rolls, "Add the roll log, \"Rolls\", to JSON lines and character files");
  CLI::App* sheet = app.add_subcommand("sheet", "Render saved characters: character files and JSON lines.");
  SheetArguments sheetArguments;
  sheet->add_option("FILE", sheetArguments.files, "A .kilnmark character file, or JSON lines as npc --format json writes")
      ->required();
  sheet->add_option("--format", sheetArguments.format, "text, html, json, pdf or rolls (the readable roll log)")
      ->capture_default_str();
  sheet->add_option("--output", sheetArguments.output, PdfOrFolderHelp);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return WriteText(app.help(), out, err);
  } catch (const CLI::CallForAllHelp&) {
    return WriteText(app.help("", CLI::AppFormatMode::All), out, err);
  } catch (const CLI::CallForVersion& version) {
    return WriteText(std::string(version.what()) + "\n", out, err);
  } catch (const CLI::ParseError& error) {
    const char* subcommand = sheet->parsed() ? "sheet" : "npc";
    err << "kilnmark-cli: " << ParseProblem(app, error) << " (see kilnmark-cli " << subcommand << " --help)\n";
    return CliBadInput;
  }

  if (sheet->parsed()) {
    SheetRequest request;
    if (const auto problem = ReadSheetRequest(*sheet, sheetArguments, request)) {
      err << "kilnmark-cli: " << *problem << '\n';
      return CliBadInput;
    }
    return WriteSheets(request, out, err);
  }

  NpcRequest request;
  if (const auto problem = ReadRequest(*npc, arguments, request)) {
    err << "kilnmark-cli: " << *problem << '\n';
    return CliBadInput;
  }
  return WriteCharacters(request, out, err);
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
