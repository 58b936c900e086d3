#include "output/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// A hidden name in the folder of `path` that no other writer is likely to pick at the same time.
std::string TemporaryNameBeside(const std::string& path) {
  static thread_local std::mt19937 generator{std::random_device{}()};
  static constexpr char Digits[] = "0123456789abcdef";
  std::string name = ".kilnmark-";
  for (int i = 0; i < 12; ++i) name += Digits[generator() % 16];
  return (fs::path(path).parent_path() / (name + ".tmp")).string();
}

// Creates a file that did not exist before ("x": never opens, truncates or follows what is there).
std::FILE* CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  constexpr int Attempts = 16;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    temporary = TemporaryNameBeside(path);
    errno = 0;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temporary;
  std::FILE* file = CreateTemporaryBeside(path, temporary);
  if (file == nullptr) return {false, "Unable to create " + path};
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes the last buffer, so a full disk may only show here.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return {false, "Unable to write to " + path};
  }
  return {};
}

}  // namespace kilnmark
