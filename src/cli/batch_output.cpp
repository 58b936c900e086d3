#include "batch_output.h"

#include <algorithm>
#include <cctype>

#include "model/control_characters.h"
#include "model/file_io.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

constexpr unsigned CommandLineFormats = InNpcCommand | InSheetCommand;
static_assert(std::ranges::all_of(OutputFormats,
                                  [](const OutputFormatRow& row) {
                                    return row.Format == OutputFormat::Pdf || row.Side == WrittenBy::Core ||
                                           (row.Offered & CommandLineFormats) == 0;
                                  }),
              "every format of the command line but PDF is written by the core");

// The most bytes a file name may take on the file systems we write to (NAME_MAX).
constexpr std::size_t FileNameLimit = 255;

// The name with every character that could leave the folder, trouble a shell or hide what the
// name says replaced by "_", cut at a whole character to at most `limit` bytes.
std::string SafeFileNamePart(std::string_view name, std::size_t limit) {
  std::string safe;
  for (std::size_t at = 0; at < name.size();) {
    const auto lead = static_cast<unsigned char>(name[at]);
    std::size_t length = 1;
    std::string_view character = name.substr(at, 1);
    bool keep = std::isalnum(lead) != 0 || lead == '-';
    if (lead >= 0x80) {
      length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      character = name.substr(at, length);
      keep = WellFormedUtf8Length(character) == length;
      if (keep) {
        char32_t c = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t next = 1; next < length; ++next)
          c = (c << 6) | (static_cast<unsigned char>(character[next]) & 0x3F);
        keep = !IsHiddenFormatCharacter(c);
      } else {
        length = 1;  // a broken sequence gives way byte by byte
      }
    }
    if (safe.size() + (keep ? length : 1) > limit) break;
    if (keep) {
      safe += character;
    } else {
      safe += '_';
    }
    at += length;
  }
  return safe;
}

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
  digits.insert(0, std::to_string(lastNumber).size() - digits.size(), '0');
  const std::size_t fixed = digits.size() + 1 + extension.size();
  const std::string safeName = SafeFileNamePart(name, FileNameLimit > fixed ? FileNameLimit - fixed : 0);
  return (safeName.empty() ? digits : digits + "-" + safeName) + std::string(extension);
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error && std::filesystem::is_directory(folder, error);
}

std::optional<std::string> WriteToFolder(const std::filesystem::path& folder, const std::string& fileName,
                                         const std::string& bytes) {
  const std::filesystem::path file = folder / fileName;
  if (WriteFileAtomically(file.string(), bytes, FolderSync::ByCaller)) return std::nullopt;
  return "cannot write to the folder " + folder.string() + " (" + file.string() + ")";
}

std::optional<std::string> SyncBatchFolder(const std::filesystem::path& folder) {
  if (SyncFolder(folder.string())) return std::nullopt;
  return "cannot write to the folder " + folder.string() + " (its entries could not be flushed to disk)";
}

std::optional<std::string> WriteToStream(std::ostream& out, const std::string& bytes) {
  if (out << bytes) return std::nullopt;
  return StandardOutputFailure;
}

}  // namespace kilnmark
