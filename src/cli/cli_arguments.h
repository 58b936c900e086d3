#pragma once
// What the subcommands share in reading their arguments: whole numbers, the output formats each
// offers (output_formats.h) with the texts that name them, and the --format and --output options.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/character.h"
#include "output/output_formats.h"

namespace CLI {
class App;
}

namespace kilnmark {

// A whole decimal number without sign or blanks, no larger than `maximum`.
std::optional<unsigned long long> ParseWholeNumber(const std::string& text, unsigned long long maximum);

// How --help names a whole-number option: "INT in [1 - 1024]".
std::string WholeNumberType(unsigned long long minimum, unsigned long long maximum);

// --jobs: how many characters are made or read at once, one per core unless given.
inline constexpr std::size_t MaximumJobs = 1024;
std::size_t DefaultJobs();
void AddJobsOption(CLI::App& command, std::string& jobs, const std::string& description);
// The --jobs given into `jobs`; the message for the user when it is no number of jobs.
std::optional<std::string> ReadJobsOption(const CLI::App& command, const std::string& text, std::size_t& jobs);
// --seed, the unsigned 32-bit seed as typed into `seed`.
void AddSeedOption(CLI::App& command, std::string& seed);
// The seed as typed, into `seed`; the problem when it is none.
std::optional<std::string> ReadSeed(const std::string& typed, std::optional<std::uint32_t>& seed);

// A race or gender by its name (any case) or code: "Wood Elf", "dwarf", "2"; "Female", "1".
std::optional<Byte> ParseRace(const std::string& text);
std::optional<Byte> ParseGender(const std::string& text);
std::string UnknownRaceProblem(const std::string& text);
std::string UnknownGenderProblem(const std::string& text);
// --race and --gender on the subcommand.
void AddRaceAndGenderOptions(CLI::App& command, std::string& race, std::string& gender);

// Text compared without regard to case, for names typed on the command line.
std::string Lowered(std::string text);

// The format of that name among those offered in `place`.
std::optional<OutputFormat> ParseFormat(const std::string& name, OfferedIn place);
// "unknown format \"xml\" (text, html, json, pdf or rolls)", naming those offered in `place`.
std::string UnknownFormatProblem(const std::string& name, OfferedIn place);

// --format, `byDefault` (text) unless given, and --output, the folder for one file per character
// or the PDF file, on the subcommand of `place`.
void AddFormatAndOutputOptions(CLI::App& command, OfferedIn place, std::string& format, std::string& output,
                               OutputFormat byDefault = OutputFormat::Text);

}  // namespace kilnmark
