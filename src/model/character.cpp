#include "model/character.h"

#include <type_traits>

#include "model/codes.h"
#include "model/record_table.h"

namespace kilnmark {
namespace {

// Kept out of line, so that AssignText stays small enough to be inlined at every text.
[[gnu::noinline]] void CopyText(std::string& to, const std::string& from) { to = from; }

// Clearing a text is a few instructions inline where assigning one is a call, and nearly every
// text of a reset record is empty.
inline void AssignText(std::string& to, const std::string& from) {
  if (from.empty()) {
    to.clear();
  } else {
    CopyText(to, from);
  }
}

template <typename T>
void AssignField(T& to, const T& from) {
  to = from;
}
void AssignField(std::string& to, const std::string& from) { AssignText(to, from); }
void AssignField(TRelation& to, const TRelation& from) {
  to.Sex = from.Sex;
  to.Age = from.Age;
  AssignText(to.Name, from.Name);
}
template <typename T, std::size_t N>
void AssignField(std::array<T, N>& to, const std::array<T, N>& from) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    to = from;
  } else {
    for (std::size_t i = 0; i < N; ++i) AssignField(to[i], from[i]);
  }
}

}  // namespace

void AssignRecord(TCharacter& to, const TCharacter& from) {
  VisitRecordFields([&](const auto& row) { AssignField(to.*row.Member, from.*row.Member); });
}

const TCharacter& ResetRecord() {
  static const TCharacter reset = [] {
    TCharacter record;
    record.Race = NoRace;
    record.Gender = NoGender;
    record.CareerClass = NoCareerClass;
    record.Alignment = NoAlignment;
    record.Religion = NoReligion;
    record.Mother = TRelation{1, "", 0};
    record.Father = TRelation{0, "", 0};
    record.Spouse = TRelation{NoSex, "", 0};
    return record;
  }();
  return reset;
}

void EmptyWhatResetKeeps(TCharacter& character) {
  character.FatePoints = 0;
  character.Birthday.clear();
}

namespace {

// Every text of the reset record is empty: resetting one is emptying it, without reading the
// reset record's text to see.
template <typename T>
void ResetField(T& field, const T& reset) {
  AssignField(field, reset);
}
void ResetField(std::string& field, const std::string&) { field.clear(); }
void ResetField(TRelation& field, const TRelation& reset) {
  field.Sex = reset.Sex;
  field.Age = reset.Age;
  field.Name.clear();
}
template <typename T, std::size_t N>
void ResetField(std::array<T, N>& field, const std::array<T, N>& reset) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    field = reset;
  } else {
    for (std::size_t i = 0; i < N; ++i) ResetField(field[i], reset[i]);
  }
}

}  // namespace

// Keep EmptyWhatResetKeeps to the fields kept here.
void ResetCharacter(TCharacter& character) {
  const int fatePoints = character.FatePoints;
  std::string birthday;
  birthday.swap(character.Birthday);
  const TCharacter& reset = ResetRecord();
  VisitRecordFields([&](const auto& row) { ResetField(character.*row.Member, reset.*row.Member); });
  character.FatePoints = fatePoints;
  character.Birthday.swap(birthday);
}

}  // namespace kilnmark
