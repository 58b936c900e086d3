#pragma once
// What a reader of our JSON files says about a value it found: its kind in words, and whole
// numbers as the file writes them.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kilnmark {

// A number held as a double only because it is past the 64-bit range: with no fraction left at
// that size, a whole number out of range (2^63 and more, below -2^63).
inline bool IsWholeNumberBeyond64Bits(const rapidjson::Value& value) {
  constexpr double Beyond = 9223372036854775808.0;
  return value.IsDouble() && (value.GetDouble() >= Beyond || value.GetDouble() < -Beyond);
}

inline std::string JsonTypeName(const rapidjson::Value& value) {
  if (value.IsNull()) return "null";
  if (value.IsBool()) return value.GetBool() ? "true" : "false";
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "a list";
  if (value.IsString()) return "a string";
  if (value.IsInt64() || value.IsUint64() || IsWholeNumberBeyond64Bits(value)) return "a whole number";
  return "a number with a fraction";
}

// The value of a whole number, or nothing for anything else; one past the signed range stands at
// its top (below it, at its bottom), past every range we read.
inline std::optional<std::int64_t> JsonWholeNumber(const rapidjson::Value& value) {
  if (value.IsInt64()) return value.GetInt64();
  if (value.IsUint64()) return INT64_MAX;
  if (IsWholeNumberBeyond64Bits(value)) return value.GetDouble() > 0 ? INT64_MAX : INT64_MIN;
  return std::nullopt;
}

// A whole number as the file writes it; past 64 bits, as JSON writes the nearest double.
inline std::string JsonWholeNumberText(const rapidjson::Value& value) {
  if (value.IsInt64()) return std::to_string(value.GetInt64());
  if (value.IsUint64()) return std::to_string(value.GetUint64());
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  writer.Double(value.GetDouble());
  return std::string(text.GetString(), text.GetSize());
}

}  // namespace kilnmark
