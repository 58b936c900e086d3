// Speed of a whole batch as the command-line program runs it, at one job and at one job per core:
// the characters are made, written as JSON lines and dropped instead of going to a device. Random
// NPCs, and player characters whose pickers are answered as given. The NPCs' lines read back by
// sheet and rendered as text sheets, dropped too; and text sheets written one file each into a new
// folder in the system's temporary folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "command_line.h"

namespace kilnmark {
namespace {

constexpr long BatchCount = 20000;

// A stream that takes every byte and keeps none, as /dev/null does.
class DroppingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The batch of the subcommand with its arguments, as JSON lines dropped.
void RunJsonBatch(benchmark::State& state, std::vector<std::string> arguments) {
  const std::string count = std::to_string(BatchCount);
  const std::string jobs = std::to_string(state.range(0));
  arguments.insert(arguments.begin(), "kilnmark-cli");
  arguments.insert(arguments.end(), {"--count", count, "--seed", "2026", "--jobs", jobs, "--format", "json"});
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  DroppingBuffer dropped;
  std::ostream out(&dropped);
  for (auto _ : state) {
    std::ostringstream err;
    if (RunCli(static_cast<int>(argv.size()), argv.data(), out, err) != CliOk) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  // Wall time per character, to set beside the time to generate one.
  state.counters["per_npc"] =
      benchmark::Counter(BatchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void JsonBatch(benchmark::State& state) { RunJsonBatch(state, {"npc"}); }

// The same lines, each with its roll log.
void JsonBatchWithRollLogs(benchmark::State& state) { RunJsonBatch(state, {"npc", "--rolls"}); }

// Player characters with a class and a place of birth given, whose pickers are answered.
void GenerateJsonBatch(benchmark::State& state) {
  RunJsonBatch(state, {"generate", "--race", "Dwarf", "--gender", "Female", "--birthplace", "Zhufbar", "--career-class",
                       "Warrior"});
}

void OneJobAndOnePerCore(benchmark::internal::Benchmark* batch) {
  batch->Arg(1);
  if (const unsigned cores = std::thread::hardware_concurrency(); cores > 1) batch->Arg(cores);
}

BENCHMARK(JsonBatch)->Apply(OneJobAndOnePerCore)->ArgName("jobs")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(JsonBatchWithRollLogs)
    ->Apply(OneJobAndOnePerCore)
    ->ArgName("jobs")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateJsonBatch)->Apply(OneJobAndOnePerCore)->ArgName("jobs")->UseRealTime()->Unit(benchmark::kMillisecond);

// The batch's characters as JSON lines in a file of the temporary folder, made once.
const std::string& JsonLinesFile() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "kilnmark-bench-batch.jsonl").string();
    const std::string count = std::to_string(BatchCount);
    const char* const argv[] = {"kilnmark-cli", "npc", "--count", count.c_str(), "--seed", "2026", "--format", "json"};
    std::ofstream out(file, std::ios::binary);
    std::ostringstream err;
    RunCli(static_cast<int>(std::size(argv)), argv, out, err);
    return file;
  }();
  return path;
}

void SheetBatch(benchmark::State& state) {
  const std::string jobs = std::to_string(state.range(0));
  const char* const argv[] = {"kilnmark-cli", "sheet", JsonLinesFile().c_str(), "--jobs", jobs.c_str(),
                              "--format",     "text"};
  DroppingBuffer dropped;
  std::ostream out(&dropped);
  for (auto _ : state) {
    std::ostringstream err;
    if (RunCli(static_cast<int>(std::size(argv)), argv, out, err) != CliOk) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  state.counters["per_npc"] =
      benchmark::Counter(BatchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A fifth of the batch, as files: each costs the file system far more than its sheet.
constexpr long FolderCount = BatchCount / 5;

void FolderBatch(benchmark::State& state) {
  const std::string count = std::to_string(FolderCount);
  const std::string jobs = std::to_string(state.range(0));
  std::string folder = (std::filesystem::temp_directory_path() / "kilnmark-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  int run = 0;
  for (auto _ : state) {
    const std::string output = folder + "/" + std::to_string(++run);
    const char* const argv[] = {"kilnmark-cli", "npc",        "--count",  count.c_str(), "--seed",   "2026",
                                "--jobs",       jobs.c_str(), "--format", "text",        "--output", output.c_str()};
    std::ostringstream err;
    if (RunCli(static_cast<int>(std::size(argv)), argv, std::cout, err) != CliOk) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  std::filesystem::remove_all(folder);
  state.counters["per_file"] =
      benchmark::Counter(FolderCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(SheetBatch)->Apply(OneJobAndOnePerCore)->ArgName("jobs")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FolderBatch)
    ->Apply(OneJobAndOnePerCore)
    ->ArgName("jobs")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
}  // namespace
}  // namespace kilnmark
