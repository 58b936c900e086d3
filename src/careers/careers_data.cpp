// The rows of the career table. Rows 177 to 196 keep their empty reset values.

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

// Names of rows 0 to 176.
constexpr std::array<std::string_view, FirstEmptyCareer> CareerNames = {
    "",
    "Agitator",
    "Alchemist's Apprentice",
    "Artisan's Apprentice",
    "Artisan's Apprentice (Armourer)",
    "Artisan's Apprentice (Blacksmith)",
    "Artisan's Apprentice (Brewer)",
    "Artisan's Apprentice (Builder)",
    "Artisan's Apprentice (Calligrapher)",
    "Artisan's Apprentice (Carpenter)",
    "Artisan's Apprentice (Cartwright)",
    "Artisan's Apprentice (Chandler)",
    "Artisan's Apprentice (Cobbler)",
    "Artisan's Apprentice (Cooper)",
    "Artisan's Apprentice (Engraver)",
    "Artisan's Apprentice (Glass Maker)",
    "Artisan's Apprentice (Jeweller)",
    "Artisan's Apprentice (Potter)",
    "Artisan's Apprentice (Printer)",
    "Artisan's Apprentice (Shipwright)",
    "Artisan's Apprentice (Stonemason)",
    "Artisan's Apprentice (Tailor)",
    "Artisan's Apprentice (Tanner)",
    "Bawd",
    "Beggar",
    "Boatman",
    "Bodyguard",
    "Bounty Hunter",
    "Coachman",
    "Druid",
    "Engineer",
    "Entertainer",
    "Entertainer (Acrobat)",
    "Entertainer (Actor)",
    "Entertainer (Animal Act - Bear)",
    "Entertainer (Animal Act - Horse)",
    "Entertainer (Animal Act - Dogs)",
    "Entertainer (Bunko Artist)",
    "Entertainer (Comic)",
    "Entertainer (Escapologist)",
    "Entertainer (Fire Eater)",
    "Entertainer (Fortune Teller)",
    "Entertainer (Hypnotist)",
    "Entertainer (Impressionist)",
    "Entertainer (Jester)",
    "Entertainer (Juggler)",
    "Entertainer (Knife Thrower)",
    "Entertainer (Pavement Artist)",
    "Entertainer (Poet)",
    "Entertainer (Singer)",
    "Entertainer (Strongman)",
    "Entertainer (Tight Rope Walker)",
    "Entertainer (Troubadour)",
    "Entertainer (Ventriloquist)",
    "Entertainer (Wrestler)",
    "Exciseman",
    "Fisherman",
    "Footpad",
    "Gambler",
    "Gamekeeper",
    "Grave Robber",
    "Herbalist",
    "Herdsman",
    "Hunter",
    "Hypnotist",
    "Initiate",
    "Jailer",
    "Labourer",
    "Marine",
    "Mercenary",
    "Militiaman",
    "Minstrel",
    "Muleskinner",
    "Noble",
    "Outlaw",
    "Outrider",
    "Pedlar",
    "Pharmacist",
    "Physician's Student",
    "Pilot",
    "Pit Fighter",
    "Poacher",
    "Prospector",
    "Protagonist",
    "Raconteur",
    "Rat Catcher",
    "Roadwarden",
    "Runner",
    "Rustler",
    "Scribe",
    "Seaman",
    "Seer",
    "Servant",
    "Smuggler",
    "Soldier",
    "Squire",
    "Student",
    "Thief",
    "Thief (Burglar)",
    "Thief (Clipper)",
    "Thief (Embezzler)",
    "Thief (Pickpocket)",
    "Toll-Keeper",
    "Tomb Robber",
    "Trader",
    "Trapper",
    "Troll Slayer",
    "Tunnel Fighter",
    "Watchman",
    "Watercoachman",
    "Wizard's Apprentice",
    "Woodsman",
    "Alchemist Level 1",
    "Alchemist Level 2",
    "Alchemist Level 3",
    "Alchemist Level 4",
    "Artillerist",
    "Artisan",
    "Artisan (Armourer)",
    "Artisan (Blacksmith)",
    "Artisan (Brewer)",
    "Artisan (Builder)",
    "Artisan (Calligrapher)",
    "Artisan (Carpenter)",
    "Artisan (Cartwright)",
    "Artisan (Chandler)",
    "Artisan (Cobbler)",
    "Artisan (Cooper)",
    "Artisan (Engraver)",
    "Artisan (GlassMaker)",
    "Artisan (Jeweller)",
    "Artisan (Potter)",
    "Artisan (Printer)",
    "Artisan (Shipwright)",
    "Artisan (Stonemason)",
    "Artisan (Tailor)",
    "Artisan (Tanner)",
    "Assassin",
    "Charlatan",
    "Cleric Level 1",
    "Cleric Level 2",
    "Cleric Level 3",
    "Cleric Level 4",
    "Counterfeiter",
    "Demagogue",
    "Druidic Priest Level 1",
    "Druidic Priest Level 2",
    "Druidic Priest Level 3",
    "Druidic Priest Level 4",
    "Duellist",
    "Explorer",
    "Fence",
    "Forger",
    "Freelance",
    "Giant Slayer",
    "Gunner",
    "Highwayman",
    "Judicial Champion",
    "Lawyer",
    "Mercenary Sergeant",
    "Mercenary Captain",
    "Merchant",
    "Navigator",
    "Outlaw Chief",
    "Physician",
    "Racketeer",
    "Sapper",
    "Scholar",
    "Scout",
    "Sea Captain",
    "Mate",
    "Slaver",
    "Spy",
    "Targeteer",
    "Templar",
    "Torturer",
    "Witchhunter",
};

