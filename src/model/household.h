#pragma once
// A household: a character and the living relatives its family names, each rolled as a character
// of its own whose family agrees with the others'.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/character.h"
#include "model/roll_log.h"

namespace kilnmark {

// A member's place in the household, seen from its character ("Self").
enum class HouseholdRelation : std::uint8_t { Self, Father, Mother, Brother, Sister, Husband, Wife, Son, Daughter };

// The names files and roll logs give the relations, in the order of the enum.
inline constexpr std::array<std::string_view, 9> RelationNames = {"Self",    "Father", "Mother", "Brother", "Sister",
                                                                  "Husband", "Wife",   "Son",    "Daughter"};

constexpr std::string_view RelationName(HouseholdRelation relation) {
  return RelationNames[static_cast<std::size_t>(relation)];
}

inline std::optional<HouseholdRelation> RelationNamed(std::string_view name) {
  for (std::size_t i = 0; i < RelationNames.size(); ++i)
    if (RelationNames[i] == name) return static_cast<HouseholdRelation>(i);
  return std::nullopt;
}

// A sibling, a spouse and a child are named by their sex: Brother or Sister and so on.
constexpr HouseholdRelation SiblingRelation(Byte sex) {
  return sex == 0 ? HouseholdRelation::Brother : HouseholdRelation::Sister;
}
constexpr HouseholdRelation SpouseRelation(Byte sex) {
  return sex == 0 ? HouseholdRelation::Husband : HouseholdRelation::Wife;
}
constexpr HouseholdRelation ChildRelation(Byte sex) {
  return sex == 0 ? HouseholdRelation::Son : HouseholdRelation::Daughter;
}

// The sex every member of the relation has; none for the character itself.
constexpr std::optional<Byte> RelationSex(HouseholdRelation relation) {
  switch (relation) {
    case HouseholdRelation::Self: return std::nullopt;
    case HouseholdRelation::Father:
    case HouseholdRelation::Brother:
    case HouseholdRelation::Husband:
    case HouseholdRelation::Son: return Byte{0};
    default: return Byte{1};
  }
}

struct HouseholdMember {
  HouseholdRelation Relation = HouseholdRelation::Self;
  TCharacter Character;
  RollLog Rolls;  // empty for a character kept without a log
};

// The character first, then its father, mother, brothers and sisters, spouse and children in the
// order its family lists them.
using Household = std::vector<HouseholdMember>;

// At most both parents, twelve siblings, a spouse and twelve children beside the character.
inline constexpr std::size_t HouseholdMemberLimit = 28;

}  // namespace kilnmark
