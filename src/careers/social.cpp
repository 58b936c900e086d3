#include "careers/social.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "careers/careers.h"
#include "model/app_state.h"

namespace kilnmark {
namespace {

// Set: a new class letter and a fresh roll. Raise: the next level of a ladder adds its roll to the
// level and keeps the class. Keep: no change (no career, and the family heads a character only
// passes through).
enum class SocialChange { Keep, Set, Raise };

struct SocialRule {
  SocialChange Change = SocialChange::Keep;
  std::string_view Class;
  int Dice = 0;
  int Sides = 0;
};

struct SocialBand {
  SocialRule Rule;
  std::initializer_list<Byte> Careers;
};

constexpr SocialRule Set(std::string_view socialClass, int dice, int sides) {
  return {SocialChange::Set, socialClass, dice, sides};
}
constexpr SocialRule RaiseByD4 = {SocialChange::Raise, "", 1, 4};
constexpr SocialRule Keep = {};

const SocialBand SocialBands[] = {
    {Set("A", 5, 4), {73}},
    {Set("A", 2, 4), {95}},
    {Set("B", 5, 4), {139, 145, 153, 174, 176, 177, 181, 185, 189, 193}},
    {Set("B", 4, 4), {160, 167, 169, 172}},
    {Set("B", 3, 4), {130, 149, 156}},
    {Set("B", 2, 4), {29, 65, 78, 96, 110, 129}},
    {Set("B", 3, 6), {112, 150, 158, 161, 162, 164}},
    {Set("B", 2, 6), {77, 116, 118, 122, 128, 134, 152, 155}},
    {Set("C", 5, 4), {30, 137, 154, 157, 159, 163, 173}},
    {Set("C", 4, 4), {2, 16, 55, 61, 64, 168}},
    {Set("C", 3, 4), {4, 8, 14, 15, 20, 75, 79, 82, 87, 119, 123, 127, 131, 136, 143, 151, 170}},
    {Set("C", 2, 4), {5, 9, 17, 22, 25, 76, 89, 100, 111}},
    {Set("C", 3, 6), {27, 68, 69, 86, 107, 120, 121, 124, 125, 126, 132, 133, 135, 166}},
    {Set("C", 2, 6), {6, 7, 10, 11, 12, 13, 18, 19, 21, 28, 56, 59, 63, 70, 71, 72, 94, 102, 104, 105, 109}},
    {Set("D", 5, 4), {1, 58, 80, 83, 106, 138, 144, 165}},
    {Set("D", 4, 4), {23, 26, 57, 108}},
    {Set("D", 3, 4), {46, 50, 54, 60, 67, 88, 99, 171}},
    {Set("D", 2, 4), {66}},
    {Set("D", 3, 6), {33, 48, 49, 52, 74, 84, 85, 90, 91, 93, 98, 103}},
    {Set("D", 2, 6), {24, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 47, 51, 53, 62, 81, 92, 97, 101, 175}},
    {RaiseByD4, {113, 114, 115, 140, 141, 142, 146, 147, 148, 178, 179, 180, 182, 183, 184,
                 186, 187, 188, 190, 191, 192, 194, 195, 196}},
    {Keep, {0, 3, 31, 117}},
};

using SocialRuleTable = std::array<SocialRule, CareerCount>;

const SocialRuleTable& SocialRules() {
  static const SocialRuleTable rules = [] {
    SocialRuleTable table{};
    for (const SocialBand& band : SocialBands) {
      for (Byte career : band.Careers) table[career] = band.Rule;
    }
    return table;
  }();
  return rules;
}

}  // namespace

void SetSocialLevel(AppState& app) {
  TCharacter& character = app.Character;
  if (character.Career >= CareerCount) return;
  const SocialRule& rule = SocialRules()[character.Career];
  switch (rule.Change) {
    case SocialChange::Set:
      character.SocialClass = rule.Class;
      character.SocialLevel = app.Roll(rule.Dice, rule.Sides);
      break;
    case SocialChange::Raise:
      character.SocialLevel += app.Roll(rule.Dice, rule.Sides);
      break;
    case SocialChange::Keep:
      break;
  }
}

}  // namespace kilnmark
