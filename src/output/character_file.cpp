#include "output/character_file.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/codes.h"
#include "model/file_io.h"
#include "output/character_check.h"
#include "output/character_json.h"
#include "output/display.h"
#include "output/json_values.h"
#include "output/record_reader.h"
#include "output/rerolls_json.h"
#include "output/roll_log_check.h"
#include "output/roll_log_json.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

using rapidjson::Value;

// The steps that bring an older file's record to the current format, in order; none yet.
constexpr std::array<FormatUpgrade, 0> FormatUpgrades{};

// The envelope of a file of the format named: what the file is and which version of the format it
// holds, into `version`, and the program's version; `kind` names the file in a problem.
std::optional<std::string> EnvelopeProblem(const rapidjson::Document& file, const char* format, const char* kind,
                                           int& version) {
  if (!file.IsObject()) return "the file holds " + JsonTypeName(file) + ", not a JSON object";
  const auto named = file.FindMember("Format");
  if (named == file.MemberEnd() || !named->value.IsString() || named->value.GetString() != std::string_view(format))
    return std::string("the file is no ") + kind + ": its \"Format\" is not \"" + format + "\"";
  const auto formatVersion = file.FindMember("FormatVersion");
  if (formatVersion == file.MemberEnd()) return "FormatVersion is missing";
  const auto number = JsonWholeNumber(formatVersion->value);
  if (!number) return "FormatVersion is " + JsonTypeName(formatVersion->value) + ", not a whole number";
  if (*number > CharacterFileFormatVersion)
    return "the file was written by a newer version of Kilnmark (format " + JsonWholeNumberText(formatVersion->value) +
           "); this version reads format " + std::to_string(CharacterFileFormatVersion);
  if (*number < FirstFormatVersion) return "FormatVersion is " + std::to_string(*number) + ", which is no format";
  version = static_cast<int>(*number);
  const auto program = file.FindMember("Version");
  if (program == file.MemberEnd()) return "Version is missing";
  if (!program->value.IsString()) return "Version is " + JsonTypeName(program->value) + ", not a string";
  return TextProblem("Version", std::string_view(program->value.GetString(), program->value.GetStringLength()),
                     ShortTextLimit);
}

// The object of a member that must hold one, by its name, into `object`.
std::optional<std::string> ObjectProblem(const Value& holder, const char* name, const std::string& path,
                                         const Value*& object) {
  const auto member = holder.FindMember(name);
  if (member == holder.MemberEnd()) return path + name + " is missing";
  if (!member->value.IsObject()) return path + name + " is " + JsonTypeName(member->value) + ", not an object";
  object = &member->value;
  return std::nullopt;
}

constexpr const char* SavedAsMember = "SavedAs";

// The optional path of the file the character belongs to, into `path`.
std::optional<std::string> SavedAsProblem(const rapidjson::Document& file, std::string& path) {
  const auto member = file.FindMember(SavedAsMember);
  if (member == file.MemberEnd()) return std::nullopt;
  if (!member->value.IsString())
    return std::string(SavedAsMember) + " is " + JsonTypeName(member->value) + ", not a string";
  const std::string_view text(member->value.GetString(), member->value.GetStringLength());
  if (auto problem = TextProblem(SavedAsMember, text, LongTextLimit)) return problem;
  path.assign(text);
  return std::nullopt;
}

// The record's fields from the object of a file of the version given, then the whole record
// checked, then the log beside it when there is one; `out` and `rolls` change only on success.
std::optional<std::string> ReadCheckedRecord(const Value& object, int version, const Value& holder, TCharacter& out,
                                             RollLog* rolls) {
  TCharacter character;
  if (auto problem = ReadRecordFields(
          object, version, [](auto&& visit) { VisitRecordFields(visit); }, character))
    return problem;
  if (auto problem = ValidateCharacter(character)) return problem;
  RollLog log;
  const auto list = holder.FindMember("Rolls");
  if (list != holder.MemberEnd()) {
    if (auto problem = ReadRollLogJson(list->value, log)) return problem;
    // A log once found not to explain its character keeps its mark; any other is checked now.
    if (const auto mark = holder.FindMember(RollLogMismatchMember); mark != holder.MemberEnd()) {
      RollLogMismatch mismatch;
      if (auto problem = ReadRollLogMismatchJson(mark->value, log, mismatch)) return problem;
      log.MarkMismatch(std::move(mismatch));
    }
    if (const auto rerolls = holder.FindMember(RerolledMember); rerolls != holder.MemberEnd()) {
      RerollList read;
      if (auto problem = ReadRerollsJson(rerolls->value, read)) return problem;
      for (auto& parts : read) log.AddReroll(std::move(parts));
    }
    MarkRollLogMismatch(log, character);
  } else if (holder.HasMember(RerolledMember)) {
    return std::string(RerolledMember) + " is given without Rolls";
  }
  out = std::move(character);
  if (rolls != nullptr) *rolls = std::move(log);
  return std::nullopt;
}

