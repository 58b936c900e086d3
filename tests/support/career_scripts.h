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

// One face of 1 for each skill roll of the career (1 grants every skill), then enough faces for
// any social level roll; the caller discards what the social level left over.
inline void PushCareerEntry(ScriptedDice& dice, Byte career) {
  dice.Push(std::vector<int>(CareerSkillsOf(career).size(), 1));
  dice.Push({1, 1, 1, 1, 1});
}

}  // namespace kilnmark::testing
