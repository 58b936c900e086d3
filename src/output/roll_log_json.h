#pragma once
// The roll log as JSON: the "Rolls" list of character files and of the command line's JSON lines
// (docs/character-format.md).
//
//   [{"Step": "SetRaceAndGender", "Inputs": [{"Input": "Race", "Code": 0, "Text": "Human"}], "Entries": [
//      {"Dice": 1, "Sides": 10, "Faces": [4], "Total": 4, "For": "Gender", "Gives": "Male"},
//      {"Ask": "Pick", "Title": "...", "Text": "...", "Offered": [{"Text": "...", "Code": 3}], "Answer": 0},
//      {"Field": "Race", "Before": "(none)", "After": "Human"}]}]
//
// and beside it, for a log that does not explain its character, the mark
// "RollsMismatch": {"Step": 9, "Difference": "Age is 48, but the log makes it 41"}.

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <optional>
#include <string>

#include "model/roll_log.h"
#include "output/json_line_writer.h"

namespace kilnmark {

// Bounds a reader holds a log to, beyond the file's own size.
constexpr std::size_t RollLogStepLimit = 100000;
constexpr std::size_t RollLogEntryLimit = 100000;  // in one step
constexpr std::size_t RollLogOfferedLimit = 10000;  // entries of one picker
constexpr int RollLogDiceLimit = 1000;  // dice of one roll
constexpr int RollLogSidesLimit = 1000000;

// The list on one line, appended to `out`, or written as a value of a line of JSON.
void AppendRollLogJson(const RollLog& log, std::string& out);
void WriteRollLogJson(const RollLog& log, JsonLineWriter& writer);
// The list through a writer laid out for reading, as the character file is.
void WriteRollLogJson(const RollLog& log, rapidjson::PrettyWriter<rapidjson::StringBuffer>& writer);

// The member beside "Rolls" that marks a log not explaining its character, and the mark as JSON.
inline constexpr const char* RollLogMismatchMember = "RollsMismatch";
void WriteRollLogMismatchJson(const RollLogMismatch& mismatch, JsonLineWriter& writer);
void WriteRollLogMismatchJson(const RollLogMismatch& mismatch,
                              rapidjson::PrettyWriter<rapidjson::StringBuffer>& writer);
// Reads a mark of the log into `out`: the first problem, or empty on success.
std::optional<std::string> ReadRollLogMismatchJson(const rapidjson::Value& mark, const RollLog& log,
                                                   RollLogMismatch& out);

// Reads the list into `out`, checking every value: the first problem found, naming it by its
// place ("Rolls[2].Entries[0].Faces[1] is 7, outside 1 to 6"), or empty on success. `out`
// changes only on success.
std::optional<std::string> ReadRollLogJson(const rapidjson::Value& list, RollLog& out);

}  // namespace kilnmark
