#include "model/character.h"

#include "model/codes.h"

namespace kilnmark {

const TCharacter& ResetRecord() {
  static const TCharacter reset = [] {
    TCharacter record;
    record.Race = NoRace;
    record.Gender = NoGender;
    record.CareerClass = NoCareerClass;
    record.Alignment = NoAlignment;
    record.Religion = NoReligion;
    record.Mother = TRelation{1, "", 0};
    record.Father = TRelation{0, "", 0};
    record.Spouse = TRelation{NoSex, "", 0};
    return record;
  }();
  return reset;
}

// Assigned from the reset record, so that every text keeps the room it has: a batch resets one
// record for every character without allocating.
void ResetCharacter(TCharacter& character) {
  const int fatePoints = character.FatePoints;
  std::string birthday;
  birthday.swap(character.Birthday);
  character = ResetRecord();
  character.FatePoints = fatePoints;
  character.Birthday.swap(birthday);
}

}  // namespace kilnmark
