/*
 * Runs the character generator's command line in this process on string streams and checks its
 * exit status, output and error text. The expected bytes come from a second run or from calling
 * the generator, renderers and file writers directly with the same seed. The built program is
 * started through the shell where a real process matters: its own standard output, a signal, or
 * the typesetting of PDFs. Tests that write files work in a temporary folder, and listings are
 * sorted there so that the file at index n - 1 belongs to character n. The last test leaves the
 * command line out and checks generated records one after another.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/household.h"
#include "cli_program.h"
#include "command_line.h"
#include "dice_prompts.h"
#include "file_size_limit.h"
#include "generation/driver.h"
#include "invariants.h"
#include "message_tally.h"
#include "output/character_file.h"
#include "output/character_json.h"
#include "output/display.h"
#include "output/record_changes.h"
#include "output/roll_log_text.h"
#include "output/save.h"
#include "paper/paper_module.h"
#include "parsed_json.h"
#include "pdf_reader.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// Result of one run, whichever helper made it. Only RunCliWith fills in out; after RunCliInto and
// RunProgram it is empty because the output went elsewhere, so testing it there shows nothing.
struct CliRun {
  int status;
  std::string out;
  // After RunProgram this holds whatever reached the shell's pipe, so the redirections in the call
  // decide which of the program's streams it is.
  std::string err;
};

// Runs the command with its standard output going to `out`.
CliRun RunCliInto(std::ostream& out, std::vector<std::string> args) {
  // RunCli gets its arguments shaped like those of main, the program name first. The insertion has
  // to come before the pointers are taken, since it moves the strings and may reallocate the
  // vector.
  args.insert(args.begin(), "kilnmark-cli");
  std::vector<const char*> argv;
  // The pointers borrow the buffers of the strings in args, which must therefore stay unchanged
  // until RunCli has returned.
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, "", err.str()};
}

// Captures standard output too. RunCliInto only writes to the stream it is given, so the text is
// copied into the result afterwards.
CliRun RunCliWith(std::vector<std::string> args) {
  std::ostringstream out;
  CliRun run = RunCliInto(out, std::move(args));
  run.out = out.str();
  return run;
}

// The built program run by the shell with the redirections given; its error stream is captured.
CliRun RunProgram(const std::string& argumentsAndRedirections) {
  // The quotes keep a program path with spaces one shell word. The pipe carries standard output,
  // so error text arrives only with 2>&1, and a redirection of standard output has to follow that:
  // "2>&1 >/dev/full" sends errors to the pipe and output to the device, while the other order
  // sends both to the device.
  const testing::ShellRun run =
      testing::RunShell(std::string("'") + KILNMARK_CLI_PROGRAM + "' " + argumentsAndRedirections);
  return {run.status, "", run.out};
}

// Directory iteration has no set order, so the names are sorted. Zero-padded numbers at their
// front then give the order of the characters, 02- before 12-. A folder that does not exist
// throws, which fails the test.
std::vector<std::string> FileNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The command line's own setup: seeded dice, prompts answered by the same dice.
struct SeededApp {
  // Members are built in the order of their declaration. The prompts are made from the dice and
  // the tally, and the app from the dice and the prompts, so an initialiser moved further up would
  // use an object that does not exist yet.
  explicit SeededApp(std::uint32_t seed) : dice(seed) {}
  RandomDice dice;
  MessageTally messages;
  DicePrompts prompts{dice, messages};
  AppState app{dice, prompts};
};

// Character number n of a batch: its dice start at the n-th output of SplitMix64 from the seed.
struct BatchCharacterApp {
  // The starting state comes straight from the seed and the number, so a test can build character
  // 6 without making the five before it. Numbers count from 1, as with --first.
  BatchCharacterApp(std::uint32_t seed, long number) : dice(SplitMix64::NthOutput(seed, number)) {}
  SplitMix64Dice dice;
  MessageTally messages;
  DicePrompts prompts{dice, messages};
  AppState app{dice, prompts};
};

// Every file of a folder with its bytes, in the order of their names.
std::vector<std::pair<std::string, std::string>> FilesIn(const fs::path& folder) {
  // Names are paired with contents so that one comparison of two such lists covers which files
  // there are, how many, and their bytes.
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : FileNamesIn(folder)) files.emplace_back(name, testing::ReadBytes(folder / name));
  return files;
}

// The first list is taken by value and extended as a copy, so a base such as batch can be joined
// with different options again and again.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

using CliFolderTest = testing::TempFolderTest;

TEST(Cli, SameSeedGivesTheSameBytes) {
  for (const char* format : {"json", "text"}) {
    const CliRun first = RunCliWith({"npc", "--count", "5", "--seed", "31337", "--format", format});
    const CliRun second = RunCliWith({"npc", "--count", "5", "--seed", "31337", "--format", format});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out) << format;
    // A neighbouring seed has to change the output. Without this check a command that ignored
    // --seed would pass the comparison above.
    const CliRun other = RunCliWith({"npc", "--count", "5", "--seed", "31338", "--format", format});
    EXPECT_NE(first.out, other.out) << format;
  }
}

TEST(Cli, FixedRaceAndGenderHoldForEveryCharacter) {
  const CliRun run =
      RunCliWith({"npc", "--count", "40", "--seed", "9", "--race", "Dwarf", "--gender", "Female", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  int characters = 0;
  while (std::getline(lines, line)) {
    const rapidjson::Document json = testing::ParsedJson(line);
    // The record holds codes, 2 for Dwarf and 1 for Female, while Display holds the words. Race is
    // checked in both forms, so a code that no longer matches its text shows up here.
    EXPECT_EQ(json["Race"].GetUint(), 2u);
    EXPECT_EQ(json["Gender"].GetUint(), 1u);
    EXPECT_STREQ(json["Display"]["RaceText"].GetString(), "Dwarf");
    // The lengths belong to the shape of the JSON and must be the same on all 40 lines: 12 entries
    // for siblings and 75 for skills.
    EXPECT_EQ(json["Siblings"].Size(), 12u);
    EXPECT_EQ(json["Skills"].Size(), 75u);
    EXPECT_TRUE(json["Mother"].HasMember("Age"));
    ++characters;
  }
  // The checks above sit inside the loop, so with no output at all they would never run; the count
  // makes an empty or short batch fail.
  EXPECT_EQ(characters, 40);

  // The same options also accept numeric codes: race 1 is shown as Wood Elf. Only the text up to
  // the first newline is parsed, since each line is a JSON document of its own and the run writes
  // three.
  const CliRun byCode =
      RunCliWith({"npc", "--count", "3", "--seed", "9", "--race", "1", "--gender", "0", "--format", "json"});
  ASSERT_EQ(byCode.status, 0) << byCode.err;
  EXPECT_STREQ(testing::ParsedJson(byCode.out.substr(0, byCode.out.find('\n')))["Display"]["RaceText"].GetString(),
               "Wood Elf");
}

TEST(Cli, BadInputGetsOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    // A piece that must occur in the error line, not the whole line, so a case states only the
    // wording it is about.
    std::string message;
  };
  // Ranges are tried just past their ends: 0 and 1000001 for a count of 1 to 1000000, 4294967296
  // for a seed that stops at 4294967295. In the last case both options are valid alone but clash:
  // from 999999, three characters would be 999999, 1000000 and 1000001. The empty argument list
  // and "bogus" come twice because a case checks one piece of text.
  const Case cases[] = {
      {{"npc", "--colour", "red"}, "--colour"},
      {{}, "subcommand"},
      {{"bogus"},
       "unknown subcommand \"bogus\"; the subcommands are npc, generate, sheet, history, reroll and household"},
      {{"bogus", "--count", "3"},
       "unknown subcommand \"bogus\"; the subcommands are npc, generate, sheet, history, reroll and household (see "
       "kilnmark-cli --help)"},
      {{}, "(see kilnmark-cli --help)"},
      {{"npc", "--format", "postscript"}, "unknown format \"postscript\" (text, html, json, kilnmark, pdf or rolls)"},
      {{"npc", "--format", "pdf"}, "pdf needs --output FILE.pdf"},
      {{"npc", "--format", "pdf", "--output", "-"}, "pdf needs --output FILE.pdf"},
      {{"npc", "--format", "pdf", "--output", "."}, "with pdf, --output names the PDF file, and . is a folder"},
      {{"npc", "--format", "pdf", "--output", "x.pdf", "--count", "10001"}, "pdf holds at most 10000 characters"},
      {{"sheet", "a.kilnmark", "--format", "pdf"}, "pdf needs --output FILE.pdf"},
      {{"npc", "--count", "0"}, "--count must be a whole number from 1 to 1000000"},
      {{"npc", "--count", "1000001"}, "--count must be a whole number"},
      {{"npc", "--count", "12.5"}, "--count must be a whole number"},
      {{"npc", "--count", "-3"}, "--count must be a whole number"},
      {{"npc", "--seed", "abc"}, "--seed must be a whole number from 0 to 4294967295"},
      {{"npc", "--seed", "4294967296"}, "--seed must be a whole number"},
      {{"npc", "--race", "Orc"}, "unknown race \"Orc\""},
      {{"npc", "--race", "4"}, "unknown race \"4\""},
      {{"npc", "--gender", "other"}, "unknown gender \"other\""},
      {{"npc", "--format", "html", "--count", "2"}, "html goes to standard output only with --count 1"},
      {{"npc", "--format", "kilnmark", "--count", "2"}, "kilnmark goes to standard output only with --count 1"},
      {{"sheet"}, "FILE"},
      {{"sheet", "a.kilnmark", "--colour", "red"}, "(see kilnmark-cli sheet --help)"},
      {{"npc", "--jobs", "0"}, "--jobs must be a whole number from 1 to 1024, not \"0\""},
      {{"npc", "--jobs", "1025"}, "--jobs must be a whole number"},
      {{"npc", "--jobs", "all"}, "--jobs must be a whole number"},
      {{"npc", "--jobs", "-1"}, "--jobs must be a whole number"},
      {{"npc", "--first", "0"}, "--first must be a whole number from 1 to 1000000, not \"0\""},
      {{"npc", "--first", "1000001"}, "--first must be a whole number"},
      {{"npc", "--first", "3rd"}, "--first must be a whole number"},
      {{"npc", "--first", "999999", "--count", "3"}, "--first 999999 with --count 3 goes past character 1000000"},
  };
  for (const Case& test : cases) {
    const CliRun run = RunCliWith(test.args);
    EXPECT_EQ(run.status, 2) << test.message;
    EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
    // Exactly one newline shows that no usage text or second complaint follows the message,
    // however long its line is.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Cli, HelpNamesTheOptions) {
  const CliRun run = RunCliWith({"npc", "--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--count", "--first", "--jobs", "--seed", "--race", "--gender", "--format", "--output"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// Every value is named by what it takes; a number by its range.
TEST(Cli, HelpNamesTheKindOfEveryValue) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> shown;
  } cases[] = {
      {{"npc", "--help"},
       {"--count INT in [1 - 1000000]=1", "--first INT in [1 - 1000000]=1", "--jobs INT in [1 - 1024]",
        "--seed INT in [0 - 4294967295]", "--race RACE", "--gender GENDER", "--format FORMAT=text", "--output PATH"}},
      {{"sheet", "--help"}, {"FILE PATH", "--format FORMAT=text", "--output PATH"}},
      {{"history", "--help"}, {"--count INT in [1 - 1000000]"}},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 0);
    for (const std::string& shown : c.shown) EXPECT_NE(run.out.find(shown), std::string::npos) << shown << run.out;
    // No value may be shown with the bare kind TEXT. The search minds upper and lower case, so the
    // default in "FORMAT=text" does not trip it.
    EXPECT_EQ(run.out.find("TEXT"), std::string::npos) << run.out;
  }
}

TEST(Cli, VersionIsTheProgramNameAndVersion) {
  const CliRun run = RunCliWith({"--version"});
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so nothing may stand before or after the line. The number comes
  // from VersionText, which keeps the test valid when the version changes.
  EXPECT_EQ(run.out, "kilnmark-cli " + VersionText() + "\n");
  EXPECT_TRUE(run.err.empty());
}

// A full device and a stream without a buffer (as a closed standard output) both refuse every
// write; each kind of output must end with one line and status 1.
TEST(Cli, AFailedStandardOutputGetsOneLineAndStatusOne) {
  const std::vector<std::string> commands[] = {
      {"npc", "--count", "50", "--seed", "3"},
      {"npc", "--count", "50", "--seed", "3", "--format", "json"},
      {"npc", "--help"},
      {"--version"},
  };
  const std::string message = "kilnmark-cli: cannot write to standard output\n";
  for (const auto& args : commands) {
    // Opened anew for each command, because a stream that has failed keeps its error state and
    // would pass it on to the next run. Opening /dev/full succeeds; it is the writing that reports
    // a full device.
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    // A stream with no buffer is bad from its construction, so the first write already fails. The
    // device above may fail only when buffered text is flushed, so a command that checks its
    // stream before flushing would miss that one.
    std::ostream closed(nullptr);
    for (std::ostream* out : {static_cast<std::ostream*>(&full), &closed}) {
      const CliRun run = RunCliInto(*out, args);
      EXPECT_EQ(run.status, 1) << args[1];
      EXPECT_TRUE(run.err.ends_with(message)) << run.err;
      // Together with the check above this shows that the message occurs once: its first
      // occurrence is already the one at the end. Warnings about the generated characters may
      // still stand before it.
      EXPECT_EQ(run.err.find(message), run.err.size() - message.size()) << run.err;
    }
  }
}

// The seed's 50 characters bring no warning, so the failure is all there is on the error stream.
TEST(Cli, TheProgramChecksItsRealStandardOutput) {
  // The first redirection makes writing fail; the second closes the descriptor before the program
  // starts. Both are placed after 2>&1, so the error stream still reaches the pipe.
  for (const char* redirection : {">/dev/full", ">&-"}) {
    const CliRun run = RunProgram(std::string("npc --count 50 --seed 4 2>&1 ") + redirection);
    EXPECT_EQ(run.status, 1) << redirection;
    EXPECT_EQ(run.err, "kilnmark-cli: cannot write to standard output\n") << redirection;
  }
}

// A reader that stops early ends the program by SIGPIPE, as the README says, without a message.
TEST(Cli, APipeClosedByItsReaderEndsTheProgramBySigpipe) {
  // The program's error stream and then its status, as the shell saw it.
  const std::string command = std::string(
                                  "bash -c '{ \"$0\" npc --count 100000 --format json | head -c 1 >/dev/null; "
                                  "echo \"status ${PIPESTATUS[0]}\" >&2; } 2>&1' '") +
                              KILNMARK_CLI_PROGRAM + "'";
  // A shell reports a process ended by a signal as 128 plus the signal's number, and SIGPIPE is
  // 13, hence 141. The command goes through bash because PIPESTATUS, which gives the status of the
  // program and not of head, is not part of plain sh. Comparing the whole text also shows that the
  // program wrote no message of its own.
  EXPECT_EQ(testing::RunShell(command).out, "status 141\n");
}

TEST(Cli, AnUnexpectedExceptionGetsOneLineAndStatusOne) {
  std::ofstream full("/dev/full", std::ios::binary);
  // With badbit in its exception mask the stream throws on a failed write instead of just
  // recording the failure. That gives RunCli an exception raised in the middle of its work, which
  // it has to turn into a status and a line.
  full.exceptions(std::ios::badbit);
  const CliRun run = RunCliInto(full, {"npc", "--count", "50", "--seed", "3"});
  EXPECT_EQ(run.status, 1);
  // Only the start is compared, because the rest is the wording of the exception, which differs
  // between standard libraries.
  EXPECT_TRUE(run.err.starts_with("kilnmark-cli: unexpected error: ")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(MessageTally, EachMessageOnceWithTheCharactersItCameUpFor) {
  MessageTally tally;
  // Warning A comes twice for the first character and once for the third, so it counts for 2
  // characters, not 3 messages. The second character has no message and leaves no trace in the
  // report.
  const std::vector<std::vector<std::string>> characters = {
      {"warning: A", "warning: A", "note: B"}, {}, {"warning: A"}, {"question (answered Yes): C"}};
  for (const auto& messages : characters) {
    // Starts the next character's share. It has to come before that character's messages: a repeat
    // counts once between two such calls and again after the next one.
    tally.NextCharacter();
    for (const std::string& message : messages) tally.Add(message);
  }
  std::ostringstream counted, plain;
  tally.Report(counted, true);
  tally.Report(plain, false);
  EXPECT_EQ(counted.str(), "2 characters: warning: A\n1 character: note: B\n1 character: question (answered Yes): C\n");
  EXPECT_EQ(plain.str(), "warning: A\nnote: B\nquestion (answered Yes): C\n");
}

// A batch made in parts, each part's tally appended to the one before, reports as the whole.
TEST(MessageTally, AppendedPartsReportAsTheWhole) {
  const std::vector<std::vector<std::string>> characters = {
      {"note: B"}, {"warning: A", "note: B"}, {}, {"warning: C", "warning: A"}, {"warning: C"}};
  // Tallies a stretch of the characters the way one part of a batch would. An empty stretch gives
  // a tally for which NextCharacter was never called.
  auto tallyOf = [](auto begin, auto end) {
    MessageTally tally;
    for (auto character = begin; character != end; ++character) {
      tally.NextCharacter();
      for (const std::string& message : *character) tally.Add(message);
    }
    return tally;
  };
  auto report = [](MessageTally& tally) {
    tally.Add("warning: C");  // the last character's message again: it still counts once for it
    std::ostringstream out;
    tally.Report(out, true);
    return out.str();
  };
  MessageTally whole = tallyOf(characters.begin(), characters.end());
  const std::string expected = report(whole);
  // The splits at both ends leave one part empty. At 5 the appended tally has no character, so the
  // message that report adds must still belong to the fifth character, which has already had it;
  // at 0 the first part is empty and both the counts and the current character must come from the
  // appended one.
  for (std::size_t split = 0; split <= characters.size(); ++split) {
    MessageTally parts = tallyOf(characters.begin(), characters.begin() + split);
    parts.Append(tallyOf(characters.begin() + split, characters.end()));
    EXPECT_EQ(report(parts), expected) << "split before character " << split;
  }
}

TEST_F(CliFolderTest, TextSheetIsTheSaveAsSheetOfTheSameCharacter) {
  const CliRun run = RunCliWith({"npc", "--seed", "424242", "--format", "text"});
  ASSERT_EQ(run.status, 0) << run.err;

  // The npc command makes one character unless told otherwise, so its output is character 1 of the
  // seed. The app is built the same way here, and the sheet is written by the save function
  // without going through the command line.
  BatchCharacterApp seeded(424242, 1);
  GenerateRandomNpc(seeded.app);
  const fs::path saved = folder_ / "sheet.txt";
  ASSERT_TRUE(SaveCharacterAsText(seeded.app.Character, saved.string()).Ok);
  EXPECT_EQ(run.out, testing::ReadBytes(saved));
}

// Each job makes characters of its own, yet a batch comes out the same at any number of jobs, in
// every format, to standard output and to a folder, with the same summary of messages; and
// --first n --count 1 makes character n of the batch alone.
TEST_F(CliFolderTest, ABatchIsTheSameAtAnyNumberOfJobsAndEachCharacterCanBeMadeAlone) {
  const std::vector<std::vector<std::string>> jobCounts = {{"--jobs", "1"}, {"--jobs", "3"}, {}};
  const std::string count = "130";  // more than two jobs' runs of characters, the last one short
  const long alone[] = {1, 64, 65, 130};
  for (const std::string format : {"text", "html", "json"}) {
    const std::vector<std::string> batch = {"npc", "--seed", "8128", "--format", format};
    const std::vector<std::string> whole = Joined(batch, {"--count", count});

    const fs::path reference = folder_ / (format + "-reference");
    // One job writing to a folder is the yardstick: its files and its error text are what the
    // other job counts, standard output and the characters made alone are compared with.
    const CliRun referenceRun = RunCliWith(Joined(whole, {"--jobs", "1", "--output", reference.string()}));
    ASSERT_EQ(referenceRun.status, 0) << referenceRun.err;
    const auto files = FilesIn(reference);
    ASSERT_EQ(files.size(), 130u) << format;
    // What standard output has to hold: the files' bytes one after another in the order of the
    // characters, with no separator added.
    std::string concatenated;
    std::set<std::string> distinct;
    for (const auto& file : files) {
      concatenated += file.second;
      // A set keeps equal texts once, so it has 130 entries only if no two characters came out the
      // same.
      distinct.insert(file.second);
    }
    EXPECT_EQ(distinct.size(), files.size()) << format << ": characters alike, as if on the same dice";

    for (const auto& jobs : jobCounts) {
      const std::string label = format + " " + (jobs.empty() ? "default" : jobs[1]) + " jobs";
      const fs::path output = folder_ / (format + "-" + (jobs.empty() ? "default" : jobs[1]));
      const CliRun toFolder = RunCliWith(Joined(Joined(whole, jobs), {"--output", output.string()}));
      ASSERT_EQ(toFolder.status, 0) << toFolder.err;
      // The summary must not depend on which job met a message first, nor on how the batch was
      // divided.
      EXPECT_EQ(toFolder.err, referenceRun.err) << label;
      EXPECT_TRUE(FilesIn(output) == files) << label;
      if (format == "html") continue;  // a batch of sheets goes to standard output as text or JSON only
      const CliRun toStandardOutput = RunCliWith(Joined(whole, jobs));
      ASSERT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
      EXPECT_EQ(toStandardOutput.out, concatenated) << label;
      EXPECT_EQ(toStandardOutput.err, referenceRun.err) << label;
    }

    for (const long number : alone) {
      const std::string label = format + " character " + std::to_string(number);
      // The list starts at 0 and characters at 1, so character 64 is files[63]. The numbers tried
      // are the first, the last and two neighbours inside the batch.
      const auto& [name, bytes] = files[number - 1];
      const std::vector<std::string> one = Joined(batch, {"--first", std::to_string(number), "--count", "1"});
      const CliRun toStandardOutput = RunCliWith(one);
      ASSERT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
      EXPECT_EQ(toStandardOutput.out, bytes) << label;
      const fs::path output = folder_ / (format + "-alone-" + std::to_string(number));
      ASSERT_EQ(RunCliWith(Joined(one, {"--output", output.string()})).status, 0) << label;
      const decltype(files) expected = {{name.substr(name.find_first_not_of('0')), bytes}};  // "065-" is "65-" alone
      EXPECT_TRUE(FilesIn(output) == expected) << label;
    }
  }
}

TEST_F(CliFolderTest, OneFilePerCharacterInACreatedFolder) {
  // Neither of the two levels exists beforehand, so the command has to create the parent as well.
  const fs::path output = folder_ / "npcs" / "tonight";
  const CliRun run =
      RunCliWith({"npc", "--count", "12", "--seed", "5", "--format", "html", "--output", output.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(output)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 12u);
  // The number is padded to the width of the largest one, here two digits for 12. This keeps the
  // sorted names in the order of the characters, where 1, 10, 11, 2 would not be.
  EXPECT_EQ(names.front().substr(0, 3), "01-");
  EXPECT_EQ(names.back().substr(0, 3), "12-");
  for (const std::string& name : names) {
    EXPECT_EQ(name.substr(name.size() - 4), ".htm");
    EXPECT_EQ(name.find('/'), std::string::npos);
  }
  EXPECT_TRUE(run.out.empty());
}

TEST_F(CliFolderTest, AFolderThatCannotBeMadeIsNamedWithStatusOne) {
  // A regular file stands where the path needs a folder, so creating the folder fails whatever the
  // user's permissions are, even for root.
  std::ofstream(folder_ / "plain file") << "x";
  const fs::path impossible = folder_ / "plain file" / "npcs";
  const CliRun run = RunCliWith({"npc", "--count", "2", "--format", "json", "--output", impossible.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(impossible.string()), std::string::npos) << run.err;
}

TEST_F(CliFolderTest, ASymlinkAtATargetNameIsReplacedAndItsTargetUntouched) {
  const std::vector<std::string> args = {"npc", "--count", "3", "--seed", "61", "--format", "json", "--output"};
  auto argsWith = [&](const fs::path& output) {
    std::vector<std::string> all = args;
    all.push_back(output.string());
    return all;
  };
  const fs::path plain = folder_ / "plain";
  ASSERT_EQ(RunCliWith(argsWith(plain)).status, 0);
  // The file names follow from the seed, so a run into another folder first tells which names the
  // second run will write.
  const std::vector<std::string> names = FileNamesIn(plain);
  ASSERT_EQ(names.size(), 3u);

  const fs::path outside = folder_ / "outside.txt";
  std::ofstream(outside, std::ios::binary) << "not a character";
  const fs::path linked = folder_ / "linked";
  fs::create_directories(linked);
  // The link takes the place of the second of three files. Opening that name for writing would
  // follow the link and overwrite outside.txt, whereas replacing the name puts a regular file
  // there and leaves the link's target as it was.
  fs::create_symlink(outside, linked / names[1]);
  const CliRun run = RunCliWith(argsWith(linked));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(testing::ReadBytes(outside), "not a character");
  EXPECT_FALSE(fs::is_symlink(linked / names[1]));
  EXPECT_EQ(FileNamesIn(linked), names);
  for (const std::string& name : names) EXPECT_EQ(testing::ReadBytes(linked / name), testing::ReadBytes(plain / name));
}

TEST_F(CliFolderTest, AFailedWriteLeavesNoFileBehind) {
  const fs::path output = folder_ / "npcs";
  // Declared outside the block so that the result outlives the limit: the limit object goes at the
  // closing brace, before anything is checked.
  CliRun run;
  {
    const testing::FileSizeLimit limit(512);  // every sheet is longer
    run = RunCliWith({"npc", "--count", "3", "--seed", "5", "--format", "text", "--output", output.string()});
  }
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("kilnmark-cli: cannot write to the folder " + output.string())) << run.err;
  // The listing throws for a missing folder, so this also shows that the folder itself was made
  // and that the failure came from writing the files.
  EXPECT_TRUE(FileNamesIn(output).empty());
}

// A batch reports each message once at its end, after the progress line has ended; a batch that
// fails on its last character ends the progress line before its summary and the failure.
TEST_F(CliFolderTest, ABatchSummarisesItsMessagesAfterItsProgressLine) {
  const std::vector<std::string> args = {"npc", "--count", "1001", "--seed", "404", "--format", "json", "--output"};
  // Both runs use the same seed and options and differ only in the folder, so the names written by
  // the first are the names the second will try to write.
  auto runInto = [&](const fs::path& output) {
    std::vector<std::string> all = args;
    all.push_back(output.string());
    return RunCliWith(all);
  };
  // A count, a kind and the message, as in "3 characters: warning: ...". The whole line has to
  // match, so progress text or the failure line, which starts with the program's name, is not
  // taken for a summary.
  const std::regex summaryLine(
      R"(\d+ characters?: (warning|note|warning \(answered Yes\)|question \(answered Yes\)): .+)");
  auto summaryLines = [&](const std::string& err, const std::string& progress) {
    // Finds the finished progress text and returns the lines after it. When it is missing, an
    // empty text is read instead, since adding to npos would give a wrong position. EXPECT is used
    // because an ASSERT returns without a value, which a lambda with a result does not allow.
    const std::size_t end = err.find(progress);
    EXPECT_NE(end, std::string::npos) << err;
    std::istringstream rest(end == std::string::npos ? "" : err.substr(end + progress.size()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(rest, line);) lines.push_back(line);
    return lines;
  };

  const fs::path whole = folder_ / "whole";
  const CliRun run = runInto(whole);
  ASSERT_EQ(run.status, 0) << run.err;
  // The progress line is rewritten in place with a carriage return, at 1000 and again at the final
  // 1001, and only then ended by a newline. The summary must start right after that newline.
  const std::vector<std::string> lines = summaryLines(run.err, "\rwritten 1000 of 1001\rwritten 1001 of 1001\n");
  EXPECT_FALSE(lines.empty()) << "a thousand NPCs without a single warning";
  // A set drops repeats, so equal sizes mean that no line of the summary appears twice.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, summaryLine)) << line;

  const std::string last = FileNamesIn(whole).back();
  const fs::path failing = folder_ / "failing";
  // A folder under the last character's file name makes that one write fail after 1000 files have
  // gone well. The sorted names are in the order of the characters, so back() is number 1001.
  fs::create_directories(failing / last);
  const CliRun failed = runInto(failing);
  EXPECT_EQ(failed.status, 1);
  // The text stops at 1000 here, and the newline must follow directly: character 1001 was not
  // written, yet the line has to be ended before the summary.
  std::vector<std::string> failedLines = summaryLines(failed.err, "\rwritten 1000 of 1001\n");
  ASSERT_FALSE(failedLines.empty());
  EXPECT_EQ(failedLines.back(),
            "kilnmark-cli: cannot write to the folder " + failing.string() + " (" + (failing / last).string() + ")");
  failedLines.pop_back();
  for (const std::string& line : failedLines) EXPECT_TRUE(std::regex_match(line, summaryLine)) << line;
  EXPECT_TRUE(fs::is_empty(failing / last));
  // The listing of the failed run includes the folder set in the way, which bears the last file's
  // name. The names are therefore equal unless something extra, such as a partly written file, was
  // left behind.
  EXPECT_EQ(FileNamesIn(failing), FileNamesIn(whole)) << "a temporary file left behind";
}

// Full paths in the order of the names, to be given as arguments, so that the sheet command reads
// the characters in the order of the batch.
std::vector<std::string> PathsIn(const fs::path& folder) {
  std::vector<std::string> paths;
  for (const std::string& name : FileNamesIn(folder)) paths.push_back((folder / name).string());
  return paths;
}

// Saved characters, as character files and as JSON lines, render as the npc command renders the
// same seed: the same files in a folder, the same bytes on standard output.
TEST_F(CliFolderTest, SheetsOfSavedCharactersAreTheSheetsOfTheSameSeed) {
  const std::vector<std::string> batch = {"npc", "--seed", "2718", "--count", "12"};
  const fs::path saved = folder_ / "saved";
  ASSERT_EQ(RunCliWith(Joined(batch, {"--format", "kilnmark", "--output", saved.string()})).status, 0);
  const std::vector<std::string> files = PathsIn(saved);
  ASSERT_EQ(files.size(), 12u);
  EXPECT_TRUE(files.front().ends_with(".kilnmark")) << files.front();
  const CliRun lines = RunCliWith(Joined(batch, {"--format", "json"}));
  ASSERT_EQ(lines.status, 0) << lines.err;
  const fs::path linesFile = folder_ / "town.jsonl";
  std::ofstream(linesFile, std::ios::binary) << lines.out;

  for (const std::string format : {"text", "html", "json"}) {
    const fs::path reference = folder_ / (format + "-npc");
    ASSERT_EQ(RunCliWith(Joined(batch, {"--format", format, "--output", reference.string()})).status, 0);
    // The same twelve characters in two shapes: twelve character files, or one file of twelve JSON
    // lines. The number of arguments, 12 or 1, also keeps the two output folders apart, as in
    // text-sheet-12 and text-sheet-1.
    const std::vector<std::vector<std::string>> inputs = {files, {linesFile.string()}};
    for (const auto& input : inputs) {
      const std::string label = format + " from " + input.front();
      const fs::path output = folder_ / (format + "-sheet-" + std::to_string(input.size()));
      const CliRun toFolder =
          RunCliWith(Joined(Joined({"sheet"}, input), {"--format", format, "--output", output.string()}));
      ASSERT_EQ(toFolder.status, 0) << toFolder.err;
      EXPECT_TRUE(toFolder.err.empty()) << toFolder.err;
      EXPECT_TRUE(FilesIn(output) == FilesIn(reference)) << label;
    }
    // One saved character alone on standard output, the first of the batch.
    const CliRun one = RunCliWith({"sheet", files.front(), "--format", format});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, FilesIn(reference).front().second) << format;
  }

  // The must-have: a saved file's text sheet is the npc command's text of the same seed.
  const CliRun npcText = RunCliWith({"npc", "--seed", "2718", "--format", "text"});
  const CliRun sheetText = RunCliWith({"sheet", files.front()});
  ASSERT_EQ(sheetText.status, 0) << sheetText.err;
  EXPECT_EQ(sheetText.out, npcText.out);
  // Without --count this is character 1 of the seed, and its bytes must be those of the first file
  // of the batch of twelve: a character file does not depend on the batch it was made in.
  const CliRun npcFile = RunCliWith({"npc", "--seed", "2718", "--format", "kilnmark"});
  EXPECT_EQ(npcFile.out, testing::ReadBytes(files.front()));

  const CliRun allText = RunCliWith(Joined({"sheet"}, files));
  EXPECT_EQ(allText.out, RunCliWith(Joined(batch, {"--format", "text"})).out);
  const CliRun roundTrip = RunCliWith({"sheet", linesFile.string(), "--format", "json"});
  EXPECT_EQ(roundTrip.out, lines.out);

  // One argument, but twelve characters in it: the limit for HTML on standard output goes by the
  // characters read, not by the files named.
  const CliRun manyHtml = RunCliWith({"sheet", linesFile.string(), "--format", "html"});
  EXPECT_EQ(manyHtml.status, 2);
  EXPECT_EQ(manyHtml.err,
            "kilnmark-cli: html goes to standard output only for one character; use --output DIR for more\n");
  EXPECT_TRUE(manyHtml.out.empty());
}

// The roll log rides along without changing a byte of the rest: the JSON lines end with their
// "Rolls", character files keep them for the sheet command, and the readable log of each
// character is the log those lines hold.
TEST_F(CliFolderTest, RollLogsGoWithTheCharactersAndChangeNothingElse) {
  const std::vector<std::string> batch = {"npc", "--seed", "1618", "--count", "20"};
  const CliRun plain = RunCliWith(Joined(batch, {"--format", "json"}));
  const CliRun logged = RunCliWith(Joined(batch, {"--format", "json", "--rolls"}));
  const CliRun readable = RunCliWith(Joined(batch, {"--format", "rolls"}));
  ASSERT_EQ(logged.status, 0) << logged.err;
  ASSERT_EQ(readable.status, 0) << readable.err;

  std::istringstream plainLines(plain.out);
  std::istringstream loggedLines(logged.out);
  std::string expectedReadable;
  int characters = 0;
  for (std::string line, loggedLine; std::getline(plainLines, line) && std::getline(loggedLines, loggedLine);) {
    ++characters;
    // The log is the last member of the object, so cutting the line at its comma and closing the
    // brace again must give the plain line: {"Name":"X","Rolls":[{...}]} becomes {"Name":"X"}.
    const std::size_t rolls = loggedLine.find(",\"Rolls\":[{");
    ASSERT_NE(rolls, std::string::npos) << loggedLine.substr(0, 100);
    EXPECT_EQ(loggedLine.substr(0, rolls) + "}", line);
    TCharacter character;
    RollLog log;
    // The reader returns an error message or nothing, so nullopt means success. With a log passed
    // in, the line's rolls are read along with the character.
    ASSERT_EQ(ReadCharacterJsonLine(loggedLine, character, &log), std::nullopt);
    EXPECT_EQ(log.StepCount(), 24u);
    // The expected readable log is built from what was read back from the JSON: a title line, an
    // empty line, then the steps. Agreement with the rolls format shows that nothing is lost on
    // the way through JSON.
    expectedReadable += TitleLine(character) + "\n\n" + RollLogText(log);
  }
  EXPECT_EQ(characters, 20);
  EXPECT_EQ(readable.out, expectedReadable);

  const fs::path saved = folder_ / "saved";
  ASSERT_EQ(RunCliWith(Joined(batch, {"--format", "kilnmark", "--rolls", "--output", saved.string()})).status, 0);
  const std::vector<std::string> files = PathsIn(saved);
  ASSERT_EQ(files.size(), 20u);
  EXPECT_NE(testing::ReadBytes(files.front()).find("\"Rolls\": ["), std::string::npos);
  // The logs come from the saved files here, with no dice rolled again. The two comparisons after
  // it show that the JSON still carries the rolls and that the text sheets are the same with or
  // without them.
  EXPECT_EQ(RunCliWith(Joined(Joined({"sheet"}, files), {"--format", "rolls"})).out, readable.out);
  EXPECT_EQ(RunCliWith(Joined(Joined({"sheet"}, files), {"--format", "json"})).out, logged.out);
  EXPECT_EQ(RunCliWith(Joined({"sheet"}, files)).out, RunCliWith(Joined(batch, {"--format", "text"})).out);
}

// The batch as one PDF, made without any display: a page per character, each with the name and
// career of the same seed's character; the sheet command makes the same pages of saved files.
TEST_F(CliFolderTest, PdfHoldsAPagePerCharacterWithoutADisplay) {
  const std::string quiet = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" KILNMARK_CLI_PROGRAM "' ";
  const auto run = [&](const std::string& arguments) {
    // Error text is joined to the output, so comparing with an empty string demands a run without
    // a word. A command that gives no output value at all becomes "failed", which cannot be
    // mistaken for that.
    return testing::CommandOutput(quiet + arguments + " 2>&1").value_or("failed");
  };
  const std::string npcPdf = (folder_ / "tonight.pdf").string();
  EXPECT_EQ(run("npc --seed 1212 --count 12 --format pdf --output " + testing::Quoted(npcPdf)), "");
  ASSERT_EQ(testing::PdfPageCount(npcPdf), 12);
  const CliRun lines = RunCliWith({"npc", "--seed", "1212", "--count", "12", "--format", "json"});
  std::istringstream characters(lines.out);
  int page = 0;
  for (std::string line; std::getline(characters, line);) {
    const rapidjson::Document json = testing::ParsedJson(line);
    // Pages count from 1, so the number is raised before use: the first JSON line belongs to page
    // 1. Name and career are looked for on that page only, which checks the order as well as the
    // content.
    const std::string text = testing::PdfPageText(npcPdf, ++page);
    EXPECT_NE(text.find(json["Name"].GetString()), std::string::npos) << page;
    EXPECT_NE(text.find(json["Display"]["CareerName"].GetString()), std::string::npos) << page;
  }
  EXPECT_EQ(page, 12);

  const fs::path saved = folder_ / "saved";
  ASSERT_EQ(
      RunCliWith({"npc", "--seed", "1212", "--count", "12", "--format", "kilnmark", "--output", saved.string()}).status,
      0);
  std::string files;
  // Each path is quoted by itself and followed by a space, so a name that contains spaces still
  // reaches the program as one argument.
  for (const std::string& name : FileNamesIn(saved)) files += testing::Quoted((saved / name).string()) + " ";
  const std::string sheetPdf = (folder_ / "saved.pdf").string();
  EXPECT_EQ(run("sheet " + files + "--format pdf --output " + testing::Quoted(sheetPdf)), "");
  ASSERT_EQ(testing::PdfPageCount(sheetPdf), 12);
  for (int number = 1; number <= 12; ++number)
    EXPECT_EQ(testing::PdfPageText(sheetPdf, number), testing::PdfPageText(npcPdf, number)) << number;

  // The folder is missing, so the PDF cannot be created. The command below carries a 2>&1 of its
  // own because the one added by run lands behind the echo and would not cover the program.
  const std::string unwritable = (folder_ / "no such folder" / "x.pdf").string();
  // Seeded: a character whose profile opens no career class would add the rules' warning.
  EXPECT_EQ(run("npc --seed 1212 --format pdf --output " + testing::Quoted(unwritable) + " 2>&1; echo status $?"),
            "kilnmark-cli: Unable to write to " + unwritable + "\nstatus 1\n");
}

// A batch of more sheets than one part holds is typeset in parts by several jobs and joined: a
// page per character in order, every font embedded, the document's title and creator kept, and the
// same bytes at any number of jobs and from run to run.
TEST_F(CliFolderTest, APdfOfManyPartsIsOneDocumentWhateverTheJobs) {
  const std::string program = "'" KILNMARK_CLI_PROGRAM "' ";
  // Two full parts and a third of three characters, so joining is tried on full parts as well as
  // on a short last one.
  const std::string count = std::to_string(2 * CharactersPerPdfPart + 3);
  std::map<std::string, std::string> bytes;
  // The number 4 comes twice to compare two runs with equal options. The second overwrites the
  // first one's file, which has been read into bytes by then.
  for (const std::string jobs : {"1", "4", "4", "16"}) {
    const std::string pdf = (folder_ / ("jobs" + jobs + ".pdf")).string();
    // Warnings about the characters are thrown away, so the captured text is what the program
    // wrote to standard output plus its status. It equals "0" and a newline only if the program
    // succeeded and wrote nothing there.
    ASSERT_EQ(testing::CommandOutput(program + "npc --seed 77 --count " + count + " --jobs " + jobs +
                                     " --format pdf --output " + testing::Quoted(pdf) + " 2>/dev/null; echo $?"),
              "0\n");
    const std::string made = testing::ReadBytes(pdf);
    if (!bytes.empty()) {
      // The map is ordered by its text keys, "1" before "16" before "4", so begin() is the run
      // with one job every time, and the later runs are compared with that one.
      EXPECT_EQ(made, bytes.begin()->second) << jobs;
    }
    bytes[jobs] = made;
  }
  const std::string pdf = (folder_ / "jobs16.pdf").string();
  ASSERT_EQ(testing::PdfPageCount(pdf), 2 * static_cast<int>(CharactersPerPdfPart) + 3);
  EXPECT_EQ(testing::PdfInfoField(pdf, "Title"), "Kilnmark character sheets");
  EXPECT_EQ(testing::PdfInfoField(pdf, "Creator"), "Kilnmark " + VersionText());
  const std::vector<testing::PdfFont> fonts = testing::PdfFonts(pdf);
  EXPECT_FALSE(fonts.empty());
  for (const testing::PdfFont& font : fonts) EXPECT_TRUE(font.embedded) << font.name;
  const CliRun lines = RunCliWith({"npc", "--seed", "77", "--count", count, "--format", "json"});
  std::istringstream characters(lines.out);
  int page = 0;
  for (std::string line; std::getline(characters, line);) {
    const rapidjson::Document json = testing::ParsedJson(line);
    // Names taken from the JSON of the same seed are looked for page by page, so parts joined in
    // the wrong order would put a name on another page and fail.
    EXPECT_NE(testing::PdfPageText(pdf, ++page).find(json["Name"].GetString()), std::string::npos) << page;
  }
}

// Each bad file gets one line naming it, the first bad line of JSON lines by its number; the good
// characters, of good files and the good lines of a bad one, are still rendered in order.
TEST_F(CliFolderTest, BadSavedFilesGetOneLineEachAndTheGoodOnesAreRendered) {
  const fs::path good = folder_ / "good.kilnmark";
  std::ofstream(good, std::ios::binary) << RunCliWith({"npc", "--seed", "31", "--format", "kilnmark"}).out;
  const std::string goodLine = RunCliWith({"npc", "--seed", "31", "--format", "json"}).out;
  std::string batchLines = RunCliWith({"npc", "--seed", "32", "--count", "2", "--format", "json"}).out;
  // Keeps the newline, so the second line starts right at its end and the two can be put back
  // around bad lines without adding anything.
  const std::string firstLine = batchLines.substr(0, batchLines.find('\n') + 1);
  const std::string secondLine = batchLines.substr(firstLine.size());

  struct BadFile {
    std::string name;
    std::string bytes;  // none: the file is missing
    std::string message;
  };
  // The first 40 bytes end inside a string, so the parser reaches the end of the file while still
  // looking for the closing quote. That is why the message gives byte 40, the length of the cut
  // file.
  const std::string cut = testing::ReadBytes(good).substr(0, 40);
  const BadFile bad[] = {
      {"missing.kilnmark", "", "Cannot open missing.kilnmark: the file cannot be read"},
      {"cut.kilnmark", cut,
       "Cannot open cut.kilnmark: the file is not valid JSON: Missing a closing quotation mark in string. (at byte 40)"},
      {"mixed.jsonl", firstLine + "[1, 2]\n" + "{\"Generated\": 1}\n" + secondLine,
       "Cannot open mixed.jsonl: line 2: the line holds a list, not a JSON object"},
      {"empty.jsonl", "\n", "Cannot open empty.jsonl: the file holds no character"},
  };
  std::vector<std::string> args = {"sheet", good.string()};
  std::string expectedErr;
  for (const BadFile& file : bad) {
    if (!file.bytes.empty()) std::ofstream(folder_ / file.name, std::ios::binary) << file.bytes;
    args.push_back((folder_ / file.name).string());
    // The path is given in full as an argument, but the message names the file without its folder.
    // Messages must come in the order of the arguments.
    expectedErr += "kilnmark-cli: " + file.message + "\n";
  }
  const CliRun run = RunCliWith(Joined(args, {"--format", "json"}));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, expectedErr);
  // One character from the good file and two from mixed.jsonl, in the order they were read: the
  // bad files between them leave no gap, though the status is still 2.
  EXPECT_EQ(run.out, goodLine + firstLine + secondLine);
}

// The household of character n of a batch of the seed: its dice go on from where the character's
// left off (npc --household), or start afresh for a character read in (household).
Household SeededHousehold(const TCharacter& character, const RollLog& rolls, std::uint32_t seed, long number) {
  // Nothing is generated on this app first, so the household begins with the first numbers of
  // character n's dice, as the household command does with characters it reads.
  BatchCharacterApp seeded(seed, number);
  return RollHousehold(character, rolls, seeded.dice, seeded.prompts);
}

// household rolls the household of every character read, one household file each, the same at
// any number of jobs; npc --household makes the same NPCs as npc, each with its household.
TEST_F(CliFolderTest, HouseholdsAreRolledOnTheSeedInOneFileEachAtAnyNumberOfJobs) {
  const fs::path npcs = folder_ / "npcs";
  ASSERT_EQ(
      RunCliWith({"npc", "--seed", "77", "--count", "6", "--rolls", "--format", "kilnmark", "--output", npcs.string()})
          .status,
      0);
  std::vector<std::string> inputs = {"household", "--seed", "9"};
  for (const std::string& name : FileNamesIn(npcs)) inputs.push_back((npcs / name).string());
  std::vector<std::pair<std::string, std::string>> first;
  for (const std::string jobs : {"1", "4"}) {
    const fs::path output = folder_ / ("households-" + jobs);
    const CliRun run = RunCliWith(Joined(inputs, {"--jobs", jobs, "--output", output.string()}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto files = FilesIn(output);
    // The run with one job sets the reference, and the run with four is then compared with it,
    // names and bytes alike.
    if (first.empty()) first = files;
    EXPECT_EQ(files, first) << "--jobs " << jobs;
  }
  ASSERT_EQ(first.size(), 6U);
  for (std::size_t n = 0; n < first.size(); ++n) {
    TCharacter character;
    RollLog rolls;
    ASSERT_EQ(LoadCharacterFile((npcs / FileNamesIn(npcs)[n]).string(), character, &rolls), std::nullopt);
    EXPECT_EQ(first[n].first, FileNamesIn(npcs)[n]);
    // The dice depend on the place among the inputs: the file at index 0 is rolled as number 1 of
    // seed 9, whatever its number or seed was when the NPC was made.
    EXPECT_EQ(first[n].second, HouseholdFileText(SeededHousehold(character, rolls, 9, static_cast<long>(n) + 1)));
  }

  const fs::path together = folder_ / "together";
  ASSERT_EQ(RunCliWith({"npc", "--seed", "77", "--count", "6", "--household", "--format", "kilnmark", "--output",
                        together.string()})
                .status,
            0);
  const auto households = FilesIn(together);
  ASSERT_EQ(households.size(), 6U);
  for (std::size_t n = 0; n < households.size(); ++n) {
    Household read;
    ASSERT_EQ(ReadHouseholdFile(households[n].second, read), std::nullopt);
    // Member 0 is the NPC itself. Its text with rolls must equal the file saved earlier with
    // --rolls, although this run did not ask for them: a household adds members and changes
    // nothing of the character.
    EXPECT_EQ(CharacterFileText(read[0].Character, &read[0].Rolls), testing::ReadBytes(npcs / FileNamesIn(npcs)[n]));
    BatchCharacterApp seeded(77, static_cast<long>(n) + 1);
    // The log has to be started before generation, or the character's steps would be missing from
    // the file. The household is then rolled on the same dice, which go on after the numbers the
    // character used, unlike in SeededHousehold.
    StartRollLog(seeded.app);
    GenerateRandomNpc(seeded.app);
    EXPECT_EQ(households[n].second,
              HouseholdFileText(RollHousehold(seeded.app.Character, seeded.app.Rolls, seeded.dice, seeded.prompts)));
  }
}

// sheet renders every member of a household file in order: a text sheet and a JSON line each,
// and one PDF page each at least; household writes the members so too.
TEST_F(CliFolderTest, EveryMemberOfAHouseholdIsRendered) {
  const fs::path file = folder_ / "family.kilnmark";
  {
    const CliRun run = RunCliWith({"npc", "--seed", "3", "--household", "--format", "kilnmark"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ofstream(file, std::ios::binary) << run.out;
  }
  Household household;
  ASSERT_EQ(LoadHouseholdFile(file.string(), household), std::nullopt);
  // With more than two members, a renderer that stopped after the first or the second could not
  // pass the comparisons below.
  ASSERT_GT(household.size(), 2U);
  std::string sheets;
  std::string lines;
  for (const HouseholdMember& member : household) {
    sheets += CharacterSheetText(member.Character);
    // A household file keeps the rolls of its members, so the JSON lines from sheet carry them
    // without a --rolls option.
    AppendCharacterJsonLine(member.Character, lines, &member.Rolls);
  }
  EXPECT_EQ(RunCliWith({"sheet", file.string()}).out, sheets);
  EXPECT_EQ(RunCliWith({"sheet", "--format", "json", file.string()}).out, lines);
  EXPECT_EQ(RunCliWith({"npc", "--seed", "3", "--household"}).out, sheets);

  // The paper sheets are typeset by the program's own library, which the built program finds.
  const fs::path pdf = folder_ / "family.pdf";
  EXPECT_EQ(RunProgram("sheet --format pdf --output " + testing::Quoted(pdf.string()) + " " +
                       testing::Quoted(file.string()) + " 2>&1")
                .status,
            0);
  const int pages = testing::PdfPageCount(pdf.string());
  // A lower bound, since a member may take more than one page. The text of the pages is therefore
  // joined and searched as a whole instead of page by page.
  EXPECT_GE(pages, static_cast<int>(household.size()));
  std::string text;
  for (int page = 1; page <= pages; ++page) text += testing::PdfPageText(pdf.string(), page) + " ";
  std::size_t at = 0;
  for (const HouseholdMember& member : household) {
    // Each search starts where the last name was found, so the names must come in the order of the
    // members. A name not found leaves npos, and the searches for the members after it fail too.
    at = text.find(member.Character.Name, at);
    EXPECT_NE(at, std::string::npos) << member.Character.Name << " in its place";
  }

  // An HTML sheet holds one character: a household's go to a folder, a file for each member.
  const CliRun html = RunCliWith({"household", "--format", "html", file.string()});
  EXPECT_EQ(html.status, 2);
  EXPECT_EQ(html.err, "kilnmark-cli: html holds one sheet; a household goes to --output DIR\n");
  const fs::path folder = folder_ / "html";
  ASSERT_EQ(RunCliWith({"npc", "--seed", "3", "--household", "--format", "html", "--output", folder.string()}).status,
            0);
  // The files sort in the order of the members, so the file at index m can be compared directly
  // with the sheet of member m.
  const std::vector<std::string> names = FileNamesIn(folder);
  ASSERT_EQ(names.size(), household.size());
  for (std::size_t m = 0; m < names.size(); ++m)
    EXPECT_EQ(testing::ReadBytes(folder / names[m]), CharacterSheetHtml(household[m].Character)) << names[m];
}

TEST(NpcInvariants, EverySeededNpcKeepsTheRecordInvariants) {
  // One app makes all 3000 NPCs, its dice running on from one to the next, so something left over
  // from an earlier character could show up as a broken rule in a later one.
  SeededApp seeded(20261221);
  AppState& app = seeded.app;
  for (int npc = 0; npc < 3000; ++npc) {
    GenerateRandomNpc(app);
    const auto broken = testing::BrokenInvariants(app.Character);
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list. The number of the NPC and the fixed seed are enough to get the same record
    // again.
    ASSERT_TRUE(broken.empty()) << "NPC " << npc << " (" << app.Character.Name << "): " << broken.front();
  }
}

}  // namespace
}  // namespace kilnmark
