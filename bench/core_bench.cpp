// Speed of the rules engine: one random NPC, the two sheets rendered to memory, and a batch of
// NPCs written as JSON the way the command-line program writes them.

#include <benchmark/benchmark.h>

#include "output/character_json.h"
#include "dice_prompts.h"
#include "generation/driver.h"
#include "output/save.h"

namespace kilnmark {
namespace {

struct NpcMaker {
  RandomDice dice{12345};
  MessageTally messages;
  DicePrompts prompts{dice, messages};
  AppState app{dice, prompts};

  NpcMaker() { GenerateRandomNpc(app); }  // builds every table before timing starts
};

void RandomNpc(benchmark::State& state) {
  NpcMaker maker;
  for (auto _ : state) {
    GenerateRandomNpc(maker.app);
    benchmark::DoNotOptimize(maker.app.Character);
  }
}
BENCHMARK(RandomNpc);

void TextSheet(benchmark::State& state) {
  NpcMaker maker;
  for (auto _ : state) benchmark::DoNotOptimize(CharacterSheetText(maker.app.Character));
}
BENCHMARK(TextSheet);

void HtmlSheet(benchmark::State& state) {
  NpcMaker maker;
  for (auto _ : state) benchmark::DoNotOptimize(CharacterSheetHtml(maker.app.Character));
}
BENCHMARK(HtmlSheet);

void ThousandNpcsAsJson(benchmark::State& state) {
  NpcMaker maker;
  for (auto _ : state) {
    std::string lines;
    for (int npc = 0; npc < 1000; ++npc) {
      GenerateRandomNpc(maker.app);
      lines += CharacterJsonLine(maker.app.Character);
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(ThousandNpcsAsJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kilnmark
