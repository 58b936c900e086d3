#pragma once
// Included by exactly one test file of a test program: every flush (fsync, fdatasync, syncfs) and open of that program,
// the code under test's among them, passes through here on its way to the C library, so that a
// test can see what was flushed and opened, and look at the folder at that moment. Without a hook
// set, the calls pass straight through.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <functional>
#include <string>

namespace kilnmark::testing {

inline std::function<void(int descriptor)>& OnFlush() {
  static std::function<void(int)> hook;
  return hook;
}

inline std::function<void(const char* path)>& OnOpen() {
  static std::function<void(const char*)> hook;
  return hook;
}

// While set, an unnamed file cannot be opened, as on a file system that has none.
inline bool& RefuseUnnamedFiles() {
  static bool refuse = false;
  return refuse;
}

// Refuses unnamed files, or not, for the life of the guard.
class UnnamedFilesGuard {
 public:
  explicit UnnamedFilesGuard(bool refuse) { RefuseUnnamedFiles() = refuse; }
  ~UnnamedFilesGuard() { RefuseUnnamedFiles() = false; }
  UnnamedFilesGuard(const UnnamedFilesGuard&) = delete;
  UnnamedFilesGuard& operator=(const UnnamedFilesGuard&) = delete;
};

// Sets a hook for the life of the guard.
template <typename Hook>
class HookGuard {
 public:
  HookGuard(Hook& hook, Hook value) : hook_(hook) { hook_ = std::move(value); }
  ~HookGuard() { hook_ = nullptr; }
  HookGuard(const HookGuard&) = delete;
  HookGuard& operator=(const HookGuard&) = delete;

 private:
  Hook& hook_;
};

inline bool IsFolder(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace kilnmark::testing

extern "C" int fsync(int descriptor) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
  if (const auto& hook = kilnmark::testing::OnFlush()) hook(descriptor);
  return real(descriptor);
}

extern "C" int syncfs(int descriptor) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "syncfs"));
  if (const auto& hook = kilnmark::testing::OnFlush()) hook(descriptor);
  return real(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fdatasync"));
  if (const auto& hook = kilnmark::testing::OnFlush()) hook(descriptor);
  return real(descriptor);
}

extern "C" int open(const char* path, int flags, ...) {
  using Real = int (*)(const char*, int, ...);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "open"));
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, unsigned));
    va_end(arguments);
  }
  if (const auto& hook = kilnmark::testing::OnOpen()) hook(path);
  if ((flags & O_TMPFILE) == O_TMPFILE && kilnmark::testing::RefuseUnnamedFiles()) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return real(path, flags, mode);
}
