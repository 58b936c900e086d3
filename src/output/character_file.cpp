#include "output/character_file.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "model/file_io.h"
#include "output/character_check.h"
#include "output/character_json.h"
#include "output/display.h"
#include "output/json_values.h"
#include "output/roll_log_json.h"

namespace kilnmark {
namespace {

using rapidjson::Value;

std::string Indexed(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

// Reads the record's fields one by one into a record of its own, keeping the first problem.
class RecordReader {
 public:
  bool Sound() const { return !problem_; }
  std::optional<std::string> Problem() && { return std::move(problem_); }

  template <typename T>
  void Field(const Value& object, const char* name, T& out) {
    if (const Value* value = Member(object, name, name)) Read(name, *value, out);
  }

  void CodeField(const Value& object, const char* name, Byte& out, CodeKind kind) {
    if (const Value* value = Member(object, name, name)) Code(name, *value, out, kind, false);
  }

  template <std::size_t N>
  void CodeListField(const Value& object, const char* name, CodeList<N>& out, CodeKind kind) {
    const Value* value = Member(object, name, name);
    if (value == nullptr || !Length(name, *value, N)) return;
    for (std::size_t slot = 0; slot < N && Sound(); ++slot) Code(Indexed(name, slot), (*value)[slot], out[slot], kind, true);
  }

 private:
  void Fail(std::string problem) {
    if (Sound()) problem_ = std::move(problem);
  }

  const Value* Member(const Value& object, const char* name, const std::string& path) {
    if (!Sound()) return nullptr;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) {
      Fail(path + " is missing");
      return nullptr;
    }
    return &member->value;
  }

  bool Expect(const std::string& path, bool holds, const Value& value, const char* expected) {
    if (!holds) Fail(path + " is " + JsonTypeName(value) + ", not " + expected);
    return holds && Sound();
  }

  bool Length(const std::string& path, const Value& value, std::size_t length) {
    if (!Expect(path, value.IsArray(), value, "a list")) return false;
    if (value.Size() != length)
      Fail(path + " has " + std::to_string(value.Size()) + " entries, not " + std::to_string(length));
    return Sound();
  }

  void Code(const std::string& path, const Value& value, Byte& out, CodeKind kind, bool endsList) {
    const auto number = JsonWholeNumber(value);
    if (!Expect(path, number.has_value(), value, "a whole number")) return;
    if ((endsList && *number == 0) || IsValidCode(kind, *number)) {
      out = static_cast<Byte>(*number);
    } else {
      Fail(NoSuchCodeMessage(path, JsonWholeNumberText(value), kind));
    }
  }

  void Read(const std::string& path, const Value& value, bool& out) {
    if (Expect(path, value.IsBool(), value, "true or false")) out = value.GetBool();
  }

  void Read(const std::string& path, const Value& value, int& out) {
    const auto number = JsonWholeNumber(value);
    if (!Expect(path, number.has_value(), value, "a whole number")) return;
    if (*number < -IntegerLimit || *number > IntegerLimit) {
      Fail(OutOfRangeMessage(path, JsonWholeNumberText(value)));
    } else {
      out = static_cast<int>(*number);
    }
  }

  void Read(const std::string& path, const Value& value, std::string& out) {
    if (Expect(path, value.IsString(), value, "a string")) out.assign(value.GetString(), value.GetStringLength());
  }

  void Read(const std::string& path, const Value& value, TRelation& out) {
    if (!Expect(path, value.IsObject(), value, "an object")) return;
    if (const Value* sex = Member(value, "Sex", path + ".Sex")) Code(path + ".Sex", *sex, out.Sex, CodeKind::Sex, false);
    if (const Value* name = Member(value, "Name", path + ".Name")) Read(path + ".Name", *name, out.Name);
    if (const Value* age = Member(value, "Age", path + ".Age")) Read(path + ".Age", *age, out.Age);
  }

  template <typename T, std::size_t N>
  void Read(const std::string& path, const Value& value, std::array<T, N>& out) {
    if (!Length(path, value, N)) return;
    for (std::size_t slot = 0; slot < N && Sound(); ++slot) Read(Indexed(path, slot), value[slot], out[slot]);
  }

  std::optional<std::string> problem_;
};

void ReadRecord(const Value& object, RecordReader& read, TCharacter& c) {
  read.Field(object, "Generated", c.Generated);
  read.Field(object, "IsNPC", c.IsNPC);
  read.Field(object, "Name", c.Name);
  read.CodeField(object, "Race", c.Race, CodeKind::Race);
  read.CodeField(object, "Gender", c.Gender, CodeKind::Gender);
  read.CodeField(object, "CareerClass", c.CareerClass, CodeKind::CareerClass);
  read.CodeField(object, "Alignment", c.Alignment, CodeKind::Alignment);
  read.Field(object, "Age", c.Age);
  read.Field(object, "Height", c.Height);
  read.Field(object, "Weight", c.Weight);
  read.Field(object, "Hair", c.Hair);
  read.Field(object, "Eyes", c.Eyes);
  read.Field(object, "Description", c.Description);
  read.CodeField(object, "Career", c.Career, CodeKind::Career);
  read.CodeListField(object, "CareerPath", c.CareerPath, CodeKind::Career);
  read.Field(object, "CareerPathText", c.CareerPathText);
  read.Field(object, "StarterProfile", c.StarterProfile);
  read.Field(object, "AdvanceScheme", c.AdvanceScheme);
  read.Field(object, "AdvancesTaken", c.AdvancesTaken);
  read.Field(object, "CurrentProfile", c.CurrentProfile);
  read.Field(object, "ProfileModified", c.ProfileModified);
  read.Field(object, "FatePoints", c.FatePoints);
  read.CodeField(object, "Birthplace", c.Birthplace, CodeKind::Birthplace);
  read.Field(object, "Birthday", c.Birthday);
  read.Field(object, "Mother", c.Mother);
  read.Field(object, "Father", c.Father);
  read.Field(object, "Siblings", c.Siblings);
  read.Field(object, "Spouse", c.Spouse);
  read.Field(object, "Children", c.Children);
  read.CodeListField(object, "Languages", c.Languages, CodeKind::Language);
  read.Field(object, "Psychology", c.Psychology);
  read.Field(object, "SocialClass", c.SocialClass);
  read.Field(object, "SocialLevel", c.SocialLevel);
  read.CodeField(object, "Religion", c.Religion, CodeKind::God);
  read.CodeListField(object, "Skills", c.Skills, CodeKind::Skill);
  read.CodeListField(object, "CareerSkills", c.CareerSkills, CodeKind::Skill);
}

// The envelope around the record: what the file is and which version of the format it holds.
std::optional<std::string> EnvelopeProblem(const rapidjson::Document& file) {
  if (!file.IsObject()) return "the file holds " + JsonTypeName(file) + ", not a JSON object";
  const auto format = file.FindMember("Format");
  if (format == file.MemberEnd() || !format->value.IsString() || format->value.GetString() != std::string_view(CharacterFileFormat))
    return std::string("the file is no character file: its \"Format\" is not \"") + CharacterFileFormat + "\"";
  const auto version = file.FindMember("FormatVersion");
  if (version == file.MemberEnd()) return "FormatVersion is missing";
  const auto number = JsonWholeNumber(version->value);
  if (!number) return "FormatVersion is " + JsonTypeName(version->value) + ", not a whole number";
  if (*number > CharacterFileFormatVersion)
    return "the file was written by a newer version of Kilnmark (format " + JsonWholeNumberText(version->value) +
           "); this version reads format " + std::to_string(CharacterFileFormatVersion);
  if (*number < CharacterFileFormatVersion) return "FormatVersion is " + std::to_string(*number) + ", which is no format";
  const auto program = file.FindMember("Version");
  if (program == file.MemberEnd()) return "Version is missing";
  if (!program->value.IsString()) return "Version is " + JsonTypeName(program->value) + ", not a string";
  const auto character = file.FindMember("Character");
  if (character == file.MemberEnd()) return "Character is missing";
  if (!character->value.IsObject()) return "Character is " + JsonTypeName(character->value) + ", not an object";
  return std::nullopt;
}

// The record's fields from the object, then the whole record checked, then the log beside it when
// there is one; `out` and `rolls` change only on success.
std::optional<std::string> ReadCheckedRecord(const Value& object, const Value& holder, TCharacter& out,
                                             RollLog* rolls) {
  TCharacter character;
  RecordReader read;
  ReadRecord(object, read, character);
  if (!read.Sound()) return std::move(read).Problem();
  if (auto problem = ValidateCharacter(character)) return problem;
  RollLog log;
  const auto list = holder.FindMember("Rolls");
  if (list != holder.MemberEnd())
    if (auto problem = ReadRollLogJson(list->value, log)) return problem;
  out = std::move(character);
  if (rolls != nullptr) *rolls = std::move(log);
  return std::nullopt;
}

// Parses JSON text of a size already checked, or says why it is no JSON.
std::optional<std::string> ParseJson(std::string_view bytes, const char* what, rapidjson::Document& json) {
  // Iterative, so that deep nesting cannot exhaust the stack; checked UTF-8 in every string.
  json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(bytes.data(), bytes.size());
  if (!json.HasParseError()) return std::nullopt;
  return std::string(what) + " is not valid JSON: " + rapidjson::GetParseError_En(json.GetParseError()) +
         " (at byte " + std::to_string(json.GetErrorOffset()) + ")";
}

}  // namespace

std::string CharacterFileText(const TCharacter& character, const RollLog* rolls) {
  std::string record;
  AppendCharacterRecordJson(character, record);
  rapidjson::Document fields;
  fields.Parse(record.data(), record.size());

  // Laid out for a reader: one field a line, the numbers of a list on one line.
  rapidjson::StringBuffer text;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
  writer.SetIndent(' ', 2);
  writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  writer.StartObject();
  writer.Key("Format");
  writer.String(CharacterFileFormat);
  writer.Key("FormatVersion");
  writer.Int(CharacterFileFormatVersion);
  writer.Key("Version");
  const std::string version = VersionText();
  writer.String(version.data(), static_cast<rapidjson::SizeType>(version.size()));
  writer.Key("Character");
  fields.Accept(writer);
  if (rolls != nullptr && !rolls->Empty()) {
    writer.Key("Rolls");
    WriteRollLogJson(*rolls, writer);
  }
  writer.EndObject();
  return std::string(text.GetString(), text.GetSize()) + "\n";
}

WriteResult WriteCharacterFile(const TCharacter& character, const std::string& path, const RollLog* rolls) {
  if (!WriteFileAtomically(path, CharacterFileText(character, rolls))) return {false, "Unable to write to " + path};
  return {};
}

std::optional<std::string> ReadCharacterFile(std::string_view bytes, TCharacter& out, RollLog* rolls) {
  if (bytes.size() > CharacterFileSizeLimit)
    return "the file is " + std::to_string(bytes.size()) + " bytes long, longer than a character file may be (" +
           std::to_string(CharacterFileSizeLimit) + ")";
  rapidjson::Document file;
  if (auto problem = ParseJson(bytes, "the file", file)) return problem;
  if (auto problem = EnvelopeProblem(file)) return problem;
  return ReadCheckedRecord(file["Character"], file, out, rolls);
}

std::optional<std::string> ReadCharacterJsonLine(std::string_view line, TCharacter& out, RollLog* rolls) {
  if (line.size() > CharacterFileSizeLimit)
    return "the line is " + std::to_string(line.size()) + " bytes long, longer than a character may be (" +
           std::to_string(CharacterFileSizeLimit) + ")";
  rapidjson::Document json;
  if (auto problem = ParseJson(line, "the line", json)) return problem;
  if (!json.IsObject()) return "the line holds " + JsonTypeName(json) + ", not a JSON object";
  return ReadCheckedRecord(json, json, out, rolls);
}

std::optional<std::string> LoadCharacterFile(const std::string& path, TCharacter& out, RollLog* rolls) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::optional<std::string> bytes = ReadRegularFile(path);
  if (!bytes) return "Cannot open " + name + ": the file cannot be read";
  if (auto problem = ReadCharacterFile(*bytes, out, rolls)) return "Cannot open " + name + ": " + *problem;
  return std::nullopt;
}

}  // namespace kilnmark
