#include "generation/family.h"

#include <algorithm>
#include <span>

#include "model/codes.h"
#include "origins/homeland.h"
#include "origins/names.h"

namespace kilnmark {
namespace {

struct AgeBand {
  int Low;
  int High;
  int Chance;
};

constexpr AgeBand HumanSpouse[] = {{16, 20, 30}, {21, 30, 60}, {31, 40, 80}, {41, 50, 65},
                                   {51, 60, 40}, {61, 70, 20}, {71, 80, 10}, {81, 90, 5}};
constexpr AgeBand HumanChildren[] = {{16, 20, 25}, {21, 30, 55}, {31, 40, 75}, {41, 50, 80},
                                     {51, 60, 75}, {61, 70, 60}, {71, 80, 40}, {81, 90, 20}};
constexpr AgeBand ElfSpouse[] = {{51, 60, 10},   {61, 70, 25},   {71, 80, 40},   {81, 90, 60},
                                 {91, 100, 70},  {101, 110, 80}, {111, 120, 85}, {121, 140, 90},
                                 {141, 190, 95}, {191, 200, 85}, {201, 210, 55}, {211, 999, 30}};
constexpr AgeBand ElfChildren[] = {{51, 60, 5},    {61, 70, 15},   {71, 80, 25},   {81, 90, 35},
                                   {91, 100, 40},  {101, 110, 45}, {111, 120, 50}, {121, 130, 55},
                                   {131, 140, 60}, {141, 150, 65}, {151, 160, 70}, {161, 170, 75},
                                   {171, 180, 80}, {181, 190, 85}, {191, 200, 90}, {201, 999, 95}};
constexpr AgeBand DwarfSpouse[] = {{61, 70, 10},   {71, 80, 25},   {81, 90, 40},   {91, 100, 60},
                                   {101, 110, 70}, {111, 120, 80}, {121, 130, 85}, {131, 140, 80},
                                   {141, 150, 75}, {151, 160, 70}, {161, 170, 65}, {171, 180, 60},
                                   {181, 190, 30}, {191, 200, 5}};
constexpr AgeBand DwarfChildren[] = {{61, 70, 5},    {71, 80, 15},   {81, 90, 25},   {91, 100, 35},
                                     {101, 110, 40}, {111, 120, 45}, {121, 130, 50}, {131, 140, 55},
                                     {141, 150, 60}, {151, 160, 65}, {161, 180, 70}, {181, 190, 65},
                                     {191, 200, 35}};
constexpr AgeBand HalflingSpouse[] = {{31, 50, 20},   {51, 60, 50},   {61, 70, 65},   {71, 110, 80},
                                      {111, 120, 75}, {121, 130, 65}, {131, 140, 55}, {141, 150, 30},
                                      {151, 160, 5}};
constexpr AgeBand HalflingChildren[] = {{31, 50, 15},   {51, 60, 45},   {61, 70, 60},   {71, 90, 75},
                                        {91, 120, 80},  {121, 130, 75}, {131, 140, 70}, {141, 150, 50},
                                        {151, 160, 25}};

int ChanceAt(std::span<const AgeBand> bands, int age) {
  const auto band = std::find_if(bands.begin(), bands.end(),
                                 [age](const AgeBand& b) { return b.Low <= age && age <= b.High; });
  return band == bands.end() ? 0 : band->Chance;
}

// How much older a parent is than the eldest child; also the gap from a parent to a first child.
int ParentalGap(Dice& dice, Byte race) {
  switch (race) {
    case Human: return dice.RollDice(1, 6) + 15;
    case WoodElf: return dice.RollDice(1, 20) + 60;
    case Dwarf: return dice.RollDice(2, 10) + 40;
    case Halfling: return dice.RollDice(1, 10) + 30;
    default: return 0;
  }
}

int SiblingGap(Dice& dice, Byte race) {
  switch (race) {
    case Human: return dice.RollDice(3, 4) - 3;
    case WoodElf: return dice.RollDice(3, 10);
    case Dwarf: return dice.RollDice(2, 10);
    case Halfling: return dice.RollDice(2, 6) - 2;
    default: return 0;
  }
}

int SpouseGap(Dice& dice, Byte race) {
  switch (race) {
    case Human: return dice.RollDice(1, 6);
    case WoodElf: return dice.RollDice(1, 20);
    case Dwarf: return dice.RollDice(2, 10);
    case Halfling: return dice.RollDice(1, 10);
    default: return 0;
  }
}

// 2D4 - 2, where each die showing 4 counts as 3 plus a fresh 1D4.
int HalflingFamilySize(Dice& dice) {
  const int a = dice.RollDice(1, 4);
  const int b = dice.RollDice(1, 4);
  if (a != 4 && b != 4) return a + b - 2;
  if (a == 4 && b == 4) return dice.RollDice(2, 4) + 4;
  return dice.RollDice(1, 4) + (a == 4 ? b : a) + 1;
}

Byte RollSex(Dice& dice) { return dice.RollDice(1, 2) == 1 ? Male : Female; }

// 1D2 for the direction (1 younger, 2 older), then the gap.
template <typename RollGap>
int YoungerOrOlder(Dice& dice, int age, RollGap rollGap) {
  const bool younger = dice.RollDice(1, 2) == 1;
  const int gap = rollGap(dice);
  return younger ? age - gap : age + gap;
}

int AtLeastOne(int age) { return std::max(age, 1); }

}  // namespace

int RollFamilySize(Dice& dice, Byte race) {
  switch (race) {
    case Human: {
      const int roll = dice.RollDice(1, 6);
      return roll <= 5 ? roll - 1 : dice.RollDice(1, 6) + 3;
    }
    case WoodElf: return dice.RollDice(1, 6) - 1;
    case Dwarf: return dice.RollDice(1, 4) - 1;
    case Halfling: return HalflingFamilySize(dice);
    default: return 0;
  }
}

std::string RelativeForename(AppState& app, Byte sex) {
  switch (app.Character.Race) {
    case Human: return HumanForename(app.dice, sex, RealmOf(app.Character.Birthplace));
    case WoodElf: return ElfName(app.dice);
    case Dwarf: return DwarfForename(app.dice, sex);
    case Halfling: return HalflingForename(app.dice, sex);
    default: return {};
  }
}

int SpouseChance(Byte race, int age) {
  switch (race) {
    case Human: return ChanceAt(HumanSpouse, age);
    case WoodElf: return ChanceAt(ElfSpouse, age);
    case Dwarf: return ChanceAt(DwarfSpouse, age);
    case Halfling: return ChanceAt(HalflingSpouse, age);
    default: return 0;
  }
}

int ChildrenChance(Byte race, int age) {
  switch (race) {
    case Human: return ChanceAt(HumanChildren, age);
    case WoodElf: return ChanceAt(ElfChildren, age);
    case Dwarf: return ChanceAt(DwarfChildren, age);
    case Halfling: return ChanceAt(HalflingChildren, age);
    default: return 0;
  }
}

int ParentDeathModifier(Byte race, int age) {
  if (race == Human && age >= 30) return (age - 20) / 10 * 10;
  if (race == WoodElf && age >= 180) return (age - 160) / 20 * 20;
  if (race == Dwarf && age >= 140) return (age - 120) / 20 * 10;
  if (race == Halfling && age >= 60) return (age - 50) / 10 * 10;
  return 0;
}

void RollSiblings(AppState& app) {
  TCharacter& character = app.Character;
  const int count = RollFamilySize(app.dice, character.Race);
  for (int k = 0; k < count; ++k) {
    TRelation& sibling = character.Siblings[k];
    sibling.Sex = RollSex(app.dice);
    sibling.Age = AtLeastOne(
        YoungerOrOlder(app.dice, character.Age, [&](Dice& dice) { return SiblingGap(dice, character.Race); }));
    sibling.Name = RelativeForename(app, sibling.Sex);
  }
}

void RollParents(AppState& app) {
  TCharacter& character = app.Character;
  const int survival = std::min(app.Roll(1, 100) + ParentDeathModifier(character.Race, character.Age), 100);
  int oldest = character.Age;
  for (const TRelation& sibling : character.Siblings) oldest = std::max(oldest, sibling.Age);
  character.Mother.Age = oldest + ParentalGap(app.dice, character.Race);
  character.Mother.Name = RelativeForename(app, Female);
  character.Father.Age = oldest + ParentalGap(app.dice, character.Race);
  character.Father.Name = RelativeForename(app, Male);
  // 1-25 both alive; 26-45 only the mother; 46-60 only the father; 61-100 both dead.
  const bool motherAlive = survival <= 45;
  const bool fatherAlive = survival <= 25 || (survival >= 46 && survival <= 60);
  if (!motherAlive) character.Mother.Age = 0;
  if (!fatherAlive) character.Father.Age = 0;
}

void RollSpouseAndChildren(AppState& app) {
  TCharacter& character = app.Character;
  // A chance of 30 succeeds on 1 to 29.
  if (app.Roll(1, 100) < SpouseChance(character.Race, character.Age)) {
    character.Spouse.Sex = character.Gender == Male ? Female : Male;
    character.Spouse.Age =
        YoungerOrOlder(app.dice, character.Age, [&](Dice& dice) { return SpouseGap(dice, character.Race); });
    character.Spouse.Name = RelativeForename(app, character.Spouse.Sex);
  }
  if (app.Roll(1, 100) < ChildrenChance(character.Race, character.Age)) {
    const int count = RollFamilySize(app.dice, character.Race);
    for (int k = 0; k < count; ++k) {
      TRelation& child = character.Children[k];
      child.Sex = RollSex(app.dice);
      // The eldest is measured from the elder parent, every later child from the eldest.
      const int age = k == 0 ? std::max(character.Age, character.Spouse.Age) - ParentalGap(app.dice, character.Race)
                             : character.Children[0].Age - SiblingGap(app.dice, character.Race);
      child.Age = AtLeastOne(age);
      child.Name = RelativeForename(app, child.Sex);
    }
  }
}

}  // namespace kilnmark
