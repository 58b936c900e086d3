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

// The text of every code as a JSON string, quoted and escaped once from `TextOf` itself: a line
// copies them rather than escaping the same few names character after character.
template <auto TextOf>
const std::string& QuotedCodeText(Byte code) {
  static const auto quoted = [] {
    std::array<std::string, std::size_t{1} << (8 * sizeof(Byte))> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      JsonLineWriter(texts[i]).String(TextOf(static_cast<Byte>(i)));
      texts[i].shrink_to_fit();  // the writer made room ahead for a whole line: 4 KiB a code
    }
    return texts;
  }();
  return quoted[code];
}

// One character's object written value by value, with no document in between.
class CharacterJsonWriter {
 public:
  explicit CharacterJsonWriter(std::string& out) : writer_(out) {}

  // Inline, as the writer's own, so that each name's length is known where it is written.
  [[gnu::always_inline]] void Key(std::string_view key) { writer_.Key(key); }

  template <typename T>
  [[gnu::always_inline]] void Field(std::string_view key, const T& value) {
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

  // Most of the relation slots are free: each of those is one copy of the same object ...
  void Value(const TRelation& relation) {
    if (IsFreeSlot(relation)) {
      writer_.Raw(FreeSlotJson());
    } else {
      Relation(relation);
    }
  }
  // ... and those after the last person, most slots of a list, are one copy together.
  template <std::size_t N>
  void Value(const std::array<TRelation, N>& relations) {
    static const std::string freeSlots = [] {
      std::string json(FreeSlotJson());
      for (std::size_t i = 1; i < N; ++i) json.append(",").append(FreeSlotJson());
      return json;
    }();
    std::size_t people = N;
    while (people > 0 && IsFreeSlot(relations[people - 1])) --people;
    writer_.StartArray();
    for (std::size_t i = 0; i < people; ++i) Value(relations[i]);
    if (people < N) {
      const std::size_t freeCount = N - people;
      writer_.Raw(std::string_view(freeSlots).substr(freeSlots.size() - (freeCount * (FreeSlotJson().size() + 1) - 1)));
    }
    writer_.EndArray();
  }

  template <std::size_t N>
  void Value(const std::array<bool, N>& flags) {
    writer_.Flags(flags);
  }

  template <typename Item, std::size_t N>
  void Value(const std::array<Item, N>& items) {
    List(items);
  }

  // Code lists and profiles: numbers only.
  template <typename Number, std::size_t N>
  requires std::is_same_v<Number, Byte> || std::is_same_v<Number, int>
  void Value(const std::array<Number, N>& numbers) { writer_.Numbers(numbers); }

  // A code's display text.
  template <auto TextOf>
  void CodeText(std::string_view key, Byte code) {
    Key(key);
    writer_.Raw(QuotedCodeText<TextOf>(code));
  }
  // The display text of every held code.
  template <auto TextOf>
  void CodeTexts(std::string_view key, std::span<const Byte> codes) {
    Key(key);
    writer_.StartArray();
    for (const Byte code : HeldCodes(codes)) writer_.Raw(QuotedCodeText<TextOf>(code));
    writer_.EndArray();
  }
  // The names of the careers the current one leads to, as CareerExitEntries offers them.
  void CareerExits(std::string_view key, const TCharacter& c) {
    Key(key);
    writer_.StartArray();
    for (const Byte exit : CareerExitsFor(c.Career, c.Race, c.CareerPath))
      if (exit != 0) writer_.Raw(QuotedCodeText<CareerName>(exit));
    writer_.EndArray();
  }
  // A display text written straight into the line by its `Append` function.
  template <void (*Append)(JsonLineWriter::TextPieces&, const TCharacter&)>
  void DisplayText(std::string_view key, const TCharacter& c) {
    Key(key);
    JsonLineWriter::TextPieces text(writer_);
    Append(text, c);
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

  static bool IsFreeSlot(const TRelation& relation) {
    return relation.Sex == NoSex && relation.Name.empty() && relation.Age == 0;
  }
  static const std::string& FreeSlotJson() {
    static const std::string json = [] {
      std::string written;
      CharacterJsonWriter(written).Relation(TRelation{});
      return written;
    }();
    return json;
  }

  JsonLineWriter writer_;
};

void WriteDisplay(CharacterJsonWriter& json, const TCharacter& c) {
  json.StartObject();
  json.DisplayText<AppendTitleLine>("TitleLine", c);
  json.CodeText<RaceText>("RaceText", c.Race);
  json.CodeText<GenderText>("GenderText", c.Gender);
  json.CodeText<CareerClassName>("CareerClassName", c.CareerClass);
  json.CodeText<AlignmentText>("AlignmentText", c.Alignment);
  json.CodeText<CareerName>("CareerName", c.Career);
  json.CareerExits("CareerExits", c);
  json.CodeText<BirthplaceText>("BirthplaceText", c.Birthplace);
  json.CodeTexts<LanguageText>("Languages", c.Languages);
  json.CodeTexts<SkillName>("Skills", c.Skills);
  json.CodeTexts<SkillName>("CareerSkills", c.CareerSkills);
  json.DisplayText<AppendParentsText>("ParentsText", c);
  json.DisplayText<AppendSiblingsText>("SiblingsText", c);
  json.DisplayText<AppendSpouseAndChildrenText>("SpouseAndChildrenText", c);
  json.DisplayText<AppendSocialLevelText>("SocialLevel", c);
  json.CodeText<GodText>("GodText", c.Religion);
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
  static const std::string version = [] {
    std::string quoted;
    JsonLineWriter(quoted).String(VersionText());
    return quoted;
  }();
  json.Key("Version");
  json.Writer().Raw(version);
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
