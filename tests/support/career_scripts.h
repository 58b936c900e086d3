#pragma once
// A career's skill list and the dice a test scripts for entering the career.

#include <vector>

#include "careers/careers.h"
#include "scripted_dice.h"

namespace kilnmark::testing {

// Every skill of the career's list, in order.
inline std::vector<Byte> CareerSkillsOf(Byte career) {
  std::vector<Byte> skills;
  for (const TCareerSkill& entry : CareerRow(career).SkillList) {
    if (entry.Skill == 0) break;
    skills.push_back(entry.Skill);
  }
  return skills;
}

// One face of 1 for each skill roll of the career's list: 1 grants every skill.
inline void PushCareerSkillRolls(ScriptedDice& dice, Byte career) {
  dice.Push(std::vector<int>(CareerSkillsOf(career).size(), 1));
}

// The skill rolls, then one face of 1 for each die of the career's social level roll (none for
// a career that keeps the level). An entry that also rolls for a skill choice or a god's skill
// needs those faces in between: push the two parts apart.
inline void PushCareerEntry(ScriptedDice& dice, Byte career, int socialDice) {
  PushCareerSkillRolls(dice, career);
  dice.Push(std::vector<int>(static_cast<std::size_t>(socialDice), 1));
}

}  // namespace kilnmark::testing
