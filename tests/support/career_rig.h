#pragma once
// A Human of Altdorf with a starting profile, over scripted dice and prompts, for the career
// rules and the career commands.

#include "careers/careers.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "scripted_app.h"

namespace kilnmark::testing {

struct CareerRig : ScriptedApp {
  static constexpr Byte Altdorf = 1;

  CareerRig() {
    ResetCharacter(app.Character);
    app.Character.Race = Human;
    app.Character.Alignment = Neutral;
    app.Character.Birthplace = Altdorf;
    app.Character.StarterProfile = {4, 31, 32, 3, 3, 7, 35, 1, 30, 30, 30, 30, 30, 30};
    app.Character.CurrentProfile = app.Character.StarterProfile;
  }
  // A character in `career` since generation, its path starting with `first`; with `completed`
  // every advance of the career is taken.
  void InCareer(Byte careerClass, Byte first, Byte career, bool completed) {
    TCharacter& character = app.Character;
    character.CareerClass = careerClass;
    character.Career = career;
    AddCode(first, character.CareerPath, CareerPathSlots - 1);
    AddCode(career, character.CareerPath, CareerPathSlots - 1);
    character.CareerPathText = first == career ? CareerName(career) : CareerName(first) + " -> " + CareerName(career);
    character.AdvanceScheme = CareerAdvanceScheme(career);
    if (completed) {
      character.AdvancesTaken = character.AdvanceScheme;
      for (int i = 0; i < ProfileSize; ++i) character.CurrentProfile[i] += character.AdvanceScheme[i];
    }
  }
};

}  // namespace kilnmark::testing
