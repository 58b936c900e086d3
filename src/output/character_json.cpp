#include "output/character_json.h"

#include <rapidjson/writer.h>

#include <array>
#include <string_view>
#include <vector>

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "output/display.h"

namespace kilnmark {
namespace {

constexpr std::size_t TypicalLineBytes = 4096;
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// How many bytes at the start of `text` form one character, or the longest start of one that
// breaks off (`whole` false). The bounds are those of well-formed UTF-8, so overlong forms,
// surrogates and code points past U+10FFFF break off at the byte that makes them so.
struct Utf8Sequence {
  std::size_t length = 1;
  bool whole = true;
};

Utf8Sequence FirstSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {};
  std::size_t needed = 0;
  unsigned char low = 0x80;  // bounds of the byte after the lead; later ones are always 80..BF
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t length = 1;
  for (; length < needed && length < text.size(); ++length) {
    const auto byte = static_cast<unsigned char>(text[length]);
    if (byte < low || byte > high) break;
    low = 0x80;
    high = 0xBF;
  }
  return {length, length == needed};
}

// The text as well-formed UTF-8, each broken sequence replaced by one U+FFFD. Valid text, the
// usual case, is returned as it stands; a repaired copy is built in `scratch`.
std::string_view WellFormedUtf8(std::string_view text, std::string& scratch) {
  std::size_t valid = 0;
  while (valid < text.size()) {
    const Utf8Sequence sequence = FirstSequence(text.substr(valid));
    if (!sequence.whole) break;
    valid += sequence.length;
  }
  if (valid == text.size()) return text;
  scratch.assign(text.substr(0, valid));
  for (std::string_view rest = text.substr(valid); !rest.empty();) {
    const Utf8Sequence sequence = FirstSequence(rest);
    if (sequence.whole) {
      scratch.append(rest.substr(0, sequence.length));
    } else {
      scratch.append(ReplacementCharacter);
    }
    rest.remove_prefix(sequence.length);
  }
  return scratch;
}

// RapidJSON's output stream over the caller's string, so the line is written where it goes.
class AppendingStream {
 public:
  using Ch = char;
  explicit AppendingStream(std::string& out) : out_(out) {}
  void Put(char c) { out_.push_back(c); }
  void Flush() {}

 private:
  std::string& out_;
};

// One character's object written value by value, with no document in between.
class CharacterJsonWriter {
 public:
  explicit CharacterJsonWriter(std::string& out) : stream_(out), writer_(stream_) {}

  void Key(std::string_view key) { writer_.Key(key.data(), static_cast<rapidjson::SizeType>(key.size())); }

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
  void Value(const std::string& text) { Value(std::string_view(text)); }

  void Value(const TRelation& relation) {
    writer_.StartObject();
    Field("Sex", relation.Sex);
    Field("Name", relation.Name);
    Field("Age", relation.Age);
    writer_.EndObject();
  }

  template <typename Item, std::size_t N>
  void Value(const std::array<Item, N>& items) {
    List(items);
  }
  void Value(const std::vector<std::string>& items) { List(items); }

  void Value(const std::vector<PickerEntry>& entries) {
    writer_.StartArray();
    for (const PickerEntry& entry : entries) Value(entry.Text);
    writer_.EndArray();
  }

  void StartObject() { writer_.StartObject(); }
  void EndObject() { writer_.EndObject(); }

 private:
  template <typename Items>
  void List(const Items& items) {
    writer_.StartArray();
    for (const auto& item : items) Value(item);
    writer_.EndArray();
  }

  AppendingStream stream_;
  rapidjson::Writer<AppendingStream> writer_;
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
  json.Field("Languages", CodeTexts(c.Languages, LanguageText));
  json.Field("Skills", CodeTexts(c.Skills, SkillName));
  json.Field("CareerSkills", CodeTexts(c.CareerSkills, SkillName));
  json.Field("ParentsText", ParentsText(c));
  json.Field("SiblingsText", SiblingsText(c));
  json.Field("SpouseAndChildrenText", SpouseAndChildrenText(c));
  json.Field("SocialLevel", SocialLevelText(c));
  json.Field("GodText", GodText(c.Religion));
  json.EndObject();
}

void WriteCharacter(CharacterJsonWriter& json, const TCharacter& c) {
  json.StartObject();
  json.Field("Generated", c.Generated);
  json.Field("IsNPC", c.IsNPC);
  json.Field("Name", c.Name);
  json.Field("Race", c.Race);
  json.Field("Gender", c.Gender);
  json.Field("CareerClass", c.CareerClass);
  json.Field("Alignment", c.Alignment);
  json.Field("Age", c.Age);
  json.Field("Height", c.Height);
  json.Field("Weight", c.Weight);
  json.Field("Hair", c.Hair);
  json.Field("Eyes", c.Eyes);
  json.Field("Description", c.Description);
  json.Field("Career", c.Career);
  json.Field("CareerPath", c.CareerPath);
  json.Field("CareerPathText", c.CareerPathText);
  json.Field("StarterProfile", c.StarterProfile);
  json.Field("AdvanceScheme", c.AdvanceScheme);
  json.Field("AdvancesTaken", c.AdvancesTaken);
  json.Field("CurrentProfile", c.CurrentProfile);
  json.Field("ProfileModified", c.ProfileModified);
  json.Field("FatePoints", c.FatePoints);
  json.Field("Birthplace", c.Birthplace);
  json.Field("Birthday", c.Birthday);
  json.Field("Mother", c.Mother);
  json.Field("Father", c.Father);
  json.Field("Siblings", c.Siblings);
  json.Field("Spouse", c.Spouse);
  json.Field("Children", c.Children);
  json.Field("Languages", c.Languages);
  json.Field("Psychology", c.Psychology);
  json.Field("SocialClass", c.SocialClass);
  json.Field("SocialLevel", c.SocialLevel);
  json.Field("Religion", c.Religion);
  json.Field("Skills", c.Skills);
  json.Field("CareerSkills", c.CareerSkills);
  json.Key("Display");
  WriteDisplay(json, c);
  json.Field("Version", VersionText());
  json.EndObject();
}

}  // namespace

void AppendCharacterJsonLine(const TCharacter& character, std::string& out) {
  CharacterJsonWriter json(out);
  WriteCharacter(json, character);
  out += '\n';
}

std::string CharacterJsonLine(const TCharacter& character) {
  std::string line;
  line.reserve(TypicalLineBytes);
  AppendCharacterJsonLine(character, line);
  return line;
}

}  // namespace kilnmark
