/*
 * Names a batch's files, renders characters through the format table and writes to a folder or a
 * stream. For a folder, MakeFolder comes first, a FolderWriter then takes the files and commits
 * them, and SyncBatchFolder ends the batch. The writing functions return an empty optional on
 * success and a message for the user on failure.
 */
#include "batch_output.h"

#include <algorithm>
#include <cctype>

#include "model/control_characters.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

constexpr unsigned CommandLineFormats = InNpcCommand | InSheetCommand | InHouseholdCommand;
// AppendRendered calls a row's Writer without a check, so an unsuitable row must stop the build
// here.
static_assert(std::ranges::all_of(OutputFormats,
                                  [](const OutputFormatRow& row) {
                                    return row.Format == OutputFormat::Pdf || row.Side == WrittenBy::Core ||
                                           (row.Offered & CommandLineFormats) == 0;
                                  }),
              "every format of the command line but PDF is written by the core");

// The most bytes a file name may take on the file systems we write to (NAME_MAX).
constexpr std::size_t FileNameLimit = 255;

}  // namespace

int Reported(std::ostream& err, std::string_view message, CliStatus status) {
  err << "kilnmark-cli: " << message << '\n';
  return status;
}

void AppendRendered(const TCharacter& character, OutputFormat format, const RollLog* rolls, std::string& out) {
  FormatRow(format).Writer(character, out, rolls);
}

std::string FileNameFor(long number, long lastNumber, const std::string& name, OutputFormat format) {
  const std::string_view extension = FormatRow(format).Extension;
  std::string digits = std::to_string(number);
  // Number 7 of a batch ending at 120 becomes "007". The count of zeros is an unsigned difference,
  // so number must not have more digits than lastNumber.
  digits.insert(0, std::to_string(lastNumber).size() - digits.size(), '0');
  // The 1 is the hyphen: "007" with ".json" takes 3 + 1 + 5 = 9 bytes and leaves 246 for the name.
  const std::size_t fixed = digits.size() + 1 + extension.size();
  const std::string safeName = SafeFileNamePart(name, FileNameLimit > fixed ? FileNameLimit - fixed : 0);
  return (safeName.empty() ? digits : digits + "-" + safeName) + std::string(extension);
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // The result is ignored because it is false for a folder that already exists; the error code and
  // the check below decide.
  std::filesystem::create_directories(folder, error);
  return !error && std::filesystem::is_directory(folder, error);
}

std::optional<std::string> FolderWriter::Write(const std::string& fileName, std::string_view bytes) {
  if (group_.Add((folder_ / fileName).string(), bytes)) return std::nullopt;
  // The batch stops at the file that failed; those before it are written.
  std::string failure = Failure();
  group_.Commit();
  return failure;
}

std::optional<std::string> FolderWriter::Commit() {
  if (group_.Commit()) return std::nullopt;
  return Failure();
}

std::string FolderWriter::Failure() const {
  return "cannot write to the folder " + folder_.string() + " (" + group_.FailedPath() + ")";
}

std::optional<std::string> SyncBatchFolder(const std::filesystem::path& folder) {
  if (SyncFolder(folder.string())) return std::nullopt;
  return "cannot write to the folder " + folder.string() + " (its entries could not be flushed to disk)";
}

std::optional<std::string> WriteToStream(std::ostream& out, const std::string& bytes) {
  // Tests the stream's state after the write; a failure hidden by buffering shows only at
  // WriteBatch's final flush.
  if (out << bytes) return std::nullopt;
  return StandardOutputFailure;
}

}  // namespace kilnmark
