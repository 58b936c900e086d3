#include "model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace kilnmark {
namespace {

bool IsRegularFile(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> ReadToEnd(int descriptor) {
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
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

// Opens a new file of this thread's own in the path's folder and names it in `temporaryPath`;
// -1 when the folder takes no new file. The name is hidden, and short so that it fits wherever
// the path's own name fits. It carries the thread's id, so that threads writing into the same
// folder at once do not take each other's names.
int CreateTemporaryBeside(const std::string& path, std::string& temporaryPath) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const std::string stem = ".kilnmark-" + std::to_string(::gettid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = (folder / (stem + std::to_string(attempt) + ".tmp")).string();
    const int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;  // EEXIST: a leftover of an earlier run
  }
  return -1;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path) {
  // Non-blocking, so that a pipe at the path cannot hang the open; it is refused below anyway.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes = IsRegularFile(descriptor) ? ReadToEnd(descriptor) : std::nullopt;
  ::close(descriptor);
  return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, FlushToDisk flush) {
  struct stat existing {};
  const bool exists = ::lstat(path.c_str(), &existing) == 0;
  // Renaming over a device or a pipe would remove it, and over a folder cannot work.
  if (exists && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) return false;
  const bool replacesFile = exists && S_ISREG(existing.st_mode);

  std::string temporaryPath;
  const int descriptor = CreateTemporaryBeside(path, temporaryPath);
  if (descriptor < 0) return false;
  bool ok = !replacesFile || ::fchmod(descriptor, existing.st_mode & 07777) == 0;
  ok = ok && WriteAll(descriptor, bytes) && (flush == FlushToDisk::No || ::fsync(descriptor) == 0);
  ok = ::close(descriptor) == 0 && ok;
  ok = ok && ::rename(temporaryPath.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporaryPath.c_str());
  return ok;
}

}  // namespace kilnmark
