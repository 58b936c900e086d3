#pragma once
// Every random decision of the rules goes through a Dice object, so tests can script the faces.

#include <cstdint>
#include <random>
#include <string_view>

namespace kilnmark {

class RollLog;
class SplitMix64;

class Dice {
 public:
  virtual ~Dice() = default;

  // Count dice of the given sides, drawn one after another and summed; 0 for a count of 0 or less.
  int RollDice(int count, int sides) {
    if (unloggedSplitMix_ != nullptr) [[likely]]
      return RollSplitMix64(count, sides);
    if (log_ != nullptr) return RollDiceLogged(count, sides);
    int total = 0;
    for (int die = 0; die < count; ++die) total += RollDie(sides);
    return total;
  }

  // The same, described in the log as deciding `what` (a literal or a table's text), with `add`
  // added to the dice (the 20 of 2D10 + 20, which the caller adds), while it records. A roll of
  // no dice is not described.
  int RollFor(std::string_view what, int count, int sides, int add = 0) {
    if (unloggedSplitMix_ != nullptr) [[likely]]
      return RollSplitMix64(count, sides);
    const int total = RollDice(count, sides);
    if (log_ != nullptr) [[unlikely]]
      Describe(what, add);
    return total;
  }

  // Every roll of one die or more is recorded in the log while it records (nothing: no log). The
  // faces drawn are the same either way.
  void SetLog(RollLog* log) {
    log_ = log;
    unloggedSplitMix_ = log == nullptr ? splitMix_ : nullptr;
  }
  RollLog* Log() const { return log_; }
  // The log while it records, for the rules to describe the roll they just made; null otherwise,
  // at the cost of one test while there is no log.
  RollLog* Recording() const {
    if (log_ != nullptr) [[unlikely]]
      return RecordingLog();
    return nullptr;
  }

 protected:
  // One die: a uniform whole number from 1 to sides.
  virtual int RollDie(int sides) = 0;

  Dice() = default;
  // For dice whose RollDie draws every die from `generator`: their rolls, logged or not, draw it
  // inline, rather than through a call for every die.
  explicit Dice(SplitMix64* generator) : splitMix_(generator), unloggedSplitMix_(generator) {}
  // A copy would draw from the generator of the dice it was copied from.
  Dice(const Dice&) = delete;
  Dice& operator=(const Dice&) = delete;

 private:
  int RollDiceLogged(int count, int sides);
  // One die of a logged roll: from the generator inline where there is one, else by RollDie.
  int DrawDie(int sides);
  // Describes the roll just made, while the log records, as deciding `what` with `add` added.
  void Describe(std::string_view what, int add);
  RollLog* RecordingLog() const;
  int RollSplitMix64(int count, int sides);

  RollLog* log_ = nullptr;
  SplitMix64* splitMix_ = nullptr;
  // splitMix_ while there is no log, else null: the one test of an unlogged roll.
  SplitMix64* unloggedSplitMix_ = nullptr;
};

// One die from a generator: a uniform whole number from 1 to sides. Every die takes one draw, a
// one-sided die too: a distribution over a single value may return without drawing, and the dice
// that follow would then see another stream.
template <typename Generator>
int RollDieWith(Generator& generator, int sides) {
  if (sides <= 1) {
    generator();
    return 1;
  }
  std::uniform_int_distribution<int> face(0, sides - 1);
  return face(generator) + 1;
}

// The program's dice: one pseudo-random generator seeded once.
class RandomDice : public Dice {
 public:
  explicit RandomDice(std::uint32_t seed);

 protected:
  int RollDie(int sides) override;

 private:
  std::mt19937 generator_;
};

// SplitMix64: a 64-bit state that advances by 0x9E3779B97F4A7C15 per draw, each output the new
// state mixed. Any output can be had directly from the starting state, which is what lets every
// character of a batch get dice of its own from one seed.
class SplitMix64 {
 public:
  using result_type = std::uint64_t;

  explicit SplitMix64(std::uint64_t state) : state_(state) {}

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT64_MAX; }
  result_type operator()() {
    state_ += Increment;
    return Mix(state_);
  }

  // The n-th output (n = 1 for the first) of a generator started at `state`, without the draws before it.
  static result_type NthOutput(std::uint64_t state, std::uint64_t n) { return Mix(state + n * Increment); }

 private:
  static constexpr std::uint64_t Increment = 0x9E3779B97F4A7C15;
  static constexpr result_type Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

// Dice on a SplitMix64 generator: cheap to start, so a batch can start one for every character.
// Final: its rolls without a log draw from the generator inline, past any RollDie of a subclass.
class SplitMix64Dice final : public Dice {
 public:
  explicit SplitMix64Dice(std::uint64_t state) : Dice(&generator_), generator_(state) {}
  // Starts the stream again at `state`, as new dice would be.
  void Restart(std::uint64_t state) { generator_ = SplitMix64(state); }

 protected:
  int RollDie(int sides) override;

 private:
  SplitMix64 generator_;
};

inline int Dice::DrawDie(int sides) { return splitMix_ != nullptr ? RollDieWith(*splitMix_, sides) : RollDie(sides); }

inline int Dice::RollSplitMix64(int count, int sides) {
  int total = 0;
  for (int die = 0; die < count; ++die) total += RollDieWith(*unloggedSplitMix_, sides);
  return total;
}

// ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds.
std::uint32_t SeedFromTimeOfDay(int hours, int minutes, int seconds, int milliseconds);

// The seed for the current UTC time of day.
std::uint32_t TimeOfDaySeed();

}  // namespace kilnmark
