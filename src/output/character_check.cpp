#include "output/character_check.h"

#include <array>
#include <span>
#include <string>
#include <type_traits>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

const char* CodeNoun(CodeKind kind) {
  switch (kind) {
    case CodeKind::Race: return "race";
    case CodeKind::Gender: return "gender";
    case CodeKind::Sex: return "sex";
    case CodeKind::CareerClass: return "career class";
    case CodeKind::Alignment: return "alignment";
    case CodeKind::Career: return "career";
    case CodeKind::Birthplace: return "place of birth";
    case CodeKind::God: return "god";
    case CodeKind::Language: return "language";
    case CodeKind::Skill: return "skill";
  }
  return "code";
}

// Keeps the first problem; every later check is skipped once one is found.
class RecordCheck {
 public:
  bool Sound() const { return !problem_; }
  std::optional<std::string> Problem() && { return std::move(problem_); }

  void Fail(std::string problem) {
    if (Sound()) problem_ = std::move(problem);
  }

  void Code(std::string_view field, Byte value, CodeKind kind) {
    if (Sound() && !IsValidCode(kind, value)) Fail(NoSuchCodeMessage(field, std::to_string(value), kind));
  }

  void Integer(std::string_view field, int value, std::int64_t minimum = -IntegerLimit,
               std::int64_t maximum = IntegerLimit) {
    if (Sound() && (value < minimum || value > maximum))
      Fail(OutOfRangeMessage(field, std::to_string(value), minimum, maximum));
  }

  void Text(std::string_view field, std::string_view text, std::size_t limit = ShortTextLimit) {
    if (!Sound()) return;
    if (text.size() > limit) {
      Fail(std::string(field) + " is " + std::to_string(text.size()) + " bytes long, longer than " +
           std::to_string(limit));
    } else if (!IsWellFormedUtf8(text)) {
      Fail(std::string(field) + " is not valid UTF-8 at byte " + std::to_string(WellFormedUtf8Length(text)));
    }
  }

  // Non-zero codes of the kind from slot 0, then zeros to the end, the last slot always 0; no
  // code twice.
  void CodeList(std::string_view field, std::span<const Byte> list, CodeKind kind) {
    std::size_t end = list.size();
    for (std::size_t slot = 0; slot < list.size() && Sound(); ++slot) {
      const Byte code = list[slot];
      if (slot >= end) {
        if (code != 0)
          Fail(Indexed(field, slot) + " is " + std::to_string(code) + ", after the 0 that ends the list at " +
               Indexed(field, end));
        continue;
      }
      if (code == 0) {
        end = slot;
        continue;
      }
      Code(Indexed(field, slot), code, kind);
      for (std::size_t earlier = 0; earlier < slot && Sound(); ++earlier) {
        if (list[earlier] == code)
          Fail(Indexed(field, slot) + " is " + std::to_string(code) + ", which " + Indexed(field, earlier) +
               " holds already");
      }
      if (slot + 1 == list.size())
        Fail(Indexed(field, slot) + " is " + std::to_string(code) + ", but the last slot must be 0 to end the list");
    }
  }

  void Relation(std::string_view field, const TRelation& person) {
    Code(MemberPath(field, RelationSexName), person.Sex, CodeKind::Sex);
    Text(MemberPath(field, RelationNameName), person.Name);
    Integer(MemberPath(field, RelationAgeName), person.Age);
  }

  // The slots in use first; a free slot (Sex 255) holds no name and age 0, and only free slots follow it.
  template <std::size_t N>
  void Relations(std::string_view field, const std::array<TRelation, N>& slots) {
    bool freeBefore = false;
    for (std::size_t slot = 0; slot < N && Sound(); ++slot) {
      const TRelation& person = slots[slot];
      const std::string name = Indexed(field, slot);
      Relation(name, person);
      if (!Sound()) return;
      if (person.Sex == NoSex) {
        freeBefore = true;
        if (!person.Name.empty() || person.Age != 0)
          Fail(name + " is a free slot (Sex 255) but has a name or an age");
      } else if (freeBefore) {
        Fail(name + " is in use after a free slot");
      }
    }
  }

 private:
  std::optional<std::string> problem_;
};

