#pragma once
// Dice that show given faces in order. A face outside 1..sides, a roll after the script ran out,
// or faces left over when the dice are destroyed fail the running test.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "model/dice.h"

namespace kilnmark::testing {

class ScriptedDice : public Dice {
 public:
  ScriptedDice() = default;
  ScriptedDice(std::initializer_list<int> faces) : faces_(faces) {}
  ~ScriptedDice() override;

  // Appends faces to the script.
  void Push(std::initializer_list<int> faces);
  void Push(const std::vector<int>& faces);
  // Faces not yet rolled.
  std::size_t Remaining() const { return faces_.size() - next_; }

 protected:
  int RollDie(int sides) override;

 private:
  std::vector<int> faces_;
  std::size_t next_ = 0;
};

}  // namespace kilnmark::testing
