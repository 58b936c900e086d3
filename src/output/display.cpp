/*
 * Composes one-line texts about a character by appending pieces to a target, either a std::string
 * or the TextPieces of a JSON line. The wording of the title, family and social level texts stands
 * once, in the Append templates; the functions returning a string run the same templates through
 * TextOf on a fresh string. The templates only add to the target and never read it back, so both
 * kinds of target get the same pieces in the same order. No state is kept between calls.
 */
#include "output/display.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "model/codes.h"
#include "model/decimal.h"
#include "origins/homeland.h"
#include "output/json_line_writer.h"

namespace kilnmark {
namespace {

using namespace std::string_view_literals;

// The texts are built by appending to one string with room for a usual text, since the sheets
// and JSON lines of a batch ask for them once per character.
constexpr std::size_t UsualTextBytes = 96;

// "[name, ]age; " — the entry form shared by siblings, the spouse and children.
template <typename Text>
void AppendRelationEntry(Text& text, const TRelation& relation) {
  // A relation named Anna aged 12 gives "Anna, 12; ", a nameless one "12; ". The separator also
  // follows the last entry, so the finished text ends in it.
  if (!relation.Name.empty()) {
    text += relation.Name;
    text += ", "sv;
  }
  AppendDecimal(text, relation.Age);
  text += "; "sv;
}

// The heading and every entry of the given sex, in slot order; nothing when none has that sex.
// True when there was one.
template <typename Text>
bool AppendRelationGroup(Text& text, std::span<const TRelation> relations, Byte sex, std::string_view heading) {
  // Sex alone decides whether a slot is listed: age and name are not looked at, so an unused slot
  // stays out only while its Sex matches neither group. For Male with slots male 12, female 8 and
  // male Tom 9, the text is "Brother(s): 12; Tom, 9; ".
  bool headed = false;
  for (const TRelation& relation : relations) {
    if (relation.Sex != sex) continue;
    if (!headed) text += heading;
    headed = true;
    AppendRelationEntry(text, relation);
  }
  return headed;
}

// "[name, ]age" or "[name, ]Dead" for a parent.
template <typename Text>
void AppendParentEntry(Text& text, const TRelation& parent) {
  if (!parent.Name.empty()) {
    text += parent.Name;
    text += ", "sv;
  }
  // An age of 0 or below stands for a dead parent; the name is still given, as in "Karl, Dead".
  if (parent.Age <= 0) {
    text += "Dead"sv;
  } else {
    AppendDecimal(text, parent.Age);
  }
}

// One of the texts as a string of its own.
template <void (*Append)(std::string&, const TCharacter&)>
std::string TextOf(const TCharacter& character) {
  std::string text;
  text.reserve(UsualTextBytes);
  Append(text, character);
  return text;
}

}  // namespace

std::vector<std::string> CareerExitNames(const TCharacter& character) {
  std::vector<std::string> names;
  for (const PickerEntry& exit : CareerExitEntries(character)) names.push_back(exit.Text);
  return names;
}

std::string StarterProfileText(const TCharacter& character, int index) {
  const int value = character.StarterProfile[index];
  // A value of 0 or below leaves the number out but not the mark, so a modified 0 shows as "*"
  // alone. The index is used unchecked on both arrays and must be valid for each.
  std::string text = value > 0 ? std::to_string(value) : std::string();
  if (character.ProfileModified[index]) text += '*';
  return text;
}

std::array<LabelledText, 7> BackgroundTexts(const TCharacter& character) {
  // The labels are views of string literals, so they outlive the returned array, while each text
  // is owned by its entry.
  return {{{"Place of Birth", BirthplaceText(character.Birthplace)},
           {"Birthday", character.Birthday},
           {"Parents", ParentsText(character)},
           {"Siblings", SiblingsText(character)},
           {"Spouse & Children", SpouseAndChildrenText(character)},
           {"Social Level", SocialLevelText(character)},
           {"Religion", std::string(GodText(character.Religion))}}};
}

std::string VersionText() {
#ifdef KILNMARK_VERSION
  return KILNMARK_VERSION;
#else
  return "";
#endif
}

template <typename Text>
void AppendTitleLine(Text& text, const TCharacter& character) {
  if (!character.Name.empty()) {
    text += character.Name;
    text += ", "sv;
  }
  text += RaceText(character.Race);
  text += ", "sv;
  text += GenderText(character.Gender);
  // Career 0 means that there is none, so neither the name nor its comma is written.
  if (character.Career != 0) {
    text += ", "sv;
    text += CareerName(character.Career);
  }
}

template <typename Text>
void AppendParentsText(Text& text, const TCharacter& character) {
  text += "Father: "sv;
  AppendParentEntry(text, character.Father);
  text += "; Mother: "sv;
  AppendParentEntry(text, character.Mother);
  text += "."sv;
}

template <typename Text>
void AppendSiblingsText(Text& text, const TCharacter& character) {
  // Both groups are written before the results are tested; with the calls inside the condition, &&
  // would skip the sisters whenever there was a brother.
  const bool brothers = AppendRelationGroup(text, character.Siblings, Male, "Brother(s): "sv);
  const bool sisters = AppendRelationGroup(text, character.Siblings, Female, "Sister(s): "sv);
  if (!brothers && !sisters) text += "Only child."sv;
}

template <typename Text>
void AppendSpouseAndChildrenText(Text& text, const TCharacter& character) {
  // A spouse counts only with an age above 0, and any Sex other than Male reads as "Wife: ". The
  // children below have no such age test.
  if (character.Spouse.Age > 0) {
    text += character.Spouse.Sex == Male ? "Husband: "sv : "Wife: "sv;
    AppendRelationEntry(text, character.Spouse);
  }
  AppendRelationGroup(text, character.Children, Male, "Son(s): "sv);
  AppendRelationGroup(text, character.Children, Female, "Daughter(s): "sv);
}

template <typename Text>
void AppendSocialLevelText(Text& text, const TCharacter& character) {
  text += character.SocialClass;
  AppendDecimal(text, character.SocialLevel);
}

// Passing the template where TextOf expects a function on std::string& selects its std::string
// instance.
std::string TitleLine(const TCharacter& character) { return TextOf<AppendTitleLine>(character); }
std::string ParentsText(const TCharacter& character) { return TextOf<AppendParentsText>(character); }
std::string SiblingsText(const TCharacter& character) { return TextOf<AppendSiblingsText>(character); }
std::string SpouseAndChildrenText(const TCharacter& character) {
  return TextOf<AppendSpouseAndChildrenText>(character);
}
std::string SocialLevelText(const TCharacter& character) { return TextOf<AppendSocialLevelText>(character); }

// The header only declares these templates, so other source files link against the instances made
// here. A further target type needs its own five lines, or its callers fail to link.
template void AppendTitleLine<std::string>(std::string&, const TCharacter&);
template void AppendParentsText<std::string>(std::string&, const TCharacter&);
template void AppendSiblingsText<std::string>(std::string&, const TCharacter&);
template void AppendSpouseAndChildrenText<std::string>(std::string&, const TCharacter&);
template void AppendSocialLevelText<std::string>(std::string&, const TCharacter&);
template void AppendTitleLine<JsonLineWriter::TextPieces>(JsonLineWriter::TextPieces&, const TCharacter&);
template void AppendParentsText<JsonLineWriter::TextPieces>(JsonLineWriter::TextPieces&, const TCharacter&);
template void AppendSiblingsText<JsonLineWriter::TextPieces>(JsonLineWriter::TextPieces&, const TCharacter&);
template void AppendSpouseAndChildrenText<JsonLineWriter::TextPieces>(JsonLineWriter::TextPieces&, const TCharacter&);
template void AppendSocialLevelText<JsonLineWriter::TextPieces>(JsonLineWriter::TextPieces&, const TCharacter&);

}  // namespace kilnmark
