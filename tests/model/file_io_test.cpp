#include "model/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

class WriteFileAtomicallyTest : public testing::TempFolderTest {
 protected:
  void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::size_t FolderEntries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
};

TEST_F(WriteFileAtomicallyTest, AReplacedFileKeepsItsPermissions) {
  const fs::path path = folder_ / "sheet.txt";
  WriteFile(path, "old text that is longer than the new one");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteFileAtomically(path.string(), "new"));
  EXPECT_EQ(testing::ReadBytes(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FolderEntries(), 1u) << "no temporary file is left";
}

TEST_F(WriteFileAtomicallyTest, ALinkAtThePathIsReplacedAndItsTargetUntouched) {
  const fs::path target = folder_ / "elsewhere.txt";
  const fs::path path = folder_ / "sheet.txt";
  WriteFile(target, "someone else's file");
  fs::create_symlink(target, path);
  ASSERT_TRUE(WriteFileAtomically(path.string(), "the sheet"));
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
  EXPECT_EQ(testing::ReadBytes(path), "the sheet");
  EXPECT_EQ(testing::ReadBytes(target), "someone else's file");
}

}  // namespace
}  // namespace kilnmark
