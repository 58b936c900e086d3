#pragma once
// The roll log as JSON: the "Rolls" list of character files and of the command line's JSON lines
// (docs/character-format.md).
//
//   [{"Step": "SetRaceAndGender", "Entries": [
//      {"Dice": 1, "Sides": 100, "Faces": [45], "Total": 45},
//      {"Ask": "Pick", "Title": "...", "Text": "...", "Offered": [{"Text": "...", "Code": 3}], "Answer": 0},
//      {"Field": "Race", "Before": "(none)", "After": "Human"}]}]

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstddef>
#include <optional>
#include <string>

#include "model/roll_log.h"

namespace kilnmark {

// Bounds a reader holds a log to, beyond the file's own size.
constexpr std::size_t RollLogStepLimit = 100000;
constexpr std::size_t RollLogEntryLimit = 100000;  // in one step
constexpr std::size_t RollLogOfferedLimit = 10000;  // entries of one picker
constexpr int RollLogDiceLimit = 1000;              // dice of one roll
constexpr int RollLogSidesLimit = 1000000;

// The list on one line, appended to `out`.
void AppendRollLogJson(const RollLog& log, std::string& out);
// The list through a writer laid out for reading, as the character file is.
void WriteRollLogJson(const RollLog& log, rapidjson::PrettyWriter<rapidjson::StringBuffer>& writer);

// Reads the list into `out`, checking every value: the first problem found, naming it by its
// place ("Rolls[2].Entries[0].Faces[1] is 7, outside 1 to 6"), or empty on success. `out`
// changes only on success.
std::optional<std::string> ReadRollLogJson(const rapidjson::Value& list, RollLog& out);

}  // namespace kilnmark
