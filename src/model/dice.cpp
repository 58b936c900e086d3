/*
 * Rolls dice while a log is attached, reporting each face and the total to it, and turns the time
 * of day into a seed.
 */
#include "model/dice.h"

#include <chrono>

#include "model/roll_log.h"

namespace kilnmark {

int Dice::RollDiceLogged(int count, int sides) {
  int total = 0;
  // A count of 0 or less draws nothing and returns 0; a log that is not recording still costs
  // every draw, which keeps the stream in step.
  if (count <= 0 || !log_->Recording()) {
    for (int die = 0; die < count; ++die) total += DrawDie(sides);
    log_->NothingRolled();
    return total;
  }
  log_->StartRoll(sides, count);
  for (int die = 0; die < count; ++die) {
    const int face = DrawDie(sides);
    log_->AddFace(face);
    total += face;
  }
  log_->EndRoll(total);
  return total;
}

void Dice::Describe(std::string_view what, int add) {
  if (log_ != nullptr) log_->For(what).Add(add);
}

// log_ must not be null here; Recording() tests it before the call.
RollLog* Dice::RecordingLog() const { return log_->Recording() ? log_ : nullptr; }

RandomDice::RandomDice(std::uint32_t seed) : generator_(seed) {}

int RandomDice::RollDie(int sides) { return RollDieWith(generator_, sides); }

int SplitMix64Dice::RollDie(int sides) { return RollDieWith(generator_, sides); }

std::uint32_t SeedFromTimeOfDay(int hours, int minutes, int seconds, int milliseconds) {
  // 01:02:03.004 gives 3723004; the day's last millisecond, 86399999, still fits an int.
  return static_cast<std::uint32_t>(((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds);
}

std::uint32_t TimeOfDaySeed() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Flooring to days leaves the time since UTC midnight, so the same time on another day gives the
  // same seed.
  const auto sinceMidnight = now - floor<days>(now);
  const hh_mm_ss<milliseconds> time{duration_cast<milliseconds>(sinceMidnight)};
  return SeedFromTimeOfDay(static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                           static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
}

}  // namespace kilnmark
