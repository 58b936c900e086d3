#include "output/record_changes.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
  if (value >= 0 && value < 100) {  // most values: the profile's, ages, counts
    if (value >= 10) out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
    return;
  }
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
constexpr auto ProfileLabels = [] {
  std::array<std::string_view, ProfileSize> labels{};
  for (std::size_t i = 0; i < ProfileSize; ++i) labels[i] = ProfileNames[i];
  return labels;
}();
void ProfileLabel(std::string& name, std::size_t index) {
  name += '.';
  name += ProfileLabels[index];
}
void SlotLabel(std::string& name, std::size_t index) {
  name += ' ';
  Number(name, static_cast<int>(index + 1));
}

// Every field of the record in its order, each with the texts of its values. The visitor gets
// Field(id, name, member, text) for a field of one value and Values(id, name, member, label,
// text) for a list of values compared one by one.
template <typename Visitor>
constexpr void VisitRecordFields(Visitor& field) {
  field.Field(RecordField::Generated, "Generated", &TCharacter::Generated, YesNo);
  field.Field(RecordField::IsNPC, "IsNPC", &TCharacter::IsNPC, YesNo);
  field.Field(RecordField::Name, "Name", &TCharacter::Name, Text);
  field.Field(RecordField::Race, "Race", &TCharacter::Race, Race);
  field.Field(RecordField::Gender, "Gender", &TCharacter::Gender, Gender);
  field.Field(RecordField::CareerClass, "CareerClass", &TCharacter::CareerClass, CareerClass);
  field.Field(RecordField::Alignment, "Alignment", &TCharacter::Alignment, Alignment);
  field.Field(RecordField::Age, "Age", &TCharacter::Age, Number);
  field.Field(RecordField::Height, "Height", &TCharacter::Height, Text);
  field.Field(RecordField::Weight, "Weight", &TCharacter::Weight, Text);
  field.Field(RecordField::Hair, "Hair", &TCharacter::Hair, Text);
  field.Field(RecordField::Eyes, "Eyes", &TCharacter::Eyes, Text);
  field.Values(RecordField::Description, "Description", &TCharacter::Description, SlotLabel, Text);
  field.Field(RecordField::Career, "Career", &TCharacter::Career, Career);
  field.Field(RecordField::CareerPath, "CareerPath", &TCharacter::CareerPath, CodeListText<Career>{});
  field.Field(RecordField::CareerPathText, "CareerPathText", &TCharacter::CareerPathText, Text);
  field.Values(RecordField::StarterProfile, "StarterProfile", &TCharacter::StarterProfile, ProfileLabel, Number);
  field.Values(RecordField::AdvanceScheme, "AdvanceScheme", &TCharacter::AdvanceScheme, ProfileLabel, Number);
  field.Values(RecordField::AdvancesTaken, "AdvancesTaken", &TCharacter::AdvancesTaken, ProfileLabel, Number);
  field.Values(RecordField::CurrentProfile, "CurrentProfile", &TCharacter::CurrentProfile, ProfileLabel, Number);
  field.Values(RecordField::ProfileModified, "ProfileModified", &TCharacter::ProfileModified, ProfileLabel, YesNo);
  field.Field(RecordField::FatePoints, "FatePoints", &TCharacter::FatePoints, Number);
  field.Field(RecordField::Birthplace, "Birthplace", &TCharacter::Birthplace, Birthplace);
  field.Field(RecordField::Birthday, "Birthday", &TCharacter::Birthday, Text);
  field.Field(RecordField::Mother, "Mother", &TCharacter::Mother, Relation);
  field.Field(RecordField::Father, "Father", &TCharacter::Father, Relation);
  field.Values(RecordField::Siblings, "Siblings", &TCharacter::Siblings, SlotLabel, Relation);
  field.Field(RecordField::Spouse, "Spouse", &TCharacter::Spouse, Relation);
  field.Values(RecordField::Children, "Children", &TCharacter::Children, SlotLabel, Relation);
  field.Field(RecordField::Languages, "Languages", &TCharacter::Languages, CodeListText<Language>{});
  field.Field(RecordField::Psychology, "Psychology", &TCharacter::Psychology, Text);
  field.Field(RecordField::SocialClass, "SocialClass", &TCharacter::SocialClass, Text);
  field.Field(RecordField::SocialLevel, "SocialLevel", &TCharacter::SocialLevel, Number);
  field.Field(RecordField::Religion, "Religion", &TCharacter::Religion, Religion);
  field.Field(RecordField::Skills, "Skills", &TCharacter::Skills, CodeListText<Skill>{});
  field.Field(RecordField::CareerSkills, "CareerSkills", &TCharacter::CareerSkills, CodeListText<Skill>{});
}

