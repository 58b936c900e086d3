#include "model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace kilnmark {
namespace {

ReadProblem KindProblem(mode_t mode) {
  if (S_ISREG(mode)) return ReadProblem::None;
  if (S_ISDIR(mode)) return ReadProblem::Folder;
  if (S_ISFIFO(mode)) return ReadProblem::Pipe;
  if (S_ISSOCK(mode)) return ReadProblem::Socket;
  return ReadProblem::Device;
}

// A short write (a full disk, a file size limit) ends the loop as a failure.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// A hidden name in the path's folder, short so that it fits wherever the path's own name fits.
// It carries the thread's id, so that threads writing into the same folder at once do not take
// each other's names.
std::string TemporaryName(const std::string& path, int attempt) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return (folder / (".kilnmark-" + std::to_string(::gettid()) + "-" + std::to_string(attempt) + ".tmp")).string();
}

// Opens a new named file of this thread's own in the path's folder and names it in
// `temporaryPath`; -1 when the folder takes no new file.
int CreateNamedTemporary(const std::string& path, std::string& temporaryPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = TemporaryName(path, attempt);
    const int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;  // EEXIST: a leftover of an earlier run
  }
  return -1;
}

// Fills the open file: the permissions of the file it replaces, the bytes, the flush to disk.
bool FillFile(int descriptor, const struct stat* replaced, std::string_view bytes) {
  const bool ok = replaced == nullptr || ::fchmod(descriptor, replaced->st_mode & 07777) == 0;
  return ok && WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
}

enum class Outcome { Done, Failed, Unsupported };

// What stands at the path, into `existing`: nothing (false), or a file or link that may be
// replaced (true); nothing is returned for anything else, which renaming would remove (a device,
// a pipe) or cannot replace (a folder).
std::optional<bool> Replaceable(const std::string& path, struct stat& existing) {
  if (::lstat(path.c_str(), &existing) != 0) return false;
  if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) return std::nullopt;
  return true;
}

// The file is written without a name and gets one only when it is complete: straight at the path
// when nothing stands there, else under a hidden name renamed over the path at once. What stands
// there is looked at only when the path is taken, so that threads writing new files into one
// folder do not wait for each other's look-ups; a replaced file's permissions are then given to
// the new one, flushed again when they differ.
Outcome WriteUnnamed(const std::string& path, std::string_view bytes) {
  const int descriptor = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (descriptor < 0)
    return (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) ? Outcome::Unsupported : Outcome::Failed;
  if (!FillFile(descriptor, nullptr, bytes)) {
    ::close(descriptor);
    return Outcome::Failed;
  }
  // Linking by the descriptor itself needs a privilege; its entry under /proc does not.
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  Outcome outcome = Outcome::Failed;
  struct stat existing {};
  struct stat written {};
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    outcome = Outcome::Done;
  } else if (errno == ENOENT) {
    outcome = Outcome::Unsupported;  // no /proc
  } else if (errno == EEXIST && Replaceable(path, existing).value_or(false) && ::fstat(descriptor, &written) == 0 &&
             (!S_ISREG(existing.st_mode) || (existing.st_mode & 07777) == (written.st_mode & 07777) ||
              (::fchmod(descriptor, existing.st_mode & 07777) == 0 && ::fsync(descriptor) == 0))) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string temporaryPath = TemporaryName(path, attempt);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporaryPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        if (errno == EEXIST) continue;
        break;
      }
      if (::rename(temporaryPath.c_str(), path.c_str()) == 0) {
        outcome = Outcome::Done;
      } else {
        ::unlink(temporaryPath.c_str());
      }
      break;
    }
  }
  if (::close(descriptor) != 0 && outcome == Outcome::Done) outcome = Outcome::Failed;
  return outcome;
}

