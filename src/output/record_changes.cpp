#include "output/record_changes.h"

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

bool Same(const TRelation& a, const TRelation& b) { return a.Sex == b.Sex && a.Age == b.Age && a.Name == b.Name; }
template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}
template <typename T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b) {
  if constexpr (std::is_arithmetic_v<T>) {
    return a == b;  // one comparison of the whole block
  } else {
    for (std::size_t i = 0; i < N; ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  }
}

// The display texts of the values a field holds, appended to `out`; nothing for an empty
// value, which the log shows as "(none)".
void YesNo(std::string& out, bool value) { out += value ? "Yes" : "No"; }
void Number(std::string& out, int value) {
  char digits[12];
  out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}
void Text(std::string& out, const std::string& text) { out += text; }
void Race(std::string& out, Byte code) { out += RaceText(code); }
void Gender(std::string& out, Byte code) {
  if (code != NoGender) out += GenderText(code);
}
void CareerClass(std::string& out, Byte code) { out += CareerClassName(code); }
void Alignment(std::string& out, Byte code) { out += AlignmentText(code); }
void Career(std::string& out, Byte code) { out += CareerName(code); }
void Birthplace(std::string& out, Byte code) { out += BirthplaceText(code); }
void Religion(std::string& out, Byte code) {
  if (code != NoReligion) out += GodText(code);
}
void Language(std::string& out, Byte code) { out += LanguageText(code); }
void Skill(std::string& out, Byte code) { out += SkillName(code); }

// A code list as the texts of its codes, joined by ", ".
template <void (*TextOf)(std::string&, Byte)>
struct CodeListText {
  template <std::size_t N>
  void operator()(std::string& out, const CodeList<N>& list) const {
    bool first = true;
    for (const Byte code : HeldCodes(list)) {
      if (!first) out += ", ";
      first = false;
      TextOf(out, code);
    }
  }
};

// "Female, Anna, age 45": sex, name when there is one, and age, "dead" for an age of 0 or less
// (a dead parent, no surviving spouse); nothing for a free slot.
void Relation(std::string& out, const TRelation& relation) {
  if (relation.Sex == NoSex) return;
  if (relation.Sex == Male || relation.Sex == Female) {
    out += relation.Sex == Male ? "Male" : "Female";
  } else {
    out += "Sex ";
    Number(out, relation.Sex);
  }
  if (!relation.Name.empty()) {
    out += ", ";
    out += relation.Name;
  }
  if (relation.Age > 0) {
    out += ", age ";
    Number(out, relation.Age);
  } else {
    out += ", dead";
  }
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
    Changed(name, was, now, textOf);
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
      Changed(name_, was[i], now[i], textOf);
      was[i] = now[i];
    }
  }

 private:
  template <typename T, typename TextOf>
  void Changed(std::string_view name, const T& was, const T& now, TextOf textOf) {
    log_.AddChangeWritten(name, [&](std::string& out) { textOf(out, was); }, [&](std::string& out) { textOf(out, now); });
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