// The basic careers of each class: the only rows with a class below 4.
struct BasicCareers {
  Byte Class;
  std::initializer_list<Byte> Codes;
};
const BasicCareers BasicCareersByClass[] = {
    {Warrior, {26, 67, 68, 69, 70, 73, 74, 80, 83, 90, 92, 94, 95, 106, 107, 108}},
    {Ranger, {25, 27, 28, 56, 59, 62, 63, 72, 75, 79, 82, 85, 86, 87, 102, 105, 111}},
    {Rogue, {1, 23, 24, 31, 57, 58, 60, 66, 71, 76, 84, 88, 93, 97, 103}},
    {Academic, {2, 3, 29, 30, 55, 61, 64, 65, 77, 78, 89, 91, 96, 104, 110}},
};

// Careers closed to some races; every other row is open to all four.
struct RaceBar {
  Byte Code;
  std::initializer_list<Byte> Races;
};
const RaceBar RaceBars[] = {
    {CareerDruid, {WoodElf, Dwarf, Halfling}},
    {CareerEngineer, {Human, WoodElf, Halfling}},
    {CareerRunner, {Human, WoodElf, Halfling}},
    {CareerTrollSlayer, {Human, WoodElf, Halfling}},
    {CareerGiantSlayer, {Human, WoodElf, Halfling}},
    {CareerSapper, {Human, WoodElf, Halfling}},
};

// An advance scheme written by characteristic name, in profile order.
struct Scheme {
  int M = 0, WS = 0, BS = 0, S = 0, T = 0, W = 0, I = 0, A = 0, Dex = 0, Ld = 0, Int = 0, Cl = 0, WP = 0, Fel = 0;

  Profile ToProfile() const { return {M, WS, BS, S, T, W, I, A, Dex, Ld, Int, Cl, WP, Fel}; }
};

// Fills rows in code order; a family's variant rows are built from their head, which comes first.
class CareerRowWriter {
 public:
  explicit CareerRowWriter(CareerTableRows& rows) : rows_(rows) {}

  void Career(Byte code, const Scheme& scheme, std::initializer_list<TCareerSkill> skills,
              std::initializer_list<Byte> exits) {
    Career(code, scheme.ToProfile(), skills, exits);
  }
  void Career(Byte code, const Profile& scheme, std::initializer_list<TCareerSkill> skills,
              std::initializer_list<Byte> exits) {
    TCareerRecord& row = rows_[code];
    row.Advances = scheme;
    AppendSkills(row, skills);
    SetExits(row, 0, exits);
  }

  const Profile& SchemeOf(Byte code) const { return rows_[code].Advances; }

  // The head's scheme and three skills, the trade skill at 25% (SkillNone: the trade has none),
  // and the way on to the Artisan of the same trade.
  void ArtisanApprenticeTrade(Byte code, Byte tradeSkill) {
    TCareerRecord& row = CopyHead(code, CareerArtisansApprentice, true);
    if (tradeSkill != SkillNone) AppendSkills(row, {{tradeSkill, 25}});
    SetExits(row, 0, {static_cast<Byte>(code + ArtisanTradeOffset), CareerBodyguard, CareerFootpad});
  }

