#include "model/file_io.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "system_call_spy.h"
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

// What a rename would remove (a pipe) or cannot replace (a folder) is looked at only once the new
// file is complete: the write is refused then, and neither the thing nor a new file is left behind
// nor anything of it.
TEST_F(WriteFileAtomicallyTest, AFolderOrAPipeAtThePathIsKeptAndNothingIsLeftBehind) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path folder = folder_ / "folder";
  fs::create_directory(folder);
  for (const bool unnamed : {true, false}) {
    const testing::UnnamedFilesGuard files(!unnamed);
    for (const fs::path& path : {pipe, folder}) {
      EXPECT_FALSE(WriteFileAtomically(path.string(), "new")) << path << unnamed;
      EXPECT_EQ(fs::symlink_status(path).type(), path == pipe ? fs::file_type::fifo : fs::file_type::directory);
    }
    EXPECT_EQ(FolderEntries(), 2u) << unnamed;
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

// A killed program must leave nothing in the user's folder: while the new file is written, up to
// its flush to disk, the folder holds only what was there before.
TEST_F(WriteFileAtomicallyTest, TheFolderShowsNoTemporaryFileWhileTheNewOneIsWritten) {
  const fs::path path = folder_ / "sheet.txt";
  for (const bool replacing : {false, true}) {
    if (replacing) WriteFile(path, "old");
    std::vector<std::vector<std::string>> listings;
    {
      const testing::HookGuard guard(testing::OnFlush(), std::function<void(int)>([&](int descriptor) {
                                       if (testing::IsFolder(descriptor)) return;
                                       std::vector<std::string> names;
                                       for (const auto& entry : fs::directory_iterator(folder_))
                                         names.push_back(entry.path().filename().string());
                                       listings.push_back(names);
                                     }));
      ASSERT_TRUE(WriteFileAtomically(path.string(), "new"));
    }
    ASSERT_EQ(listings.size(), 1u) << "the new file is flushed once";
    EXPECT_EQ(listings[0], replacing ? std::vector<std::string>{"sheet.txt"} : std::vector<std::string>{});
    EXPECT_EQ(testing::ReadBytes(path), "new");
    EXPECT_EQ(FolderEntries(), 1u);
  }
}

// After a power cut the path holds the old file or the whole new one: the new file is on disk
// before it takes the path, and the folder's entry is flushed after, at once or by the batch.
TEST_F(WriteFileAtomicallyTest, TheFileIsFlushedBeforeItTakesThePathAndTheFolderAfter) {
  struct Flush {
    bool folder;
    std::string atPath;  // what the path held at the flush
    bool operator==(const Flush&) const = default;
  };
  const fs::path path = folder_ / "sheet.txt";
  for (const auto& [sync, unnamed] : {std::pair{FolderSync::EachWrite, true}, std::pair{FolderSync::ByCaller, true},
                                      std::pair{FolderSync::EachWrite, false}}) {
    const testing::UnnamedFilesGuard files(!unnamed);
    WriteFile(path, "old");
    std::vector<Flush> flushes;
    {
      const testing::HookGuard guard(testing::OnFlush(), std::function<void(int)>([&](int descriptor) {
                                       flushes.push_back({testing::IsFolder(descriptor), testing::ReadBytes(path)});
                                     }));
      ASSERT_TRUE(WriteFileAtomically(path.string(), "new", sync));
      if (sync == FolderSync::ByCaller) {
        EXPECT_EQ(flushes, (std::vector<Flush>{{false, "old"}})) << "the batch flushes the folder";
        ASSERT_TRUE(SyncFolder(folder_.string()));
      }
    }
    EXPECT_EQ(flushes, (std::vector<Flush>{{false, "old"}, {true, "new"}}));
    EXPECT_EQ(FolderEntries(), 1u) << "no temporary file is left";
  }
}

// A group's files take their names only once the bytes of all of them are on disk, with one flush
// for the group, whether they are written unnamed or, where the file system has no unnamed files,
// under hidden names; a full group is committed before the next file is written. A group dropped
// before its commit leaves nothing behind.
TEST_F(WriteFileAtomicallyTest, AGroupsFilesTakeTheirNamesOnlyOnceTheGroupIsOnDisk) {
  const auto named = [this] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().filename().string()[0] != '.') names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  };
  for (const bool unnamed : {true, false}) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    WriteFile(folder_ / "3.txt", "old");
    const testing::UnnamedFilesGuard files(!unnamed);
    std::vector<std::vector<std::string>> atFlushes;
    {
      const testing::HookGuard guard(testing::OnFlush(), std::function<void(int)>([&](int descriptor) {
                                       if (!testing::IsFolder(descriptor)) atFlushes.push_back(named());
                                     }));
      FileGroup group(3);
      for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
        ASSERT_TRUE(group.Add((folder_ / name).string(), std::string("sheet ") + name)) << name;
      EXPECT_EQ(named(), (std::vector<std::string>{"1.txt", "2.txt", "3.txt"}));
      ASSERT_TRUE(group.Commit());
      FileGroup dropped;
      ASSERT_TRUE(dropped.Add((folder_ / "6.txt").string(), "never named"));
    }
    EXPECT_EQ(atFlushes, (std::vector<std::vector<std::string>>{{"3.txt"}, {"1.txt", "2.txt", "3.txt"}})) << unnamed;
    EXPECT_EQ(named(), (std::vector<std::string>{"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"}));
    EXPECT_EQ(FolderEntries(), 5u) << "no temporary file is left";
    for (const char* name : {"1.txt", "3.txt", "5.txt"})
      EXPECT_EQ(testing::ReadBytes(folder_ / name), std::string("sheet ") + name);
  }
}

