#include "output/display.h"

#include <span>

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

// The texts are built by appending to one string with room for a usual text, since the sheets
// and JSON lines of a batch ask for them once per character.
constexpr std::size_t UsualTextBytes = 96;

// "[name, ]age; " — the entry form shared by siblings, the spouse and children.
void AppendRelationEntry(std::string& text, const TRelation& relation) {
  if (!relation.Name.empty()) {
    text += relation.Name;
    text += ", ";
  }
  text += std::to_string(relation.Age);
  text += "; ";
}

// The heading and every entry of the given sex, in slot order; nothing when none has that sex.
void AppendRelationGroup(std::string& text, std::span<const TRelation> relations, Byte sex, const char* heading) {
  bool headed = false;
  for (const TRelation& relation : relations) {
    if (relation.Sex != sex) continue;
    if (!headed) text += heading;
    headed = true;
    AppendRelationEntry(text, relation);
  }
}

// "[name, ]age" or "[name, ]Dead" for a parent.
void AppendParentEntry(std::string& text, const TRelation& parent) {
  if (!parent.Name.empty()) {
    text += parent.Name;
    text += ", ";
  }
  text += parent.Age <= 0 ? std::string("Dead") : std::to_string(parent.Age);
}

}  // namespace

std::vector<std::string> CareerExitNames(const TCharacter& character) {
  std::vector<std::string> names;
  for (const PickerEntry& exit : CareerExitEntries(character)) names.push_back(exit.Text);
  return names;
}

std::string StarterProfileText(const TCharacter& character, int index) {
  const int value = character.StarterProfile[index];
  std::string text = value > 0 ? std::to_string(value) : std::string();
  if (character.ProfileModified[index]) text += '*';
  return text;
}

std::array<LabelledText, 7> BackgroundTexts(const TCharacter& character) {
  return {{{"Place of Birth", BirthplaceText(character.Birthplace)},
           {"Birthday", character.Birthday},
           {"Parents", ParentsText(character)},
           {"Siblings", SiblingsText(character)},
           {"Spouse & Children", SpouseAndChildrenText(character)},
           {"Social Level", SocialLevelText(character)},
           {"Religion", std::string(GodText(character.Religion))}}};
}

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
  line.reserve(UsualTextBytes);
  if (!character.Name.empty()) {
    line += character.Name;
    line += ", ";
  }
  line += RaceText(character.Race);
  line += ", ";
  line += GenderText(character.Gender);
  if (character.Career != 0) {
    line += ", ";
    line += CareerName(character.Career);
  }
  return line;
}

std::string ParentsText(const TCharacter& character) {
  std::string text;
  text.reserve(UsualTextBytes);
  text += "Father: ";
  AppendParentEntry(text, character.Father);
  text += "; Mother: ";
  AppendParentEntry(text, character.Mother);
  text += ".";
  return text;
}

std::string SiblingsText(const TCharacter& character) {
  std::string text;
  text.reserve(UsualTextBytes);
  AppendRelationGroup(text, character.Siblings, Male, "Brother(s): ");
  AppendRelationGroup(text, character.Siblings, Female, "Sister(s): ");
  return text.empty() ? "Only child." : text;
}

std::string SpouseAndChildrenText(const TCharacter& character) {
  std::string text;
  text.reserve(UsualTextBytes);
  if (character.Spouse.Age > 0) {
    text += character.Spouse.Sex == Male ? "Husband: " : "Wife: ";
    AppendRelationEntry(text, character.Spouse);
  }
  AppendRelationGroup(text, character.Children, Male, "Son(s): ");
  AppendRelationGroup(text, character.Children, Female, "Daughter(s): ");
  return text;
}

}  // namespace kilnmark