  // The head's scheme, the type's own skills, every other type as an exit and maybe one more.
  void EntertainerType(Byte code, std::initializer_list<Byte> skills, Byte extraExit = NoCareer) {
    TCareerRecord& row = CopyHead(code, CareerEntertainer, false);
    for (Byte skill : skills) AppendSkills(row, {{skill}});
    SetFamilyExits(row, FirstEntertainerType, LastEntertainerType, OwnExitSlot);
    row.Exits[LastEntertainerType - FirstEntertainerType + 1] = extraExit;
  }

  // The head's scheme and skills, then the speciality's skills and its whole exit list.
  void ThiefSpeciality(Byte code, std::initializer_list<TCareerSkill> skills, std::initializer_list<Byte> exits) {
    TCareerRecord& row = CopyHead(code, CareerThief, true);
    AppendSkills(row, skills);
    SetExits(row, 0, exits);
  }

  // The head's scheme and skills, the trade's skills, every other trade as an exit, then any more.
  void ArtisanTrade(Byte code, std::initializer_list<Byte> skills, std::initializer_list<Byte> extraExits = {}) {
    TCareerRecord& row = CopyHead(code, CareerArtisan, true);
    for (Byte skill : skills) AppendSkills(row, {{skill}});
    SetFamilyExits(row, FirstArtisanTrade, LastArtisanTrade, NoCareer);
    SetExits(row, LastArtisanTrade - FirstArtisanTrade + 1, extraExits);
  }

 private:
  TCareerRecord& CopyHead(Byte code, Byte head, bool withSkills) {
    TCareerRecord& row = rows_[code];
    row.Advances = rows_[head].Advances;
    if (withSkills) row.SkillList = rows_[head].SkillList;
    return row;
  }

  static void AppendSkills(TCareerRecord& row, std::initializer_list<TCareerSkill> skills) {
    auto slot = std::ranges::find_if(row.SkillList, [](const TCareerSkill& entry) { return entry.Skill == SkillNone; });
    for (const TCareerSkill& skill : skills) {
      if (slot == row.SkillList.end()) return;
      *slot++ = skill;
    }
  }

  static void SetExits(TCareerRecord& row, int firstSlot, std::initializer_list<Byte> exits) {
    int slot = firstSlot;
    for (Byte exit : exits) {
      if (slot >= CareerExitSlots) return;
      row.Exits[slot++] = exit;
    }
  }

  // The family's rows in order, one slot each; the row's own slot holds `ownSlot`.
  static void SetFamilyExits(TCareerRecord& row, Byte first, Byte last, Byte ownSlot) {
    for (int code = first; code <= last; ++code) {
      row.Exits[code - first] = code == row.Code ? ownSlot : static_cast<Byte>(code);
    }
  }

  CareerTableRows& rows_;
};

