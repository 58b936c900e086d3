// A household: every living relative of a character is rolled once as a random NPC with what the
// family gives, the families of all members agree both ways, and each member's log makes it again.

#include "app/household.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "model/roll_log_steps.h"
#include "origins/names.h"
#include "output/character_check.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "output/roll_log_check.h"
#include "roll_log_replay.h"
#include "seeded_household.h"

namespace kilnmark {
namespace {

using R = HouseholdRelation;

struct Rolled {
  TCharacter character;
  Household household;
};

Rolled RollNpcAndHousehold(std::uint64_t seed) {
  Household household = testing::SeededNpcHousehold(seed);
  return {household[0].Character, std::move(household)};
}

// The member as the others' records name it.
TRelation AsNamed(const TCharacter& member) {
  return TRelation{member.Gender, std::string(GivenNamePart(member.Name)), member.Age};
}

bool SamePerson(const TRelation& a, const TRelation& b) { return a.Sex == b.Sex && a.Name == b.Name && a.Age == b.Age; }

bool Lists(const auto& relatives, const TRelation& person) {
  for (const TRelation& relative : relatives)
    if (SamePerson(relative, person)) return true;
  return false;
}

enum class Kin { None, Parent, Sibling, Spouse, Child };

bool IsParent(R r) { return r == R::Father || r == R::Mother; }
bool IsSibling(R r) { return r == R::Brother || r == R::Sister; }
bool IsSpouse(R r) { return r == R::Husband || r == R::Wife; }
bool IsChild(R r) { return r == R::Son || r == R::Daughter; }

// What b is to a, by the relations both have to the character; none for in-laws and grandchildren,
// whom the records do not hold.
Kin KinOf(R a, R b) {
  const bool aLine = a == R::Self || IsSibling(a);
  const bool bLine = b == R::Self || IsSibling(b);
  if (IsParent(a) && IsParent(b)) return Kin::Spouse;
  if (aLine && bLine) return Kin::Sibling;
  if (aLine && IsParent(b)) return Kin::Parent;
  if (IsParent(a) && bLine) return Kin::Child;
  const bool aCouple = a == R::Self || IsSpouse(a);
  const bool bCouple = b == R::Self || IsSpouse(b);
  if (aCouple && bCouple) return Kin::Spouse;
  if (aCouple && IsChild(b)) return Kin::Child;
  if (IsChild(a) && bCouple) return Kin::Parent;
  if (IsChild(a) && IsChild(b)) return Kin::Sibling;
  return Kin::None;
}

bool HoldsAs(const TCharacter& a, Kin kin, const TRelation& b) {
  switch (kin) {
    case Kin::Parent: return SamePerson(a.Mother, b) || SamePerson(a.Father, b);
    case Kin::Sibling: return Lists(a.Siblings, b);
    case Kin::Spouse: return SamePerson(a.Spouse, b);
    case Kin::Child: return Lists(a.Children, b);
    case Kin::None: break;
  }
  return Lists(a.Siblings, b) || Lists(a.Children, b) || SamePerson(a.Spouse, b) || SamePerson(a.Mother, b) ||
         SamePerson(a.Father, b);
}

std::vector<const TRelation*> LivingRelatives(const TCharacter& c, bool withParents) {
  std::vector<const TRelation*> living;
  const auto add = [&](const TRelation& person) {
    if (IsLivingNamedRelative(person)) living.push_back(&person);
  };
  if (withParents) {
    add(c.Father);
    add(c.Mother);
  }
  for (const TRelation& person : c.Siblings) add(person);
  add(c.Spouse);
  for (const TRelation& person : c.Children) add(person);
  return living;
}

constexpr int Households = 400;

TEST(Household, EveryLivingRelativeIsRolledOnceWithWhatTheFamilyGives) {
  int deadParents = 0;
  int youngerThanAnyRoll = 0;
  for (int seed = 0; seed < Households; ++seed) {
    const auto [character, household] = RollNpcAndHousehold(static_cast<std::uint64_t>(seed));
    const std::vector<const TRelation*> living = LivingRelatives(character, true);
    deadParents += (character.Mother.Age == 0 ? 1 : 0) + (character.Father.Age == 0 ? 1 : 0);
    ASSERT_EQ(household.size(), 1 + living.size()) << "seed " << seed;
    ASSERT_EQ(household[0].Relation, R::Self);
    ASSERT_EQ(CharacterFileText(household[0].Character), CharacterFileText(character));
    for (std::size_t i = 0; i < living.size(); ++i) {
      const HouseholdMember& member = household[i + 1];
      const TRelation& relative = *living[i];
      const TCharacter& rolled = member.Character;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::string(RelationName(member.Relation)));
      EXPECT_EQ(RelationSex(member.Relation), relative.Sex);
      EXPECT_EQ(rolled.Race, character.Race);
      EXPECT_EQ(rolled.Gender, relative.Sex);
      EXPECT_EQ(rolled.Age, relative.Age);
      EXPECT_EQ(GivenNamePart(rolled.Name), relative.Name);
      EXPECT_TRUE(rolled.IsNPC);
      EXPECT_EQ(ValidateCharacter(rolled), std::nullopt);
      if (IsSibling(member.Relation)) {
        EXPECT_EQ(rolled.Birthplace, character.Birthplace);
      }
      youngerThanAnyRoll += rolled.Age < 16 ? 1 : 0;
    }
  }
  // The seeds reach the cases that matter: dead parents, and ages no age roll gives.
  EXPECT_GT(deadParents, 0);
  EXPECT_GT(youngerThanAnyRoll, 0);
}

TEST(Household, EveryMembersFamilyAgreesWithTheOthersBothWays) {
  for (int seed = 0; seed < Households; ++seed) {
    const Household household = RollNpcAndHousehold(static_cast<std::uint64_t>(seed)).household;
    for (const HouseholdMember& a : household) {
      for (const HouseholdMember& b : household) {
        if (&a == &b) continue;
        const Kin kin = KinOf(a.Relation, b.Relation);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": the " + std::string(RelationName(b.Relation)) +
                     " in the record of the " + std::string(RelationName(a.Relation)));
        EXPECT_EQ(HoldsAs(a.Character, kin, AsNamed(b.Character)), kin != Kin::None);
      }
      // Nobody else lives in a member's family but, for a parent and a spouse, their own parents.
      const bool ownParentsRolled = IsParent(a.Relation) || IsSpouse(a.Relation);
      for (const TRelation* relative : LivingRelatives(a.Character, !ownParentsRolled)) {
        bool member = false;
        for (const HouseholdMember& b : household) member = member || SamePerson(*relative, AsNamed(b.Character));
        EXPECT_TRUE(member) << "seed " << seed << ": " << relative->Name << " in the family of the "
                            << RelationName(a.Relation) << " is no member";
      }
    }
  }
}

