/*
 * Plays back a vector of faces through a read index that RollDie alone moves forward, so Push may
 * add faces between rolls.
 */
#include "scripted_dice.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kilnmark::testing {

ScriptedDice::~ScriptedDice() {
  if (Remaining() > 0) ADD_FAILURE() << "ScriptedDice: " << Remaining() << " face(s) left over";
}

void ScriptedDice::Push(std::initializer_list<int> faces) { faces_.insert(faces_.end(), faces); }

void ScriptedDice::Push(const std::vector<int>& faces) { faces_.insert(faces_.end(), faces.begin(), faces.end()); }

int ScriptedDice::RollDie(int sides) {
  if (next_ >= faces_.size()) {
    ADD_FAILURE() << "ScriptedDice: script exhausted at a d" << sides;
    throw std::runtime_error("dice script exhausted");  // stops a rule that would loop forever
  }
  const int face = faces_[next_++];
  // The face is returned even after this failure: a 7 on a d6 fails the test and the rule still
  // gets 7.
  if (face < 1 || face > sides) {
    ADD_FAILURE() << "ScriptedDice: face " << face << " (script position " << next_ - 1 << ") is out of range for a d"
                  << sides;
  }
  return face;
}

}  // namespace kilnmark::testing
