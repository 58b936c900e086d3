// `kilnmark-cli sheet` at the edges: inputs that are no files or too large, inputs read once, file
// names from any valid name, batches on disk, and character files written again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch_output.h"
#include "cli_program.h"
#include "command_line.h"
#include "output/utf8.h"
#include "system_call_spy.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

using SheetRun = testing::CliRun;
using testing::RunCliWith;

// The built program in a child, stopped after a minute should it hang; its error stream.
SheetRun RunProgram(const std::vector<std::string>& args) {
  std::string command = std::string("timeout 60 '") + KILNMARK_CLI_PROGRAM + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " 2>&1 >/dev/null";
  const testing::ShellRun run = testing::RunShell(command);
  return {run.status, "", run.out};
}

// The built program run alone, with its error stream, and the most memory it held by its first
// line of output: read from the live program, which waits on its standard output (a pipe read no
// further than that line) until it has been measured. Every input before the first good
// character has been read by then.
struct MeasuredRun {
  int status;
  std::string err;
  long peakKilobytes;
};

long PeakKilobytesOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return -1;
}

MeasuredRun RunProgramMeasured(std::vector<std::string> args, const fs::path& errFile) {
  args.insert(args.begin(), KILNMARK_CLI_PROGRAM);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int output[2];
  if (::pipe(output) != 0) return {-1, "", -1};
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(output[0]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(output[1]);
  char byte = 0;
  long peak = -1;
  if (::read(output[0], &byte, 1) == 1) peak = PeakKilobytesOf(child);
  char buffer[4096];
  while (::read(output[0], buffer, sizeof buffer) > 0) {
  }
  ::close(output[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return {-1, "", -1};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::ReadBytes(errFile), peak};
}

std::vector<std::string> FileNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SheetCommandTest : public testing::TempFolderTest {
 protected:
  // A character file and the JSON line of the same character.
  std::string CharacterFile(const std::string& seed) {
    return RunCliWith({"npc", "--seed", seed, "--format", "kilnmark", "--rolls"}).out;
  }
  std::string JsonLine(const std::string& seed) { return RunCliWith({"npc", "--seed", seed, "--format", "json"}).out; }
};

// Only a regular file is read; anything else is named by its kind in one line, before a byte is
// read from it, and the other inputs go on.
TEST_F(SheetCommandTest, AnInputThatIsNoFileIsOneLineByItsKind) {
  const fs::path good = folder_ / "good.jsonl";
  WriteFile(good, JsonLine("3"));
  ASSERT_EQ(::mkfifo((folder_ / "pipe.jsonl").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder_ / "pipe.kilnmark").c_str(), 0600), 0);
  fs::create_directory(folder_ / "folder.jsonl");
  struct Case {
    fs::path path;
    std::string message;
  };
  const Case cases[] = {
      {folder_ / "pipe.jsonl", "Cannot open pipe.jsonl: it is a pipe, not a file"},
      {folder_ / "pipe.kilnmark", "Cannot open pipe.kilnmark: it is a pipe, not a file"},
      {folder_ / "folder.jsonl", "Cannot open folder.jsonl: it is a folder, not a file"},
      {"/dev/null", "Cannot open null: it is a device, not a file"},
  };
  for (const Case& test : cases) {
    const fs::path output = folder_ / "out";
    const SheetRun run = RunProgram({"sheet", "--output", output.string(), test.path.string(), good.string()});
    EXPECT_EQ(run.status, 2) << test.path;
    EXPECT_EQ(run.err, "kilnmark-cli: " + test.message + "\n");
    EXPECT_EQ(FileNamesIn(output).size(), 1u) << "the good file is rendered";
    fs::remove_all(output);
  }
}

// A file or a line over the limit is refused after reading no more than the limit, in one line;
// the good files of the same call are written.
TEST_F(SheetCommandTest, ATooLargeInputIsOneLineAndTheOthersGoOn) {
  constexpr std::uintmax_t Huge = std::uintmax_t{1} << 32;
  const fs::path file = folder_ / "huge.kilnmark";
  WriteFile(file, "");
  fs::resize_file(file, Huge);  // sparse
  constexpr std::uintmax_t Long = std::uintmax_t{1} << 29;
  const fs::path lines = folder_ / "long.jsonl";
  WriteFile(lines, "");
  fs::resize_file(lines, Long);  // one line of NULs
  std::ofstream more(lines, std::ios::binary | std::ios::app);
  more << "\n";
  // More than a pipe holds, so that the program is still there to be measured.
  for (int copy = 0; copy < 40; ++copy) more << JsonLine("4");
  more.close();
  const MeasuredRun run =
      RunProgramMeasured({"sheet", "--format", "json", file.string(), lines.string()}, folder_ / "err");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "kilnmark-cli: Cannot open huge.kilnmark: the file is " + std::to_string(Huge) +
                         " bytes long, longer than a character file (1048576) or a household file (29360128) may "
                         "be\n"
                         "kilnmark-cli: Cannot open long.jsonl: line 1: the line is " +
                         std::to_string(Long) + " bytes long, longer than a character may be (1048576)\n");
  EXPECT_GT(run.peakKilobytes, 0);
  EXPECT_LT(run.peakKilobytes, 256 * 1024) << "far below the size of either input";
}

