#pragma once
// What a reader of our JSON files says about a value it found: its kind in words, and whole
// numbers as the file writes them.

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kilnmark {

inline std::string JsonTypeName(const rapidjson::Value& value) {
  if (value.IsNull()) return "null";
  if (value.IsBool()) return value.GetBool() ? "true" : "false";
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "a list";
  if (value.IsString()) return "a string";
  if (value.IsInt64() || value.IsUint64()) return "a whole number";
  return "a number with a fraction";
}

// The value of a whole number, or nothing for anything else; one past the signed range stands at
// its top, past every range we read.
inline std::optional<std::int64_t> JsonWholeNumber(const rapidjson::Value& value) {
  if (value.IsInt64()) return value.GetInt64();
  if (value.IsUint64()) return INT64_MAX;
  return std::nullopt;
}

// A whole number as the file writes it.
inline std::string JsonWholeNumberText(const rapidjson::Value& value) {
  return value.IsInt64() ? std::to_string(value.GetInt64()) : std::to_string(value.GetUint64());
}

}  // namespace kilnmark