// The checks of one field by its row: its range, length, shape and codes.
template <typename T>
void CheckField(RecordCheck& check, const CharacterField<T>& row, const TCharacter& c) {
  const T& value = c.*row.Member;
  if constexpr (std::is_same_v<T, int>) {
    check.Integer(row.Name, value, row.Minimum, row.Maximum);
  } else if constexpr (std::is_same_v<T, std::string>) {
    check.Text(row.Name, value, row.TextLimit);
  } else if constexpr (std::is_same_v<T, Byte>) {
    check.Code(row.Name, value, row.Code);
  } else if constexpr (std::is_same_v<T, TRelation>) {
    check.Relation(row.Name, value);
  } else if constexpr (std::is_same_v<ListItemOf<T>, int>) {
    for (std::size_t index = 0; index < value.size(); ++index)
      check.Integer(Indexed(row.Name, index), value[index], row.Minimum, row.Maximum);
  } else if constexpr (std::is_same_v<ListItemOf<T>, std::string>) {
    for (std::size_t line = 0; line < value.size(); ++line) check.Text(Indexed(row.Name, line), value[line], row.TextLimit);
  } else if constexpr (std::is_same_v<ListItemOf<T>, Byte>) {
    check.CodeList(row.Name, value, row.Code);
  } else if constexpr (std::is_same_v<ListItemOf<T>, TRelation>) {
    check.Relations(row.Name, value);
  } else {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<ListItemOf<T>, bool>,
                  "a field of a kind with no check: add its check here");
  }
}

// The rules across fields.
void CheckCareerPath(RecordCheck& check, const TCharacter& c) {
  if (!check.Sound() || c.Career != NoCareer) return;
  if (c.CareerPath[0] != 0) check.Fail("CareerPath[0] is " + std::to_string(c.CareerPath[0]) + ", but Career is 0");
  if (!c.CareerPathText.empty()) check.Fail("CareerPathText is not empty, but Career is 0");
}

void CheckProfileSums(RecordCheck& check, const TCharacter& c) {
  for (int index = 0; index < ProfileSize && check.Sound(); ++index) {
    if (c.AdvancesTaken[index] < 0)
      check.Fail(Indexed("AdvancesTaken", index) + " is " + std::to_string(c.AdvancesTaken[index]) +
                 ", but advances are never negative");
    if (c.CurrentProfile[index] != c.StarterProfile[index] + c.AdvancesTaken[index])
      check.Fail(Indexed("CurrentProfile", index) + " is " + std::to_string(c.CurrentProfile[index]) +
                 ", not StarterProfile plus AdvancesTaken (" + std::to_string(c.StarterProfile[index]) + " + " +
                 std::to_string(c.AdvancesTaken[index]) + ")");
  }
}

void CheckCareerSkillsNotHeld(RecordCheck& check, const TCharacter& c) {
  for (std::size_t slot = 0; slot < c.CareerSkills.size() && c.CareerSkills[slot] != 0 && check.Sound(); ++slot) {
    for (std::size_t held = 0; held < c.Skills.size() && c.Skills[held] != 0; ++held) {
      if (c.Skills[held] == c.CareerSkills[slot])
        check.Fail(Indexed("CareerSkills", slot) + " is " + std::to_string(c.CareerSkills[slot]) + ", which " +
                   Indexed("Skills", held) + " holds already");
    }
  }
}

}  // namespace

std::string Indexed(std::string_view field, std::size_t index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string MemberPath(std::string_view field, std::string_view member) {
  return std::string(field) + "." + std::string(member);
}

bool IsValidCode(CodeKind kind, std::int64_t code) {
  switch (kind) {
    case CodeKind::Race: return (code >= 0 && code < RaceCount) || code == NoRace;
    case CodeKind::Gender:
    case CodeKind::Sex: return code == Male || code == Female || code == NoGender;
    case CodeKind::CareerClass: return code >= 0 && code <= NoCareerClass;
    case CodeKind::Alignment: return (code >= Law && code <= Chaos) || code == NoAlignment;
    case CodeKind::Career: return code >= 0 && code <= LastCareerCode;
    case CodeKind::Birthplace: return code >= 0 && code < OriginCount;
    case CodeKind::God: return (code >= 0 && code < GodCount) || code == NoReligion;
    case CodeKind::Language: return code >= 1 && code <= LanguageCount;
    case CodeKind::Skill: return code >= 1 && code < SkillCount;
  }
  return false;
}

std::string NoSuchCodeMessage(std::string_view field, std::string_view value, CodeKind kind) {
  return std::string(field) + " is " + std::string(value) + ", which is no " + CodeNoun(kind);
}

std::string OutOfRangeMessage(std::string_view field, std::string_view value, std::int64_t minimum,
                              std::int64_t maximum) {
  return std::string(field) + " is " + std::string(value) + ", outside " + std::to_string(minimum) + " to " +
         std::to_string(maximum);
}

std::optional<std::string> ValidateCharacter(const TCharacter& c) {
  RecordCheck check;
  VisitRecordFields([&](const auto& row) { CheckField(check, row, c); });
  CheckCareerPath(check, c);
  CheckProfileSums(check, c);
  CheckCareerSkillsNotHeld(check, c);
  return std::move(check).Problem();
}

}  // namespace kilnmark
