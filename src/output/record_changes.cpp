#include "output/record_changes.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/decimal.h"
#include "model/record_table.h"
#include "origins/homeland.h"
#include "output/character_check.h"

namespace kilnmark {
namespace {

// The display texts of the values a field holds, appended to `out` (a string, or the log's own
// texts); nothing for an empty value, which the log shows as "(none)".
template <typename Out>
void YesNo(Out& out, bool value) {
  out += value ? std::string_view("Yes") : std::string_view("No");
}
template <typename Out>
void Text(Out& out, const std::string& text) {
  out += text;
}

// The code a kind has for no value.
constexpr Byte NoneCode(CodeKind kind) {
  switch (kind) {
    case CodeKind::CareerClass: return NoCareerClass;
    case CodeKind::Career:
    case CodeKind::Birthplace:
    case CodeKind::Language:
    case CodeKind::Skill: return 0;
    default: return 255;
  }
}

template <typename Out>
void CodeName(Out& out, Byte code, CodeKind kind) {
  switch (kind) {
    case CodeKind::Race: out += RaceText(code); return;
    case CodeKind::Gender:
    case CodeKind::Sex:
      if (code != NoGender) out += GenderText(code);
      return;
    case CodeKind::CareerClass: out += CareerClassName(code); return;
    case CodeKind::Alignment: out += AlignmentText(code); return;
    case CodeKind::Career: out += CareerName(code); return;
    case CodeKind::Birthplace: out += BirthplaceText(code); return;
    case CodeKind::God:
      if (code != NoReligion) out += GodText(code);
      return;
    case CodeKind::Language: out += LanguageText(code); return;
    case CodeKind::Skill: out += SkillName(code); return;
  }
}

// A code whose name is empty (career rows 177 to 196 have none) is shown by its code, so that it
// cannot be taken for no value.
template <typename Out>
void CodeText(Out& out, Byte code, CodeKind kind) {
  const std::size_t start = out.size();
  CodeName(out, code, kind);
  if (out.size() != start || code == NoneCode(kind)) return;
  out += CodeNoun(kind);
  out += ' ';
  AppendDecimal(out, code);
}

// A code list as the texts of its codes, joined by ", ".
template <typename Out, std::size_t N>
void CodeListText(Out& out, const CodeList<N>& list, CodeKind kind) {
  bool first = true;
  for (const Byte code : HeldCodes(list)) {
    if (!first) out += ", ";
    first = false;
    CodeText(out, code, kind);
  }
}

// "Female, Anna, age 45": sex, name when there is one, and age, "dead" for an age of 0 or less
// (a dead parent, no surviving spouse); nothing for a free slot.
template <typename Out>
void Relation(Out& out, const TRelation& relation) {
  if (relation.Sex == NoSex) return;
  if (relation.Sex == Male || relation.Sex == Female) {
    out += relation.Sex == Male ? std::string_view("Male") : std::string_view("Female");
  } else {
    out += "Sex ";
    AppendDecimal(out, relation.Sex);
  }
  if (!relation.Name.empty()) {
    out += ", ";
    out += relation.Name;
  }
  if (relation.Age > 0) {
    out += ", age ";
    AppendDecimal(out, relation.Age);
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
  AppendDecimal(name, static_cast<int>(index + 1));
}

// The display text of a value of a field, or of one value of a list field, appended to `out`.
struct ValueText {
  CodeKind kind;
  template <typename Out>
  void operator()(Out& out, bool value) const {
    YesNo(out, value);
  }
  template <typename Out>
  void operator()(Out& out, int value) const {
    AppendDecimal(out, value);
  }
  template <typename Out>
  void operator()(Out& out, const std::string& value) const {
    Text(out, value);
  }
  template <typename Out>
  void operator()(Out& out, Byte value) const {
    CodeText(out, value, kind);
  }
  template <typename Out>
  void operator()(Out& out, const TRelation& value) const {
    Relation(out, value);
  }
  template <typename Out, std::size_t N>
  void operator()(Out& out, const CodeList<N>& list) const {
    CodeListText(out, list, kind);
  }
};

// A list of values compared one by one rather than as a whole: the profiles, the descriptions
// and the relation lists; a code list is one value.
template <typename T>
constexpr bool ComparedByValue = !std::is_void_v<ListItemOf<T>> && !std::is_same_v<ListItemOf<T>, Byte>;

// The label of a value of a list field after the field's name.
void AppendValueLabel(std::string& name, FieldKind kind, std::size_t index) {
  if (kind == FieldKind::Profile || kind == FieldKind::FlagProfile) {
    ProfileLabel(name, index);
  } else {
    SlotLabel(name, index);
  }
}

// The names of the values of every list field ("StarterProfile.WS", "Siblings 3"), made once:
// the log refers to them rather than copies them.
// The names of the values of a list field, "StarterProfile.WS" to "StarterProfile.Fel".
template <typename T>
std::vector<std::string> ValueNamesOf(const CharacterField<T>& row) {
  std::vector<std::string> names(std::tuple_size_v<T>);
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = row.Name;
    AppendValueLabel(names[i], row.Kind, i);
  }
  return names;
}

using ValueNameTable = std::array<std::vector<std::string>, RecordFieldCount>;
const ValueNameTable& ValueNames() {
  static const ValueNameTable names = [] {
    ValueNameTable table;
    VisitRecordFields([&](const auto& row) {
      using T = typename std::remove_cvref_t<decltype(row)>::Value;
      if constexpr (ComparedByValue<T>) table[row.Index] = ValueNamesOf(row);
    });
    return table;
  }();
  return names;
}

// Compares field by field, logging each difference and catching `before` up.
class Comparison {
 public:
  Comparison(TCharacter& before, const TCharacter& after, RollLog& log, RecordFieldSet fields)
      : before_(before), after_(after), log_(log), fields_(fields) {}

