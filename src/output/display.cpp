#include "output/display.h"

#include <span>

#include "careers/careers.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

// "[name, ]age; " — the entry form shared by siblings, the spouse and children.
std::string RelationEntry(const TRelation& relation) {
  std::string entry;
  if (!relation.Name.empty()) entry += relation.Name + ", ";
  return entry + std::to_string(relation.Age) + "; ";
}

// The heading and every entry of the given sex, in slot order; empty when none has that sex.
std::string RelationGroup(std::span<const TRelation> relations, Byte sex, const char* heading) {
  std::string group;
  for (const TRelation& relation : relations) {
    if (relation.Sex == sex) group += RelationEntry(relation);
  }
  return group.empty() ? group : heading + group;
}

// "[name, ]age" or "[name, ]Dead" for a parent.
std::string ParentEntry(const TRelation& parent) {
  std::string entry;
  if (!parent.Name.empty()) entry += parent.Name + ", ";
  return entry + (parent.Age <= 0 ? std::string("Dead") : std::to_string(parent.Age));
}

}  // namespace

std::string SocialLevelText(const TCharacter& character) {
  return character.SocialClass + std::to_string(character.SocialLevel);
}

std::string VersionText() {
#ifdef KILNMARK_VERSION
  return KILNMARK_VERSION;
#else
  return "";
#endif
}

std::string TitleLine(const TCharacter& character) {
  std::string line;
  if (!character.Name.empty()) line += character.Name + ", ";
  line += RaceText(character.Race) + ", " + GenderText(character.Gender);
  if (character.Career != 0) line += ", " + CareerName(character.Career);
  return line;
}

std::string ParentsText(const TCharacter& character) {
  return "Father: " + ParentEntry(character.Father) + "; Mother: " + ParentEntry(character.Mother) + ".";
}

std::string SiblingsText(const TCharacter& character) {
  const std::string text = RelationGroup(character.Siblings, Male, "Brother(s): ") +
                           RelationGroup(character.Siblings, Female, "Sister(s): ");
  return text.empty() ? "Only child." : text;
}

std::string SpouseAndChildrenText(const TCharacter& character) {
  std::string text;
  if (character.Spouse.Age > 0) {
    text += (character.Spouse.Sex == Male ? "Husband: " : "Wife: ") + RelationEntry(character.Spouse);
  }
  return text + RelationGroup(character.Children, Male, "Son(s): ") +
         RelationGroup(character.Children, Female, "Daughter(s): ");
}

}  // namespace kilnmark
