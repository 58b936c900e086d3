#pragma once
// JSON the program wrote, parsed for checking; text that does not parse fails the test and gives
// a null value.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string_view>

namespace kilnmark::testing {

inline rapidjson::Document ParsedJson(std::string_view text) {
  rapidjson::Document json;
  json.Parse(text.data(), text.size());
  EXPECT_FALSE(json.HasParseError()) << rapidjson::GetParseError_En(json.GetParseError()) << " at "
                                     << json.GetErrorOffset() << " in " << text;
  return json;
}

}  // namespace kilnmark::testing
