#include "sheet_command.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "batch_output.h"
#include "cli_arguments.h"
#include "model/file_io.h"
#include "ordered_jobs.h"
#include "output/character_file.h"
#include "pdf_output.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

struct SheetRequest {
  std::vector<std::string> files;
  OutputFormat format = OutputFormat::Text;
  std::optional<fs::path> output;
  std::size_t jobs = 1;
};

// Lines of JSON a job reads in one go: enough to keep the hand-over between jobs rare, few enough
// that the characters waiting to be written stay small.
constexpr std::size_t LinesPerPiece = 64;
// Pieces that may wait to be written, per job, as for npc.
constexpr std::size_t PiecesAheadPerJob = 2;

std::optional<std::string> ReadSheetRequest(const CLI::App& sheet, const SheetArguments& arguments,
                                            SheetRequest& request) {
  const auto outputFormat = ParseFormat(arguments.format, InSheetCommand);
  if (!outputFormat) return UnknownFormatProblem(arguments.format, InSheetCommand);
  request.format = *outputFormat;
  request.files = arguments.files;
  if (auto problem = ReadJobsOption(sheet, arguments.jobs, request.jobs)) return problem;
  if (sheet.count("--output") > 0) request.output = fs::path(arguments.output);
  // The characters are counted once the files are read.
  if (request.format == OutputFormat::Pdf) return PdfRequestProblem(0, request.output);
  return std::nullopt;
}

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

// A character read, rendered by the job that read it unless it is kept for the document or for the
// one sheet standard output takes (then `bytes` is empty).
struct ReadCharacter {
  std::string name;
  std::string bytes;
  std::optional<TCharacter> character;
  RollLog rolls;
};

// What a job made of a run of lines of a file of JSON lines.
struct ReadPiece {
  std::vector<ReadCharacter> characters;
  std::optional<std::string> firstProblem;  // "line 12: ..." for the run's first bad line
  std::size_t problemAfter = 0;  // how many of the characters come before that line
  bool anyLine = false;  // a line that is not empty, good or bad
  bool ended = false;  // the file has no lines after the run's
  bool failed = false;  // reading the file failed
};

// How the characters read are rendered: in the job that read them, or kept as they are.
struct Rendering {
  OutputFormat format;
  bool keepCharacters;  // for the PDF document, or for the one sheet standard output takes
};

ReadCharacter Rendered(TCharacter character, RollLog rolls, const Rendering& rendering) {
  ReadCharacter read{character.Name, {}, std::nullopt, {}};
  if (rendering.keepCharacters) {
    read.character = std::move(character);
    read.rolls = std::move(rolls);
  } else {
    // A log read in goes out again with the character.
    AppendRendered(character, rendering.format, rolls.Empty() ? nullptr : &rolls, read.bytes);
  }
  return read;
}

// The lines of one file handed to the jobs a run at a time, in the order of the runs' numbers,
// so that the jobs may parse and render the runs at once and still see the lines in order.
class SharedLines {
 public:
  SharedLines(ReadableFile& file, std::size_t limit) : lines_(file, limit) {}

  struct Line {
    long number;  // counting from 1
    std::string text;
    std::uint64_t length;  // the whole line's, past the limit too
  };

  // The lines of run `piece` into `lines`, once every earlier run has taken its lines; false
  // when the file ends with them or cannot be read further (`failed`).
  bool Take(std::size_t piece, std::vector<Line>& lines, bool& failed) {
    std::unique_lock lock(mutex_);
    turnCame_.wait(lock, [&] { return turn_ == piece; });
    // The next run's turn comes however this one ends, an exception too.
    struct NextTurn {
      SharedLines& lines;
      ~NextTurn() {
        ++lines.turn_;
        lines.turnCame_.notify_all();
      }
    } nextTurn{*this};
    while (!ended_ && lines.size() < LinesPerPiece) {
      Line& line = lines.emplace_back();
      if (!lines_.Next(line.text, line.length)) {
        lines.pop_back();
        ended_ = true;
        break;
      }
      line.number = ++number_;
    }
    failed = lines_.Failed();
    return !ended_;
  }

 private:
  LineReader lines_;
  std::mutex mutex_;
  std::condition_variable turnCame_;
  std::size_t turn_ = 0;
  long number_ = 0;
  bool ended_ = false;
};

