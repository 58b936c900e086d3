#pragma once
// Where the subcommands' characters go: one file each in a folder, named for its number in the
// batch, or one after another on standard output; and the line a problem is reported in.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "command_line.h"
#include "model/character.h"
#include "model/dice.h"
#include "model/file_io.h"
#include "model/roll_log.h"
#include "output/output_formats.h"

namespace kilnmark {

// Character number n of a batch rolls with dice of its own, started at the n-th output of
// SplitMix64 from the batch's seed: it comes out the same whichever job makes it, and made alone.
inline std::uint64_t CharacterDiceState(std::uint32_t batchSeed, long number) {
  return SplitMix64::NthOutput(batchSeed, static_cast<std::uint64_t>(number));
}

inline constexpr const char* StandardOutputFailure = "cannot write to standard output";

// "kilnmark-cli: <message>" on the error stream; gives back the status.
int Reported(std::ostream& err, std::string_view message, CliStatus status);

// Appends the character in the format to `out`, with its roll log when given; a run of characters
// for standard output shares one buffer, and JSON lines are written straight into it. Any format
// but PDF, which the subcommands make into one document of the batch (pdf_output.h).
void AppendRendered(const TCharacter& character, OutputFormat format, const RollLog* rolls, std::string& out);

// "0007-Hans_Weber.json": the number padded to the width of the batch's last number, then the name
// with every character that could leave the folder, trouble a shell or reorder the name as shown
// (control and bidirectional characters) replaced by "_", cut at a whole character where the file
// name would pass 255 bytes.
std::string FileNameFor(long number, long lastNumber, const std::string& name, OutputFormat format);

// Creates the folder and any missing above it; false when it is not a folder afterwards.
bool MakeFolder(const std::filesystem::path& folder);

// A batch's files into its folder, a group at a time (FileGroup in model/file_io.h): each file is
// flushed to disk before it takes its name; the folder's entries are flushed once, by
// SyncBatchFolder at the end. Write and Commit give a message for the user when a file could not
// be written: a failed Write commits the files before it; a failed Commit names none after the one
// that failed. Files not committed are not written.
class FolderWriter {
 public:
  explicit FolderWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Write(const std::string& fileName, std::string_view bytes);
  std::optional<std::string> Commit();
  std::size_t FilesAdded() const { return group_.Added(); }
  std::size_t FilesNamed() const { return group_.Named(); }

 private:
  std::string Failure() const;

  std::filesystem::path folder_;
  FileGroup group_;
};
std::optional<std::string> SyncBatchFolder(const std::filesystem::path& folder);
std::optional<std::string> WriteToStream(std::ostream& out, const std::string& bytes);

}  // namespace kilnmark