// The first name an object of the JSON gives twice, by its path ("Character.Race"): readers
// differ in which of the two they take, so neither is taken. Walked without recursion, as the
// parser parses, so that deep nesting cannot exhaust the stack; a path is spelled out only for
// the problem.
std::optional<std::string> DuplicateNameProblem(const Value& root) {
  struct Node {
    const Value* value;
    std::size_t parent;  // index of the holding node; the root holds itself
    std::string_view name;  // the member name, or empty in a list
    std::size_t index;  // the position in a list
  };
  std::vector<Node> nodes{{&root, 0, {}, 0}};
  const auto pathOf = [&](std::size_t at, std::string_view last) {
    std::vector<std::string> parts{std::string(last)};
    for (; at != 0; at = nodes[at].parent) {
      const Node& node = nodes[at];
      if (nodes[node.parent].value->IsArray()) {
        parts.push_back("[" + std::to_string(node.index) + "]");
      } else {
        parts.push_back("." + std::string(node.name));
      }
    }
    std::string path;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) path += *part;
    return path.starts_with('.') ? path.substr(1) : path;
  };
  std::vector<std::string_view> names;
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    const Value& value = *nodes[at].value;
    if (value.IsObject()) {
      names.clear();
      for (const auto& member : value.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        names.push_back(name);
        if (member.value.IsObject() || member.value.IsArray()) nodes.push_back({&member.value, at, name, 0});
      }
      // Sorted by length first, most names are told apart without comparing their letters; of
      // several names given twice, the first in alphabetical order is named.
      std::ranges::sort(names, [](std::string_view a, std::string_view b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
      });
      std::optional<std::string_view> twice;
      for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i] == names[i - 1] && (!twice || names[i] < *twice)) twice = names[i];
      if (twice) return pathOf(at, (at == 0 ? "" : ".") + std::string(*twice)) + " is given twice";
    } else if (value.IsArray()) {
      for (rapidjson::SizeType index = 0; index < value.Size(); ++index)
        if (value[index].IsObject() || value[index].IsArray()) nodes.push_back({&value[index], at, {}, index});
    }
  }
  return std::nullopt;
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t TerminatedCopyLimit = std::size_t{64} * 1024;  // a line with its roll log takes about 15 KiB

// Parses JSON text of a size already checked, or says why it is no JSON.
std::optional<std::string> ParseJson(std::string_view bytes, const char* what, rapidjson::Document& json) {
  // The parser takes a NUL for the end of the text and would pass by whatever follows it.
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size()); nul != nullptr)
    return std::string(what) + " is not valid JSON: it holds a NUL byte (at byte " +
           std::to_string(static_cast<const char*>(nul) - bytes.data()) + ")";
  // Iterative, so that deep nesting cannot exhaust the stack; checked UTF-8 in every string. The
  // parser checks a string's UTF-8 a character at a time, most of its work: text that is
  // well-formed UTF-8 as a whole, as every text this program writes is, is parsed without that.
  // Given its length, the parser reads through a stream that tests for the end at every byte, and
  // passes a byte order mark by; a copy ending in a NUL is read without either. The thread keeps
  // the copy's room, so only for texts of the size of a line.
  if (bytes.size() <= TerminatedCopyLimit && !bytes.starts_with(Utf8ByteOrderMark) && IsWellFormedUtf8(bytes)) {
    thread_local std::string terminated;
    terminated.assign(bytes);
    json.Parse<rapidjson::kParseIterativeFlag>(terminated.c_str());
  } else {
    json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(bytes.data(), bytes.size());
  }
  if (json.HasParseError())
    return std::string(what) + " is not valid JSON: " + rapidjson::GetParseError_En(json.GetParseError()) +
           " (at byte " + std::to_string(json.GetErrorOffset()) + ")";
  return DuplicateNameProblem(json);
}

}  // namespace

std::string FileTooLargeText(std::uint64_t size) {
  return "the file is " + std::to_string(size) + " bytes long, longer than a character file may be (" +
         std::to_string(CharacterFileSizeLimit) + ")";
}

