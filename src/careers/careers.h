#pragma once
// The career table: every career of the rules with its class, the races it is closed to, its
// advance scheme, the skills it grants and the careers it leads to. A career code is the index of
// its row; 0 is no career. The table is built once and read-only afterwards.

#include <array>
#include <span>
#include <string>

#include "model/character.h"

namespace kilnmark {

constexpr int CareerCount = 197;  // rows 0 to 196
constexpr int CareerClassCount = 5;  // 0 to 3 and 4 (no class)
constexpr int CareerSkillEntries = 20;  // a list ends at the first skill 0, at most 16 used
constexpr int CareerExitSlots = 25;

constexpr Byte NoCareer = 0;
// An exit slot that stands for the row itself in a list shared by a family; never offered.
constexpr Byte OwnExitSlot = 255;

struct TCareerSkill {
  Byte Skill = 0;  // skill code; 0 ends the list, 1 is the choice placeholder
  int Chance = 100;  // granted when 1D100 is at most this
};

using CareerSkillList = std::array<TCareerSkill, CareerSkillEntries>;
using CareerExitList = std::array<Byte, CareerExitSlots>;

struct TCareerRecord {
  Byte Code = 0;
  Byte Class = 4;  // 0 to 3: a basic career of that class; 4: every other row
  std::string Name;
  std::array<Byte, 4> RaceBarred{};  // by race code; 1 closes the career to that race
  Profile Advances{};
  CareerSkillList SkillList{};
  CareerExitList Exits{};
};

using CareerTableRows = std::array<TCareerRecord, CareerCount>;
using CareerClassNameTable = std::array<std::string, CareerClassCount>;

// Career codes by name.
enum CareerCode : Byte {
  CareerAgitator = 1,
  CareerAlchemistsApprentice = 2,
  CareerArtisansApprentice = 3,
  CareerArtisansApprenticeArmourer = 4,
  CareerArtisansApprenticeBlacksmith = 5,
  CareerArtisansApprenticeBrewer = 6,
  CareerArtisansApprenticeBuilder = 7,
  CareerArtisansApprenticeCalligrapher = 8,
  CareerArtisansApprenticeCarpenter = 9,
  CareerArtisansApprenticeCartwright = 10,
  CareerArtisansApprenticeChandler = 11,
  CareerArtisansApprenticeCobbler = 12,
  CareerArtisansApprenticeCooper = 13,
  CareerArtisansApprenticeEngraver = 14,
  CareerArtisansApprenticeGlassMaker = 15,
  CareerArtisansApprenticeJeweller = 16,
  CareerArtisansApprenticePotter = 17,
  CareerArtisansApprenticePrinter = 18,
  CareerArtisansApprenticeShipwright = 19,
  CareerArtisansApprenticeStonemason = 20,
  CareerArtisansApprenticeTailor = 21,
  CareerArtisansApprenticeTanner = 22,
  CareerBawd = 23,
  CareerBeggar = 24,
  CareerBoatman = 25,
  CareerBodyguard = 26,
  CareerBountyHunter = 27,
  CareerCoachman = 28,
  CareerDruid = 29,
  CareerEngineer = 30,
  CareerEntertainer = 31,
  CareerEntertainerAcrobat = 32,
  CareerEntertainerActor = 33,
  CareerEntertainerAnimalActBear = 34,
  CareerEntertainerAnimalActHorse = 35,
  CareerEntertainerAnimalActDogs = 36,
  CareerEntertainerBunkoArtist = 37,
  CareerEntertainerComic = 38,
  CareerEntertainerEscapologist = 39,
  CareerEntertainerFireEater = 40,
  CareerEntertainerFortuneTeller = 41,
  CareerEntertainerHypnotist = 42,
  CareerEntertainerImpressionist = 43,
  CareerEntertainerJester = 44,
  CareerEntertainerJuggler = 45,
  CareerEntertainerKnifeThrower = 46,
  CareerEntertainerPavementArtist = 47,
  CareerEntertainerPoet = 48,
  CareerEntertainerSinger = 49,
  CareerEntertainerStrongman = 50,
  CareerEntertainerTightRopeWalker = 51,
  CareerEntertainerTroubadour = 52,
  CareerEntertainerVentriloquist = 53,
  CareerEntertainerWrestler = 54,
  CareerExciseman = 55,
  CareerFisherman = 56,
  CareerFootpad = 57,
  CareerGambler = 58,
  CareerGamekeeper = 59,
  CareerGraveRobber = 60,
  CareerHerbalist = 61,
  CareerHerdsman = 62,
  CareerHunter = 63,
  CareerHypnotist = 64,
  CareerInitiate = 65,
  CareerJailer = 66,
  CareerLabourer = 67,
  CareerMarine = 68,
  CareerMercenary = 69,
  CareerMilitiaman = 70,
  CareerMinstrel = 71,
  CareerMuleskinner = 72,
  CareerNoble = 73,
  CareerOutlaw = 74,
  CareerOutrider = 75,
  CareerPedlar = 76,
  CareerPharmacist = 77,
  CareerPhysiciansStudent = 78,
  CareerPilot = 79,
  CareerPitFighter = 80,
  CareerPoacher = 81,
  CareerProspector = 82,
  CareerProtagonist = 83,
  CareerRaconteur = 84,
  CareerRatCatcher = 85,
  CareerRoadwarden = 86,
  CareerRunner = 87,
  CareerRustler = 88,
  CareerScribe = 89,
  CareerSeaman = 90,
  CareerSeer = 91,
  CareerServant = 92,
  CareerSmuggler = 93,
  CareerSoldier = 94,
  CareerSquire = 95,
  CareerStudent = 96,
  CareerThief = 97,
  CareerThiefBurglar = 98,
  CareerThiefClipper = 99,
  CareerThiefEmbezzler = 100,
  CareerThiefPickpocket = 101,
  CareerTollKeeper = 102,
  CareerTombRobber = 103,
  CareerTrader = 104,
  CareerTrapper = 105,
  CareerTrollSlayer = 106,
  CareerTunnelFighter = 107,
  CareerWatchman = 108,
  CareerWatercoachman = 109,
  CareerWizardsApprentice = 110,
  CareerWoodsman = 111,
  CareerAlchemistLevel1 = 112,
  CareerAlchemistLevel2 = 113,
  CareerAlchemistLevel3 = 114,
  CareerAlchemistLevel4 = 115,
  CareerArtillerist = 116,
  CareerArtisan = 117,
  CareerArtisanArmourer = 118,
  CareerArtisanBlacksmith = 119,
  CareerArtisanBrewer = 120,
  CareerArtisanBuilder = 121,
  CareerArtisanCalligrapher = 122,
  CareerArtisanCarpenter = 123,
  CareerArtisanCartwright = 124,
  CareerArtisanChandler = 125,
  CareerArtisanCobbler = 126,
  CareerArtisanCooper = 127,
  CareerArtisanEngraver = 128,
  CareerArtisanGlassMaker = 129,
  CareerArtisanJeweller = 130,
  CareerArtisanPotter = 131,
  CareerArtisanPrinter = 132,
  CareerArtisanShipwright = 133,
  CareerArtisanStonemason = 134,
  CareerArtisanTailor = 135,
  CareerArtisanTanner = 136,
  CareerAssassin = 137,
  CareerCharlatan = 138,
  CareerClericLevel1 = 139,
  CareerClericLevel2 = 140,
  CareerClericLevel3 = 141,
  CareerClericLevel4 = 142,
  CareerCounterfeiter = 143,
  CareerDemagogue = 144,
  CareerDruidicPriestLevel1 = 145,
  CareerDruidicPriestLevel2 = 146,
  CareerDruidicPriestLevel3 = 147,
  CareerDruidicPriestLevel4 = 148,
  CareerDuellist = 149,
  CareerExplorer = 150,
  CareerFence = 151,
  CareerForger = 152,
  CareerFreelance = 153,
  CareerGiantSlayer = 154,
  CareerGunner = 155,
  CareerHighwayman = 156,
  CareerJudicialChampion = 157,
  CareerLawyer = 158,
  CareerMercenarySergeant = 159,
  CareerMercenaryCaptain = 160,
  CareerMerchant = 161,
  CareerNavigator = 162,
  CareerOutlawChief = 163,
  CareerPhysician = 164,
  CareerRacketeer = 165,
  CareerSapper = 166,
  CareerScholar = 167,
  CareerScout = 168,
  CareerSeaCaptain = 169,
  CareerMate = 170,
  CareerSlaver = 171,
  CareerSpy = 172,
  CareerTargeteer = 173,
  CareerTemplar = 174,
  CareerTorturer = 175,
  CareerWitchhunter = 176,
};

// Code ranges of the families and of the table's parts.
constexpr Byte FirstArtisanApprenticeTrade = CareerArtisansApprenticeArmourer;  // 4
constexpr Byte LastArtisanApprenticeTrade = CareerArtisansApprenticeTanner;  // 22
constexpr Byte FirstEntertainerType = CareerEntertainerAcrobat;  // 32
constexpr Byte LastEntertainerType = CareerEntertainerWrestler;  // 54
constexpr Byte FirstThiefSpeciality = CareerThiefBurglar;  // 98
constexpr Byte LastThiefSpeciality = CareerThiefPickpocket;  // 101
constexpr Byte FirstArtisanTrade = CareerArtisanArmourer;  // 118
constexpr Byte LastArtisanTrade = CareerArtisanTanner;  // 136
// An apprentice's trade row plus this is the Artisan row of the same trade.
constexpr Byte ArtisanTradeOffset = FirstArtisanTrade - FirstArtisanApprenticeTrade;  // 114
constexpr Byte FirstClericLevel = CareerClericLevel1;  // 139
constexpr Byte LastClericLevel = CareerClericLevel4;  // 142
// Rows 177 to 196 hold no career data; 177 is still named as an exit by a few careers.
constexpr Byte FirstEmptyCareer = 177;
constexpr Byte LastCareerCode = CareerCount - 1;  // 196

// The table and the class names, built on first use.
const CareerTableRows& CareerTable();
const CareerClassNameTable& CareerClassNames();

// The row of a career code; row 0 (no career) for a code outside the table.
const TCareerRecord& CareerRow(Byte code);

// The row's name; empty for 0 and the empty rows.
const std::string& CareerName(Byte code);
// "Warrior", "Ranger", "Rogue", "Academic" for 0 to 3; empty for 4 (and any other code).
const std::string& CareerClassName(Byte careerClass);
// A copy of the row's advance scheme.
Profile CareerAdvanceScheme(Byte code);
// True when the career is not closed to the race.
bool CareerOpenToRace(Byte code, Byte race);
// The row's exits in slot order, each slot the exit code when it is offered to a character of the
// race with this career path, otherwise 0 (callers skip 0 slots).
CareerExitList CareerExitsFor(Byte code, Byte race, std::span<const Byte> careerPath);

}  // namespace kilnmark
