#pragma once
// The record's fields, each named once: its name in files and JSON, the member, its kind with its
// limits, the character file version it came in and its default. The JSON writer, the character
// file reader, the per-field checks, the roll log's comparison and the unsaved-changes check all
// walk this table; a compile-time check below ties it to TCharacter, so that a field added to the
// struct alone fails the build.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/character.h"

namespace kilnmark {

// Longest text a record holds: names, appearance, birthday, family names, social class ...
constexpr std::size_t ShortTextLimit = 1000;
// ... and the two that grow with the rules: the career path and the psychology notes.
constexpr std::size_t LongTextLimit = 10000;
// Every whole number of the record (ages, profiles, fate points, social level) stays within
// this much of 0, so that no sum of a few of them can overflow.
constexpr std::int64_t IntegerLimit = 1000000;

// The kinds of code the record stores, each with its own range (IsValidCode, src/output).
enum class CodeKind : std::uint8_t {
  Race,
  Gender,
  Sex,
  CareerClass,
  Alignment,
  Career,
  Birthplace,
  God,
  Language,
  Skill
};

enum class FieldKind : std::uint8_t {
  Flag,  // bool
  WholeNumber,  // int within Minimum .. Maximum
  Text,  // UTF-8 of at most TextLimit bytes
  TextList,  // texts, each as Text
  Code,  // one code of the CodeKind
  CodeList,  // codes of the CodeKind from slot 0, ended by 0 (model/code_list.h)
  Profile,  // 14 whole numbers in ProfileIndex order
  FlagProfile,  // 14 flags in ProfileIndex order
  Relation,  // one TRelation
  RelationList,  // TRelation slots, the people first
};

// The character file's format versions: the first, which every reader opens, and the one this
// program writes. A new field that older readers cannot pass by raises the current one.
constexpr int FirstFormatVersion = 1;
inline constexpr int CharacterFileFormatVersion = 1;

template <typename Record, typename T>
struct FieldRow {
  using Value = T;
  std::size_t Index;  // the row's place in the table, from 0
  std::string_view Name;  // in character files, JSON lines and the roll log
  // As the readable roll log names it; a list field's names each value, its place (the
  // characteristic, the number from 1) standing for the '%'.
  std::string_view Label;
  T Record::*Member;
  FieldKind Kind;
  CodeKind Code = CodeKind::Race;  // Code and CodeList only
  std::size_t TextLimit = ShortTextLimit;
  std::int64_t Minimum = -IntegerLimit;
  std::int64_t Maximum = IntegerLimit;
  int Since = FirstFormatVersion;  // the first character file version holding the field
  // What a file older than Since gets for it; none keeps the program-start record's value.
  void (*SetDefault)(T&) = nullptr;
};

template <typename T>
using CharacterField = FieldRow<TCharacter, T>;

// Calls `visit(row)` for every field of the record, in the record's order. A new field is one row
// here (in its place in TCharacter, with Since the format version that brings it), its rule in
// ValidateCharacter when it has one across fields, and its display.
template <typename Visitor>
constexpr void VisitRecordFields(Visitor&& visit) {
  using F = FieldKind;
  using K = CodeKind;
  using C = TCharacter;
  std::size_t i = 0;
  visit(CharacterField<bool>{i++, "Generated", "Generated", &C::Generated, F::Flag});
  visit(CharacterField<bool>{i++, "IsNPC", "Random NPC", &C::IsNPC, F::Flag});
  visit(CharacterField<std::string>{i++, "Name", "Name", &C::Name, F::Text});
  visit(CharacterField<Byte>{i++, "Race", "Race", &C::Race, F::Code, K::Race});
  visit(CharacterField<Byte>{i++, "Gender", "Gender", &C::Gender, F::Code, K::Gender});
  visit(CharacterField<Byte>{i++, "CareerClass", "Career class", &C::CareerClass, F::Code, K::CareerClass});
  visit(CharacterField<Byte>{i++, "Alignment", "Alignment", &C::Alignment, F::Code, K::Alignment});
  visit(CharacterField<int>{i++, "Age", "Age", &C::Age, F::WholeNumber});
  visit(CharacterField<std::string>{i++, "Height", "Height", &C::Height, F::Text});
  visit(CharacterField<std::string>{i++, "Weight", "Weight", &C::Weight, F::Text});
  visit(CharacterField<std::string>{i++, "Hair", "Hair", &C::Hair, F::Text});
  visit(CharacterField<std::string>{i++, "Eyes", "Eyes", &C::Eyes, F::Text});
  visit(CharacterField<decltype(C::Description)>{i++, "Description", "Distinguishing characteristic %", &C::Description,
                                                 F::TextList});
  visit(CharacterField<Byte>{i++, "Career", "Career", &C::Career, F::Code, K::Career});
  visit(CharacterField<decltype(C::CareerPath)>{i++, "CareerPath", "Careers entered", &C::CareerPath, F::CodeList,
                                                K::Career});
  visit(CharacterField<std::string>{i++, "CareerPathText", "Career path", &C::CareerPathText, F::Text, K::Race,
                                    LongTextLimit});
  visit(CharacterField<Profile>{i++, "StarterProfile", "%", &C::StarterProfile, F::Profile});
  visit(CharacterField<Profile>{i++, "AdvanceScheme", "% advance", &C::AdvanceScheme, F::Profile});
  visit(CharacterField<Profile>{i++, "AdvancesTaken", "% advance taken", &C::AdvancesTaken, F::Profile});
  visit(CharacterField<Profile>{i++, "CurrentProfile", "Current %", &C::CurrentProfile, F::Profile});
  visit(CharacterField<decltype(C::ProfileModified)>{i++, "ProfileModified", "% modified", &C::ProfileModified,
                                                     F::FlagProfile});
  visit(CharacterField<int>{i++, "FatePoints", "Fate points", &C::FatePoints, F::WholeNumber});
  visit(CharacterField<Byte>{i++, "Birthplace", "Place of birth", &C::Birthplace, F::Code, K::Birthplace});
  visit(CharacterField<std::string>{i++, "Birthday", "Birthday", &C::Birthday, F::Text});
  visit(CharacterField<TRelation>{i++, "Mother", "Mother", &C::Mother, F::Relation});
  visit(CharacterField<TRelation>{i++, "Father", "Father", &C::Father, F::Relation});
  visit(CharacterField<decltype(C::Siblings)>{i++, "Siblings", "Sibling %", &C::Siblings, F::RelationList});
  visit(CharacterField<TRelation>{i++, "Spouse", "Spouse", &C::Spouse, F::Relation});
  visit(CharacterField<decltype(C::Children)>{i++, "Children", "Child %", &C::Children, F::RelationList});
  visit(CharacterField<decltype(C::Languages)>{i++, "Languages", "Languages", &C::Languages, F::CodeList, K::Language});
  visit(CharacterField<std::string>{i++, "Psychology", "Psychology", &C::Psychology, F::Text, K::Race, LongTextLimit});
  visit(CharacterField<std::string>{i++, "SocialClass", "Social class", &C::SocialClass, F::Text});
  visit(CharacterField<int>{i++, "SocialLevel", "Social level", &C::SocialLevel, F::WholeNumber});
  visit(CharacterField<Byte>{i++, "Religion", "Religion", &C::Religion, F::Code, K::God});
  visit(CharacterField<decltype(C::Skills)>{i++, "Skills", "Skills", &C::Skills, F::CodeList, K::Skill});
  visit(CharacterField<decltype(C::CareerSkills)>{i++, "CareerSkills", "Career skills", &C::CareerSkills, F::CodeList,
                                                  K::Skill});
}

// The type of a list field's slots (std::array<T, N>: T); void for a field of one value.
template <typename T>
struct ListItem {
  using type = void;
};
template <typename T, std::size_t N>
struct ListItem<std::array<T, N>> {
  using type = T;
};
template <typename T>
using ListItemOf = typename ListItem<T>::type;

// The members of a TRelation, as files name them.
inline constexpr std::string_view RelationSexName = "Sex";
inline constexpr std::string_view RelationNameName = "Name";
inline constexpr std::string_view RelationAgeName = "Age";

// Values compared as the record holds them; a block of numbers in one comparison.
inline bool SameValue(const TRelation& a, const TRelation& b) {
  return a.Sex == b.Sex && a.Age == b.Age && a.Name == b.Name;
}
template <typename T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
template <typename T, std::size_t N>
bool SameValue(const std::array<T, N>& a, const std::array<T, N>& b) {
  if constexpr (std::is_arithmetic_v<T>) {
    return a == b;
  } else {
    for (std::size_t i = 0; i < N; ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  }
}

// Every field of the table equal.
inline bool SameRecord(const TCharacter& a, const TCharacter& b) {
  bool same = true;
  VisitRecordFields([&](const auto& row) { same = same && SameValue(a.*row.Member, b.*row.Member); });
  return same;
}

// How many fields the record has.
constexpr std::size_t RecordFieldCount = [] {
  std::size_t rows = 0;
  VisitRecordFields([&](const auto&) { ++rows; });
  return rows;
}();

// The place in the table of the row of a member of TCharacter.
template <typename T>
constexpr std::size_t RecordFieldIndex(T TCharacter::*member) {
  std::size_t index = RecordFieldCount;
  VisitRecordFields([&](const auto& row) {
    if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(row)>::Value, T>) {
      if (row.Member == member) index = row.Index;
    }
  });
  return index;
}

// ---- The table tied to TCharacter at compile time ----
namespace record_table_check {

// Converts to any member's type, so that the most of them a brace list initializes is the
// number of members of the aggregate.
struct AnyMember {
  template <typename T>
  constexpr operator T() const;  // never called: only asked about
};

template <typename Record, std::size_t... I>
constexpr bool InitializesWith(std::index_sequence<I...>) {
  return requires { Record{(static_cast<void>(I), AnyMember{})...}; };
}

template <typename Record, std::size_t N = 0>
constexpr std::size_t MemberCount() {
  if constexpr (!InitializesWith<Record>(std::make_index_sequence<N + 1>{})) {
    return N;
  } else {
    return MemberCount<Record, N + 1>();
  }
}

// The names the structured binding below gives the record's members.
constexpr std::size_t BoundMembers = 36;

// Row i names member i: the address of each row's member in a record is that of the record's
// i-th member as a structured binding sees it.
template <typename Record>
constexpr bool RowsFollowMembers() {
  if constexpr (MemberCount<Record>() != BoundMembers) {
    return false;  // the count's own check below says what to do
  } else {
    Record record{};
    auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22, m23,
           m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35] = record;
    const void* members[] = {&m0,  &m1,  &m2,  &m3,  &m4,  &m5,  &m6,  &m7,  &m8,  &m9,  &m10, &m11,
                             &m12, &m13, &m14, &m15, &m16, &m17, &m18, &m19, &m20, &m21, &m22, &m23,
                             &m24, &m25, &m26, &m27, &m28, &m29, &m30, &m31, &m32, &m33, &m34, &m35};
    std::size_t index = 0;
    bool follows = true;
    VisitRecordFields([&](const auto& row) {
      follows =
          follows && index < std::size(members) && static_cast<const void*>(&(record.*row.Member)) == members[index];
      ++index;
    });
    return follows;
  }
}

static_assert(MemberCount<TCharacter>() == RecordFieldCount,
              "TCharacter and its field table differ in their number of fields: give every field of TCharacter "
              "its row in VisitRecordFields (src/model/record_table.h)");
static_assert(RecordFieldCount == BoundMembers,
              "give the structured binding in RowsFollowMembers (src/model/record_table.h) one name for each field "
              "of TCharacter, and BoundMembers their number");
// Each row's kind is that of its member's type.
template <typename T>
constexpr bool KindFits(FieldKind kind) {
  switch (kind) {
    case FieldKind::Flag: return std::is_same_v<T, bool>;
    case FieldKind::WholeNumber: return std::is_same_v<T, int>;
    case FieldKind::Text: return std::is_same_v<T, std::string>;
    case FieldKind::TextList: return std::is_same_v<ListItemOf<T>, std::string>;
    case FieldKind::Code: return std::is_same_v<T, Byte>;
    case FieldKind::CodeList: return std::is_same_v<ListItemOf<T>, Byte>;
    case FieldKind::Profile: return std::is_same_v<T, Profile>;
    case FieldKind::FlagProfile: return std::is_same_v<T, std::array<bool, ProfileSize>>;
    case FieldKind::Relation: return std::is_same_v<T, TRelation>;
    case FieldKind::RelationList: return std::is_same_v<ListItemOf<T>, TRelation>;
  }
  return false;
}

constexpr bool KindsFitTypes() {
  bool fit = true;
  VisitRecordFields(
      [&](const auto& row) { fit = fit && KindFits<typename std::remove_cvref_t<decltype(row)>::Value>(row.Kind); });
  return fit;
}

// Every row came in with a version from the first to the current.
constexpr bool VersionsKnown() {
  bool known = true;
  VisitRecordFields([&](const auto& row) {
    known = known && row.Since >= FirstFormatVersion && row.Since <= CharacterFileFormatVersion;
  });
  return known;
}

static_assert(VersionsKnown(), "a row's Since must be a format version from the first to CharacterFileFormatVersion");
static_assert(KindsFitTypes(), "a row's FieldKind must be the kind of its member's type");
// clang cannot yet make a record of strings at compile time with this standard library; the
// g++ builds, which every test and package uses, keep the check.
#ifndef __clang__
static_assert(RowsFollowMembers<TCharacter>(),
              "the rows of VisitRecordFields (src/model/record_table.h) must name TCharacter's fields in the "
              "record's order, one row each");
#endif

}  // namespace record_table_check

}  // namespace kilnmark
