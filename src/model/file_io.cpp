#include "model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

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
// It carries the thread's id and a count of the thread's own, so that threads writing into the
// same folder at once, and the files of one group, do not take each other's names.
std::string TemporaryName(const std::string& path) {
  thread_local unsigned long next = 0;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return (folder / (".kilnmark-" + std::to_string(::gettid()) + "-" + std::to_string(next++) + ".tmp")).string();
}

// Opens a new named file of this thread's own in the path's folder and names it in
// `temporaryPath`; -1 when the folder takes no new file.
int CreateNamedTemporary(const std::string& path, std::string& temporaryPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = TemporaryName(path);
    const int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;  // EEXIST: a leftover of an earlier run
  }
  return -1;
}

// What stands at the path, into `existing`: nothing (false), or a file or link that may be
// replaced (true); nothing is returned for anything else, which renaming would remove (a device,
// a pipe) or cannot replace (a folder).
std::optional<bool> Replaceable(const std::string& path, struct stat& existing) {
  if (::lstat(path.c_str(), &existing) != 0) return false;
  if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) return std::nullopt;
  return true;
}

// An unnamed file is linked into place through its entry under /proc (linking by the descriptor
// itself needs a privilege); without /proc every file is written under a hidden name.
bool CanLinkUnnamed() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

// Opens a new file to be written for the path, unnamed where the file system allows: 0, or the
// error that stopped it. A file to be replaced is looked at first only under a hidden name, to
// give the new one its permissions.
int OpenNewFile(const std::string& path, int& descriptor, std::string& temporaryPath) {
  if (CanLinkUnnamed()) {
    descriptor = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor >= 0) return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  }
  struct stat existing {};
  const std::optional<bool> exists = Replaceable(path, existing);
  if (!exists) return EEXIST;
  descriptor = CreateNamedTemporary(path, temporaryPath);
  if (descriptor < 0) return errno;
  if (*exists && S_ISREG(existing.st_mode) && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
    const int problem = errno;
    ::close(descriptor);
    ::unlink(temporaryPath.c_str());
    descriptor = -1;
    return problem;
  }
  return 0;
}

}  // namespace

// An open file of a group: unnamed (no temporary path) or under a hidden name.
struct FileGroup::Pending {
  int descriptor = -1;
  std::string path;
  std::string temporaryPath;
};

FileGroup::FileGroup(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) { pending_.reserve(limit_); }

FileGroup::~FileGroup() { DiscardFrom(0); }

bool FileGroup::Fail(const std::string& path) {
  failedPath_ = path;
  return false;
}

void FileGroup::DiscardFrom(std::size_t index) {
  for (std::size_t i = index; i < pending_.size(); ++i) {
    ::close(pending_[i].descriptor);
    if (!pending_[i].temporaryPath.empty()) ::unlink(pending_[i].temporaryPath.c_str());
  }
  pending_.resize(std::min(index, pending_.size()));
}

bool FileGroup::Add(const std::string& path, std::string_view bytes) {
  if (pending_.size() >= limit_ && !Commit()) return false;
  Pending file{-1, path, {}};
  int problem = OpenNewFile(path, file.descriptor, file.temporaryPath);
  // No more files may be open: the group so far is committed to make room.
  if ((problem == EMFILE || problem == ENFILE) && !pending_.empty()) {
    if (!Commit()) return false;
    problem = OpenNewFile(path, file.descriptor, file.temporaryPath);
  }
  if (problem != 0) return Fail(path);
  pending_.push_back(std::move(file));
  if (!WriteAll(pending_.back().descriptor, bytes)) {
    DiscardFrom(pending_.size() - 1);
    return Fail(path);
  }
  ++added_;
  return true;
}

// One flush of the whole file system costs about what the flush of one file does, and far less
// than one for each file of a group (on this disk each file's flush waits for the disk's cache); a
// lone file is flushed by itself, not to wait for whatever else the file system has unwritten.
bool FileGroup::Commit() {
  if (pending_.size() > 1) {
    if (::syncfs(pending_.front().descriptor) != 0) {
      failedPath_ = pending_.front().path;
      DiscardFrom(0);
      return false;
    }
  } else if (!pending_.empty() && ::fdatasync(pending_.front().descriptor) != 0) {
    failedPath_ = pending_.front().path;
    DiscardFrom(0);
    return false;
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Pending& file = pending_[i];
    bool named = false;
    if (!file.temporaryPath.empty()) {
      // A close that fails keeps the file from its path.
      named = ::close(file.descriptor) == 0 && ::rename(file.temporaryPath.c_str(), file.path.c_str()) == 0;
      file.descriptor = -1;
      if (named) file.temporaryPath.clear();
    } else {
      const std::string self = "/proc/self/fd/" + std::to_string(file.descriptor);
      struct stat existing {};
      struct stat written {};
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        named = true;
      } else if (errno == EEXIST && Replaceable(file.path, existing).value_or(false) &&
                 ::fstat(file.descriptor, &written) == 0 &&
                 (!S_ISREG(existing.st_mode) || (existing.st_mode & 07777) == (written.st_mode & 07777) ||
                  (::fchmod(file.descriptor, existing.st_mode & 07777) == 0 && ::fsync(file.descriptor) == 0))) {
        // Something stands at the path: the file takes a hidden name, renamed over the path at once.
        for (int attempt = 0; attempt < 100; ++attempt) {
          const std::string temporaryPath = TemporaryName(file.path);
          if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporaryPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) continue;
            break;
          }
          named = ::rename(temporaryPath.c_str(), file.path.c_str()) == 0;
          if (!named) ::unlink(temporaryPath.c_str());
          break;
        }
      }
    }
    if (file.descriptor >= 0 && ::close(std::exchange(file.descriptor, -1)) != 0) named = false;
    if (!named) {
      if (!file.temporaryPath.empty()) ::unlink(file.temporaryPath.c_str());
      failedPath_ = file.path;
      DiscardFrom(i + 1);
      pending_.clear();
      return false;
    }
    ++named_;
  }
  pending_.clear();
  return true;
}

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
  FileGroup group(1);
  if (!group.Add(path, bytes) || !group.Commit()) return false;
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