// The family name by each race's rule: Humans and Halflings share the character's surname down the
// line; a Dwarf's second name comes from the father's (a son) or mother's (a daughter) forename.
TEST(Household, MembersAreNamedByTheirRacesRules) {
  for (int seed = 0; seed < Households; ++seed) {
    const Household household = RollNpcAndHousehold(static_cast<std::uint64_t>(seed)).household;
    const TCharacter& self = household[0].Character;
    for (const HouseholdMember& member : household) {
      const TCharacter& c = member.Character;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + c.Name);
      const std::string_view family = FamilyNamePart(c.Name);
      ASSERT_FALSE(family.empty());
      const bool line = member.Relation != R::Mother && !IsSpouse(member.Relation);
      if ((c.Race == Human || c.Race == Halfling) && line) {
        EXPECT_EQ(family, FamilyNamePart(self.Name));
      }
      if (c.Race == Dwarf && (c.Mother.Age > 0 || c.Father.Age > 0)) {
        EXPECT_EQ(family, c.Gender == Male ? c.Father.Name + "sson" : c.Mother.Name + "sdottir");
      }
    }
  }
}

// Each member's log holds what the family gave, says so in every step it skipped, explains the
// member and, replayed from its inputs and faces alone, makes the member again.
TEST(Household, EveryMembersLogReplaysToIt) {
  for (int seed = 0; seed < Households / 2; ++seed) {
    const Household household = RollNpcAndHousehold(static_cast<std::uint64_t>(seed)).household;
    for (std::size_t m = 1; m < household.size(); ++m) {
      const HouseholdMember& member = household[m];
      SCOPED_TRACE("seed " + std::to_string(seed) + ", member " + std::to_string(m));
      const std::string file = CharacterFileText(member.Character, &member.Rolls);
      TCharacter read;
      RollLog kept;
      ASSERT_EQ(ReadCharacterFile(file, read, &kept), std::nullopt);
      ASSERT_EQ(kept.Mismatch(), std::nullopt) << kept.Mismatch()->Difference;
      for (std::size_t step = 0; step < kept.StepCount(); ++step) {
        const std::string_view name = kept.StepName(step);
        const bool given = InputCode(kept, step, GivenInput).has_value();
        const bool skipped = name == "RollAge" || name == "RollSiblings" || name == "RollSpouseAndChildren";
        if (skipped || name == "NameCharacter") {
          EXPECT_TRUE(given) << name;
        }
        if (skipped) {
          for (const RollLogEntry entry : kept.StepEntries(step)) EXPECT_NE(entry.Kind, RollEntryKind::Roll) << name;
        }
      }
      testing::ScriptedDice dice;
      testing::ScriptedPrompts prompts;
      testing::ScriptFromRollLog(kept, dice, prompts);
      AppState replay(dice, prompts);
      StartRollLog(replay);
      testing::ReplayRollLog(kept, replay);
      ASSERT_EQ(CharacterFileText(replay.Character, &replay.Rolls), file);
      ASSERT_EQ(dice.Remaining(), 0U);
      ASSERT_EQ(prompts.Remaining(), 0U);
    }
  }
}

TEST(Household, ACharacterWithoutLivingFamilyIsAHouseholdOfOne) {
  SplitMix64Dice dice(7);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  GenerateRandomNpc(app);
  TCharacter& c = app.Character;
  c.Mother.Age = 0;
  c.Father.Age = 0;
  c.Siblings = {};
  c.Children = {};
  // A spouse no longer alive, and a sibling without a name, are no members either.
  c.Spouse = TRelation{Female, "Anna", 0};
  c.Siblings[0] = TRelation{Male, "", 20};
  EXPECT_EQ(RollHousehold(c, app.Rolls, dice, prompts).size(), 1U);
  TCharacter empty;
  ResetCharacter(empty);
  EXPECT_EQ(RollHousehold(empty, app.Rolls, dice, prompts).size(), 1U);
}

}  // namespace
}  // namespace kilnmark
