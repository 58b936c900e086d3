#pragma once
// The one check of a character record: every code in its range, the code lists and relation
// arrays in shape, the profiles adding up, the texts well-formed and of sane length. A loaded
// file is trusted only after it; the invariant tests hold every generated record to it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/character.h"

namespace kilnmark {

// Longest text a record holds: names, appearance, birthday, family names, social class ...
constexpr std::size_t ShortTextLimit = 1000;
// ... and the two that grow with the rules: the career path and the psychology notes.
constexpr std::size_t LongTextLimit = 10000;
// Every whole number of the record (ages, profiles, fate points, social level) stays within
// this much of 0, so that no sum of a few of them can overflow.
constexpr std::int64_t IntegerLimit = 1000000;

// The kinds of code the record stores, each with its own range.
enum class CodeKind { Race, Gender, Sex, CareerClass, Alignment, Career, Birthplace, God, Language, Skill };

bool IsValidCode(CodeKind kind, std::int64_t code);

// "Skills[3] is 999, which is no skill", the value as written.
std::string NoSuchCodeMessage(std::string_view field, std::string_view value, CodeKind kind);
// "Age is 3000000, outside -1000000 to 1000000".
std::string OutOfRangeMessage(std::string_view field, std::string_view value);

// The first problem found, naming the field; empty for a sound record.
std::optional<std::string> ValidateCharacter(const TCharacter& character);

}  // namespace kilnmark
