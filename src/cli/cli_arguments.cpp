/*
 * Registers the shared options on a subcommand, turns the texts typed for them into checked
 * values, and words the complaints. The options are bound as plain strings, so the range and name
 * checks happen here after the parse: an Add function belongs before it, the matching Read or
 * Parse function after it. The Read functions return the message for the user, or nothing on
 * success, while the Parse functions return an empty result and leave the wording to the Unknown
 * functions.
 */
#include "cli_arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <thread>
#include <vector>

#include "model/codes.h"

namespace kilnmark {
namespace {

// "text, html, json, pdf or rolls", each name followed by its note in the help.
std::string FormatChoices(OfferedIn place, bool withNotes) {
  std::vector<std::string> names;
  for (const OutputFormatRow& row : OutputFormats) {
    // The test is on shared bits, so one row can be offered in several places.
    if ((row.Offered & place) == 0) continue;
    names.emplace_back(row.Name);
    if (withNotes && !row.Note.empty()) names.back() += " (" + std::string(row.Note) + ")";
  }
  std::string choices;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With three names the second is preceded by ", " and the last by " or ", giving "a, b or c";
    // a single name gets no separator.
    if (i > 0) choices += i + 1 == names.size() ? " or " : ", ";
    choices += names[i];
  }
  return choices;
}

}  // namespace

// from_chars skips no blanks and takes no sign for an unsigned value, and it reports overflow as
// an error. It does stop quietly at the first other character, so "12x" is refused because `stop`
// falls short of the end.
std::optional<unsigned long long> ParseWholeNumber(const std::string& text, unsigned long long maximum) {
  unsigned long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || value > maximum) return std::nullopt;
  return value;
}

// CLI11 writes into `seed` during the parse, so the string must live at least that long.
void AddSeedOption(CLI::App& command, std::string& seed) {
  command.add_option("--seed", seed, "Unsigned 32-bit seed; the same seed and arguments give the same output")
      ->type_name(WholeNumberType(0, UINT32_MAX));
}

// On a problem `seed` keeps what it held. The cast loses nothing, since the value is at most
// UINT32_MAX.
std::optional<std::string> ReadSeed(const std::string& typed, std::optional<std::uint32_t>& seed) {
  const auto value = ParseWholeNumber(typed, UINT32_MAX);
  if (!value) return "--seed must be a whole number from 0 to 4294967295, not \"" + typed + "\"";
  seed = static_cast<std::uint32_t>(*value);
  return std::nullopt;
}

std::string Lowered(std::string text) {
  // The parameter is unsigned because tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Codes are compared as text, so "2" is accepted and "02" is not.
std::optional<Byte> ParseRace(const std::string& text) {
  for (Byte race = 0; race < RaceCount; ++race)
    if (Lowered(text) == Lowered(RaceText(race)) || text == std::to_string(race)) return race;
  return std::nullopt;
}

std::optional<Byte> ParseGender(const std::string& text) {
  for (Byte gender : {Byte{Male}, Byte{Female}})
    if (Lowered(text) == Lowered(GenderText(gender)) || text == std::to_string(gender)) return gender;
  return std::nullopt;
}

std::string UnknownRaceProblem(const std::string& text) {
  return "unknown race \"" + text + "\" (Human, Wood Elf, Dwarf, Halfling or 0 to 3)";
}

std::string UnknownGenderProblem(const std::string& text) {
  return "unknown gender \"" + text + "\" (Male, Female, 0 or 1)";
}

void AddRaceAndGenderOptions(CLI::App& command, std::string& race, std::string& gender) {
  command.add_option("--race", race, "Human, \"Wood Elf\", Dwarf, Halfling, or 0 to 3")->type_name("RACE");
  command.add_option("--gender", gender, "Male, Female, 0 or 1")->type_name("GENDER");
}

std::optional<OutputFormat> ParseFormat(const std::string& name, OfferedIn place) {
  for (const OutputFormatRow& row : OutputFormats)
    if ((row.Offered & place) != 0 && row.Name == name) return row.Format;
  return std::nullopt;
}

std::string WholeNumberType(unsigned long long minimum, unsigned long long maximum) {
  return "INT in [" + std::to_string(minimum) + " - " + std::to_string(maximum) + "]";
}

// hardware_concurrency may return 0 when the number of cores is unknown; the clamp makes that one
// job.
std::size_t DefaultJobs() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MaximumJobs); }

void AddJobsOption(CLI::App& command, std::string& jobs, const std::string& description) {
  command.add_option("--jobs", jobs, description + " (default: one per core)")
      ->type_name(WholeNumberType(1, MaximumJobs));
}

std::optional<std::string> ReadJobsOption(const CLI::App& command, const std::string& text, std::size_t& jobs) {
  // The default goes in first, so that leaving out the option still yields a usable number.
  jobs = DefaultJobs();
  if (command.count("--jobs") == 0) return std::nullopt;
  const auto value = ParseWholeNumber(text, MaximumJobs);
  // "0" parses as a whole number, so the lower bound needs its own test.
  if (!value || *value < 1)
    return "--jobs must be a whole number from 1 to " + std::to_string(MaximumJobs) + ", not \"" + text + "\"";
  jobs = static_cast<std::size_t>(*value);
  return std::nullopt;
}

std::string UnknownFormatProblem(const std::string& name, OfferedIn place) {
  return "unknown format \"" + name + "\" (" + FormatChoices(place, false) + ")";
}

void AddFormatAndOutputOptions(CLI::App& command, OfferedIn place, std::string& format, std::string& output,
                               OutputFormat byDefault) {
  // The default must be in `format` before capture_default_str, which takes the value shown in the
  // help from it; it also stays there when the option is not given.
  format = std::string(FormatRow(byDefault).Name);
  command.add_option("--format", format, FormatChoices(place, true))->capture_default_str()->type_name("FORMAT");
  command
      .add_option("--output", output,
                  "Folder to write one file per character into (created if missing); with pdf, the one PDF file")
      ->type_name("PATH");
}

}  // namespace kilnmark
