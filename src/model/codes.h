#pragma once
// Codes stored in the character record and their display texts (UTF-8).

#include <string>
#include <vector>

#include "model/character.h"
#include "model/prompts.h"

namespace kilnmark {

enum RaceCode : Byte { Human = 0, WoodElf = 1, Dwarf = 2, Halfling = 3 };
constexpr Byte NoRace = 255;
constexpr int RaceCount = 4;
constexpr bool IsKnownRace(Byte race) { return race < RaceCount; }

enum GenderCode : Byte { Male = 0, Female = 1 };
constexpr Byte NoGender = 255;

enum CareerClassCode : Byte { Warrior = 0, Ranger = 1, Rogue = 2, Academic = 3 };
constexpr Byte NoCareerClass = 4;

enum AlignmentCode : Byte { Law = 0, Good = 1, Neutral = 2, Evil = 3, Chaos = 4 };
constexpr Byte NoAlignment = 255;

enum LanguageCode : Byte {
  OldWorlderAlbion = 1,
  OldWorlderBreton = 2,
  OldWorlderEstalian = 3,
  OldWorlderTilean = 4,
  OldWorlderReikspiel = 5,
  OldWorlderSlavic = 6,
  OldWorlderDwarven = 7,
  OldWorlderWoodElvish = 8,
  OldWorlderHalfling = 9,
  Khazalid = 10,
  TarEltharin = 11,
  FanEltharin = 12,
};

enum GodCode : Byte {
  Alluminas = 0,
  Arianka,
  Daora,
  Esmeralda,
  Grungni,
  Handrich,
  HornedRat,
  Karnos,
  Khaine,
  Khorne,
  Liadriel,
  Malal,
  Manann,
  Morr,
  Myrmidia,
  Nurgle,
  Ranald,
  Rhya,
  Shallya,
  Sigmar,
  Slaanesh,
  Solkan,
  Stromfels,
  Taal,
  Tzeentch,
  Ulric,
  Verena,
};
constexpr Byte NoReligion = 255;
constexpr int GodCount = 27;
constexpr int LanguageCount = 12;

std::string RaceText(Byte race);
std::string GenderText(Byte gender);
std::string AlignmentText(Byte alignment);
std::string LanguageText(Byte language);
std::string GodText(Byte god);

// Every god, in code order, each entry carrying its god's code: the religion box's entries, and
// the list an Initiate's god is picked from.
std::vector<PickerEntry> ReligionEntries();

// The alignment a god's choice as religion brings, or NoAlignment for a god that leaves it alone.
Byte GodAlignment(Byte god);

}  // namespace kilnmark