std::string HouseholdFileTooLargeText(std::uint64_t size) {
  return "the file is " + std::to_string(size) + " bytes long, longer than a household file may be (" +
         std::to_string(HouseholdFileSizeLimit) + ")";
}

std::string LineTooLongText(std::uint64_t size) {
  return "the line is " + std::to_string(size) + " bytes long, longer than a character may be (" +
         std::to_string(CharacterFileSizeLimit) + ")";
}

namespace {

using FileWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Laid out for a reader: one field a line, the numbers of a list on one line.
void StartFile(FileWriter& writer, const char* format) {
  writer.SetIndent(' ', 2);
  writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  writer.StartObject();
  writer.Key("Format");
  writer.String(format);
  writer.Key("FormatVersion");
  writer.Int(CharacterFileFormatVersion);
  writer.Key("Version");
  const std::string version = VersionText();
  writer.String(version.data(), static_cast<rapidjson::SizeType>(version.size()));
}

// "Character", then "Rolls" with its mark when there is a log.
void WriteCharacterMembers(FileWriter& writer, const TCharacter& character, const RollLog* rolls) {
  std::string record;
  AppendCharacterRecordJson(character, record);
  rapidjson::Document fields;
  fields.Parse(record.data(), record.size());
  writer.Key("Character");
  fields.Accept(writer);
  if (rolls != nullptr && !rolls->Empty()) {
    writer.Key("Rolls");
    WriteRollLogJson(*rolls, writer);
    if (rolls->Mismatch()) {
      writer.Key(RollLogMismatchMember);
      WriteRollLogMismatchJson(*rolls->Mismatch(), writer);
    }
    if (!rolls->Rerolls().empty()) {
      writer.Key(RerolledMember);
      const std::string rerolls = RerollsJson(rolls->Rerolls());
      writer.RawValue(rerolls.data(), rerolls.size(), rapidjson::kArrayType);
    }
  }
}

std::string FinishFile(FileWriter& writer, const rapidjson::StringBuffer& text) {
  writer.EndObject();
  return std::string(text.GetString(), text.GetSize()) + "\n";
}

}  // namespace

std::string CharacterFileText(const TCharacter& character, const RollLog* rolls, std::string_view savedAs) {
  rapidjson::StringBuffer text;
  FileWriter writer(text);
  StartFile(writer, CharacterFileFormat);
  if (!savedAs.empty()) {
    writer.Key(SavedAsMember);
    writer.String(savedAs.data(), static_cast<rapidjson::SizeType>(savedAs.size()));
  }
  WriteCharacterMembers(writer, character, rolls);
  return FinishFile(writer, text);
}

std::string HouseholdFileText(const Household& household) {
  rapidjson::StringBuffer text;
  FileWriter writer(text);
  StartFile(writer, HouseholdFileFormat);
  writer.Key("Members");
  writer.StartArray();
  for (const HouseholdMember& member : household) {
    writer.StartObject();
    writer.Key("Relation");
    const std::string_view relation = RelationName(member.Relation);
    writer.String(relation.data(), static_cast<rapidjson::SizeType>(relation.size()));
    WriteCharacterMembers(writer, member.Character, &member.Rolls);
    writer.EndObject();
  }
  writer.EndArray();
  return FinishFile(writer, text);
}

WriteResult WriteHouseholdFile(const Household& household, const std::string& path) {
  if (!WriteFileAtomically(path, HouseholdFileText(household))) return {false, "Unable to write to " + path};
  return {};
}

WriteResult WriteCharacterFile(const TCharacter& character, const std::string& path, const RollLog* rolls) {
  if (!WriteFileAtomically(path, CharacterFileText(character, rolls))) return {false, "Unable to write to " + path};
  return {};
}

namespace {

std::optional<std::string> ReadCharacterDocument(rapidjson::Document& file, TCharacter& out, RollLog* rolls,
                                                 std::string* savedAs) {
  int version = 0;
  if (auto problem = EnvelopeProblem(file, CharacterFileFormat, "character file", version)) return problem;
  const Value* character = nullptr;
  if (auto problem = ObjectProblem(file, "Character", "", character)) return problem;
  std::string belongsTo;
  if (auto problem = SavedAsProblem(file, belongsTo)) return problem;
  Value& record = file["Character"];
  RunFormatUpgrades(FormatUpgrades, version, record, file.GetAllocator());
  if (auto problem = ReadCheckedRecord(record, version, file, out, rolls)) return problem;
  if (savedAs != nullptr) *savedAs = std::move(belongsTo);
  return std::nullopt;
}

std::optional<std::string> ReadHouseholdDocument(rapidjson::Document& file, Household& out);

bool NamesFormat(const rapidjson::Document& file, const char* format) {
  if (!file.IsObject()) return false;
  const auto named = file.FindMember("Format");
  return named != file.MemberEnd() && named->value.IsString() && named->value.GetString() == std::string_view(format);
}

}  // namespace

