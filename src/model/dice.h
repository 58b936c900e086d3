#pragma once
// Every random decision of the rules goes through a Dice object, so tests can script the faces.

#include <cstdint>
#include <random>

namespace kilnmark {

class Dice {
 public:
  virtual ~Dice() = default;

  // Count dice of the given sides, drawn one after another and summed; 0 for a count of 0 or less.
  int RollDice(int count, int sides);

 protected:
  // One die: a uniform whole number from 1 to sides.
  virtual int RollDie(int sides) = 0;
};

// The program's dice: one pseudo-random generator seeded once.
class RandomDice : public Dice {
 public:
  explicit RandomDice(std::uint32_t seed);

 protected:
  int RollDie(int sides) override;

 private:
  std::mt19937 generator_;
};

// ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds.
std::uint32_t SeedFromTimeOfDay(int hours, int minutes, int seconds, int milliseconds);

// The seed for the current UTC time of day.
std::uint32_t TimeOfDaySeed();

}  // namespace kilnmark
