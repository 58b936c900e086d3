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

// How a field's texts are set: copied, or (for the reset record, whose texts are all empty)
// emptied without reading the reset record's text to see.
struct CopyTexts {
  static void Set(std::string& to, const std::string& from) { AssignText(to, from); }
};
struct EmptyTexts {
  static void Set(std::string& to, const std::string&) { to.clear(); }
};

template <typename Texts, typename T>
void SetField(T& to, const T& from) {
  to = from;
}
template <typename Texts>
void SetField(std::string& to, const std::string& from) {
  Texts::Set(to, from);
}
template <typename Texts>
void SetField(TRelation& to, const TRelation& from) {
  to.Sex = from.Sex;
  to.Age = from.Age;
  Texts::Set(to.Name, from.Name);
}
template <typename Texts, typename T, std::size_t N>
void SetField(std::array<T, N>& to, const std::array<T, N>& from) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    to = from;
  } else {
    for (std::size_t i = 0; i < N; ++i) SetField<Texts>(to[i], from[i]);
  }
}

}  // namespace

void AssignRecord(TCharacter& to, const TCharacter& from) {
  VisitRecordFields([&](const auto& row) { SetField<CopyTexts>(to.*row.Member, from.*row.Member); });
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

// Keep EmptyWhatResetKeeps to the fields kept here.
void ResetCharacter(TCharacter& character) {
  const int fatePoints = character.FatePoints;
  std::string birthday;
  birthday.swap(character.Birthday);
  const TCharacter& reset = ResetRecord();
  VisitRecordFields([&](const auto& row) { SetField<EmptyTexts>(character.*row.Member, reset.*row.Member); });
  character.FatePoints = fatePoints;
  character.Birthday.swap(birthday);
}

}  // namespace kilnmark
