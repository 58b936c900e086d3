#pragma once
// The character file: one character as UTF-8 JSON, every record field under its own name, in a
// versioned envelope that other programs can read and write (docs/character-format.md). Display
// texts are not stored; a reader derives them from the codes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/character.h"
#include "model/household.h"
#include "model/options.h"
#include "model/record_table.h"
#include "model/roll_log.h"

namespace kilnmark {

inline constexpr const char* CharacterFileFormat = "Kilnmark character";
inline constexpr const char* CharacterFileExtension = ".kilnmark";
// A character takes about 4 KB and its roll log some 40 KB more; anything much larger is no
// character file and is not parsed.
constexpr std::size_t CharacterFileSizeLimit = std::size_t{1024} * 1024;

// A household file: its characters in one file, each as in a character file, with its relation.
inline constexpr const char* HouseholdFileFormat = "Kilnmark household";
constexpr std::size_t HouseholdFileSizeLimit = HouseholdMemberLimit * CharacterFileSizeLimit;

// Why a file or a line of JSON lines of this size is not read.
std::string FileTooLargeText(std::uint64_t size);
std::string HouseholdFileTooLargeText(std::uint64_t size);
std::string LineTooLongText(std::uint64_t size);

// The file's bytes; with a log that is not empty, it follows the record as "Rolls". A copy kept
// apart from the character's own file (the history) names that file as "SavedAs".
std::string CharacterFileText(const TCharacter& character, const RollLog* rolls = nullptr,
                              std::string_view savedAs = {});

// Writes the file through a temporary file renamed over the path; a failure keeps whatever stood
// there and says "Unable to write to <path>".
WriteResult WriteCharacterFile(const TCharacter& character, const std::string& path, const RollLog* rolls = nullptr);

// Reads a file's bytes into `out`, checking every field and then the whole record, and its
// "Rolls" as well, into `rolls` when given (emptied when the file holds none); the first problem
// found, naming the field, or empty on success. Nothing changes unless all is sound.
// "SavedAs" goes into `savedAs` when given (emptied when the file names none).
std::optional<std::string> ReadCharacterFile(std::string_view bytes, TCharacter& out, RollLog* rolls = nullptr,
                                             std::string* savedAs = nullptr);

// Reads one line of the command line's JSON lines (AppendCharacterJsonLine) as a file's record,
// with its "Rolls" when there are any: the same fields and checks; "Display" and "Version" are
// ignored, as any field not of the record.
std::optional<std::string> ReadCharacterJsonLine(std::string_view line, TCharacter& out, RollLog* rolls = nullptr);

// Reads the file at the path; the problem names the file: "Cannot open Eva.kilnmark: ...".
std::optional<std::string> LoadCharacterFile(const std::string& path, TCharacter& out, RollLog* rolls = nullptr,
                                             std::string* savedAs = nullptr);

// The household file's bytes: the members in order, each with its relation, record and log.
std::string HouseholdFileText(const Household& household);
// Writes it whole or not at all, as WriteCharacterFile does.
WriteResult WriteHouseholdFile(const Household& household, const std::string& path);

// Reads a household file's bytes into `out`, every member checked as a character file's record
// and log are, and its relation: the first member the character ("Self"), the rest relatives of
// the sex of their relation, no more of a kind than a family holds. The first problem found,
// naming the member and field ("Members[2].Skills[3] is 999, which is no skill"), or empty on
// success; nothing changes unless all is sound.
std::optional<std::string> ReadHouseholdFile(std::string_view bytes, Household& out);
// The file at the path; the problem names the file, as LoadCharacterFile's.
std::optional<std::string> LoadHouseholdFile(const std::string& path, Household& out);

// Reads either kind of file, parsed once: a household file's members, or a character file's
// character (with its log) as the one member, "Self"; `household` says which it was.
std::optional<std::string> ReadCharacterOrHouseholdFile(std::string_view bytes, Household& out,
                                                        bool* household = nullptr);
std::optional<std::string> LoadCharacterOrHouseholdFile(const std::string& path, Household& out,
                                                        bool* household = nullptr);

// Whether the file at the path is JSON that names itself a household file.
bool IsHouseholdFileAt(const std::string& path);

}  // namespace kilnmark
