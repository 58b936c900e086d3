#pragma once
// Whole-file reads and writes. A write never leaves a cut or empty file behind: the old file
// stays as it was until the new one is complete on disk.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Files written as WriteFileAtomically writes them, a group at a time: each is written without a
// name (or under a hidden one where the file system has no unnamed files), the group's bytes are
// flushed to disk together, and only then does each take its path. Every file of the group stays open until the
// commit, so a group holds at most `limit` files, and a full group is committed before the next
// file is written; so is the group when no more files may be open. Files not committed are
// discarded when the group ends. The folder's entries are the caller's to flush (SyncFolder).
class FileGroup {
 public:
  static constexpr std::size_t DefaultLimit = 64;
  explicit FileGroup(std::size_t limit = DefaultLimit);
  ~FileGroup();
  FileGroup(const FileGroup&) = delete;
  FileGroup& operator=(const FileGroup&) = delete;

  // False when the file could not be written (or a full group not committed): FailedPath names it.
  bool Add(const std::string& path, std::string_view bytes);
  // Flushes the files, then puts each at its path, in the order added; false at the first that
  // fails (FailedPath), when it and those after it are discarded.
  bool Commit();
  const std::string& FailedPath() const { return failedPath_; }
  // How many files were added, and how many took their paths, over the group's life.
  std::size_t Added() const { return added_; }
  std::size_t Named() const { return named_; }

 private:
  struct Pending;
  bool Fail(const std::string& path);
  void DiscardFrom(std::size_t index);

  std::size_t limit_;
  std::vector<Pending> pending_;
  std::string failedPath_;
  std::size_t added_ = 0;
  std::size_t named_ = 0;
};

// Flushes the folder's entries (files renamed into it) to disk; false when the flush fails.
bool SyncFolder(const std::string& folder);

}  // namespace kilnmark
