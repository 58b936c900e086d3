// Speed of the paper sheet: one random NPC's sheet typeset into a PDF document in memory, and
// batches of twelve and of a thousand into one document on one thread, as `kilnmark-cli npc
// --format pdf` made a batch before it typeset in parts (pdf_batch_bench.cpp); each reports its
// time per page.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "paper/paper_render.h"
#include "sample_npcs.h"

namespace kilnmark {
namespace {

void PaperSheets(benchmark::State& state) {
  const std::vector<TCharacter> npcs = SampleNpcs(static_cast<std::size_t>(state.range(0)));
  std::size_t pages = 0;
  for (auto _ : state) {
    PaperSheetPdf pdf(PaperLayout{}, npcs.size());
    for (const TCharacter& npc : npcs) pages += static_cast<std::size_t>(pdf.Add(npc));
    const auto bytes = pdf.Finish();
    if (!bytes) {
      state.SkipWithError("the PDF writer failed");
      break;
    }
    benchmark::DoNotOptimize(bytes->constData());
  }
  // Wall time per page, printed in seconds with a unit prefix ("4.2m" is 4.2 ms).
  state.counters["per_page"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PaperSheets)->Arg(1)->Arg(12)->Arg(1000)->ArgName("sheets")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kilnmark

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
