// Speed of each stage a batch runs per character: the random NPC generated as `npc` makes it (a
// job's maker used again for every character, each on dice of its own; with its roll log kept,
// too, and with its household), the same dice drawn alone (and the generation over them, the two
// timed in turn), then its text sheet, its HTML sheet and its JSON line (with its roll log, too)
// rendered to memory. After the benchmarks a table gives each stage as a multiple of the
// generation measured in the same run (the median when repeated), so a slower or faster machine
// does not blur what the renderers cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/household.h"
#include "batch_output.h"
#include "character_maker.h"
#include "dice_prompts.h"
#include "generation/driver.h"
#include "output/character_json.h"
#include "output/save.h"

namespace kilnmark {
namespace {

constexpr std::uint32_t BatchSeed = 12345;
constexpr long SampleCount = 1000;

// Characters made before timing, so that a stage renders varied characters as a batch does, with
// their roll logs.
struct SampleNpc {
  TCharacter character;
  RollLog rolls;
};
// The recipe of `npc`.
const CharacterRecipe RandomNpc{.Generate = [](AppState& app, long) { GenerateRandomNpc(app); }, .ResetsRecord = true};

const std::vector<SampleNpc>& SampleNpcs() {
  static const std::vector<SampleNpc> npcs = [] {
    CharacterMaker maker(BatchSeed, RandomNpc, true);
    std::vector<SampleNpc> made;
    for (long number = 1; number <= SampleCount; ++number) {
      const TCharacter& character = maker.Make(number);
      made.push_back({character, *maker.Rolls()});
    }
    return made;
  }();
  return npcs;
}

// Runs `render` over the sample characters in turn, one per iteration.
template <typename Render>
void EachSampleNpc(benchmark::State& state, Render render) {
  const std::vector<SampleNpc>& npcs = SampleNpcs();
  std::size_t next = 0;
  for (auto _ : state) {
    render(npcs[next]);
    next = next + 1 == npcs.size() ? 0 : next + 1;
  }
}

// Characters 1 to 1000 of a batch in turn, made as one job of `npc` makes them.
void GenerateNpcs(benchmark::State& state, bool rollLog) {
  CharacterMaker maker(BatchSeed, RandomNpc, rollLog);
  long number = 0;
  for (auto _ : state) {
    number = number == SampleCount ? 1 : number + 1;
    benchmark::DoNotOptimize(&maker.Make(number));
    benchmark::ClobberMemory();
  }
}

void Generate(benchmark::State& state) { GenerateNpcs(state, false); }

// The same with the roll log kept: every roll, question and changed field recorded.
void GenerateWithRollLog(benchmark::State& state) { GenerateNpcs(state, true); }

// Dice that note the sides of every die they draw.
class SidesNoted : public Dice {
 public:
  std::vector<int> sides;
  void Restart(std::uint64_t state) { generator_ = SplitMix64(state); }

 protected:
  int RollDie(int faces) override {
    sides.push_back(faces);
    return RollDieWith(generator_, faces);
  }

