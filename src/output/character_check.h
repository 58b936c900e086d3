#pragma once
// The one check of a character record: every code in its range, the code lists and relation
// arrays in shape, the profiles adding up, the texts well-formed and of sane length. A loaded
// file is trusted only after it; the invariant tests hold every generated record to it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/character.h"
#include "model/record_table.h"

namespace kilnmark {

bool IsValidCode(CodeKind kind, std::int64_t code);
// What a code of the kind is: "career", "place of birth".
const char* CodeNoun(CodeKind kind);

// "Skills[3] is 999, which is no skill", the value as written.
std::string NoSuchCodeMessage(std::string_view field, std::string_view value, CodeKind kind);
// "Age is 3000000, outside -1000000 to 1000000", the range the one given.
std::string OutOfRangeMessage(std::string_view field, std::string_view value, std::int64_t minimum = -IntegerLimit,
                              std::int64_t maximum = IntegerLimit);

// A text longer than the limit or not well-formed UTF-8: "Name is 1001 bytes long, longer than
// 1000", "Rolls[2].Step is not valid UTF-8 at byte 4".
std::optional<std::string> TextProblem(std::string_view field, std::string_view text, std::size_t limit);

// "Skills[3]" and "Mother.Sex": the names of a list's slots and of a relation's members.
std::string Indexed(std::string_view field, std::size_t index);
std::string MemberPath(std::string_view field, std::string_view member);

// The same path kept in parts and spelled out only for a problem, so that a sound record costs
// no text: FieldPath("Siblings").Slot(2).Member("Age") is "Siblings[2].Age". A path refers to the
// one it was made from, which must outlive it (a call's argument, a local of the caller).
class FieldPath {
 public:
  // A field's name is its path.
  FieldPath(std::string_view name) : name_(name) {}  // NOLINT(google-explicit-constructor)
  FieldPath(const char* name) : name_(name) {}  // NOLINT(google-explicit-constructor)
  FieldPath Slot(std::size_t index) const { return FieldPath(this, {}, index); }
  FieldPath Member(std::string_view member) const { return FieldPath(this, member, 0); }
  std::string Text() const;

 private:
  FieldPath(const FieldPath* parent, std::string_view member, std::size_t index)
      : parent_(parent), name_(member), index_(index) {}

  const FieldPath* parent_ = nullptr;
  std::string_view name_;  // the field's name, or the member's; empty for a slot
  std::size_t index_ = 0;
};

// The first problem found, naming the field; empty for a sound record.
std::optional<std::string> ValidateCharacter(const TCharacter& character);

}  // namespace kilnmark
