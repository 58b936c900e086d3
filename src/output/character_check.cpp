/*
 * Decides whether a character record is consistent and, if not, says in one sentence what is wrong
 * with it first. ValidateCharacter sends every row given by VisitRecordFields through CheckField,
 * which picks the check by the field's type, and then runs the rules that compare fields with one
 * another. All of them write to one RecordCheck, which keeps the first problem, so the order of
 * the calls decides which message is returned. The functions outside the unnamed namespace hold
 * the code ranges and the wording, and the record checks use these same functions.
 */
#include "output/character_check.h"

#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "output/utf8.h"

namespace kilnmark {

// Gender and Sex accept the same codes in IsValidCode but have separate nouns, so a message names
// the kind of field that failed. The switch has no default, which lets a compiler warn when a new
// CodeKind is not handled.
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
  // Reached only when kind holds a value outside the cases above; the message then still has a
  // noun.
  return "code";
}

namespace {

// Keeps the first problem; every later check is skipped once one is found.
class RecordCheck {
 public:
  bool Sound() const { return !problem_; }
  // Moves the message out, so it can be called only on an rvalue, once the checks are done. Gives
  // nullopt if nothing failed.
  std::optional<std::string> Problem() && { return std::move(problem_); }

  // Tests Sound itself, so callers may report several problems in a row without looking: the first
  // one stays.
  void Fail(std::string problem) {
    if (Sound()) problem_ = std::move(problem);
  }

  // Sound comes first, so nothing is tested or worded after a failure. The path becomes text only
  // when a message is needed.
  void Code(const FieldPath& field, Byte value, CodeKind kind) {
    if (Sound() && !IsValidCode(kind, value)) Fail(NoSuchCodeMessage(field.Text(), std::to_string(value), kind));
  }

  // Both bounds are allowed values. Without bounds the range is -IntegerLimit to IntegerLimit, so
  // a field that must not be negative needs an explicit minimum.
  void Integer(const FieldPath& field, int value, std::int64_t minimum = -IntegerLimit,
               std::int64_t maximum = IntegerLimit) {
    if (Sound() && (value < minimum || value > maximum))
      Fail(OutOfRangeMessage(field.Text(), std::to_string(value), minimum, maximum));
  }

  // The limit counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts
  // twice. Good text returns before its path is built; TextProblem repeats both tests to choose
  // the wording.
  void Text(const FieldPath& field, std::string_view text, std::size_t limit = ShortTextLimit) {
    if (!Sound() || (text.size() <= limit && IsWellFormedUtf8(text))) return;
    if (auto problem = TextProblem(field.Text(), text, limit)) Fail(std::move(*problem));
  }

  // Non-zero codes of the kind from slot 0, then zeros to the end, the last slot always 0; no
  // code twice.
  void CodeList(std::string_view field, std::span<const Byte> list, CodeKind kind) {
    // Equal to the size until a 0 is met, then the slot of that first 0. With the codes 5, 0, 7 it
    // becomes 1 at the second slot, and the 7 in slot 2 is reported as standing after the end.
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
      Code(FieldPath(field).Slot(slot), code, kind);
      // Compares with the slots before this one only, so a repeated code is reported at its second
      // place and the message points back to the first.
      for (std::size_t earlier = 0; earlier < slot && Sound(); ++earlier) {
        if (list[earlier] == code)
          Fail(Indexed(field, slot) + " is " + std::to_string(code) + ", which " + Indexed(field, earlier) +
               " holds already");
      }
      // Only a non-zero code gets this far, so a list filled to its last slot fails here even if
      // each code is valid and different.
      if (slot + 1 == list.size())
        Fail(Indexed(field, slot) + " is " + std::to_string(code) + ", but the last slot must be 0 to end the list");
    }
  }