// The fields are visited once each, in the order of their ids.
struct IdOrder {
  int next = 0;
  bool inOrder = true;
  constexpr void See(RecordField id) { inOrder = inOrder && static_cast<int>(id) == next++; }
  template <typename... Rest>
  constexpr void Field(RecordField id, Rest...) { See(id); }
  template <typename... Rest>
  constexpr void Values(RecordField id, Rest...) { See(id); }
};
constexpr bool FieldsInIdOrder() {
  IdOrder order;
  VisitRecordFields(order);
  return order.inOrder && order.next == static_cast<int>(RecordField::Count);
}
static_assert(FieldsInIdOrder());

// The names of the values of every list field ("StarterProfile.WS", "Siblings 3"), made once:
// the log refers to them rather than copies them.
class ValueNameTable {
 public:
  using Names = std::array<std::vector<std::string>, static_cast<std::size_t>(RecordField::Count)>;

  template <typename... Rest>
  void Field(RecordField, Rest...) {}
  template <typename T, std::size_t N, typename Label, typename TextOf>
  void Values(RecordField id, std::string_view name, std::array<T, N> TCharacter::*, Label label, TextOf) {
    std::vector<std::string>& list = names[static_cast<std::size_t>(id)];
    list.resize(N);
    for (std::size_t i = 0; i < N; ++i) {
      list[i] = name;
      label(list[i], i);
    }
  }

  Names names;
};
const ValueNameTable::Names& ValueNames() {
  static const ValueNameTable::Names names = [] {
    ValueNameTable table;
    VisitRecordFields(table);
    return table.names;
  }();
  return names;
}

// Compares field by field, logging each difference and catching `before` up.
class Comparison {
 public:
  Comparison(TCharacter& before, const TCharacter& after, RollLog& log, RecordFieldSet fields)
      : before_(before), after_(after), log_(log), fields_(fields) {}

  // Inline, so that a field not compared costs one test.
  template <typename T, typename TextOf>
  [[gnu::always_inline]] void Field(RecordField id, std::string_view name, T TCharacter::*member, TextOf textOf) {
    if (fields_.Has(id)) Compare(name, before_.*member, after_.*member, textOf);
  }

  // The values' names are ValueNames'.
  template <typename T, std::size_t N, typename Label, typename TextOf>
  [[gnu::always_inline]] void Values(RecordField id, std::string_view, std::array<T, N> TCharacter::*member, Label,
                                     TextOf textOf) {
    if (fields_.Has(id)) CompareValues(id, before_.*member, after_.*member, textOf);
  }

 private:
  template <typename T, typename TextOf>
  void Compare(std::string_view name, T& was, const T& now, TextOf textOf) {
    if (Same(was, now)) return;
    Changed(name, was, now, textOf);
    was = now;
  }

  template <typename T, std::size_t N, typename TextOf>
  void CompareValues(RecordField id, std::array<T, N>& was, const std::array<T, N>& now, TextOf textOf) {
    if (Same(was, now)) return;
    const std::vector<std::string>& names = ValueNames()[static_cast<std::size_t>(id)];
    for (std::size_t i = 0; i < N; ++i) {
      if (Same(was[i], now[i])) continue;
      Changed(names[i], was[i], now[i], textOf);
      was[i] = now[i];
    }
  }

  // `name` lives as long as the program: a literal or a value's name.
  template <typename T, typename TextOf>
  void Changed(std::string_view name, const T& was, const T& now, TextOf textOf) {
    log_.AddChangeWritten(name, [&](std::string& out) { textOf(out, was); }, [&](std::string& out) { textOf(out, now); });
  }

  TCharacter& before_;
  const TCharacter& after_;
  RollLog& log_;
  RecordFieldSet fields_;
};

}  // namespace

void RecordChanges(TCharacter& before, const TCharacter& after, RollLog& log, RecordFieldSet fields) {
  Comparison comparison(before, after, log, fields);
  VisitRecordFields(comparison);
}

void StartRollLog(AppState& app) { app.StartRollLog(RecordChanges); }

}  // namespace kilnmark
