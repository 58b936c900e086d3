#pragma once
// One job's means of making the characters of a batch. The dice, prompts, state and roll log are
// set up once and used again for every character; each character still starts from a fresh
// state's values on dice of its own, so that it comes out as if it were made alone.

#include <cstdint>

#include "app/household.h"
#include "character_batch.h"
#include "dice_prompts.h"
#include "message_tally.h"
#include "model/app_state.h"
#include "model/dice.h"

namespace kilnmark {

class CharacterMaker {
 public:
  // With `rollLog` every character's roll log is kept. The recipe must outlive the maker.
  CharacterMaker(std::uint32_t batchSeed, const CharacterRecipe& recipe, bool rollLog);
  CharacterMaker(const CharacterMaker&) = delete;
  CharacterMaker& operator=(const CharacterMaker&) = delete;

  // Character `number` of the batch; the record and its log stay until the next call.
  const TCharacter& Make(long number);
  // The household of the last character, rolled on its dice after it.
  Household MakeHousehold();
  // The last character's roll log; none without `rollLog`.
  const RollLog* Rolls() const { return app_.RollLogOn() ? &app_.Rolls : nullptr; }
  // The rules' messages since the last call, one character counted for each call of Make.
  MessageTally TakeMessages();

 private:
  std::uint32_t batchSeed_;
  const CharacterRecipe& recipe_;
  SplitMix64Dice dice_{0};
  MessageTally messages_;
  DicePrompts prompts_;
  AppState app_{dice_, prompts_};
};

}  // namespace kilnmark