// Each input is opened once: what the first reading found is what is written.
TEST_F(SheetCommandTest, EachInputIsReadOnce) {
  const fs::path file = folder_ / "one.kilnmark";
  WriteFile(file, CharacterFile("5"));
  const fs::path lines = folder_ / "two.jsonl";
  WriteFile(lines, JsonLine("6") + JsonLine("7"));
  std::map<std::string, int> opened;
  SheetRun run;
  {
    const testing::HookGuard guard(testing::OnOpen(), std::function<void(const char*)>([&](const char* path) {
                                     if (path == file.string() || path == lines.string()) ++opened[path];
                                   }));
    run = RunCliWith({"sheet", "--output", (folder_ / "out").string(), file.string(), lines.string()});
  }
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(opened, (std::map<std::string, int>{{file.string(), 1}, {lines.string(), 1}}));
  EXPECT_EQ(FileNamesIn(folder_ / "out").size(), 3u);
}

// Every name the record allows makes a file name: within 255 bytes, cut at a whole character, with
// no character that reorders or hides the name as it is listed.
TEST(FileNameFor, FitsEveryValidNameInOneFileName) {
  struct Case {
    std::string name;
    std::string expected;  // empty: only the length and the UTF-8 are checked
  };
  const Case cases[] = {
      {"Hans Weber", "07-Hans_Weber.htm"},
      {"Eva\u202Etxt.exe", "07-Eva_txt_exe.htm"},
      {"A\u2066B\u2069C\u200FD\u061CE", "07-A_B_C_D_E.htm"},
      {"Ulla\u0085Lang", "07-Ulla_Lang.htm"},
      {"J\u00FCrgen", "07-J\u00FCrgen.htm"},
      {std::string(1000, 'a'), "07-" + std::string(248, 'a') + ".htm"},
      {std::string(999, 'a') + "\u00E9", ""},
      {[] {
         std::string name;
         for (int i = 0; i < 333; ++i) name += "\u20AC";  // three bytes each
         return name;
       }(),
       ""},
  };
  for (const Case& test : cases) {
    const std::string fileName = FileNameFor(7, 12, test.name, OutputFormat::Html);
    if (!test.expected.empty()) {
      EXPECT_EQ(fileName, test.expected);
    }
    EXPECT_LE(fileName.size(), 255u) << fileName;
    EXPECT_TRUE(IsWellFormedUtf8(fileName)) << fileName;
    EXPECT_TRUE(fileName.ends_with(".htm")) << fileName;
  }
}

TEST_F(SheetCommandTest, ACharacterWithALongNameIsWrittenWithTheOthers) {
  std::string line = JsonLine("8");
  const std::string name = "\"Name\":\"";
  const std::size_t at = line.find(name) + name.size();
  line.replace(at, line.find('"', at) - at, std::string(400, 'x'));
  const fs::path lines = folder_ / "long names.jsonl";
  WriteFile(lines, line + JsonLine("9"));
  const fs::path output = folder_ / "out";
  const SheetRun run = RunCliWith({"sheet", "--format", "html", "--output", output.string(), lines.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> names = FileNamesIn(output);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "1-" + std::string(249, 'x') + ".htm");
}

// Lines of JSON read on many jobs come out as on one: the good ones in order and numbered across
// the files, the first bad line of each file named once, whichever job read which run of lines
// (bad lines at the edges of the runs, one file shorter than a run).
TEST_F(SheetCommandTest, LinesReadOnManyJobsComeOutAsOnOne) {
  const std::string good = RunCliWith({"npc", "--seed", "15", "--count", "200", "--format", "json"}).out;
  std::vector<std::string> lines;
  std::istringstream split(good);
  for (std::string line; std::getline(split, line);) lines.push_back(line + "\n");
  std::string many;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (index == 63) many += "[1]\n";  // line 64, the last of the first run
    if (index == 64) many += "\n";
    if (index == 150) many += "{\"Name\": 7}\n";
    many += lines[index];
  }
  WriteFile(folder_ / "many.jsonl", many);
  WriteFile(folder_ / "few.jsonl", lines[0] + "[2]\n" + lines[1]);
  const std::vector<std::string> inputs{(folder_ / "many.jsonl").string(), (folder_ / "few.jsonl").string()};

  const auto sheet = [&](const std::string& jobs, const std::vector<std::string>& more) {
    std::vector<std::string> args{"sheet", "--jobs", jobs};
    args.insert(args.end(), inputs.begin(), inputs.end());
    args.insert(args.end(), more.begin(), more.end());
    return RunCliWith(args);
  };
  const SheetRun one = sheet("1", {"--format", "json"});
  EXPECT_EQ(one.status, 2);
  EXPECT_EQ(one.out, good + lines[0] + lines[1]);
  EXPECT_TRUE(one.err.starts_with("kilnmark-cli: Cannot open many.jsonl: line 64: ")) << one.err;
  EXPECT_NE(one.err.find("\nkilnmark-cli: Cannot open few.jsonl: line 2: "), std::string::npos) << one.err;
  EXPECT_EQ(std::count(one.err.begin(), one.err.end(), '\n'), 2) << one.err;

  const fs::path oneFolder = folder_ / "one";
  ASSERT_EQ(sheet("1", {"--output", oneFolder.string()}).status, 2);
  for (const std::string jobs : {"2", "3", "16"}) {
    const SheetRun run = sheet(jobs, {"--format", "json"});
    EXPECT_EQ(run.status, one.status) << jobs;
    EXPECT_EQ(run.out, one.out) << jobs;
    EXPECT_EQ(run.err, one.err) << jobs;
    const fs::path folder = folder_ / ("jobs" + jobs);
    ASSERT_EQ(sheet(jobs, {"--output", folder.string()}).status, 2);
    const std::vector<std::string> names = FileNamesIn(folder);
    ASSERT_EQ(names, FileNamesIn(oneFolder)) << jobs;
    for (const std::string& name : names)
      EXPECT_EQ(testing::ReadBytes(folder / name), testing::ReadBytes(oneFolder / name)) << jobs << " " << name;
  }
}

