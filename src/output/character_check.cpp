#include "output/character_check.h"

#include <array>
#include <span>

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

std::string Indexed(std::string_view field, std::size_t index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string Member(std::string_view field, std::string_view member) {
  return std::string(field) + "." + std::string(member);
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

  void Integer(std::string_view field, int value) {
    if (Sound() && (value < -IntegerLimit || value > IntegerLimit)) Fail(OutOfRangeMessage(field, std::to_string(value)));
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
    Code(Member(field, "Sex"), person.Sex, CodeKind::Sex);
    Text(Member(field, "Name"), person.Name);
    Integer(Member(field, "Age"), person.Age);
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

}  // namespace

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

std::string OutOfRangeMessage(std::string_view field, std::string_view value) {
  return std::string(field) + " is " + std::string(value) + ", outside " + std::to_string(-IntegerLimit) +
         " to " + std::to_string(IntegerLimit);
}

std::optional<std::string> ValidateCharacter(const TCharacter& c) {
  RecordCheck check;
  check.Text("Name", c.Name);
  check.Code("Race", c.Race, CodeKind::Race);
  check.Code("Gender", c.Gender, CodeKind::Gender);
  check.Code("CareerClass", c.CareerClass, CodeKind::CareerClass);
  check.Code("Alignment", c.Alignment, CodeKind::Alignment);
  check.Integer("Age", c.Age);
  check.Text("Height", c.Height);
  check.Text("Weight", c.Weight);
  check.Text("Hair", c.Hair);
  check.Text("Eyes", c.Eyes);
  for (std::size_t line = 0; line < c.Description.size(); ++line)
    check.Text(Indexed("Description", line), c.Description[line]);
  check.Code("Career", c.Career, CodeKind::Career);
  check.CodeList("CareerPath", c.CareerPath, CodeKind::Career);
  check.Text("CareerPathText", c.CareerPathText, LongTextLimit);
  if (check.Sound() && c.Career == NoCareer) {
    if (c.CareerPath[0] != 0) check.Fail("CareerPath[0] is " + std::to_string(c.CareerPath[0]) + ", but Career is 0");
    if (!c.CareerPathText.empty()) check.Fail("CareerPathText is not empty, but Career is 0");
  }
  const std::array<std::pair<const char*, const Profile*>, 4> profiles = {{
      {"StarterProfile", &c.StarterProfile},
      {"AdvanceScheme", &c.AdvanceScheme},
      {"AdvancesTaken", &c.AdvancesTaken},
      {"CurrentProfile", &c.CurrentProfile},
  }};
  for (const auto& [name, profile] : profiles)
    for (int index = 0; index < ProfileSize; ++index) check.Integer(Indexed(name, index), (*profile)[index]);
  for (int index = 0; index < ProfileSize && check.Sound(); ++index) {
    if (c.AdvancesTaken[index] < 0)
      check.Fail(Indexed("AdvancesTaken", index) + " is " + std::to_string(c.AdvancesTaken[index]) +
                 ", but advances are never negative");
    if (c.CurrentProfile[index] != c.StarterProfile[index] + c.AdvancesTaken[index])
      check.Fail(Indexed("CurrentProfile", index) + " is " + std::to_string(c.CurrentProfile[index]) +
                 ", not StarterProfile plus AdvancesTaken (" + std::to_string(c.StarterProfile[index]) + " + " +
                 std::to_string(c.AdvancesTaken[index]) + ")");
  }
  check.Integer("FatePoints", c.FatePoints);
  check.Code("Birthplace", c.Birthplace, CodeKind::Birthplace);
  check.Text("Birthday", c.Birthday);
  check.Relation("Mother", c.Mother);
  check.Relation("Father", c.Father);
  check.Relations("Siblings", c.Siblings);
  check.Relation("Spouse", c.Spouse);
  check.Relations("Children", c.Children);
  check.CodeList("Languages", c.Languages, CodeKind::Language);
  check.Text("Psychology", c.Psychology, LongTextLimit);
  check.Text("SocialClass", c.SocialClass);
  check.Integer("SocialLevel", c.SocialLevel);
  check.Code("Religion", c.Religion, CodeKind::God);
  check.CodeList("Skills", c.Skills, CodeKind::Skill);
  check.CodeList("CareerSkills", c.CareerSkills, CodeKind::Skill);
  for (std::size_t slot = 0; slot < c.CareerSkills.size() && c.CareerSkills[slot] != 0 && check.Sound(); ++slot) {
    for (std::size_t held = 0; held < c.Skills.size() && c.Skills[held] != 0; ++held) {
      if (c.Skills[held] == c.CareerSkills[slot])
        check.Fail(Indexed("CareerSkills", slot) + " is " + std::to_string(c.CareerSkills[slot]) + ", which " +
                   Indexed("Skills", held) + " holds already");
    }
  }
  return std::move(check).Problem();
}

}  // namespace kilnmark
