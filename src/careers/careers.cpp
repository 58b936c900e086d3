#include "careers/careers.h"

#include <algorithm>

#include "model/codes.h"

namespace kilnmark {

const TCareerRecord& CareerRow(Byte code) { return CareerTable()[code < CareerCount ? code : NoCareer]; }

const std::string& CareerName(Byte code) { return CareerRow(code).Name; }

const std::string& CareerClassName(Byte careerClass) {
  return CareerClassNames()[careerClass < CareerClassCount ? careerClass : NoCareerClass];
}

Profile CareerAdvanceScheme(Byte code) { return CareerRow(code).Advances; }

bool CareerOpenToRace(Byte code, Byte race) { return race < RaceCount && CareerRow(code).RaceBarred[race] == 0; }

CareerExitList CareerExitsFor(Byte code, Byte race, std::span<const Byte> careerPath) {
  CareerExitList offered{};
  const CareerExitList& exits = CareerRow(code).Exits;
  for (int slot = 0; slot < CareerExitSlots; ++slot) {
    const Byte exit = exits[slot];
    const bool isCareer = exit != NoCareer && exit < CareerCount;
    offered[slot] = isCareer && CareerOpenToRace(exit, race) ? exit : NoCareer;
  }
  // The rules keep Halfling watchmen off the road patrols.
  if (code == CareerWatchman && race == Halfling) std::ranges::replace(offered, CareerRoadwarden, NoCareer);
  // A witchhunter who once served a temple returns to it as a cleric, not as a novice.
  if (code == CareerWitchhunter && std::ranges::find(careerPath, CareerInitiate) != careerPath.end()) {
    std::ranges::replace(offered, CareerInitiate, CareerClericLevel1);
  }
  return offered;
}

}  // namespace kilnmark