std::optional<std::string> ReadCharacterFile(std::string_view bytes, TCharacter& out, RollLog* rolls,
                                             std::string* savedAs) {
  if (bytes.size() > CharacterFileSizeLimit) return FileTooLargeText(bytes.size());
  rapidjson::Document file;
  if (auto problem = ParseJson(bytes, "the file", file)) return problem;
  return ReadCharacterDocument(file, out, rolls, savedAs);
}

std::optional<std::string> ReadCharacterJsonLine(std::string_view line, TCharacter& out, RollLog* rolls) {
  if (line.size() > CharacterFileSizeLimit) return LineTooLongText(line.size());
  rapidjson::Document json;
  if (auto problem = ParseJson(line, "the line", json)) return problem;
  if (!json.IsObject()) return "the line holds " + JsonTypeName(json) + ", not a JSON object";
  // A line is written by this version, in the current format.
  return ReadCheckedRecord(json, CharacterFileFormatVersion, json, out, rolls);
}

namespace {

// The members' relations and how many of each a family holds: the character once, first.
std::optional<std::string> RelationProblem(const Household& members, HouseholdRelation relation,
                                           const TCharacter& character, const std::string& path) {
  const std::string name(RelationName(relation));
  if ((relation == HouseholdRelation::Self) != members.empty())
    return members.empty() ? path + "Relation is " + name + ", but the first member is the character, \"Self\""
                           : path + "Relation is Self, but only the first member is the character";
  if (const std::optional<Byte> sex = RelationSex(relation); sex && character.Gender != *sex)
    return path + "Character.Gender is " + std::to_string(character.Gender) + ", but a " + name + " is " +
           (*sex == Male ? "male" : "female");
  const auto count = [&](auto... kinds) {
    return static_cast<std::size_t>(
        std::ranges::count_if(members, [&](const HouseholdMember& m) { return ((m.Relation == kinds) || ...); }));
  };
  using R = HouseholdRelation;
  const bool tooMany =
      (relation == R::Father && count(R::Father) >= 1) || (relation == R::Mother && count(R::Mother) >= 1) ||
      ((relation == R::Husband || relation == R::Wife) && count(R::Husband, R::Wife) >= 1) ||
      ((relation == R::Brother || relation == R::Sister) && count(R::Brother, R::Sister) >= RelationSlots) ||
      ((relation == R::Son || relation == R::Daughter) && count(R::Son, R::Daughter) >= RelationSlots);
  if (tooMany) return path + "Relation is " + name + ", one more than a family holds";
  return std::nullopt;
}

}  // namespace