  // Inline, so that a field not compared costs one test.
  template <typename T>
  [[gnu::always_inline]] void operator()(const CharacterField<T>& row) {
    if (fields_.Has(row.Index)) Row(row);
  }

  template <typename T>
  [[gnu::always_inline]] void Row(const CharacterField<T>& row) {
    if constexpr (ComparedByValue<T>) {
      CompareValues(row.Index, before_.*row.Member, after_.*row.Member, ValueText{row.Code});
    } else {
      Compare(row.Name, before_.*row.Member, after_.*row.Member, ValueText{row.Code});
    }
  }

 private:
  template <typename T, typename TextOf>
  void Compare(std::string_view name, T& was, const T& now, TextOf textOf) {
    if (SameValue(was, now)) return;
    Changed(name, was, now, textOf);
    was = now;
  }

  template <typename T, std::size_t N, typename TextOf>
  void CompareValues(std::size_t field, std::array<T, N>& was, const std::array<T, N>& now, TextOf textOf) {
    if (SameValue(was, now)) return;
    const std::vector<std::string>& names = ValueNames()[field];
    for (std::size_t i = 0; i < N; ++i) {
      if (SameValue(was[i], now[i])) continue;
      Changed(names[i], was[i], now[i], textOf);
      was[i] = now[i];
    }
  }

  // `name` lives as long as the program: a literal or a value's name.
  template <typename T, typename TextOf>
  void Changed(std::string_view name, const T& was, const T& now, TextOf textOf) {
    log_.AddChangeWritten(
        name, [&](auto& out) { textOf(out, was); }, [&](auto& out) { textOf(out, now); });
  }