void WriteCareerRows(CareerRowWriter& b) {
  // 1 Agitator
  b.Career(1, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Ld = 10, .Fel = 10},
           {{SkillPublicSpeaking}, {SkillReadWrite}},
           {138, 144, 74});
  // 2 Alchemist's Apprentice
  b.Career(2, Scheme{},
           {},
           {112, 23, 138, 143, 31, 60, 82});
  // 3 Artisan's Apprentice
  b.Career(3, Scheme{.W = 1, .I = 10, .Dex = 10, .Cl = 10},
           {{SkillDriveCart}, {SkillVeryResilient, 25}, {SkillVeryStrong, 25}},
           {0, 26, 57});
  b.ArtisanApprenticeTrade(4, SkillMetallurgy);  // Artisan's Apprentice (Armourer)
  b.ArtisanApprenticeTrade(5, SkillSmithing);  // Artisan's Apprentice (Blacksmith)
  b.ArtisanApprenticeTrade(6, SkillBrewing);  // Artisan's Apprentice (Brewer)
  b.ArtisanApprenticeTrade(7, SkillCarpentry);  // Artisan's Apprentice (Builder)
  b.ArtisanApprenticeTrade(8, SkillArt);  // Artisan's Apprentice (Calligrapher)
  b.ArtisanApprenticeTrade(9, SkillCarpentry);  // Artisan's Apprentice (Carpenter)
  b.ArtisanApprenticeTrade(10, SkillCarpentry);  // Artisan's Apprentice (Cartwright)
  b.ArtisanApprenticeTrade(11, SkillNone);  // Artisan's Apprentice (Chandler)
  b.ArtisanApprenticeTrade(12, SkillTailor);  // Artisan's Apprentice (Cobbler)
  b.ArtisanApprenticeTrade(13, SkillCarpentry);  // Artisan's Apprentice (Cooper)
  b.ArtisanApprenticeTrade(14, SkillArt);  // Artisan's Apprentice (Engraver)
  b.ArtisanApprenticeTrade(15, SkillChemistry);  // Artisan's Apprentice (Glass Maker)
  b.ArtisanApprenticeTrade(16, SkillGemCutting);  // Artisan's Apprentice (Jeweller)
  b.ArtisanApprenticeTrade(17, SkillArt);  // Artisan's Apprentice (Potter)
  b.ArtisanApprenticeTrade(18, SkillNone);  // Artisan's Apprentice (Printer)
  b.ArtisanApprenticeTrade(19, SkillCarpentry);  // Artisan's Apprentice (Shipwright)
  b.ArtisanApprenticeTrade(20, SkillStoneWorking);  // Artisan's Apprentice (Stonemason)
  b.ArtisanApprenticeTrade(21, SkillTailor);  // Artisan's Apprentice (Tailor)
  b.ArtisanApprenticeTrade(22, SkillChemistry);  // Artisan's Apprentice (Tanner)
  // 23 Bawd
  b.Career(23, Scheme{},
           {},
           {26, 151});
  // 24 Beggar
  b.Career(24, Scheme{},
           {},
           {26, 165, 85});
  // 25 Boatman
  b.Career(25, Scheme{},
           {},
           {74, 90, 93});
  // 26 Bodyguard
  b.Career(26, Scheme{},
           {},
           {27, 57, 69, 163});
  // 27 Bounty Hunter
  b.Career(27, Scheme{},
           {},
           {137, 57, 69, 83, 171, 173});
  // 28 Coachman
  b.Career(28, Scheme{},
           {},
           {156, 168});
  // 29 Druid
  b.Career(29, Scheme{},
           {},
           {145, 59, 63, 74, 105, 111});
  // 30 Engineer
  b.Career(30, Scheme{},
           {},
           {2, 116, 123, 134, 155, 166, 107});
  // 31 Entertainer
  b.Career(31, Scheme{.WS = 10, .BS = 10, .W = 2, .Dex = 10, .Fel = 10},
           {},
           {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54});
  b.EntertainerType(32, {SkillAcrobatics}, 97);  // Entertainer (Acrobat)
  b.EntertainerType(33, {SkillActing});  // Entertainer (Actor)
  b.EntertainerType(34, {SkillAnimalCare, SkillAnimalTraining});  // Entertainer (Animal Act - Bear)
  b.EntertainerType(35, {SkillAnimalCare, SkillAnimalTraining});  // Entertainer (Animal Act - Horse)
  b.EntertainerType(36, {SkillAnimalCare, SkillAnimalTraining});  // Entertainer (Animal Act - Dogs)
  b.EntertainerType(37, {SkillBlather, SkillPalmObject}, 138);  // Entertainer (Bunko Artist)
  b.EntertainerType(38, {SkillComedian, SkillWit}, 144);  // Entertainer (Comic)
  b.EntertainerType(39, {SkillEscapology});  // Entertainer (Escapologist)
  b.EntertainerType(40, {SkillFireEating});  // Entertainer (Fire Eater)
  b.EntertainerType(41, {SkillPalmistry}, 138);  // Entertainer (Fortune Teller)
  b.EntertainerType(42, {SkillHypnotise}, 64);  // Entertainer (Hypnotist)
  b.EntertainerType(43, {SkillMimic});  // Entertainer (Impressionist)
  b.EntertainerType(44, {SkillJest});  // Entertainer (Jester)
  b.EntertainerType(45, {SkillJuggle});  // Entertainer (Juggler)
  b.EntertainerType(46, {SkillSpecialistWeaponThrowingWeapons});  // Entertainer (Knife Thrower)
  b.EntertainerType(47, {SkillArt});  // Entertainer (Pavement Artist)
  b.EntertainerType(48, {SkillPublicSpeaking});  // Entertainer (Poet)
  b.EntertainerType(49, {SkillSing});  // Entertainer (Singer)
  b.EntertainerType(50, {SkillStrongman}, 165);  // Entertainer (Strongman)
  b.EntertainerType(51, {SkillAcrobatics, SkillScaleSheerSurface}, 97);  // Entertainer (Tight Rope Walker)
  b.EntertainerType(52, {SkillMusicianship, SkillSing}, 71);  // Entertainer (Troubadour)
  b.EntertainerType(53, {SkillVentriloquism});  // Entertainer (Ventriloquist)
  b.EntertainerType(54, {SkillWrestling}, 165);  // Entertainer (Wrestler)
  // 55 Exciseman
  b.Career(55, Scheme{},
           {},
           {1, 158, 161, 70, 74, 86, 97});
  // 56 Fisherman
  b.Career(56, Scheme{},
           {},
           {79, 90, 93, 104});
  // 57 Footpad
  b.Career(57, Scheme{},
           {},
           {26, 151, 156, 74, 165, 171});
  // 58 Gambler
  b.Career(58, Scheme{},
           {},
           {138});
  // 59 Gamekeeper
  b.Career(59, Scheme{.BS = 20, .S = 1, .W = 2, .Cl = 10},
           {{SkillConcealmentRural}, {SkillMarksmanship}, {SkillSetTrap}, {SkillSilentMoveRural}, {SkillSpotTrap}, {SkillSecretLanguageRanger, 50}, {SkillAnimalTrainingHawk, 10}},
           {29, 70, 84, 168, 173});
  // 60 Grave Robber
  b.Career(60, Scheme{},
           {},
           {26, 78, 85});
  // 61 Herbalist
  b.Career(61, Scheme{},
           {},
           {78, 29});
  // 62 Herdsman
  b.Career(62, Scheme{},
           {},
           {29, 70, 74, 88, 168});
  // 63 Hunter
  b.Career(63, Scheme{},
           {},
           {29, 74, 168});
  // 64 Hypnotist
  b.Career(64, Scheme{},
           {},
           {138, 31, 164});
  // 65 Initiate
  b.Career(65, Scheme{.W = 1, .I = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillReadWrite}, {SkillScrollLore}, {SkillSecretLanguageClassical}, {SkillTheology}},
           {1, 139});
  // 66 Jailer
  b.Career(66, Scheme{},
           {},
           {26, 85, 171, 175});
  // 67 Labourer
  b.Career(67, Scheme{},
           {},
           {116, 26, 57});
  // 68 Marine
  b.Career(68, Scheme{},
           {},
           {116, 27, 57, 159, 169, 171});
  // 69 Mercenary
  b.Career(69, Scheme{},
           {},
           {116, 155, 159, 163, 166, 171, 107});
  // 70 Militiaman
  b.Career(70, Scheme{},
           {},
           {57, 69, 74});
  // 71 Minstrel
  b.Career(71, Scheme{},
           {},
           {138});
  // 72 Muleskinner
  b.Career(72, Scheme{},
           {},
           {74, 168, 93});
  // 73 Noble
  b.Career(73, Scheme{},
           {},
           {23, 149, 153, 58, 96});
  // 74 Outlaw
  b.Career(74, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillConcealmentRural}, {SkillDisarm}, {SkillDodgeBlow}, {SkillScaleSheerSurface}, {SkillChoice}, {SkillSetTrap}, {SkillSilentMoveRural}, {SkillSpotTrap}, {SkillStrikeMightyBlow}, {SkillStrikeToStun}, {SkillDriveCart, 75}, {SkillRideHorse, 75}, {SkillAnimalCare, 50}, {SkillMarksmanship, 25}, {SkillSecretSignsWoodsmans, 25}},
           {59, 156, 163, 88, 173});
  // 75 Outrider
  b.Career(75, Scheme{},
           {},
           {168, 156, 69});
  // 76 Pedlar
  b.Career(76, Scheme{},
           {},
           {26, 151, 74, 104, 105});
  // 77 Pharmacist
  b.Career(77, Scheme{},
           {},
           {2, 138, 164, 82});
  // 78 Physician's Student
  b.Career(78, Scheme{},
           {},
           {23, 138, 60, 164});
  // 79 Pilot
  b.Career(79, Scheme{},
           {},
           {162, 84, 169, 93});
  // 80 Pit Fighter
  b.Career(80, Scheme{},
           {},
           {27, 57, 154, 157, 163, 107});
  // 81 Poacher
  b.Career(81, b.SchemeOf(59),
           {{SkillConcealmentRural}, {SkillMarksmanship}, {SkillSecretSignsPoacher}, {SkillSetTrap}, {SkillSilentMoveRural}, {SkillSpotTrap}, {SkillAnimalTrainingHawk, 10}},
           {29, 74, 84, 88, 168});
  // 82 Prospector
  b.Career(82, Scheme{},
           {},
           {168, 94, 103, 107});
  // 83 Protagonist
  b.Career(83, Scheme{},
           {},
           {27, 149, 57, 157});
  // 84 Raconteur
  b.Career(84, Scheme{},
           {},
           {138, 144});
  // 85 Rat Catcher
  b.Career(85, Scheme{},
           {},
           {26, 57, 60, 66});
  // 86 Roadwarden
  b.Career(86, Scheme{},
           {},
           {156, 70, 74});
  // 87 Runner
  b.Career(87, Scheme{},
           {},
           {168, 107});
  // 88 Rustler
  b.Career(88, Scheme{},
           {},
           {74, 171});
  // 89 Scribe
  b.Career(89, Scheme{},
           {},
           {152, 158, 161, 167});
  // 90 Seaman
  b.Career(90, Scheme{},
           {},
           {25, 79, 84, 170, 171, 93});
  // 91 Seer
  b.Career(91, Scheme{},
           {},
           {1, 138});
  // 92 Servant
  b.Career(92, Scheme{},
           {},
           {1, 59, 89, 97});
  // 93 Smuggler
  b.Career(93, Scheme{},
           {},
           {151, 79, 90});
  // 94 Soldier
  b.Career(94, Scheme{},
           {},
           {116, 27, 57, 155, 159, 171, 166});
  // 95 Squire
  b.Career(95, Scheme{},
           {},
           {153, 159});
  // 96 Student
  b.Career(96, Scheme{},
           {},
           {1, 23, 158, 162, 167, 97});
  // 97 Thief
  b.Career(97, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Dex = 10, .Fel = 10},
           {{SkillConcealmentUrban}, {SkillSecretLanguageThievesTongue}, {SkillSecretSignsThievesSigns}, {SkillSilentMoveRural}, {SkillSilentMoveUrban}, {SkillEvaluate, 25}},
           {98, 99, 100, 101, 26, 138, 74, 165});
  b.ThiefSpeciality(98, {{SkillPickLock}, {SkillScaleSheerSurface}, {SkillSpotTrap}}, {0, 99, 100, 101, 26, 151});  // Thief (Burglar)
  b.ThiefSpeciality(99, {{SkillPalmObject}}, {98, 0, 100, 101, 143, 151});  // Thief (Clipper)
  b.ThiefSpeciality(100, {{SkillPalmObject}, {SkillReadWrite, 50}, {SkillSuperNumerate, 25}}, {98, 99, 0, 101, 151, 89, 104});  // Thief (Embezzler)
  b.ThiefSpeciality(101, {{SkillFlee}, {SkillPalmObject}, {SkillPickPocket}}, {98, 99, 100, 0, 26, 151});  // Thief (Pickpocket)
  // 102 Toll-Keeper
  b.Career(102, Scheme{},
           {},
           {156, 70, 74, 97});
  // 103 Tomb Robber
  b.Career(103, Scheme{},
           {},
           {26, 151, 85, 107});
  // 104 Trader
  b.Career(104, Scheme{},
           {},
           {151, 161, 97});
  // 105 Trapper
  b.Career(105, Scheme{},
           {},
           {29, 74, 168});
  // 106 Troll Slayer
  b.Career(106, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 4, .I = 10, .A = 1, .Dex = 10, .Cl = 20},
           {{SkillDisarm}, {SkillDodgeBlow}, {SkillSpecialistWeaponTwoHandedWeapons}, {SkillStreetFighter}, {SkillStrikeMightyBlow}},
           {154});
  // 107 Tunnel Fighter
  b.Career(107, Scheme{},
           {},
           {166, 93, 103});
  // 108 Watchman
  b.Career(108, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .I = 10, .A = 1},
           {{SkillStrikeMightyBlow}, {SkillStrikeToStun}},
           {27, 157, 159, 165, 86});
  // 109 Watercoachman
  b.Career(109, Scheme{},
           {},
           {25, 79, 90, 93, 104});
  // 110 Wizard's Apprentice
  b.Career(110, Scheme{.W = 1, .Dex = 10, .Int = 10, .WP = 10},
           {{SkillArcaneLanguageMagick}, {SkillCastSpellsPettyMagic}, {SkillReadWrite}, {SkillSecretLanguageClassical}, {SkillScrollLore, 50}},
           {23, 138, 31, 58, 60, 103, 177});
  // 111 Woodsman
  b.Career(111, Scheme{},
           {},
           {29, 74, 168});
  // 112 Alchemist Level 1
  b.Career(112, Scheme{},
           {},
           {113, 177});
  // 113 Alchemist Level 2
  b.Career(113, Scheme{},
           {},
           {114, 177});
  // 114 Alchemist Level 3
  b.Career(114, Scheme{},
           {},
           {115, 177});
  // 115 Alchemist Level 4
  b.Career(115, Scheme{},
           {},
           {177});
  // 116 Artillerist
  b.Career(116, Scheme{},
           {},
           {155, 159, 68, 166});
  // 117 Artisan
  b.Career(117, Scheme{.S = 1, .T = 1, .W = 2, .I = 20, .Dex = 20, .Ld = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillDriveCart}, {SkillMagicalSense}, {SkillScrollLore}, {SkillSecretLanguageGuilder}, {SkillSecretSignsArtisans}},
           {118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136});
  b.ArtisanTrade(118, {SkillMetallurgy, SkillSmithing}, {94});  // Artisan (Armourer)
  b.ArtisanTrade(119, {SkillSmithing});  // Artisan (Blacksmith)
  b.ArtisanTrade(120, {SkillBrewing});  // Artisan (Brewer)
  b.ArtisanTrade(121, {SkillCarpentry}, {30});  // Artisan (Builder)
  b.ArtisanTrade(122, {SkillArt}, {150, 152});  // Artisan (Calligrapher)
  b.ArtisanTrade(123, {SkillCarpentry});  // Artisan (Carpenter)
  b.ArtisanTrade(124, {SkillCarpentry});  // Artisan (Cartwright)
  b.ArtisanTrade(125, {});  // Artisan (Chandler)
  b.ArtisanTrade(126, {SkillTailor});  // Artisan (Cobbler)
  b.ArtisanTrade(127, {SkillCarpentry});  // Artisan (Cooper)
  b.ArtisanTrade(128, {SkillArt}, {143, 152});  // Artisan (Engraver)
  b.ArtisanTrade(129, {SkillChemistry});  // Artisan (GlassMaker)
  b.ArtisanTrade(130, {SkillGemCutting}, {161});  // Artisan (Jeweller)
  b.ArtisanTrade(131, {SkillArt, SkillChemistry});  // Artisan (Potter)
  b.ArtisanTrade(132, {}, {144});  // Artisan (Printer)
  b.ArtisanTrade(133, {SkillCarpentry, SkillBoatBuilding});  // Artisan (Shipwright)
  b.ArtisanTrade(134, {SkillStoneWorking}, {30});  // Artisan (Stonemason)
  b.ArtisanTrade(135, {SkillTailor});  // Artisan (Tailor)
  b.ArtisanTrade(136, {SkillChemistry});  // Artisan (Tanner)
  // 137 Assassin
  b.Career(137, Scheme{},
           {},
           {69, 163, 176});
  // 138 Charlatan
  b.Career(138, Scheme{},
           {},
           {144, 172});
  // 139 Cleric Level 1
  b.Career(139, Scheme{.W = 2, .I = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillArcaneLanguageMagick}, {SkillCastSpellsClericalLevel1}, {SkillMeditation}, {SkillPublicSpeaking}},
           {140, 176, 144});
  // 140 Cleric Level 2
  b.Career(140, Scheme{},
           {},
           {141, 176, 144});
  // 141 Cleric Level 3
  b.Career(141, Scheme{},
           {},
           {142, 176, 144});
  // 142 Cleric Level 4
  b.Career(142, Scheme{},
           {},
           {176, 144});
  // 143 Counterfeiter
  b.Career(143, Scheme{},
           {},
           {151, 97});
  // 144 Demagogue
  b.Career(144, Scheme{},
           {},
           {69, 163});
  // 145 Druidic Priest Level 1
  b.Career(145, Scheme{},
           {},
           {146});
  // 146 Druidic Priest Level 2
  b.Career(146, Scheme{},
           {},
           {147});
  // 147 Druidic Priest Level 3
  b.Career(147, Scheme{},
           {},
           {148});
  // 148 Druidic Priest Level 4
  b.Career(148, Scheme{},
           {},
           {});
  // 149 Duellist
  b.Career(149, Scheme{},
           {},
           {137, 156, 159});
  // 150 Explorer
  b.Career(150, Scheme{},
           {},
           {159, 162, 170, 172});
  // 151 Fence
  b.Career(151, Scheme{},
           {},
           {97, 104});
  // 152 Forger
  b.Career(152, Scheme{},
           {},
           {143, 97});
  // 153 Freelance
  b.Career(153, Scheme{},
           {},
           {159, 174});
  // 154 Giant Slayer
  b.Career(154, Scheme{},
           {},
           {});
  // 155 Gunner
  b.Career(155, Scheme{},
           {},
           {116, 159, 68});
  // 156 Highwayman
  b.Career(156, Scheme{},
           {},
           {149, 159, 163});
  // 157 Judicial Champion
  b.Career(157, Scheme{},
           {},
           {137, 149, 159, 176, 174});
  // 158 Lawyer
  b.Career(158, Scheme{},
           {},
           {144, 161, 84});
  // 159 Mercenary Sergeant
  b.Career(159, Scheme{},
           {},
           {160});
  // 160 Mercenary Captain
  b.Career(160, Scheme{},
           {},
           {116, 27, 150, 153, 58, 155, 157, 163, 83});
  // 161 Merchant
  b.Career(161, Scheme{},
           {},
           {150});
  // 162 Navigator
  b.Career(162, Scheme{},
           {},
           {150, 169});
  // 163 Outlaw Chief
  b.Career(163, Scheme{},
           {},
           {144, 156, 159, 168});
  // 164 Physician
  b.Career(164, Scheme{},
           {},
           {64, 2});
  // 165 Racketeer
  b.Career(165, Scheme{},
           {},
           {151, 163});
  // 166 Sapper
  b.Career(166, Scheme{},
           {},
           {116, 30, 155, 69, 107});
  // 167 Scholar
  b.Career(167, Scheme{},
           {},
           {150, 161});
  // 168 Scout
  b.Career(168, Scheme{},
           {},
           {27, 150, 159, 163});
  // 169 Sea Captain
  b.Career(169, Scheme{},
           {},
           {150, 79});
  // 170 Mate
  b.Career(170, Scheme{},
           {},
           {162, 79, 169});
  // 171 Slaver
  b.Career(171, Scheme{},
           {},
           {159, 163, 90});
  // 172 Spy
  b.Career(172, Scheme{},
           {},
           {137});
  // 173 Targeteer
  b.Career(173, Scheme{},
           {},
           {137, 69, 163});
  // 174 Templar
  b.Career(174, Scheme{},
           {},
           {153, 65, 159, 176});
  // 175 Torturer
  b.Career(175, Scheme{},
           {},
           {163, 165, 97});
  // 176 Witchhunter
  b.Career(176, Scheme{.WS = 30, .BS = 30, .S = 1, .T = 1, .W = 6, .I = 30, .A = 2, .Dex = 20, .Ld = 20, .Int = 10, .Cl = 10, .WP = 40, .Fel = 10},
           {{SkillMarksmanship}, {SkillPublicSpeaking}, {SkillSilentMoveRural}, {SkillSilentMoveUrban}, {SkillSixthSense}, {SkillSpecialistWeaponNet}, {SkillSpecialistWeaponLasso}, {SkillSpecialistWeaponCrossbowPistol}, {SkillSpecialistWeaponThrowingWeapons}, {SkillStrikeMightyBlow}},
           {65, 174});
}

struct CareerData {
  CareerTableRows Rows;
  CareerClassNameTable ClassNames;
};

CareerData MakeCareerData() {
  CareerData data;
  data.ClassNames = {"Warrior", "Ranger", "Rogue", "Academic", ""};
  for (int code = 0; code < CareerCount; ++code) {
    TCareerRecord& row = data.Rows[code];
    row.Code = static_cast<Byte>(code);
    if (code < FirstEmptyCareer) row.Name = CareerNames[code];
  }
  for (const BasicCareers& basic : BasicCareersByClass) {
    for (Byte code : basic.Codes) data.Rows[code].Class = basic.Class;
  }
  for (const RaceBar& bar : RaceBars) {
    for (Byte race : bar.Races) data.Rows[bar.Code].RaceBarred[race] = 1;
  }
  CareerRowWriter writer(data.Rows);
  WriteCareerRows(writer);
  return data;
}

const CareerData& BuiltCareers() {
  static const CareerData data = MakeCareerData();
  return data;
}

}  // namespace

void BuildCareerTable() { BuiltCareers(); }

const CareerTableRows& CareerTable() { return BuiltCareers().Rows; }

const CareerClassNameTable& CareerClassNames() { return BuiltCareers().ClassNames; }

}  // namespace kilnmark
