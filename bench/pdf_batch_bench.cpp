// Speed of a batch's PDF as `kilnmark-cli npc --format pdf` makes it: 1000 random NPCs' sheets
// typeset in parts by one job and by one per core, and joined into one document in memory. Its
// own main starts no Qt: the jobs are processes that start their own (paper_batch.h). Set beside
// paper_bench's one document on one thread.

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "paper/paper_batch.h"
#include "sample_npcs.h"

namespace kilnmark {
namespace {

constexpr std::size_t BatchSheets = 1000;

void PdfBatchInParts(benchmark::State& state) {
  const std::vector<TCharacter> npcs = SampleNpcs(BatchSheets);
  for (auto _ : state) {
    const auto bytes =
        PaperSheetsPdfInParts(npcs, static_cast<std::size_t>(state.range(0)), {PdfCreationDate::Kind::LeftOut, 0});
    if (!bytes) {
      state.SkipWithError("the PDF writer failed");
      break;
    }
    benchmark::DoNotOptimize(bytes->constData());
  }
  state.counters["pages_per_second"] = benchmark::Counter(BatchSheets, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PdfBatchInParts)
    ->Apply([](benchmark::internal::Benchmark* batch) {
      batch->Arg(1);
      if (const unsigned cores = std::thread::hardware_concurrency(); cores > 1) batch->Arg(cores);
    })
    ->ArgName("jobs")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kilnmark

BENCHMARK_MAIN();
