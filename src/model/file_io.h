#pragma once
// Whole-file reads and writes. A write never leaves a cut or empty file behind: the old file
// stays as it was until the new one is complete on disk.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kilnmark {

// Why a path could not be read as a file.
enum class ReadProblem { None, CannotOpen, Folder, Pipe, Device, Socket, TooLarge, ReadFailed };

// "the file cannot be read", "it is a folder, not a file", ...; not for TooLarge, whose message
// names the limit of the kind of file.
std::string ReadProblemText(ReadProblem problem);

// A regular file (a link to one counts) open for reading. The open never blocks: a pipe, a
// device or a folder at the path is refused by its kind before anything is read from it.
class ReadableFile {
 public:
  explicit ReadableFile(const std::string& path);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  ReadProblem Problem() const { return problem_; }
  // The size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Up to `size` bytes into `buffer`: how many, 0 at the end, nothing on a read error.
  std::optional<std::size_t> Read(char* buffer, std::size_t size);

 private:
  int descriptor_ = -1;
  ReadProblem problem_ = ReadProblem::CannotOpen;
  std::uint64_t size_ = 0;
};

// The bytes of a regular file of at most `limit` bytes. A larger file is refused as TooLarge
// with no more than the limit read, so that a huge file costs no memory; `size` is then its size
// as far as it is known (at least limit + 1).
struct BoundedRead {
  ReadProblem problem = ReadProblem::None;
  std::string bytes;
  std::uint64_t size = 0;
};
BoundedRead ReadRegularFileUpTo(const std::string& path, std::size_t limit);

// The bytes of a regular file (a link to one counts); empty for a missing, unreadable or
// non-regular file such as a folder or a device.
std::optional<std::string> ReadRegularFile(const std::string& path);

// Writes the bytes to a new file in the path's folder, checking every write, the flush to disk
// and the close, then puts it in place at the path and flushes the folder, so that after a power
// cut the path holds the old file or the whole new one. The new file has no name until it is
// complete (where the file system allows), so that a killed program leaves nothing behind. On
// any failure whatever stood at the path is untouched. A link at the path is replaced, never
// followed; a folder, device or pipe there is refused. A replaced file keeps its permissions. A
// batch of many files into one folder may leave the folder's flush to one SyncFolder at its end.
enum class FolderSync { EachWrite, ByCaller };
bool WriteFileAtomically(const std::string& path, std::string_view bytes, FolderSync sync = FolderSync::EachWrite);

// Flushes the folder's entries (files renamed into it) to disk; false when the flush fails.
bool SyncFolder(const std::string& folder);

}  // namespace kilnmark
