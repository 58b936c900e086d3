#include "sheet_command.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "batch_output.h"
#include "cli_arguments.h"
#include "pdf_output.h"
#include "output/character_file.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

struct SheetRequest {
  std::vector<std::string> files;
  OutputFormat format = OutputFormat::Text;
  std::optional<fs::path> output;
};

std::optional<std::string> ReadSheetRequest(const CLI::App& sheet, const SheetArguments& arguments,
                                            SheetRequest& request) {
  const auto outputFormat = ParseFormat(arguments.format, InSheetCommand);
  if (!outputFormat) return UnknownFormatProblem(arguments.format, InSheetCommand);
  request.format = *outputFormat;
  request.files = arguments.files;
  if (sheet.count("--output") > 0) request.output = fs::path(arguments.output);
  // The characters are counted once the files are read.
  if (request.format == OutputFormat::Pdf) return PdfRequestProblem(0, request.output);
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
      Reported(err, *problem, CliBadInput);
      badInput = true;
    }
  }
  const OutputFormatRow& format = FormatRow(request.format);
  if (!request.output && !format.ManyPerFile && lastNumber > 1)
    return Reported(err,
                    std::string(format.Name) +
                        " goes to standard output only for one character; use --output DIR for more",
                    CliBadInput);
  const bool pdf = request.format == OutputFormat::Pdf;
  if (pdf) {
    if (const auto problem = PdfRequestProblem(lastNumber, request.output))
      return Reported(err, *problem, CliBadInput);
  } else if (request.output && !MakeFolder(*request.output)) {
    return Reported(err, "cannot create the folder " + request.output->string(), CliFailed);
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
  if (failure) return Reported(err, *failure, CliFailed);
  return badInput ? CliBadInput : CliOk;
}

}  // namespace

SheetCommand::SheetCommand(CLI::App& program)
    : command_(program.add_subcommand("sheet", "Render saved characters: character files and JSON lines.")) {
  command_->add_option("FILE", arguments_.files, "A .kilnmark character file, or JSON lines as npc --format json writes")
      ->required()
      ->type_name("PATH");
  AddFormatAndOutputOptions(*command_, InSheetCommand, arguments_.format, arguments_.output);
}

bool SheetCommand::Parsed() const { return command_->parsed(); }

int SheetCommand::Run(std::ostream& out, std::ostream& err) const {
  SheetRequest request;
  if (const auto problem = ReadSheetRequest(*command_, arguments_, request)) return Reported(err, *problem, CliBadInput);
  return WriteSheets(request, out, err);
}

}  // namespace kilnmark
