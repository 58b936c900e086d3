// Speed of each stage a batch runs per character: the random NPC generated (with its roll log
// kept, too, and with its household), then its text sheet, its HTML sheet and its JSON line rendered to memory. After
// the benchmarks a table gives each stage as a multiple of the generation measured in the same run (the median when
// repeated), so a slower or faster machine does not blur what the renderers cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/household.h"
#include "dice_prompts.h"
#include "generation/driver.h"
#include "output/character_json.h"
#include "output/record_changes.h"
#include "output/save.h"

namespace kilnmark {
namespace {

struct NpcMaker {
  RandomDice dice{12345};
  MessageTally messages;
  DicePrompts prompts{dice, messages};
  AppState app{dice, prompts};

  // Builds every table before timing starts.
  explicit NpcMaker(bool rollLog = false) {
    if (rollLog) StartRollLog(app);
    GenerateRandomNpc(app);
  }
};

// Characters made before timing, so that a stage renders varied characters as a batch does.
const std::vector<TCharacter>& SampleNpcs() {
  static const std::vector<TCharacter> npcs = [] {
    NpcMaker maker;
    std::vector<TCharacter> made;
    for (int npc = 0; npc < 1000; ++npc) {
      GenerateRandomNpc(maker.app);
      made.push_back(maker.app.Character);
    }
    return made;
  }();
  return npcs;
}

// Runs `render` over the sample characters in turn, one per iteration.
template <typename Render>
void EachSampleNpc(benchmark::State& state, Render render) {
  const std::vector<TCharacter>& npcs = SampleNpcs();
  std::size_t next = 0;
  for (auto _ : state) {
    render(npcs[next]);
    next = next + 1 == npcs.size() ? 0 : next + 1;
  }
}

void Generate(benchmark::State& state) {
  NpcMaker maker;
  for (auto _ : state) {
    GenerateRandomNpc(maker.app);
    benchmark::DoNotOptimize(maker.app.Character);
  }
}

// The same with the roll log kept: every roll, question and changed field recorded.
void GenerateWithRollLog(benchmark::State& state) {
  NpcMaker maker(true);
  for (auto _ : state) {
    GenerateRandomNpc(maker.app);
    benchmark::DoNotOptimize(maker.app.Character);
    benchmark::DoNotOptimize(maker.app.Rolls);
  }
}

// The NPC with its roll log and its household: every living relative rolled as a character of its
// own, each with its log; the members per household are counted beside the time.
void GenerateWithHousehold(benchmark::State& state) {
  NpcMaker maker(true);
  std::size_t members = 0;
  for (auto _ : state) {
    GenerateRandomNpc(maker.app);
    const Household household = RollHousehold(maker.app.Character, maker.app.Rolls, maker.dice, maker.prompts);
    members += household.size();
    benchmark::DoNotOptimize(household.data());
  }
  state.counters["members"] = benchmark::Counter(static_cast<double>(members), benchmark::Counter::kAvgIterations);
}

void TextSheet(benchmark::State& state) {
  EachSampleNpc(state, [](const TCharacter& npc) { benchmark::DoNotOptimize(CharacterSheetText(npc)); });
}

void HtmlSheet(benchmark::State& state) {
  EachSampleNpc(state, [](const TCharacter& npc) { benchmark::DoNotOptimize(CharacterSheetHtml(npc)); });
}

// Into one buffer kept from line to line, as a batch writes its lines.
void JsonLine(benchmark::State& state) {
  std::string line;
  EachSampleNpc(state, [&line](const TCharacter& npc) {
    line.clear();
    AppendCharacterJsonLine(npc, line);
    benchmark::DoNotOptimize(line.data());
    benchmark::ClobberMemory();
  });
}

BENCHMARK(Generate)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerateWithRollLog)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerateWithHousehold)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(HtmlSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonLine)->Unit(benchmark::kMicrosecond);

struct Stage {
  const char* benchmark;
  const char* work;
  double budget;  // the most it may cost, in generations
};

constexpr Stage Stages[] = {
    {"Generate", "generate", 1},
    {"GenerateWithRollLog", "generate with roll log", 2},
    // Six members on average, each generated with its log.
    {"GenerateWithHousehold", "generate with household", 30},
    {"TextSheet", "text sheet to memory", 3},
    {"HtmlSheet", "HTML sheet to memory", 4},
    {"JsonLine", "JSON line to memory", 2},
};

// The console output as usual, keeping each benchmark's time per iteration for the table: that of
// its one run, or with repetitions their median, which is reported after them.
class StageTableReporter : public benchmark::ConsoleReporter {
 public:
  StageTableReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")) continue;
      microseconds_[run.run_name.function_name] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
    }
  }

  void PrintStageTable() const {
    const auto generation = microseconds_.find("Generate");
    if (generation == microseconds_.end() || generation->second <= 0) return;
    std::printf("\n%-22s %11s %22s %8s\n", "work per NPC", "µs", "times the generation", "budget");
    for (const Stage& stage : Stages) {
      const auto time = microseconds_.find(stage.benchmark);
      if (time == microseconds_.end()) continue;
      std::printf("%-22s %10.2f %22.2f %8.0f\n", stage.work, time->second, time->second / generation->second,
                  stage.budget);
    }
  }

 private:
  std::map<std::string, double> microseconds_;
};

}  // namespace
}  // namespace kilnmark

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kilnmark::StageTableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintStageTable();
  benchmark::Shutdown();
  return 0;
}