namespace {

std::optional<std::string> ReadHouseholdDocument(rapidjson::Document& file, Household& out) {
  int version = 0;
  if (auto problem = EnvelopeProblem(file, HouseholdFileFormat, "household file", version)) return problem;
  const auto list = file.FindMember("Members");
  if (list == file.MemberEnd()) return "Members is missing";
  if (!list->value.IsArray()) return "Members is " + JsonTypeName(list->value) + ", not a list";
  if (list->value.Empty()) return "Members is empty: a household holds its character at least";
  if (list->value.Size() > HouseholdMemberLimit)
    return "Members holds " + std::to_string(list->value.Size()) + " members, more than a household may (" +
           std::to_string(HouseholdMemberLimit) + ")";
  Household members;
  for (rapidjson::SizeType index = 0; index < list->value.Size(); ++index) {
    Value& entry = list->value[index];
    const std::string path = "Members[" + std::to_string(index) + "].";
    if (!entry.IsObject()) return path.substr(0, path.size() - 1) + " is " + JsonTypeName(entry) + ", not an object";
    const auto relationMember = entry.FindMember("Relation");
    if (relationMember == entry.MemberEnd()) return path + "Relation is missing";
    if (!relationMember->value.IsString())
      return path + "Relation is " + JsonTypeName(relationMember->value) + ", not a string";
    const std::string_view relationName(relationMember->value.GetString(), relationMember->value.GetStringLength());
    const std::optional<HouseholdRelation> relation = RelationNamed(relationName);
    if (!relation) {
      if (auto problem = TextProblem(path + "Relation", relationName, ShortTextLimit)) return problem;
      return path + "Relation is \"" + std::string(relationName) + "\", which is no relation";
    }
    const Value* record = nullptr;
    if (auto problem = ObjectProblem(entry, "Character", path, record)) return problem;
    Value& fields = entry["Character"];
    RunFormatUpgrades(FormatUpgrades, version, fields, file.GetAllocator());
    HouseholdMember member;
    member.Relation = *relation;
    if (auto problem = ReadCheckedRecord(fields, version, entry, member.Character, &member.Rolls))
      return path + *problem;
    if (auto problem = RelationProblem(members, *relation, member.Character, path)) return problem;
    members.push_back(std::move(member));
  }
  out = std::move(members);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadHouseholdFile(std::string_view bytes, Household& out) {
  if (bytes.size() > HouseholdFileSizeLimit) return HouseholdFileTooLargeText(bytes.size());
  rapidjson::Document file;
  if (auto problem = ParseJson(bytes, "the file", file)) return problem;
  return ReadHouseholdDocument(file, out);
}

std::optional<std::string> ReadCharacterOrHouseholdFile(std::string_view bytes, Household& out, bool* household) {
  if (bytes.size() > HouseholdFileSizeLimit) return HouseholdFileTooLargeText(bytes.size());
  rapidjson::Document file;
  if (auto problem = ParseJson(bytes, "the file", file)) return problem;
  const bool isHousehold = NamesFormat(file, HouseholdFileFormat);
  if (household != nullptr) *household = isHousehold;
  if (isHousehold) return ReadHouseholdDocument(file, out);
  if (bytes.size() > CharacterFileSizeLimit) return FileTooLargeText(bytes.size());
  HouseholdMember self;
  if (auto problem = ReadCharacterDocument(file, self.Character, &self.Rolls, nullptr)) return problem;
  out.clear();
  out.push_back(std::move(self));
  return std::nullopt;
}

namespace {

// The file at the path read by `read`, with no more than `limit` bytes taken in; the problem names the file.
template <typename Read>
std::optional<std::string> LoadFile(const std::string& path, std::size_t limit, std::string (*tooLarge)(std::uint64_t),
                                    Read read) {
  const std::string name = std::filesystem::path(path).filename().string();
  // Read no further than the limit: a huge file is refused without taking its size in memory.
  const BoundedRead file = ReadRegularFileUpTo(path, limit);
  if (file.problem == ReadProblem::TooLarge) return "Cannot open " + name + ": " + tooLarge(file.size);
  if (file.problem != ReadProblem::None) return "Cannot open " + name + ": " + ReadProblemText(file.problem);
  if (auto problem = read(file.bytes)) return "Cannot open " + name + ": " + *problem;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadHouseholdFile(const std::string& path, Household& out) {
  return LoadFile(path, HouseholdFileSizeLimit, HouseholdFileTooLargeText,
                  [&](std::string_view bytes) { return ReadHouseholdFile(bytes, out); });
}

std::optional<std::string> LoadCharacterOrHouseholdFile(const std::string& path, Household& out, bool* household) {
  const auto tooLarge = [](std::uint64_t size) {
    return "the file is " + std::to_string(size) + " bytes long, longer than a character file (" +
           std::to_string(CharacterFileSizeLimit) + ") or a household file (" + std::to_string(HouseholdFileSizeLimit) +
           ") may be";
  };
  return LoadFile(path, HouseholdFileSizeLimit, +tooLarge,
                  [&](std::string_view bytes) { return ReadCharacterOrHouseholdFile(bytes, out, household); });
}

bool IsHouseholdFileAt(const std::string& path) {
  const BoundedRead file = ReadRegularFileUpTo(path, HouseholdFileSizeLimit);
  rapidjson::Document json;
  return file.problem == ReadProblem::None && !ParseJson(file.bytes, "the file", json) &&
         NamesFormat(json, HouseholdFileFormat);
}

std::optional<std::string> LoadCharacterFile(const std::string& path, TCharacter& out, RollLog* rolls,
                                             std::string* savedAs) {
  return LoadFile(path, CharacterFileSizeLimit, FileTooLargeText,
                  [&](std::string_view bytes) { return ReadCharacterFile(bytes, out, rolls, savedAs); });
}

}  // namespace kilnmark
