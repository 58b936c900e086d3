// Speed of a whole batch as the command-line program runs it, at one job and at one job per core:
// the characters are made, written as JSON lines and dropped instead of going to a device.

#include <benchmark/benchmark.h>

#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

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

void JsonBatch(benchmark::State& state) {
  const std::string count = std::to_string(BatchCount);
  const std::string jobs = std::to_string(state.range(0));
  const char* const argv[] = {"kilnmark-cli", "npc",    "--count",    count.c_str(), "--seed",
                              "2026",         "--jobs", jobs.c_str(), "--format",    "json"};
  DroppingBuffer dropped;
  std::ostream out(&dropped);
  for (auto _ : state) {
    std::ostringstream err;
    if (RunCli(static_cast<int>(std::size(argv)), argv, out, err) != CliOk) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  // Wall time per character, to set beside the time to generate one.
  state.counters["per_npc"] =
      benchmark::Counter(BatchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(JsonBatch)
    ->Apply([](benchmark::internal::Benchmark* batch) {
      batch->Arg(1);
      if (const unsigned cores = std::thread::hardware_concurrency(); cores > 1) batch->Arg(cores);
    })
    ->ArgName("jobs")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kilnmark