// The same through a named temporary file, where the file system has no unnamed ones.
bool WriteNamed(const std::string& path, std::string_view bytes, const struct stat* replaced) {
  std::string temporaryPath;
  const int descriptor = CreateNamedTemporary(path, temporaryPath);
  if (descriptor < 0) return false;
  bool ok = FillFile(descriptor, replaced, bytes);
  ok = ::close(descriptor) == 0 && ok;
  ok = ok && ::rename(temporaryPath.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporaryPath.c_str());
  return ok;
}

}  // namespace

std::string ReadProblemText(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::Folder: return "it is a folder, not a file";
    case ReadProblem::Pipe: return "it is a pipe, not a file";
    case ReadProblem::Device: return "it is a device, not a file";
    case ReadProblem::Socket: return "it is a socket, not a file";
    case ReadProblem::TooLarge: return "the file is too large";
    case ReadProblem::None:
    case ReadProblem::CannotOpen:
    case ReadProblem::ReadFailed: break;
  }
  return "the file cannot be read";
}

ReadableFile::ReadableFile(const std::string& path) {
  // Non-blocking, so that a pipe at the path cannot hang the open; it is refused below.
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) {
    problem_ = ReadProblem::ReadFailed;
    return;
  }
  problem_ = KindProblem(status.st_mode);
  size_ = static_cast<std::uint64_t>(status.st_size);
}

ReadableFile::~ReadableFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::size_t> ReadableFile::Read(char* buffer, std::size_t size) {
  if (problem_ != ReadProblem::None) return std::nullopt;
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer, size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    return static_cast<std::size_t>(count);
  }
}

BoundedRead ReadRegularFileUpTo(const std::string& path, std::size_t limit) {
  BoundedRead result;
  ReadableFile file(path);
  result.problem = file.Problem();
  result.size = file.Size();
  if (result.problem != ReadProblem::None) return result;
  if (result.size > limit) {
    result.problem = ReadProblem::TooLarge;
    return result;
  }
  // One byte past the limit tells a file that grew since it was opened.
  result.bytes.resize(limit + 1);
  std::size_t filled = 0;
  while (filled < result.bytes.size()) {
    const std::optional<std::size_t> count = file.Read(result.bytes.data() + filled, result.bytes.size() - filled);
    if (!count) {
      result.problem = ReadProblem::ReadFailed;
      result.bytes.clear();
      return result;
    }
    if (*count == 0) break;
    filled += *count;
  }
  if (filled > limit) {
    result.problem = ReadProblem::TooLarge;
    result.size = std::max<std::uint64_t>(result.size, filled);
    result.bytes.clear();
    return result;
  }
  result.bytes.resize(filled);
  result.size = filled;
  return result;
}

std::optional<std::string> ReadRegularFile(const std::string& path) {
  ReadableFile file(path);
  if (file.Problem() != ReadProblem::None) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const std::optional<std::size_t> count = file.Read(buffer, sizeof buffer);
    if (!count) return std::nullopt;
    if (*count == 0) return bytes;
    bytes.append(buffer, *count);
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, FolderSync sync) {
  Outcome outcome = WriteUnnamed(path, bytes);
  if (outcome == Outcome::Unsupported) {
    struct stat existing {};
    const std::optional<bool> exists = Replaceable(path, existing);
    if (!exists) return false;
    const struct stat* replaced = *exists && S_ISREG(existing.st_mode) ? &existing : nullptr;
    outcome = WriteNamed(path, bytes, replaced) ? Outcome::Done : Outcome::Failed;
  }
  if (outcome != Outcome::Done) return false;
  return sync == FolderSync::ByCaller || SyncFolder(FolderOf(path));
}

bool SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder this user may write but not list cannot be opened to flush; the files are written.
  if (descriptor < 0) return errno == EACCES;
  // Some file systems cannot flush a folder, and need not.
  const bool ok = ::fsync(descriptor) == 0 || errno == EINVAL || errno == EROFS;
  ::close(descriptor);
  return ok;
}

}  // namespace kilnmark
