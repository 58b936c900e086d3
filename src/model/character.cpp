#include "model/character.h"

#include "model/codes.h"

namespace kilnmark {

void ResetCharacter(TCharacter& character) {
  const int fatePoints = character.FatePoints;
  std::string birthday = std::move(character.Birthday);
  character = TCharacter{};
  character.Race = NoRace;
  character.Gender = NoGender;
  character.CareerClass = NoCareerClass;
  character.Alignment = NoAlignment;
  character.Religion = NoReligion;
  character.Mother = TRelation{1, "", 0};
  character.Father = TRelation{0, "", 0};
  character.Spouse = TRelation{NoSex, "", 0};
  character.FatePoints = fatePoints;
  character.Birthday = std::move(birthday);
}

}  // namespace kilnmark
