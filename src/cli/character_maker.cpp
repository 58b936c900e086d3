#include "character_maker.h"

#include <utility>

#include "batch_output.h"
#include "output/record_changes.h"

namespace kilnmark {

CharacterMaker::CharacterMaker(std::uint32_t batchSeed, const CharacterRecipe& recipe, bool rollLog)
    : batchSeed_(batchSeed), recipe_(recipe), prompts_(dice_, messages_, recipe.Answers) {
  if (rollLog) StartRollLog(app_);
}

const TCharacter& CharacterMaker::Make(long number) {
  // What a fresh state holds where the last character may have left something: the record (a
  // reset keeps the fate points and the birthday), the working values, the options and what the
  // commands keep about the shown character.
  static const TCharacter freshRecord;
  dice_.Restart(CharacterDiceState(batchSeed_, number));
  if (recipe_.ResetsRecord) {
    EmptyWhatResetKeeps(app_.Character);
  } else {
    AssignRecord(app_.Character, freshRecord);
  }
  app_.Working = GenerationWorkingValues{};
  app_.Options = GenerationOptions{};
  app_.CharacterShown = false;
  app_.CharacterPath.clear();
  app_.UnchangedRecord.reset();
  messages_.NextCharacter();
  recipe_.Generate(app_, number);
  return app_.Character;
}

Household CharacterMaker::MakeHousehold() { return RollHousehold(app_.Character, app_.Rolls, dice_, prompts_); }

MessageTally CharacterMaker::TakeMessages() { return std::exchange(messages_, MessageTally{}); }

}  // namespace kilnmark
