#pragma once
// Reads a record's fields from a JSON object by its field table: each field's presence, type,
// range and list length, naming the path of the first problem ("Skills[3] is 999, which is no
// skill"). A field that came in with a later format version than the file's takes its default;
// the file's upgrade steps run before, in order. The character file and the JSON lines read
// TCharacter through it; any record with a table of FieldRow rows can.

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "model/record_table.h"
#include "output/character_check.h"
#include "output/json_values.h"

namespace kilnmark {

// A change of the stored form from the version before `ToVersion` to it, made on the record's
// JSON object before its fields are read: a renamed field moved, a value's meaning translated.
struct FormatUpgrade {
  int ToVersion;
  void (*Apply)(rapidjson::Value& record, rapidjson::Document::AllocatorType& allocator);
};

// Runs the upgrades a file of `fileVersion` needs, in the order given (their versions rising).
inline void RunFormatUpgrades(std::span<const FormatUpgrade> upgrades, int fileVersion, rapidjson::Value& record,
                              rapidjson::Document::AllocatorType& allocator) {
  for (const FormatUpgrade& upgrade : upgrades)
    if (upgrade.ToVersion > fileVersion) upgrade.Apply(record, allocator);
}

// Reads values into a record of its own, keeping the first problem. A field's path is spelled out
// only for its problem.
class RecordReader {
 public:
  using Value = rapidjson::Value;

  explicit RecordReader(int fileVersion) : fileVersion_(fileVersion) {}

  bool Sound() const { return !problem_; }
  std::optional<std::string> Problem() && { return std::move(problem_); }

  template <typename Record, typename T>
  void Field(const Value& object, const FieldRow<Record, T>& row, Record& out) {
    if (!Sound()) return;
    const Value* value = NextMember(object, row.Name);
    if (value == nullptr) {
      if (row.Since <= fileVersion_) {
        Fail(std::string(row.Name) + " is missing");
      } else if (row.SetDefault != nullptr) {
        row.SetDefault(out.*row.Member);
      }
      return;
    }
    Read(row.Name, *value, out.*row.Member, row.Code);
  }

 private:
  void Fail(std::string problem) {
    if (Sound()) problem_ = std::move(problem);
  }

  // The member of that name. The fields are written in the table's order, so the member after the
  // last one found is tried first; the names of an object are known to be distinct.
  const Value* NextMember(const Value& object, std::string_view name) {
    const auto matches = [&](const Value::ConstMemberIterator member) {
      return member->name.GetStringLength() == name.size() &&
             std::string_view(member->name.GetString(), name.size()) == name;
    };
    const auto next = object.MemberBegin() + static_cast<std::ptrdiff_t>(nextMember_);
    if (nextMember_ < object.MemberCount() && matches(next)) {
      ++nextMember_;
      return &next->value;
    }
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
      if (matches(member)) {
        nextMember_ = static_cast<rapidjson::SizeType>(member - object.MemberBegin()) + 1;
        return &member->value;
      }
    }
    return nullptr;
  }

  const Value* Member(const Value& object, std::string_view name, const FieldPath& path) {
    if (!Sound()) return nullptr;
    const auto member = object.FindMember(Value(rapidjson::StringRef(name.data(), name.size())));
    if (member == object.MemberEnd()) {
      Fail(path.Text() + " is missing");
      return nullptr;
    }
    return &member->value;
  }

  bool Expect(const FieldPath& path, bool holds, const Value& value, const char* expected) {
    if (!holds) Fail(path.Text() + " is " + JsonTypeName(value) + ", not " + expected);
    return holds && Sound();
  }

  bool Length(const FieldPath& path, const Value& value, std::size_t length) {
    if (!Expect(path, value.IsArray(), value, "a list")) return false;
    if (value.Size() != length)
      Fail(path.Text() + " has " + std::to_string(value.Size()) + " entries, not " + std::to_string(length));
    return Sound();
  }

  // A code; in a code list (`endsList`) 0 ends the list whatever the kind.
  void Code(const FieldPath& path, const Value& value, Byte& out, CodeKind kind, bool endsList) {
    const auto number = JsonWholeNumber(value);
    if (!Expect(path, number.has_value(), value, "a whole number")) return;
    if ((endsList && *number == 0) || IsValidCode(kind, *number)) {
      out = static_cast<Byte>(*number);
    } else {
      Fail(NoSuchCodeMessage(path.Text(), JsonWholeNumberText(value), kind));
    }
  }

  void Read(const FieldPath& path, const Value& value, Byte& out, CodeKind kind) {
    Code(path, value, out, kind, false);
  }

  template <std::size_t N>
  void Read(const FieldPath& path, const Value& value, std::array<Byte, N>& out, CodeKind kind) {
    if (!Length(path, value, N)) return;
    for (std::size_t slot = 0; slot < N && Sound(); ++slot) Code(path.Slot(slot), value[slot], out[slot], kind, true);
  }

  void Read(const FieldPath& path, const Value& value, bool& out, CodeKind) {
    if (Expect(path, value.IsBool(), value, "true or false")) out = value.GetBool();
  }

  void Read(const FieldPath& path, const Value& value, int& out, CodeKind) {
    const auto number = JsonWholeNumber(value);
    if (!Expect(path, number.has_value(), value, "a whole number")) return;
    if (*number < -IntegerLimit || *number > IntegerLimit) {
      Fail(OutOfRangeMessage(path.Text(), JsonWholeNumberText(value)));
    } else {
      out = static_cast<int>(*number);
    }
  }

  void Read(const FieldPath& path, const Value& value, std::string& out, CodeKind) {
    if (Expect(path, value.IsString(), value, "a string")) out.assign(value.GetString(), value.GetStringLength());
  }

  void Read(const FieldPath& path, const Value& value, TRelation& out, CodeKind) {
    if (!Expect(path, value.IsObject(), value, "an object")) return;
    const FieldPath sex = path.Member(RelationSexName);
    if (const Value* member = Member(value, RelationSexName, sex)) Code(sex, *member, out.Sex, CodeKind::Sex, false);
    const FieldPath name = path.Member(RelationNameName);
    if (const Value* member = Member(value, RelationNameName, name)) Read(name, *member, out.Name, CodeKind::Sex);
    const FieldPath age = path.Member(RelationAgeName);
    if (const Value* member = Member(value, RelationAgeName, age)) Read(age, *member, out.Age, CodeKind::Sex);
  }

  template <typename T, std::size_t N>
  requires(!std::is_same_v<T, Byte>) void Read(const FieldPath& path, const Value& value, std::array<T, N>& out,
                                               CodeKind kind) {
    if (!Length(path, value, N)) return;
    for (std::size_t slot = 0; slot < N && Sound(); ++slot) Read(path.Slot(slot), value[slot], out[slot], kind);
  }

  int fileVersion_;
  rapidjson::SizeType nextMember_ = 0;  // where the next field is looked for first
  std::optional<std::string> problem_;
};

// Reads every field of the table `visitFields` walks from the object into `out`; the first
// problem, or nothing when every field read.
template <typename Record, typename VisitFields>
std::optional<std::string> ReadRecordFields(const rapidjson::Value& object, int fileVersion, VisitFields visitFields,
                                            Record& out) {
  RecordReader read(fileVersion);
  visitFields([&](const auto& row) { read.Field(object, row, out); });
  return std::move(read).Problem();
}

}  // namespace kilnmark
