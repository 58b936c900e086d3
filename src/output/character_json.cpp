#include "output/character_json.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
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
#include "output/rerolls_json.h"
#include "output/roll_log_json.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

constexpr std::size_t TypicalLineBytes = 4096;  // the rules' characters take about 2,700

// RapidJSON's output stream over the caller's string, so the line is written where it goes. The
// writer announces how many bytes a value may take and then puts them unchecked; the string is
// grown ahead by at least a typical line and cut back to what was written by Finish.
class AppendingStream {
 public:
  using Ch = char;
  explicit AppendingStream(std::string& out) : out_(out), start_(out.size()) {}

  void Reserve(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) Grow(count);
  }
  void PutUnchecked(char c) { *next_++ = c; }
  void AppendUnchecked(const char* text, std::size_t count) {
    std::memcpy(next_, text, count);
    next_ += count;
  }
  void Put(char c) {
    Reserve(1);
    PutUnchecked(c);
  }
  void Flush() {}
  void Finish() { out_.resize(Written()); }

 private:
  void Grow(std::size_t count) {
    const std::size_t written = Written();
    out_.resize(written + std::max(count, TypicalLineBytes));
    next_ = out_.data() + written;
    end_ = out_.data() + out_.size();
  }
  std::size_t Written() const { return next_ == nullptr ? start_ : static_cast<std::size_t>(next_ - out_.data()); }

  std::string& out_;
  std::size_t start_;  // the size of `out_` before this line
  char* next_ = nullptr;  // where the next byte goes, in the room reserved ahead
  char* end_ = nullptr;
};

// Found by the writer through argument-dependent lookup, in place of its checked defaults.
void PutReserve(AppendingStream& stream, std::size_t count) { stream.Reserve(count); }
void PutUnsafe(AppendingStream& stream, char c) { stream.PutUnchecked(c); }

// The writer's stack of open objects and arrays is kept in a small buffer beside it, so that a
// line costs no allocation for it.
using LevelAllocator = rapidjson::MemoryPoolAllocator<>;
using JsonWriter = rapidjson::Writer<AppendingStream, rapidjson::UTF8<>, rapidjson::UTF8<>, LevelAllocator>;

}  // namespace
}  // namespace kilnmark

// The writer's hook for copying the part of a text that needs no escape in one piece, rather than
// byte by byte; it stops at the next byte the writer escapes (a control character, quote or
// backslash), which the writer then writes itself, so the bytes are the writer's own. The room for
// the whole text was reserved before.
template <>
inline bool kilnmark::JsonWriter::ScanWriteUnescapedString(StringStream& is, std::size_t length) {
  const char* end = is.head_ + length;
  const char* stop =
      std::find_if(is.src_, end, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; });
  os_->AppendUnchecked(is.src_, static_cast<std::size_t>(stop - is.src_));
  is.src_ = stop;
  return stop != end;
}

namespace kilnmark {
namespace {

// RapidJSON's writer with one addition: a key of ours, which never needs an escape, goes out in
// one piece instead of through the writer's scan for characters to escape.
class LineWriter : public JsonWriter {
 public:
  LineWriter(AppendingStream& stream, LevelAllocator& levels) : JsonWriter(stream, &levels, LevelDepth) {}

  void PlainKey(std::string_view key) {
    Prefix(rapidjson::kStringType);
    PutReserve(*os_, key.size() + 2);
    os_->PutUnchecked('"');
    os_->AppendUnchecked(key.data(), key.size());
    os_->PutUnchecked('"');
  }

  // An array of numbers we formatted ourselves, "[1,2,3]", in one copy: a line has about two
  // hundred numbers in its code lists and profiles, and one copy beats a call for each.
  void PlainArray(const char* text, std::size_t length) {
    Prefix(rapidjson::kArrayType);
    PutReserve(*os_, length);
    os_->AppendUnchecked(text, length);
  }

 private:
  static constexpr std::size_t LevelDepth = 4;  // the object, a list of relations, a relation
};

// One character's object written value by value, with no document in between.
class CharacterJsonWriter {
 public:
  explicit CharacterJsonWriter(std::string& out) : stream_(out), writer_(stream_, levels_) {}

  void Key(std::string_view key) { writer_.PlainKey(key); }

  template <typename T>
  void Field(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }

  void Value(bool value) { writer_.Bool(value); }
  void Value(Byte value) { writer_.Uint(value); }
  void Value(int value) { writer_.Int(value); }
  void Value(std::string_view text) {
    const std::string_view valid = WellFormedUtf8(text, scratch_);
    writer_.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
  }

  void Value(const TRelation& relation) {
    writer_.StartObject();
    Field(RelationSexName, relation.Sex);
    Field(RelationNameName, relation.Name);
    Field(RelationAgeName, relation.Age);
    writer_.EndObject();
  }

  template <typename Item, std::size_t N>
  void Value(const std::array<Item, N>& items) {
    List(items);
  }

  // Code lists and profiles: numbers only, formatted here and written in one piece.
  template <typename Number, std::size_t N>
  requires std::is_same_v<Number, Byte> || std::is_same_v<Number, int>
  void Value(const std::array<Number, N>& numbers) {
    std::array<char, N * 12 + 2> text;  // "[", a sign, ten digits and a comma a number, "]"
    char* next = text.data();
    *next++ = '[';
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) *next++ = ',';
      next = std::to_chars(next, text.data() + text.size(), numbers[i]).ptr;
    }
    *next++ = ']';
    writer_.PlainArray(text.data(), static_cast<std::size_t>(next - text.data()));
  }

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

  // JSON written elsewhere, as it stands.
  void Raw(std::string_view json, rapidjson::Type type) { writer_.RawValue(json.data(), json.size(), type); }

  void StartObject() { writer_.StartObject(); }
  void EndObject() { writer_.EndObject(); }

  void EndLine() {
    stream_.Put('\n');
    End();
  }
  void End() { stream_.Finish(); }

 private:
  template <typename Items>
  void List(const Items& items) {
    writer_.StartArray();
    for (const auto& item : items) Value(item);
    writer_.EndArray();
  }

  AppendingStream stream_;
  alignas(std::max_align_t) char levelBuffer_[256];
  LevelAllocator levels_{levelBuffer_, sizeof levelBuffer_};
  LineWriter writer_;
  std::string scratch_;  // a text repaired to valid UTF-8; kept for every later text of the line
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
    std::string list;
    AppendRollLogJson(*rolls, list);
    json.Key("Rolls");
    json.Raw(list, rapidjson::kArrayType);
    if (rolls->Mismatch()) {
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      WriteRollLogMismatchJson(*rolls->Mismatch(), writer);
      json.Key(RollLogMismatchMember);
      json.Raw(std::string_view(buffer.GetString(), buffer.GetSize()), rapidjson::kObjectType);
    }
    if (!rolls->Rerolls().empty()) {
      json.Key(RerolledMember);
      json.Raw(RerollsJson(rolls->Rerolls()), rapidjson::kArrayType);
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