 private:
  SplitMix64 generator_{0};
};

// The dice each sample character draws, die by die: its number of sides.
const std::vector<std::vector<int>>& SampleDice() {
  static const std::vector<std::vector<int>> dice = [] {
    SidesNoted noted;
    MessageTally messages;
    DicePrompts prompts(noted, messages);
    std::vector<std::vector<int>> drawn;
    for (long number = 1; number <= SampleCount; ++number) {
      AppState app(noted, prompts);
      noted.sides.clear();
      noted.Restart(CharacterDiceState(BatchSeed, number));
      GenerateRandomNpc(app);
      drawn.push_back(noted.sides);
    }
    return drawn;
  }();
  return dice;
}

// The dice of the character of that number, drawn from its starting state.
void DrawDiceOf(const std::vector<std::vector<int>>& dice, long number) {
  SplitMix64 generator(CharacterDiceState(BatchSeed, number));
  int total = 0;
  for (const int sides : dice[static_cast<std::size_t>(number - 1)]) total += RollDieWith(generator, sides);
  benchmark::DoNotOptimize(total);
}

// A character's dice and nothing else: the same dice of the same sides from the same starting
// state, in a bare loop. What the generation costs beyond its dice is Generate over this.
void DiceAlone(benchmark::State& state) {
  const std::vector<std::vector<int>>& dice = SampleDice();
  long number = 0;
  for (auto _ : state) {
    number = number == SampleCount ? 1 : number + 1;
    DrawDiceOf(dice, number);
  }
}

// Generate over DiceAlone, the two timed in turn, 50 characters each way at a time: both run at
// the speed the machine gives in the same milliseconds, which drifts too much between two
// benchmarks for their ratio to hold. Blocks of 1000 would flatter the ratio, the dice's sides
// read again after 1000 generations having left the cache. The counters give each per character,
// and the ratio of the sums.
void GenerateOverItsDice(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  CharacterMaker maker(BatchSeed, RandomNpc, false);
  const std::vector<std::vector<int>>& dice = SampleDice();
  Clock::duration generating{};
  Clock::duration drawing{};
  constexpr long Block = 50;
  static_assert(SampleCount % Block == 0);
  for (auto _ : state) {
    for (long first = 1; first <= SampleCount; first += Block) {
      const Clock::time_point start = Clock::now();
      for (long number = first; number < first + Block; ++number) {
        benchmark::DoNotOptimize(&maker.Make(number));
        benchmark::ClobberMemory();
      }
      const Clock::time_point generated = Clock::now();
      for (long number = first; number < first + Block; ++number) DrawDiceOf(dice, number);
      generating += generated - start;
      drawing += Clock::now() - generated;
    }
  }
  const auto perCharacter = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() /
           (static_cast<double>(state.iterations()) * SampleCount);
  };
  state.counters["generate_us"] = perCharacter(generating);
  state.counters["dice_us"] = perCharacter(drawing);
  state.counters["times_its_dice"] = perCharacter(generating) / perCharacter(drawing);
}

// The NPC with its roll log and its household: every living relative rolled as a character of its
// own, each with its log; the members per household are counted beside the time.
void GenerateWithHousehold(benchmark::State& state) {
  CharacterMaker maker(BatchSeed, RandomNpc, true);
  std::size_t members = 0;
  long number = 0;
  for (auto _ : state) {
    number = number == SampleCount ? 1 : number + 1;
    maker.Make(number);
    const Household household = maker.MakeHousehold();
    members += household.size();
    benchmark::DoNotOptimize(household.data());
  }
  state.counters["members"] = benchmark::Counter(static_cast<double>(members), benchmark::Counter::kAvgIterations);
}

void TextSheet(benchmark::State& state) {
  EachSampleNpc(state, [](const SampleNpc& npc) { benchmark::DoNotOptimize(CharacterSheetText(npc.character)); });
}

void HtmlSheet(benchmark::State& state) {
  EachSampleNpc(state, [](const SampleNpc& npc) { benchmark::DoNotOptimize(CharacterSheetHtml(npc.character)); });
}

// Into one buffer kept from line to line, as a batch writes its lines; with `--rolls`, the roll
// log goes into the line too.
void JsonLines(benchmark::State& state, bool rollLog) {
  std::string line;
  EachSampleNpc(state, [&line, rollLog](const SampleNpc& npc) {
    line.clear();
    AppendCharacterJsonLine(npc.character, line, rollLog ? &npc.rolls : nullptr);
    benchmark::DoNotOptimize(line.data());
    benchmark::ClobberMemory();
  });
}

void JsonLine(benchmark::State& state) { JsonLines(state, false); }
void JsonLineWithRollLog(benchmark::State& state) { JsonLines(state, true); }

BENCHMARK(Generate)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerateWithRollLog)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerateWithHousehold)->Unit(benchmark::kMicrosecond);
BENCHMARK(DiceAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerateOverItsDice)->Unit(benchmark::kMillisecond);
BENCHMARK(TextSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(HtmlSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonLineWithRollLog)->Unit(benchmark::kMicrosecond);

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
    {"DiceAlone", "its dice alone", 0.2},
    {"TextSheet", "text sheet to memory", 3},
    {"HtmlSheet", "HTML sheet to memory", 4},
    {"JsonLine", "JSON line to memory", 2},
    {"JsonLineWithRollLog", "JSON line with roll log", 4},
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
      std::printf("%-22s %10.2f %22.2f %8.1f\n", stage.work, time->second, time->second / generation->second,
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