  // The age gets the default range here, which lets negative values through. CheckAges narrows it
  // for parents, siblings and children and leaves the spouse out.
  void Relation(const FieldPath& field, const TRelation& person) {
    Code(field.Member(RelationSexName), person.Sex, CodeKind::Sex);
    Text(field.Member(RelationNameName), person.Name);
    Integer(field.Member(RelationAgeName), person.Age);
  }

  // The slots in use first; a free slot (Sex 255) holds no name and age 0, and only free slots follow it.
  template <std::size_t N>
  void Relations(std::string_view field, const std::array<TRelation, N>& slots) {
    bool freeBefore = false;
    for (std::size_t slot = 0; slot < N && Sound(); ++slot) {
      const TRelation& person = slots[slot];
      Relation(FieldPath(field).Slot(slot), person);
      if (!Sound()) return;
      // Slots used, free, used fail at the third: the second sets freeBefore, and a used slot
      // after that is a gap.
      if (person.Sex == NoSex) {
        freeBefore = true;
        if (!person.Name.empty() || person.Age != 0)
          Fail(Indexed(field, slot) + " is a free slot (Sex 255) but has a name or an age");
      } else if (freeBefore) {
        Fail(Indexed(field, slot) + " is in use after a free slot");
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
  // The branches compare exact types and are chosen at compile time, so each kind of row compiles
  // only the check that fits it, with the members of the row that check reads.
  if constexpr (std::is_same_v<T, int>) {
    check.Integer(row.Name, value, row.Minimum, row.Maximum);
  } else if constexpr (std::is_same_v<T, std::string>) {
    check.Text(row.Name, value, row.TextLimit);
  } else if constexpr (std::is_same_v<T, Byte>) {
    check.Code(row.Name, value, row.Code);
  } else if constexpr (std::is_same_v<T, TRelation>) {
    check.Relation(row.Name, value);
  } else if constexpr (std::is_same_v<ListItemOf<T>, int>) {
    // The loop does not stop at a failure; after the first one the remaining calls do nothing.
    for (std::size_t index = 0; index < value.size(); ++index)
      check.Integer(FieldPath(row.Name).Slot(index), value[index], row.Minimum, row.Maximum);
  } else if constexpr (std::is_same_v<ListItemOf<T>, std::string>) {
    for (std::size_t line = 0; line < value.size(); ++line)
      check.Text(FieldPath(row.Name).Slot(line), value[line], row.TextLimit);
  } else if constexpr (std::is_same_v<ListItemOf<T>, Byte>) {
    check.CodeList(row.Name, value, row.Code);
  } else if constexpr (std::is_same_v<ListItemOf<T>, TRelation>) {
    check.Relations(row.Name, value);
  } else {
    // A bool has no invalid value, so it passes unchecked. Any other type without a branch above
    // stops the build here.
    static_assert(std::is_same_v<T, bool> || std::is_same_v<ListItemOf<T>, bool>,
                  "a field of a kind with no check: add its check here");
  }
}

// The rules across fields.
void CheckCareerPath(RecordCheck& check, const TCharacter& c) {
  // Covers only a character without a career; CheckCareerPathText covers the opposite case.
  if (!check.Sound() || c.Career != NoCareer) return;
  if (c.CareerPath[0] != 0) check.Fail("CareerPath[0] is " + std::to_string(c.CareerPath[0]) + ", but Career is 0");
  if (!c.CareerPathText.empty()) check.Fail("CareerPathText is not empty, but Career is 0");
}

// A starting value of 35 with 10 advances taken must have 45 as current value. This runs before
// CheckProfileColumns, so a negative advance gets the message about advances and not one about a
// range.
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

// The sheets print M, S, T and A in one digit and the other characteristics in two; every rule
// keeps a starting value, a scheme and the advances taken inside those columns, and only a
// current value may pass them (a two-digit characteristic advanced past 99). A two-digit
// starting value may fall below 0: two distinguishing characteristics take 20 from Dex.
constexpr std::array<int, ProfileSize> ProfileColumnLimits = {9, 99, 99, 9, 9, 99, 99, 9, 99, 99, 99, 99, 99, 99};
// A one-digit column has no room for a minus sign, so its floor is 0; a limit of 99 gives -99.
constexpr int ColumnFloor(int limit) { return limit == 9 ? 0 : -99; }

void CheckProfileColumns(RecordCheck& check, const TCharacter& c) {
  // Holds pointers so that no profile is copied, and the address tells the loop below which one it
  // has. Only StarterProfile gets the lower floor: -5 passes at index 1, whose limit is 99, but
  // fails at index 0, whose limit is 9.
  const std::pair<const char*, const Profile*> profiles[] = {
      {"StarterProfile", &c.StarterProfile}, {"AdvanceScheme", &c.AdvanceScheme}, {"AdvancesTaken", &c.AdvancesTaken}};
  for (const auto& [name, profile] : profiles)
    for (int index = 0; index < ProfileSize; ++index)
      check.Integer(
          FieldPath(name).Slot(static_cast<std::size_t>(index)), (*profile)[static_cast<std::size_t>(index)],
          profile == &c.StarterProfile ? ColumnFloor(ProfileColumnLimits[static_cast<std::size_t>(index)]) : 0,
          ProfileColumnLimits[static_cast<std::size_t>(index)]);
  // These are the indices with limit 9 in ProfileColumnLimits. Change them together with that
  // table.
  for (const int index : {0, 3, 4, 7})
    check.Integer(FieldPath("CurrentProfile").Slot(static_cast<std::size_t>(index)),
                  c.CurrentProfile[static_cast<std::size_t>(index)], 0,
                  ProfileColumnLimits[static_cast<std::size_t>(index)]);
}

// Ages from 0; only a spouse may be younger than that, as one who is no longer alive.
void CheckAges(RecordCheck& check, const TCharacter& c) {
  check.Integer("Age", c.Age, 0, IntegerLimit);
  check.Integer(FieldPath("Mother").Member(RelationAgeName), c.Mother.Age, 0, IntegerLimit);
  check.Integer(FieldPath("Father").Member(RelationAgeName), c.Father.Age, 0, IntegerLimit);
  // Both pairs must have the same type for this braced list to compile, so Siblings and Children
  // need the same number of slots.
  for (const auto& [name, slots] : {std::pair{"Siblings", &c.Siblings}, std::pair{"Children", &c.Children}})
    for (std::size_t slot = 0; slot < slots->size(); ++slot)
      check.Integer(FieldPath(name).Slot(slot).Member(RelationAgeName), (*slots)[slot].Age, 0, IntegerLimit);
  // A parent or spouse who is no one (Sex 255) has no name and no age, as a free slot.
  for (const auto& [name, person] :
       {std::pair{"Mother", &c.Mother}, std::pair{"Father", &c.Father}, std::pair{"Spouse", &c.Spouse}}) {
    if (check.Sound() && person->Sex == NoSex && (!person->Name.empty() || person->Age != 0))
      check.Fail(std::string(name) + " is no one (Sex 255) but has a name or an age");
  }
}

// Exactly one capital letter or nothing: "B" and "" pass, "b" and "AB" fail.
void CheckSocialClass(RecordCheck& check, const TCharacter& c) {
  if (!check.Sound()) return;
  const std::string_view text = c.SocialClass;
  if (!text.empty() && (text.size() != 1 || text[0] < 'A' || text[0] > 'D'))
    check.Fail("SocialClass is \"" + c.SocialClass + "\", not \"A\", \"B\", \"C\", \"D\" or empty");
}

// Applies only when Generated is set; any other character may also have the third code that
// IsValidCode accepts, NoGender.
void CheckGenerated(RecordCheck& check, const TCharacter& c) {
  if (check.Sound() && c.Generated && c.Gender != Male && c.Gender != Female)
    check.Fail("Gender is " + std::to_string(c.Gender) + ", but a generated character is 0 (male) or 1 (female)");
}

// Filled from the first slot on.
void CheckDescription(RecordCheck& check, const TCharacter& c) {
  // Comparing neighbours is enough, because the first filled slot after a gap always has an empty
  // one just before it. With slots 0 and 2 filled, slot 2 fails. The count starts at 1 because
  // slot 0 has no slot before it.
  for (std::size_t slot = 1; slot < c.Description.size() && check.Sound(); ++slot) {
    if (!c.Description[slot].empty() && c.Description[slot - 1].empty())
      check.Fail(Indexed("Description", slot) + " is filled after the empty " + Indexed("Description", slot - 1) +
                 "; the characteristics fill the slots from the first");
  }
}

// The careers taken, by name: the first one, every later one recorded in CareerPath in its order,
// and the current one last. A career left through a change of class is named but not recorded.
void CheckCareerPathText(RecordCheck& check, const TCharacter& c) {
  if (!check.Sound() || c.Career == NoCareer) return;
  if (c.CareerPath[0] == 0) {
    check.Fail("CareerPath is empty, but Career is " + std::to_string(c.Career) +
               "; the first career taken is always in CareerPath");
    return;
  }
  constexpr std::string_view Separator = " -> ";
  std::vector<std::string_view> names;
  // Cuts the text at each separator; the last piece has none after it and ends the loop. At least
  // one piece is always added, an empty one for an empty text, so front and back below have an
  // element to return. The pieces are views into c.CareerPathText and are not copied.
  for (std::string_view rest = c.CareerPathText;;) {
    const std::size_t end = rest.find(Separator);
    names.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + Separator.size());
  }
  for (const std::string_view name : names) {
    bool known = false;
    // Starts at 1 because 0 stands for no career.
    for (int code = 1; code <= LastCareerCode && !known; ++code) known = CareerName(static_cast<Byte>(code)) == name;
    if (!known) {
      check.Fail("CareerPathText names \"" + std::string(name) + "\", which is no career");
      return;
    }
  }
  if (names.front() != CareerName(c.CareerPath[0])) {
    check.Fail("CareerPathText begins with \"" + std::string(names.front()) +
               "\", not the first career of CareerPath, \"" + CareerName(c.CareerPath[0]) + "\"");
  } else if (names.back() != CareerName(c.Career)) {
    check.Fail("CareerPathText ends with \"" + std::string(names.back()) + "\", not the current career, \"" +
               CareerName(c.Career) + "\"");
  } else {
    // Walks both lists forward once, passing over names that are not in CareerPath. The text A ->
    // B -> C -> D fits the path A, C, D, with B passed over. The path A, C, B fails: after C only
    // D is left to search.
    std::size_t next = 0;
    for (std::size_t slot = 0; slot < c.CareerPath.size() && c.CareerPath[slot] != 0; ++slot) {
      const std::string& name = CareerName(c.CareerPath[slot]);
      while (next < names.size() && names[next] != name) ++next;
      if (next == names.size()) {
        check.Fail("CareerPathText does not name " + Indexed("CareerPath", slot) + ", \"" + name +
                   "\", after the careers before it");
        return;
      }
      // Moves past the matched name, so one name cannot stand for two slots.
      ++next;
    }
  }
}

void CheckCareerSkillsNotHeld(RecordCheck& check, const TCharacter& c) {
  // Both lists end at their first 0, so each loop stops there or at the end of the array. A skill
  // may be in one of the lists but not in both.
  for (std::size_t slot = 0; slot < c.CareerSkills.size() && c.CareerSkills[slot] != 0 && check.Sound(); ++slot) {
    for (std::size_t held = 0; held < c.Skills.size() && c.Skills[held] != 0; ++held) {
      if (c.Skills[held] == c.CareerSkills[slot])
        check.Fail(Indexed("CareerSkills", slot) + " is " + std::to_string(c.CareerSkills[slot]) + ", which " +
                   Indexed("Skills", held) + " holds already");
    }
  }
}

}  // namespace

// Length is tested first, so a text that is both too long and malformed is reported as too long. A
// text of exactly limit bytes passes.
std::optional<std::string> TextProblem(std::string_view field, std::string_view text, std::size_t limit) {
  if (text.size() > limit)
    return std::string(field) + " is " + std::to_string(text.size()) + " bytes long, longer than " +
           std::to_string(limit);
  if (!IsWellFormedUtf8(text))
    return std::string(field) + " is not valid UTF-8 at byte " + std::to_string(WellFormedUtf8Length(text));
  return std::nullopt;
}

std::string Indexed(std::string_view field, std::size_t index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string MemberPath(std::string_view field, std::string_view member) {
  return std::string(field) + "." + std::string(member);
}

// Works from the innermost part outwards by asking each parent for its text: a member of slot 2 of
// Siblings gives "Siblings[2]", then a dot and the member's name. A part with a parent but an
// empty name is a slot. Parents are held by pointer and must still exist when this runs; the
// checks above build the path inside the call that uses it, which keeps its temporaries alive long
// enough.
std::string FieldPath::Text() const {
  if (parent_ == nullptr) return std::string(name_);
  if (name_.empty()) return Indexed(parent_->Text(), index_);
  return MemberPath(parent_->Text(), name_);
}

// Takes 64 bits so that a number can be tested before it is narrowed to a Byte: 256 is refused
// here, whereas narrowed first to eight bits it would turn into 0.
bool IsValidCode(CodeKind kind, std::int64_t code) {
  switch (kind) {
    case CodeKind::Race: return (code >= 0 && code < RaceCount) || code == NoRace;
    case CodeKind::Gender:
    case CodeKind::Sex: return code == Male || code == Female || code == NoGender;
    // NoCareerClass is part of the unbroken range, unlike NoRace or NoReligion, which are tested
    // on their own.
    case CodeKind::CareerClass: return code >= 0 && code <= NoCareerClass;
    case CodeKind::Alignment: return (code >= Law && code <= Chaos) || code == NoAlignment;
    case CodeKind::Career: return code >= 0 && code <= LastCareerCode;
    case CodeKind::Birthplace: return code >= 0 && code < OriginCount;
    case CodeKind::God: return (code >= 0 && code < GodCount) || code == NoReligion;
    // Language and skill codes start at 1. Mind the upper ends: LanguageCount is itself a valid
    // code, SkillCount is not.
    case CodeKind::Language: return code >= 1 && code <= LanguageCount;
    case CodeKind::Skill: return code >= 1 && code < SkillCount;
  }
  return false;
}

std::string NoSuchCodeMessage(std::string_view field, std::string_view value, CodeKind kind) {
  return std::string(field) + " is " + std::string(value) + ", which is no " + CodeNoun(kind);
}

// The value comes as text, so the caller decides how it is written. Both limits shown are
// themselves allowed.
std::string OutOfRangeMessage(std::string_view field, std::string_view value, std::int64_t minimum,
                              std::int64_t maximum) {
  return std::string(field) + " is " + std::string(value) + ", outside " + std::to_string(minimum) + " to " +
         std::to_string(maximum);
}

// Returns nullopt for a sound record, otherwise the first problem in the order of the calls below.
// Moving a call can change which message a record with several problems gets, though not whether
// it is refused.
std::optional<std::string> ValidateCharacter(const TCharacter& c) {
  RecordCheck check;
  // The generic lambda is compiled once for each type of row, which is how CheckField learns the
  // field's type.
  VisitRecordFields([&](const auto& row) { CheckField(check, row, c); });
  CheckCareerPath(check, c);
  CheckCareerPathText(check, c);
  CheckProfileSums(check, c);
  CheckProfileColumns(check, c);
  CheckAges(check, c);
  CheckSocialClass(check, c);
  CheckGenerated(check, c);
  CheckDescription(check, c);
  CheckCareerSkillsNotHeld(check, c);
  return std::move(check).Problem();
}

}  // namespace kilnmark