ReadPiece ReadLines(SharedLines& shared, std::size_t piece, const Rendering& rendering) {
  ReadPiece read;
  std::vector<SharedLines::Line> lines;
  read.ended = !shared.Take(piece, lines, read.failed);
  RollLog rolls;
  for (SharedLines::Line& line : lines) {
    if (line.length == 0) continue;
    read.anyLine = true;
    TCharacter character;
    auto problem = line.length > CharacterFileSizeLimit ? LineTooLongText(line.length)
                                                        : ReadCharacterJsonLine(line.text, character, &rolls);
    if (problem) {
      if (!read.firstProblem) {
        read.firstProblem = "line " + std::to_string(line.number) + ": " + *problem;
        read.problemAfter = read.characters.size();
      }
      continue;
    }
    read.characters.push_back(Rendered(std::move(character), std::move(rolls), rendering));
    rolls = RollLog{};
  }
  return read;
}

// Takes each good character of the files, in order, until it answers false.
using CharacterTaker = std::function<bool(ReadCharacter&)>;

// The characters of a file of JSON lines, read and rendered on the jobs; a bad line is left out
// and the first one is named, the file's good lines still count. Read a run of lines at a time,
// so that a town's file needs no more memory than the runs under way.
std::optional<std::string> TakeJsonLinesFile(const std::string& path, const Rendering& rendering, std::size_t jobs,
                                             const CharacterTaker& take) {
  const std::string cannotOpen = "Cannot open " + fs::path(path).filename().string() + ": ";
  ReadableFile file(path);
  if (file.Problem() != ReadProblem::None) return cannotOpen + ReadProblemText(file.Problem());
  SharedLines lines(file, CharacterFileSizeLimit);
  std::optional<std::string> firstProblem;
  bool anyCharacter = false;
  bool failed = false;
  // The runs go on until the file ends, which only the reading finds.
  const std::size_t unbounded = std::numeric_limits<std::size_t>::max();
  const std::function<ReadPiece(std::size_t)> read = [&](std::size_t piece) {
    return ReadLines(lines, piece, rendering);
  };
  const std::function<bool(ReadPiece&)> takePiece = [&](ReadPiece& piece) {
    for (std::size_t index = 0;; ++index) {
      if (!firstProblem && piece.firstProblem && piece.problemAfter == index)
        firstProblem = cannotOpen + *piece.firstProblem;
      if (index == piece.characters.size()) break;
      anyCharacter = true;
      if (!take(piece.characters[index])) return false;
    }
    failed = piece.failed;
    return !piece.ended;
  };
  MakeInOrder(unbounded, jobs, PiecesAheadPerJob * jobs, read, takePiece);
  if (failed) return cannotOpen + "the file cannot be read";
  if (!firstProblem && !anyCharacter) return cannotOpen + "the file holds no character";
  return firstProblem;
}

// A character or household file by its extension, anything else as JSON lines; the problem names
// the file.
std::optional<std::string> TakeCharactersOf(const std::string& path, const Rendering& rendering, std::size_t jobs,
                                            const CharacterTaker& take) {
  if (fs::path(path).extension() != CharacterFileExtension) return TakeJsonLinesFile(path, rendering, jobs, take);
  // A household file's members one after another.
  Household members;
  if (auto problem = LoadCharacterOrHouseholdFile(path, members)) return problem;
  for (HouseholdMember& member : members) {
    ReadCharacter read = Rendered(std::move(member.Character), std::move(member.Rolls), rendering);
    if (!take(read)) break;
  }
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

}  // namespace

