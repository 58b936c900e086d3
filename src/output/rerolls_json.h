#pragma once
// The rerolls a character has come through, beside its roll log in files and JSON lines:
//
//   "Rerolled": [["Family"], ["Birthday", "Age", "Name"]]
//
// oldest first, each the names of the parts it rolled afresh, in the order of the parts.

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

namespace kilnmark {

inline constexpr const char* RerolledMember = "Rerolled";
// A character rerolled more often than this is no character a file holds.
inline constexpr std::size_t RerollLimit = 100000;

using RerollList = std::vector<std::vector<std::string>>;

// The list as JSON on one line.
std::string RerollsJson(const RerollList& rerolls);

// Reads the list into `out`, checking every name: the first problem, naming its place
// ("Rerolled[1][0] is \"Looks\", which is no part ..."), or empty on success. `out` changes only
// on success.
std::optional<std::string> ReadRerollsJson(const rapidjson::Value& list, RerollList& out);

}  // namespace kilnmark