// A group holds its files open until its commit: when no more may be open, the files so far are
// committed to make room, and the group goes on.
TEST_F(WriteFileAtomicallyTest, AGroupOutOfDescriptorsCommitsWhatItHasAndGoesOn) {
  struct rlimit original {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
  const auto open =
      static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
  struct rlimit low = original;
  low.rlim_cur = open + 4;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  bool written = true;
  {
    FileGroup group(100);
    for (int file = 0; file < 12; ++file)
      written = written && group.Add((folder_ / (std::to_string(file) + ".txt")).string(), std::to_string(file));
    written = written && group.Commit();
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &original), 0);
  ASSERT_TRUE(written);
  EXPECT_EQ(FolderEntries(), 12u);
  EXPECT_EQ(testing::ReadBytes(folder_ / "11.txt"), "11");
}

// The kind of what stands at a path is known before anything is read, so that a pipe cannot hang
// the read; a file over the limit is refused by its size, unread.
TEST_F(WriteFileAtomicallyTest, AReadIsRefusedByTheKindAndTheSizeOfWhatIsThere) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path huge = folder_ / "huge";
  WriteFile(huge, "");
  fs::resize_file(huge, std::uintmax_t{1} << 40);  // sparse: takes no room on disk
  const fs::path small = folder_ / "small";
  WriteFile(small, "12345");
  struct Case {
    fs::path path;
    ReadProblem problem;
    std::uint64_t size;
  };
  const Case cases[] = {
      {pipe, ReadProblem::Pipe, 0},
      {folder_, ReadProblem::Folder, 0},
      {"/dev/null", ReadProblem::Device, 0},
      {folder_ / "missing", ReadProblem::CannotOpen, 0},
      {huge, ReadProblem::TooLarge, std::uint64_t{1} << 40},
      {small, ReadProblem::None, 5},
  };
  for (const Case& test : cases) {
    const BoundedRead read = ReadRegularFileUpTo(test.path.string(), 1000);
    EXPECT_EQ(read.problem, test.problem) << test.path;
    if (test.problem == ReadProblem::TooLarge || test.problem == ReadProblem::None) {
      EXPECT_EQ(read.size, test.size) << test.path;
    }
    EXPECT_EQ(read.bytes, test.problem == ReadProblem::None ? "12345" : "") << test.path;
  }
}

}  // namespace
}  // namespace kilnmark
