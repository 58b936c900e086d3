#include "sheet_command.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch_output.h"
#include "cli_arguments.h"
#include "model/file_io.h"
#include "output/character_file.h"
#include "pdf_output.h"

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

// The lines of an open file. A line longer than the limit is passed by, only its length counted,
// so that a file without a line break costs no more memory than the longest character.
class LineReader {
 public:
  LineReader(ReadableFile& file, std::size_t limit) : file_(file), limit_(limit), buffer_(std::size_t{64} * 1024) {}

  // The next line without its line break into `line` and its length into `length`; false at the
  // end of the file or on a read error (Failed).
  bool Next(std::string& line, std::uint64_t& length) {
    line.clear();
    length = 0;
    bool any = false;
    for (;;) {
      if (begin_ == end_) {
        if (ended_) return any;
        const std::optional<std::size_t> count = file_.Read(buffer_.data(), buffer_.size());
        if (!count) {
          failed_ = true;
          return false;
        }
        if (*count == 0) {
          ended_ = true;
          return any;
        }
        begin_ = 0;
        end_ = *count;
      }
      any = true;
      const char* start = buffer_.data() + begin_;
      const auto* lineBreak = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
      const std::size_t take = lineBreak != nullptr ? static_cast<std::size_t>(lineBreak - start) : end_ - begin_;
      length += take;
      if (length <= limit_) {
        line.append(start, take);
      } else {
        line.clear();
      }
      begin_ += take;
      if (lineBreak != nullptr) {
        ++begin_;
        return true;
      }
    }
  }

  bool Failed() const { return failed_; }