  TCharacter& before_;
  const TCharacter& after_;
  RollLog& log_;
  RecordFieldSet fields_;
};

// Compares the field of the row at Index alone: the record's other rows fold away, the index
// being known where the rows are visited.
template <std::size_t Index>
void CompareFieldAt(Comparison& comparison) {
  VisitRecordFields([&](const auto& row) {
    if (row.Index == Index) comparison.Row(row);
  });
}
template <std::size_t... Indexes>
constexpr auto FieldComparisons(std::index_sequence<Indexes...>) {
  return std::array<void (*)(Comparison&), sizeof...(Indexes)>{&CompareFieldAt<Indexes>...};
}
// One for each row: a step that names a few fields compares those, not tests every row.
constexpr auto FieldComparison = FieldComparisons(std::make_index_sequence<RecordFieldCount>());

// A value's place in a list field's label: the characteristic, or the number from 1.
std::string ValuePlace(FieldKind kind, std::size_t index) {
  if (kind == FieldKind::Profile || kind == FieldKind::FlagProfile) return ProfileNames[index];
  return std::to_string(index + 1);
}

// The label with the value's place for its '%'.
std::string PlacedLabel(std::string_view label, const std::string& place) {
  std::string placed(label);
  if (const std::size_t mark = placed.find('%'); mark != std::string::npos) placed.replace(mark, 1, place);
  return placed;
}

// Calls `visit(name, label, write)` for every name a change may hold, in the record's order,
// `write(out, record)` appending that value's text of a record as a change shows it.
template <typename Visit>
void VisitLoggedValues(Visit visit) {
  VisitRecordFields([&](const auto& row) {
    using T = typename std::remove_cvref_t<decltype(row)>::Value;
    const ValueText text{row.Code};
    const auto member = row.Member;
    if constexpr (ComparedByValue<T>) {
      const std::vector<std::string>& names = ValueNames()[row.Index];
      for (std::size_t i = 0; i < names.size(); ++i)
        visit(names[i], PlacedLabel(row.Label, ValuePlace(row.Kind, i)),
              [=](std::string& out, const TCharacter& c) { text(out, (c.*member)[i]); });
    } else {
      visit(std::string(row.Name), std::string(row.Label),
            [=](std::string& out, const TCharacter& c) { text(out, c.*member); });
    }
  });
}

}  // namespace

std::string LoggedCodeText(Byte code, CodeKind kind) {
  std::string text;
  CodeText(text, code, kind);
  return text.empty() ? std::string(RollLog::NoneText) : text;
}

const std::vector<LoggedField>& LoggedFields() {
  static const std::vector<LoggedField> fields = [] {
    std::vector<LoggedField> all;
    VisitLoggedValues([&](std::string name, std::string label, const auto&) {
      all.push_back({std::move(name), std::move(label)});
    });
    return all;
  }();
  return fields;
}

std::optional<std::size_t> LoggedFieldIndex(std::string_view name) {
  static const std::unordered_map<std::string_view, std::size_t> places = [] {
    std::unordered_map<std::string_view, std::size_t> map;
    for (std::size_t i = 0; i < LoggedFields().size(); ++i) map.emplace(LoggedFields()[i].Name, i);
    return map;
  }();
  const auto place = places.find(name);
  if (place == places.end()) return std::nullopt;
  return place->second;
}

std::vector<std::string> LoggedValues(const TCharacter& record) {
  std::vector<std::string> values;
  values.reserve(LoggedFields().size());
  VisitLoggedValues([&](const std::string&, const std::string&, const auto& write) {
    std::string& value = values.emplace_back();
    write(value, record);
    if (value.empty()) value = RollLog::NoneText;
  });
  return values;
}

void RecordChanges(TCharacter& before, const TCharacter& after, RollLog& log, RecordFieldSet fields) {
  Comparison comparison(before, after, log, fields);
  if (fields == RecordFieldSet::All()) {
    VisitRecordFields(comparison);
  } else {
    fields.ForEach([&](std::size_t index) { FieldComparison[index](comparison); });
  }
}

void StartRollLog(AppState& app) { app.StartRollLog(RecordChanges); }

}  // namespace kilnmark
