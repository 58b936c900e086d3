#pragma once
// The one character in memory and the family members inside it.

#include <array>
#include <cstdint>
#include <string>

namespace kilnmark {

using Byte = std::uint8_t;

// Profile index order, shared by every 14-element profile in the program.
enum ProfileIndex : int {
  M = 0,
  WS,
  BS,
  S,
  T,
  W,
  I,
  A,
  Dex,
  Ld,
  Int,
  Cl,
  WP,
  Fel,
};
constexpr int ProfileSize = 14;
using Profile = std::array<int, ProfileSize>;

// The characteristics' names as the window and the sheets head their columns.
inline constexpr std::array<const char*, ProfileSize> ProfileNames = {"M", "WS",  "BS", "S",   "T",  "W",  "I",
                                                                      "A", "Dex", "Ld", "Int", "Cl", "WP", "Fel"};

constexpr Byte NoSex = 255;

struct TRelation {
  Byte Sex = NoSex;  // 0 male, 1 female, 255 no such person
  std::string Name;
  int Age = 0;  // parent: 0 or less is dead; spouse: 0 or less is none
};

// Code lists: read from slot 0 up to the first 0; a list of N slots holds at most N - 1 codes.
template <std::size_t N>
using CodeList = std::array<Byte, N>;

constexpr std::size_t CareerPathSlots = 25;
constexpr std::size_t LanguageSlots = 15;
constexpr std::size_t SkillSlots = 75;
constexpr std::size_t CareerSkillSlots = 25;
constexpr std::size_t RelationSlots = 12;
constexpr std::size_t DescriptionSlots = 4;

struct TCharacter {
  bool Generated = false;
  bool IsNPC = false;
  std::string Name;
  Byte Race = 0;
  Byte Gender = 0;
  Byte CareerClass = 0;
  Byte Alignment = 0;
  int Age = 0;
  std::string Height;
  std::string Weight;
  std::string Hair;
  std::string Eyes;
  std::array<std::string, DescriptionSlots> Description{};
  Byte Career = 0;
  CodeList<CareerPathSlots> CareerPath{};
  std::string CareerPathText;
  Profile StarterProfile{};
  Profile AdvanceScheme{};
  Profile AdvancesTaken{};
  Profile CurrentProfile{};
  std::array<bool, ProfileSize> ProfileModified{};
  int FatePoints = 0;
  Byte Birthplace = 0;
  std::string Birthday;
  TRelation Mother{0, "", 0};
  TRelation Father{0, "", 0};
  std::array<TRelation, RelationSlots> Siblings{};
  TRelation Spouse{0, "", 0};
  std::array<TRelation, RelationSlots> Children{};
  CodeList<LanguageSlots> Languages{};
  std::string Psychology;
  std::string SocialClass;
  int SocialLevel = 0;
  Byte Religion = 0;
  CodeList<SkillSlots> Skills{};
  CodeList<CareerSkillSlots> CareerSkills{};
};
// A default-constructed TCharacter is the program-start record: 0 and empty everywhere.
// (Relation arrays start as free slots; ResetCharacter sets the full "none" values.)

// Makes `to` equal to `from` field by field, its texts keeping the room they have: a batch resets
// one record for every character without allocating.
void AssignRecord(TCharacter& to, const TCharacter& from);

// The record as ResetCharacter leaves it, with FatePoints 0 and no Birthday.
const TCharacter& ResetRecord();

// Empties the record; FatePoints and Birthday are left as they are.
void ResetCharacter(TCharacter& character);
// Empties what ResetCharacter leaves: followed by it, any record is as a program-start record reset.
void EmptyWhatResetKeeps(TCharacter& character);

}  // namespace kilnmark