// Nothing to write, nothing made: no folder when every input is bad.
TEST_F(SheetCommandTest, NoFolderIsMadeWhenEveryInputIsBad) {
  WriteFile(folder_ / "bad.jsonl", "[1]\n");
  const fs::path output = folder_ / "new" / "folder";
  const SheetRun run = RunCliWith({"sheet", "--output", output.string(), (folder_ / "bad.jsonl").string(),
                                   (folder_ / "missing.kilnmark").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(fs::exists(folder_ / "new"));
}

// A batch puts its files on disk, with one flush, before they take their names, and the
// folder's entries once after.
TEST_F(SheetCommandTest, ABatchFlushesItsFilesTogetherAndThenItsFolder) {
  WriteFile(folder_ / "three.jsonl", JsonLine("10") + JsonLine("11") + JsonLine("12"));
  const fs::path output = folder_ / "out";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"sheet", "--output", output.string(), (folder_ / "three.jsonl").string()},
        std::vector<std::string>{"npc", "--count", "3", "--output", output.string()}}) {
    // Per flush: the folder (true) or the files, and how many files had their names then.
    std::vector<std::pair<bool, std::size_t>> flushes;
    SheetRun run;
    {
      const testing::HookGuard guard(testing::OnFlush(), std::function<void(int)>([&](int descriptor) {
                                       flushes.emplace_back(testing::IsFolder(descriptor),
                                                            fs::exists(output) ? FileNamesIn(output).size() : 0);
                                     }));
      run = RunCliWith(args);
    }
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(flushes, (std::vector<std::pair<bool, std::size_t>>{{false, 0}, {true, 3}}))
        << args[0] << ": the files' bytes together before they take their names, then the folder";
    EXPECT_EQ(FileNamesIn(output).size(), 3u);
    fs::remove_all(output);
  }
}

// A character file read in is written again in the current format, with its roll log: the same
// bytes as the program writes for the character, from a character file or a JSON line.
TEST_F(SheetCommandTest, CharacterFilesAreWrittenAgain) {
  const std::string saved = CharacterFile("13");
  WriteFile(folder_ / "old.kilnmark", saved);
  const SheetRun one = RunCliWith({"sheet", "--format", "kilnmark", (folder_ / "old.kilnmark").string()});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, saved);

  WriteFile(folder_ / "two.jsonl", RunCliWith({"npc", "--seed", "14", "--count", "2", "--format", "json"}).out);
  const SheetRun folder = RunCliWith(
      {"sheet", "--format", "kilnmark", "--output", (folder_ / "again").string(), (folder_ / "two.jsonl").string()});
  ASSERT_EQ(folder.status, 0) << folder.err;
  ASSERT_EQ(RunCliWith({"npc", "--seed", "14", "--count", "2", "--format", "kilnmark", "--output",
                        (folder_ / "made").string()})
                .status,
            0);
  const std::vector<std::string> names = FileNamesIn(folder_ / "made");
  ASSERT_EQ(FileNamesIn(folder_ / "again"), names);
  for (const std::string& name : names)
    EXPECT_EQ(testing::ReadBytes(folder_ / "again" / name), testing::ReadBytes(folder_ / "made" / name)) << name;

  const SheetRun two = RunCliWith({"sheet", "--format", "kilnmark", (folder_ / "two.jsonl").string()});
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.err,
            "kilnmark-cli: kilnmark goes to standard output only for one character; use --output DIR for more\n");
}

}  // namespace
}  // namespace kilnmark
