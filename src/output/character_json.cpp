#include "output/character_json.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/record_table.h"
#include "origins/homeland.h"
#include "output/display.h"
#include "output/json_line_writer.h"
#include "output/rerolls_json.h"
#include "output/roll_log_json.h"

namespace kilnmark {
namespace {

constexpr std::size_t TypicalLineBytes = 4096;  // the rules' characters take about 2,700

// One character's object written value by value, with no document in between.
class CharacterJsonWriter {
 public:
  explicit CharacterJsonWriter(std::string& out) : writer_(out) {}

  void Key(std::string_view key) { writer_.Key(key); }

  template <typename T>
  void Field(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, Byte>) {
      writer_.IntMember(key, value);  // the name and the number in one go
    } else {
      Key(key);
      Value(value);
    }
  }

  void Value(bool value) { writer_.Bool(value); }
  void Value(Byte value) { writer_.Uint(value); }
  void Value(int value) { writer_.Int(value); }
  void Value(std::string_view text) { writer_.String(text); }

  // Most of the relation slots are free: each of those is one copy of the same object.
  void Value(const TRelation& relation) {
    static const std::string freeSlot = [] {
      std::string json;
      CharacterJsonWriter(json).Relation(TRelation{});
      return json;
    }();
    if (relation.Sex == NoSex && relation.Name.empty() && relation.Age == 0) {
      writer_.Raw(freeSlot);
    } else {
      Relation(relation);
    }
  }

  template <typename Item, std::size_t N>
  void Value(const std::array<Item, N>& items) {
    List(items);
  }

  // Code lists and profiles: numbers only.
  template <typename Number, std::size_t N>
  requires std::is_same_v<Number, Byte> || std::is_same_v<Number, int>
  void Value(const std::array<Number, N>& numbers) { writer_.Numbers(numbers); }

  // The display text of every held code.
  template <typename TextOf>
  void CodeNames(std::span<const Byte> codes, TextOf textOf) {
    writer_.StartArray();
    for (const Byte code : HeldCodes(codes)) Value(textOf(code));
    writer_.EndArray();
  }

  void Value(const std::vector<PickerEntry>& entries) {
    writer_.StartArray();
    for (const PickerEntry& entry : entries) Value(entry.Text);
    writer_.EndArray();
  }

  JsonLineWriter& Writer() { return writer_; }

  void Relation(const TRelation& relation) {
    writer_.StartObject();
    Field(RelationSexName, relation.Sex);
    Field(RelationNameName, relation.Name);
    Field(RelationAgeName, relation.Age);
    writer_.EndObject();
  }

  void StartObject() { writer_.StartObject(); }
  void EndObject() { writer_.EndObject(); }

  void EndLine() {
    writer_.Put('\n');
    End();
  }
  void End() { writer_.Finish(); }

 private:
  template <typename Items>
  void List(const Items& items) {
    writer_.StartArray();
    for (const auto& item : items) Value(item);
    writer_.EndArray();
  }

  JsonLineWriter writer_;
};

void WriteDisplay(CharacterJsonWriter& json, const TCharacter& c) {
  json.StartObject();
  json.Field("TitleLine", TitleLine(c));
  json.Field("RaceText", RaceText(c.Race));
  json.Field("GenderText", GenderText(c.Gender));
  json.Field("CareerClassName", CareerClassName(c.CareerClass));
  json.Field("AlignmentText", AlignmentText(c.Alignment));
  json.Field("CareerName", CareerName(c.Career));
  json.Field("CareerExits", CareerExitEntries(c));
  json.Field("BirthplaceText", BirthplaceText(c.Birthplace));
  json.Key("Languages");
  json.CodeNames(c.Languages, LanguageText);
  json.Key("Skills");
  json.CodeNames(c.Skills, SkillName);
  json.Key("CareerSkills");
  json.CodeNames(c.CareerSkills, SkillName);
  json.Field("ParentsText", ParentsText(c));
  json.Field("SiblingsText", SiblingsText(c));
  json.Field("SpouseAndChildrenText", SpouseAndChildrenText(c));
  json.Field("SocialLevel", SocialLevelText(c));
  json.Field("GodText", GodText(c.Religion));
  json.EndObject();
}

// Every field of the record under its own name: the part the JSON line and the character file share.
void WriteRecordFields(CharacterJsonWriter& json, const TCharacter& c) {
  VisitRecordFields([&](const auto& row) { json.Field(row.Name, c.*row.Member); });
}

void WriteCharacter(CharacterJsonWriter& json, const TCharacter& c, const RollLog* rolls) {
  json.StartObject();
  WriteRecordFields(json, c);
  json.Key("Display");
  WriteDisplay(json, c);
  json.Field("Version", VersionText());
  if (rolls != nullptr) {
    json.Key("Rolls");
    WriteRollLogJson(*rolls, json.Writer());
    if (rolls->Mismatch()) {
      json.Key(RollLogMismatchMember);
      WriteRollLogMismatchJson(*rolls->Mismatch(), json.Writer());
    }
    if (!rolls->Rerolls().empty()) {
      json.Key(RerolledMember);
      json.Writer().Raw(RerollsJson(rolls->Rerolls()));
    }
  }
  json.EndObject();
}

}  // namespace

void AppendCharacterJsonLine(const TCharacter& character, std::string& out, const RollLog* rolls) {
  CharacterJsonWriter json(out);
  WriteCharacter(json, character, rolls);
  json.EndLine();
}

void AppendCharacterRecordJson(const TCharacter& character, std::string& out) {
  CharacterJsonWriter json(out);
  json.StartObject();
  WriteRecordFields(json, character);
  json.EndObject();
  json.End();
}

std::string CharacterJsonLine(const TCharacter& character) {
  std::string line;
  line.reserve(TypicalLineBytes);
  AppendCharacterJsonLine(character, line);
  return line;
}

}  // namespace kilnmark
