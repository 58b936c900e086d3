/*
 * Writes the list of rerolls as one line of JSON and reads it back with checks. Writing checks
 * nothing, so a reroll without parts, or with its parts out of order, is written but refused on
 * reading. Reading goes from the outer list to each reroll and then to each name, and the first
 * problem found, worded with its path, ends the reading and is returned as it is.
 */
#include "output/rerolls_json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <string_view>

#include "generation/character_parts.h"
#include "output/json_values.h"

namespace kilnmark {
namespace {

// One reroll's parts: names of parts, each once, in the order of the parts.
std::optional<std::string> ReadReroll(const rapidjson::Value& parts, const std::string& path,
                                      std::vector<std::string>& out) {
  if (!parts.IsArray()) return path + " is " + JsonTypeName(parts) + ", not a list";
  if (parts.Empty()) return path + " names no part";
  std::optional<CharacterPart> last;
  for (rapidjson::SizeType index = 0; index < parts.Size(); ++index) {
    const std::string at = path + "[" + std::to_string(index) + "]";
    const rapidjson::Value& name = parts[index];
    if (!name.IsString()) return at + " is " + JsonTypeName(name) + ", not a string";
    const std::string_view text(name.GetString(), name.GetStringLength());
    const std::optional<CharacterPart> part = PartByName(text);
    if (!part)
      return at + " is \"" + std::string(text) + "\", which is no part (" + EveryPart(&CharacterPartInfo::Name) + ")";
    // Asking for strictly rising parts refuses a wrong order and a repeat in one test: a second
    // "Age" right after "Age" fails at [1], since an equal part does not rise.
    if (last && *part <= *last) return at + " is \"" + std::string(text) + "\", out of the order of the parts or twice";
    last = part;
    out.emplace_back(text);
  }
  return std::nullopt;
}

}  // namespace

std::string RerollsJson(const RerollList& rerolls) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartArray();
  for (const auto& parts : rerolls) {
    writer.StartArray();
    for (const std::string& part : parts) writer.String(part.data(), static_cast<rapidjson::SizeType>(part.size()));
    writer.EndArray();
  }
  writer.EndArray();
  return {buffer.GetString(), buffer.GetSize()};
}

std::optional<std::string> ReadRerollsJson(const rapidjson::Value& list, RerollList& out) {
  if (!list.IsArray()) return std::string(RerolledMember) + " is " + JsonTypeName(list) + ", not a list";
  if (list.Size() > RerollLimit)
    return std::string(RerolledMember) + " holds " + std::to_string(list.Size()) + " rerolls, more than " +
           std::to_string(RerollLimit);
  // One empty slot for each reroll, for ReadReroll to append to; the limit tested above bounds
  // this allocation. Names read before a problem stay in this local list and never reach `out`.
  RerollList rerolls(list.Size());
  for (rapidjson::SizeType index = 0; index < list.Size(); ++index) {
    const std::string path = std::string(RerolledMember) + "[" + std::to_string(index) + "]";
    if (auto problem = ReadReroll(list[index], path, rerolls[index])) return problem;
  }
  out = std::move(rerolls);
  return std::nullopt;
}

}  // namespace kilnmark
