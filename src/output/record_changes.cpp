#include "output/record_changes.h"

#include <string>
#include <string_view>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

constexpr std::string_view NoneText = "(none)";

bool Same(const TRelation& a, const TRelation& b) { return a.Sex == b.Sex && a.Age == b.Age && a.Name == b.Name; }
template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}
template <typename T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

// The display texts of the values a field holds; an empty text reads "(none)".
std::string YesNo(bool value) { return value ? "Yes" : "No"; }
std::string Number(int value) { return std::to_string(value); }
std::string Text(const std::string& text) { return text; }
std::string Race(Byte code) { return RaceText(code); }
std::string Gender(Byte code) { return code == NoGender ? "" : GenderText(code); }
std::string CareerClass(Byte code) { return CareerClassName(code); }
std::string Alignment(Byte code) { return AlignmentText(code); }
std::string Career(Byte code) { return CareerName(code); }
std::string Birthplace(Byte code) { return BirthplaceText(code); }
std::string Religion(Byte code) { return code == NoReligion ? "" : GodText(code); }

// A code list as the texts of its codes, joined by ", ".
template <std::string (*TextOf)(Byte)>
struct CodeListText {
  template <std::size_t N>
  std::string operator()(const CodeList<N>& list) const {
    std::string text;
    for (const Byte code : HeldCodes(list)) {
      if (!text.empty()) text += ", ";
      text += TextOf(code);
    }
    return text;
  }
};
std::string Language(Byte code) { return LanguageText(code); }
std::string Skill(Byte code) { return std::string(SkillName(code)); }

// "Female, Anna, age 45": sex, name when there is one, and age, "dead" for an age of 0 or less
// (a dead parent, no surviving spouse); an empty text for a free slot.
std::string Relation(const TRelation& relation) {
  if (relation.Sex == NoSex) return "";
  std::string text = relation.Sex == Male ? "Male" : relation.Sex == Female ? "Female" : "Sex " + Number(relation.Sex);
  if (!relation.Name.empty()) text += ", " + relation.Name;
  return text + (relation.Age > 0 ? ", age " + Number(relation.Age) : std::string(", dead"));
}

// Labels of the values of a list field: ".WS" for a profile, " 3" for the third of the others.
void ProfileLabel(std::string& name, std::size_t index) {
  name += '.';
  name += ProfileNames[index];
}
void SlotLabel(std::string& name, std::size_t index) {
  name += ' ';
  name += std::to_string(index + 1);
}

// Every field of the record in its order, each with the texts of its values. The visitor gets
// Field(name, member, text) for a field of one value and Values(name, member, label, text) for
// a list of values compared one by one.
template <typename Visitor>
void VisitRecordFields(Visitor& field) {
  field.Field("Generated", &TCharacter::Generated, YesNo);
  field.Field("IsNPC", &TCharacter::IsNPC, YesNo);
  field.Field("Name", &TCharacter::Name, Text);
  field.Field("Race", &TCharacter::Race, Race);
  field.Field("Gender", &TCharacter::Gender, Gender);
  field.Field("CareerClass", &TCharacter::CareerClass, CareerClass);
  field.Field("Alignment", &TCharacter::Alignment, Alignment);
  field.Field("Age", &TCharacter::Age, Number);
  field.Field("Height", &TCharacter::Height, Text);
  field.Field("Weight", &TCharacter::Weight, Text);
  field.Field("Hair", &TCharacter::Hair, Text);
  field.Field("Eyes", &TCharacter::Eyes, Text);
  field.Values("Description", &TCharacter::Description, SlotLabel, Text);
  field.Field("Career", &TCharacter::Career, Career);
  field.Field("CareerPath", &TCharacter::CareerPath, CodeListText<Career>{});
  field.Field("CareerPathText", &TCharacter::CareerPathText, Text);
  field.Values("StarterProfile", &TCharacter::StarterProfile, ProfileLabel, Number);
  field.Values("AdvanceScheme", &TCharacter::AdvanceScheme, ProfileLabel, Number);
  field.Values("AdvancesTaken", &TCharacter::AdvancesTaken, ProfileLabel, Number);
  field.Values("CurrentProfile", &TCharacter::CurrentProfile, ProfileLabel, Number);
  field.Values("ProfileModified", &TCharacter::ProfileModified, ProfileLabel, YesNo);
  field.Field("FatePoints", &TCharacter::FatePoints, Number);
  field.Field("Birthplace", &TCharacter::Birthplace, Birthplace);
  field.Field("Birthday", &TCharacter::Birthday, Text);
  field.Field("Mother", &TCharacter::Mother, Relation);
  field.Field("Father", &TCharacter::Father, Relation);
  field.Values("Siblings", &TCharacter::Siblings, SlotLabel, Relation);
  field.Field("Spouse", &TCharacter::Spouse, Relation);
  field.Values("Children", &TCharacter::Children, SlotLabel, Relation);
  field.Field("Languages", &TCharacter::Languages, CodeListText<Language>{});
  field.Field("Psychology", &TCharacter::Psychology, Text);
  field.Field("SocialClass", &TCharacter::SocialClass, Text);
  field.Field("SocialLevel", &TCharacter::SocialLevel, Number);
  field.Field("Religion", &TCharacter::Religion, Religion);
  field.Field("Skills", &TCharacter::Skills, CodeListText<Skill>{});
  field.Field("CareerSkills", &TCharacter::CareerSkills, CodeListText<Skill>{});
}

// Compares field by field, logging each difference and catching `before` up.
class Comparison {
 public:
  Comparison(TCharacter& before, const TCharacter& after, RollLog& log) : before_(before), after_(after), log_(log) {}

  template <typename T, typename TextOf>
  void Field(std::string_view name, T TCharacter::*member, TextOf textOf) {
    T& was = before_.*member;
    const T& now = after_.*member;
    if (Same(was, now)) return;
    Changed(name, textOf(was), textOf(now));
    was = now;
  }

  template <typename T, std::size_t N, typename Label, typename TextOf>
  void Values(std::string_view name, std::array<T, N> TCharacter::*member, Label label, TextOf textOf) {
    std::array<T, N>& was = before_.*member;
    const std::array<T, N>& now = after_.*member;
    if (Same(was, now)) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (Same(was[i], now[i])) continue;
      name_.assign(name);
      label(name_, i);
      Changed(name_, textOf(was[i]), textOf(now[i]));
      was[i] = now[i];
    }
  }

 private:
  void Changed(std::string_view name, const std::string& was, const std::string& now) {
    log_.AddChange(name, was.empty() ? NoneText : was, now.empty() ? NoneText : now);
  }

  TCharacter& before_;
  const TCharacter& after_;
  RollLog& log_;
  std::string name_;  // a value's name, field and label
};

}  // namespace

void RecordChanges(TCharacter& before, const TCharacter& after, RollLog& log) {
  Comparison comparison(before, after, log);
  VisitRecordFields(comparison);
}

void StartRollLog(AppState& app) { app.StartRollLog(RecordChanges); }

}  // namespace kilnmark