 private:
  ReadableFile& file_;
  std::size_t limit_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

// The characters of a file of JSON lines; a bad line is left out and the first one is named, the
// file's good lines still count. Read line by line, so that a town's file needs no more memory
// than one character.
std::optional<std::string> VisitJsonLinesFile(const std::string& path, const CharacterVisitor& visit) {
  const std::string cannotOpen = "Cannot open " + fs::path(path).filename().string() + ": ";
  ReadableFile file(path);
  if (file.Problem() != ReadProblem::None) return cannotOpen + ReadProblemText(file.Problem());
  std::optional<std::string> firstProblem;
  bool anyCharacter = false;
  long number = 0;
  RollLog rolls;
  LineReader lines(file, CharacterFileSizeLimit);
  std::string line;
  for (std::uint64_t length = 0; lines.Next(line, length);) {
    ++number;
    if (length == 0) continue;
    TCharacter character;
    auto problem =
        length > CharacterFileSizeLimit ? LineTooLongText(length) : ReadCharacterJsonLine(line, character, &rolls);
    if (problem) {
      if (!firstProblem) firstProblem = cannotOpen + "line " + std::to_string(number) + ": " + *problem;
      continue;
    }
    anyCharacter = true;
    if (!visit(character, rolls)) return firstProblem;
  }
  if (lines.Failed()) return cannotOpen + "the file cannot be read";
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

// The rendered characters for a folder, kept until the inputs are all read: the number of the
// last one sets the width of every file name. They wait in a file without a name in the folder
// itself (else in the system's temporary folder), which goes when the program ends, however it
// ends, and takes no memory.
class RenderedSpool {
 public:
  RenderedSpool() = default;
  RenderedSpool(const RenderedSpool&) = delete;
  RenderedSpool& operator=(const RenderedSpool&) = delete;
  ~RenderedSpool() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  bool Open(const fs::path& folder) {
    descriptor_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
      std::FILE* file = std::tmpfile();
      if (file != nullptr) {
        descriptor_ = ::dup(::fileno(file));
        std::fclose(file);
      }
    }
    return descriptor_ >= 0;
  }

  bool Add(const std::string& name, std::string_view bytes) {
    const std::uint64_t offset = size_;
    while (!bytes.empty()) {
      const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(size_));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      size_ += static_cast<std::uint64_t>(count);
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    entries_.push_back({name, offset, size_ - offset});
    return true;
  }

  std::size_t Count() const { return entries_.size(); }
  const std::string& Name(std::size_t index) const { return entries_[index].name; }

  bool Bytes(std::size_t index, std::string& bytes) const {
    const Entry& entry = entries_[index];
    bytes.resize(static_cast<std::size_t>(entry.size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
      const ssize_t count =
          ::pread(descriptor_, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(entry.offset + filled));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      filled += static_cast<std::size_t>(count);
    }
    return true;
  }

 private:
  struct Entry {
    std::string name;
    std::uint64_t offset;
    std::uint64_t size;
  };
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
  std::vector<Entry> entries_;
};

// Renders the characters of every good file, in order, numbered across all files as a batch is.
// Each file is read once; its problem is reported as it is found. The folder is made only once
// there is a character to write into it.
int WriteSheets(const SheetRequest& request, std::ostream& out, std::ostream& err) {
  const OutputFormatRow& format = FormatRow(request.format);
  const bool pdf = request.format == OutputFormat::Pdf;
  const bool toFolder = request.output && !pdf;
  // Standard output takes a run of characters only in a format that holds many.
  const bool oneForStream = !request.output && !format.ManyPerFile;
  long lastNumber = 0;
  bool badInput = false;
  std::optional<std::string> failure;
  std::optional<std::string> folderFailure;
  std::vector<TCharacter> pages;
  RenderedSpool spool;
  std::string onlyOne;
  const CharacterVisitor take = [&](const TCharacter& character, const RollLog& rolls) {
    ++lastNumber;
    if (pdf) {
      // Past the most a document holds only the count matters: the request is refused below.
      if (lastNumber <= MaximumPdfCharacters) pages.push_back(character);
      return true;
    }
    if (oneForStream && lastNumber > 1) return true;
    std::string bytes;
    // A log read in goes out again with the character.
    AppendRendered(character, request.format, rolls.Empty() ? nullptr : &rolls, bytes);
    if (oneForStream) {
      onlyOne = std::move(bytes);
    } else if (!toFolder) {
      failure = WriteToStream(out, bytes);
    } else {
      if (spool.Count() == 0 && (!MakeFolder(*request.output) || !spool.Open(*request.output))) {
        folderFailure = "cannot create the folder " + request.output->string();
      } else if (!spool.Add(character.Name, bytes)) {
        failure = "cannot write to the folder " + request.output->string();
      }
    }
    return !failure && !folderFailure;
  };
  for (const std::string& file : request.files) {
    if (const auto problem = VisitCharactersOf(file, take)) {
      Reported(err, *problem, CliBadInput);
      badInput = true;
    }
    if (failure || folderFailure) break;
  }
  if (folderFailure) return Reported(err, *folderFailure, CliFailed);
  if (oneForStream && lastNumber > 1)
    return Reported(
        err, std::string(format.Name) + " goes to standard output only for one character; use --output DIR for more",
        CliBadInput);
  if (pdf) {
    if (const auto problem = PdfRequestProblem(lastNumber, request.output)) return Reported(err, *problem, CliBadInput);
    if (!pages.empty()) {
      PdfBatch document(pages.size());
      for (const TCharacter& character : pages) document.Add(character);
      failure = document.WriteTo(*request.output);
    }
  } else if (toFolder) {
    std::string bytes;
    for (std::size_t index = 0; index < spool.Count() && !failure; ++index) {
      const long number = static_cast<long>(index) + 1;
      failure = spool.Bytes(index, bytes)
                    ? WriteToFolder(*request.output, FileNameFor(number, lastNumber, spool.Name(index), request.format),
                                    bytes)
                    : "cannot write to the folder " + request.output->string();
    }
    if (!failure && spool.Count() > 0) failure = SyncBatchFolder(*request.output);
  } else if (!failure) {
    if (oneForStream && lastNumber == 1) failure = WriteToStream(out, onlyOne);
    if (!failure && !out.flush()) failure = StandardOutputFailure;
  }
  if (failure) return Reported(err, *failure, CliFailed);
  return badInput ? CliBadInput : CliOk;
}

}  // namespace

SheetCommand::SheetCommand(CLI::App& program)
    : command_(program.add_subcommand("sheet", "Render saved characters: character files and JSON lines.")) {
  command_
      ->add_option("FILE", arguments_.files, "A .kilnmark character file, or JSON lines as npc --format json writes")
      ->required()
      ->type_name("PATH");
  AddFormatAndOutputOptions(*command_, InSheetCommand, arguments_.format, arguments_.output);
}

bool SheetCommand::Parsed() const { return command_->parsed(); }

int SheetCommand::Run(std::ostream& out, std::ostream& err) const {
  SheetRequest request;
  if (const auto problem = ReadSheetRequest(*command_, arguments_, request))
    return Reported(err, *problem, CliBadInput);
  return WriteSheets(request, out, err);
}

}  // namespace kilnmark