// Renders the characters of every good file, in order, numbered across all files as a batch is.
// Each file is read once; its problem is reported as it is found. The folder is made only once
// there is a character to write into it.
int RenderCharacters(const std::vector<std::string>& files, OutputFormat outputFormat,
                     const std::optional<fs::path>& output, std::size_t jobs, const CharacterChange& change,
                     std::ostream& out, std::ostream& err) {
  const SheetRequest request{files, outputFormat, output, jobs};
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
  // A change goes in the order of the characters, each numbered as read; they are rendered after it.
  const Rendering rendering{request.format, pdf || oneForStream || static_cast<bool>(change)};
  long readCount = 0;
  std::string source;  // the file being read, for what is said of its characters
  long inFile = 0;
  const CharacterTaker take = [&](ReadCharacter& read) {
    ++readCount;
    ++inFile;
    if (change) {
      const std::string named = inFile > 1 || fs::path(source).extension() != CharacterFileExtension
                                    ? source + ", character " + std::to_string(inFile)
                                    : source;
      if (const auto refusal = change.Change(*read.character, read.rolls, readCount, named)) {
        Reported(err, "Cannot " + std::string(change.Verb) + " " + named + ": " + *refusal, CliBadInput);
        badInput = true;
        return true;
      }
      read.name = read.character->Name;
      if (!pdf && !oneForStream)
        AppendRendered(*read.character, request.format, read.rolls.Empty() ? nullptr : &read.rolls, read.bytes);
    }
    ++lastNumber;
    if (pdf) {
      // Past the most a document holds only the count matters: the request is refused below.
      if (lastNumber <= MaximumPdfCharacters) pages.push_back(std::move(*read.character));
      return true;
    }
    if (oneForStream) {
      if (lastNumber == 1)
        AppendRendered(*read.character, request.format, read.rolls.Empty() ? nullptr : &read.rolls, onlyOne);
    } else if (!toFolder) {
      failure = WriteToStream(out, read.bytes);
    } else {
      if (spool.Count() == 0 && (!MakeFolder(*request.output) || !spool.Open(*request.output))) {
        folderFailure = "cannot create the folder " + request.output->string();
      } else if (!spool.Add(read.name, read.bytes)) {
        failure = "cannot write to the folder " + request.output->string();
      }
    }
    return !failure && !folderFailure;
  };
  for (const std::string& file : request.files) {
    source = fs::path(file).filename().string();
    inFile = 0;
    if (const auto problem = TakeCharactersOf(file, rendering, request.jobs, take)) {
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
      PdfBatch document(pages.size(), change.Repeatable);
      for (TCharacter& character : pages) document.Add(std::move(character));
      failure = document.WriteTo(*request.output, request.jobs);
    }
  } else if (toFolder) {
    std::string bytes;
    FolderWriter folder(*request.output);
    for (std::size_t index = 0; index < spool.Count() && !failure; ++index) {
      const long number = static_cast<long>(index) + 1;
      failure = spool.Bytes(index, bytes)
                    ? folder.Write(FileNameFor(number, lastNumber, spool.Name(index), request.format), bytes)
                    : "cannot write to the folder " + request.output->string();
    }
    if (!failure) failure = folder.Commit();
    if (!failure && spool.Count() > 0) failure = SyncBatchFolder(*request.output);
  } else if (!failure) {
    if (oneForStream && lastNumber == 1) failure = WriteToStream(out, onlyOne);
    if (!failure && !out.flush()) failure = StandardOutputFailure;
  }
  if (failure) return Reported(err, *failure, CliFailed);
  return badInput ? CliBadInput : CliOk;
}

bool ReadCharactersOf(const std::vector<std::string>& files, std::size_t jobs, Household& out, std::ostream& err) {
  bool good = true;
  const CharacterTaker keep = [&](ReadCharacter& read) {
    out.push_back({HouseholdRelation::Self, std::move(*read.character), std::move(read.rolls)});
    return true;
  };
  for (const std::string& file : files) {
    if (const auto problem = TakeCharactersOf(file, Rendering{OutputFormat::Kilnmark, true}, jobs, keep)) {
      Reported(err, *problem, CliBadInput);
      good = false;
    }
  }
  return good;
}

SheetCommand::SheetCommand(CLI::App& program)
    : command_(
          program.add_subcommand("sheet", "Render saved characters: character files, households and JSON lines.")) {
  command_
      ->add_option("FILE", arguments_.files,
                   "A .kilnmark character or household file (each member in turn), or JSON lines as npc --format "
                   "json writes")
      ->required()
      ->type_name("PATH");
  AddFormatAndOutputOptions(*command_, InSheetCommand, arguments_.format, arguments_.output);
  AddJobsOption(*command_, arguments_.jobs, "How many lines of JSON are read at once");
}

bool SheetCommand::Parsed() const { return command_->parsed(); }

int SheetCommand::Run(std::ostream& out, std::ostream& err) const {
  SheetRequest request;
  if (const auto problem = ReadSheetRequest(*command_, arguments_, request))
    return Reported(err, *problem, CliBadInput);
  return RenderCharacters(request.files, request.format, request.output, request.jobs, {}, out, err);
}

}  // namespace kilnmark
