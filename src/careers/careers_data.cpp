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
  // One of the class constants Warrior, Ranger, Rogue or Academic. MakeCareerData copies it into
  // the Class of each listed row, and a row that appears in no list keeps the Class its record
  // starts with.
  Byte Class;
  // An initializer_list only points at its elements and does not own them. These entries sit in a
  // namespace-scope array, so the elements live as long as the array does. An entry built as a
  // local and copied out of its function would be left pointing at dead elements.
  std::initializer_list<Byte> Codes;
};
// The order of the classes matches the order of the names set in MakeCareerData. For the families
// with variants only the head is listed: 3 but not 4 to 22, 31 but not 32 to 54, 97 but not 98 to
// 101. CopyHead does not copy the class, so a variant that needs one has to be added here itself.
// The lists are applied top to bottom, so a code entered in two of them would end with the class
// of the later one.
const BasicCareers BasicCareersByClass[] = {
    {Warrior, {26, 67, 68, 69, 70, 73, 74, 80, 83, 90, 92, 94, 95, 106, 107, 108}},
    {Ranger, {25, 27, 28, 56, 59, 62, 63, 72, 75, 79, 82, 85, 86, 87, 102, 105, 111}},
    {Rogue, {1, 23, 24, 31, 57, 58, 60, 66, 71, 76, 84, 88, 93, 97, 103}},
    {Academic, {2, 3, 29, 30, 55, 61, 64, 65, 77, 78, 89, 91, 96, 104, 110}},
};

// Careers closed to some races; every other row is open to all four.
struct RaceBar {
  // Used directly as an index into the rows by MakeCareerData, with no range check, so it has to
  // be a valid row code.
  Byte Code;
  // These are the races kept out, not the ones let in. Druid lists WoodElf, Dwarf and Halfling,
  // which leaves it open to Human; Runner lists Human, WoodElf and Halfling, which leaves it open
  // to Dwarf. To open a career to one more race, take that race out of its list.
  std::initializer_list<Byte> Races;
};
// Laid out by hand: one career to a line.
// clang-format off
const RaceBar RaceBars[] = {
    {CareerDruid, {WoodElf, Dwarf, Halfling}},
    {CareerEngineer, {Human, WoodElf, Halfling}},
    {CareerRunner, {Human, WoodElf, Halfling}},
    {CareerTrollSlayer, {Human, WoodElf, Halfling}},
    {CareerGiantSlayer, {Human, WoodElf, Halfling}},
    {CareerSapper, {Human, WoodElf, Halfling}},
};
// clang-format on

// An advance scheme written by characteristic name, in profile order.
struct Scheme {
  // Each characteristic starts at 0, so a career names only those it advances. C++20 wants
  // designated initializers in declaration order, so a scheme has to name its fields in the order
  // of this line: .A comes before .Dex, and .Ld before .Int. Moving a field here means reordering
  // the calls that use it and checking ToProfile as well.
  int M = 0, WS = 0, BS = 0, S = 0, T = 0, W = 0, I = 0, A = 0, Dex = 0, Ld = 0, Int = 0, Cl = 0, WP = 0, Fel = 0;

  // Names are dropped here and position alone decides which characteristic a number belongs to, so
  // this list has to keep the order in which Profile holds its values. Agitator, with WS 10, BS
  // 10, W 2, I 10, Ld 10 and Fel 10, becomes 0, 10, 10, 0, 0, 2, 10, 0, 0, 10, 0, 0, 0, 10. Two
  // swapped names would still compile and would silently shift advances in the whole table.
  Profile ToProfile() const { return {M, WS, BS, S, T, W, I, A, Dex, Ld, Int, Cl, WP, Fel}; }
};

// Fills rows in code order; a family's variant rows are built from their head, which comes first.
class CareerRowWriter {
 public:
  // The writer keeps a reference and fills the caller's table in place, so the table has to
  // outlive it. The rows must already carry their Code, because SetFamilyExits compares against
  // it, and their skill lists must start out empty, because AppendSkills looks for the first free
  // slot.
  explicit CareerRowWriter(CareerTableRows& rows) : rows_(rows) {}

  // The form used by the rows with a scheme of their own. It only converts the named scheme to a
  // Profile and hands over to the overload below, so both forms fill a row in the same way.
  void Career(Byte code, const Scheme& scheme, std::initializer_list<TCareerSkill> skills,
              std::initializer_list<Byte> exits) {
    Career(code, scheme.ToProfile(), skills, exits);
  }
  // Takes a finished Profile, which lets a row reuse another row's advances: Poacher passes
  // SchemeOf(59) and so gets the Gamekeeper's scheme. It is meant to run once per code. A second
  // call would replace the advances but add its skills behind the first set, and any exits beyond
  // the length of its own list would stay from the first call.
  void Career(Byte code, const Profile& scheme, std::initializer_list<TCareerSkill> skills,
              std::initializer_list<Byte> exits) {
    // The code is the row's index, and no range check is made. Code, Name, Class and RaceBarred
    // are not touched from here; MakeCareerData sets those.
    TCareerRecord& row = rows_[code];
    row.Advances = scheme;
    AppendSkills(row, skills);
    // Exits start at slot 0 and slots past the end of the list are left as they were. Druidic
    // Priest Level 4 and Giant Slayer pass an empty list, so all of their exit slots keep the
    // reset value.
    SetExits(row, 0, exits);
  }

  // Returns a reference into the table, so it gives whatever the row holds at that moment. The row
  // has to be written before it is asked for: 59 is filled before 81 uses it, and moving Poacher
  // above Gamekeeper would give it the unfilled advances.
  const Profile& SchemeOf(Byte code) const { return rows_[code].Advances; }

  // The head's scheme and three skills, the trade skill at 25% (SkillNone: the trade has none),
  // and the way on to the Artisan of the same trade.
  void ArtisanApprenticeTrade(Byte code, Byte tradeSkill) {
    // Copying the skill list has to come before the append below, since the copy replaces the
    // whole list. The head's DriveCart, VeryResilient and VeryStrong land in slots 0 to 2, which
    // leaves slot 3 for the trade skill.
    TCareerRecord& row = CopyHead(code, CareerArtisansApprentice, true);
    // Without this test a trade that has no skill would store an entry of SkillNone with 25 beside
    // it. AppendSkills takes SkillNone as the mark of a free slot, so such an entry would be a
    // percentage with no skill to go with it.
    if (tradeSkill != SkillNone) AppendSkills(row, {{tradeSkill, 25}});
    // The two families list their trades in the same order, so one fixed distance links them:
    // Armourer is 4 here and 118 as an Artisan, Tanner is 22 and 136, a difference of 114 both
    // times. Adding or moving a trade in one family alone would break the link. The sum is an int,
    // and the cast is needed because a braced list of Byte does not accept a narrowing conversion.
    // Slot 0, which holds 0 in the head row, is where the Artisan goes.
    SetExits(row, 0, {static_cast<Byte>(code + ArtisanTradeOffset), CareerBodyguard, CareerFootpad});
  }

  // The head's scheme, the type's own skills, every other type as an exit and maybe one more.
  void EntertainerType(Byte code, std::initializer_list<Byte> skills, Byte extraExit = NoCareer) {
    // The head's skills are left out, and with them any that might later be given to row 31. At
    // present its list is empty, so a type starts with only the skills passed in.
    TCareerRecord& row = CopyHead(code, CareerEntertainer, false);
    // Skills are appended one at a time, and each call searches for the free slot again, so they
    // end up in the order given. No percentage is passed, so the second value is the one
    // TCareerSkill supplies itself.
    for (Byte skill : skills) AppendSkills(row, {{skill}});
    // Each type is given the slot of its code minus 32, the same slot it has in the exit list of
    // the head, row 31. For the Juggler, code 45, slots 0 to 12 hold 32 to 44, slot 13 holds
    // OwnExitSlot and slots 14 to 22 hold 46 to 54.
    SetFamilyExits(row, FirstEntertainerType, LastEntertainerType, OwnExitSlot);
    // The slot right after the family: 54 - 32 + 1 = 23. It is written even when there is no extra
    // exit, in which case it gets NoCareer. The write goes straight to the array without the
    // bounds test in SetExits, so Exits needs at least 24 slots, and a longer family would need
    // more.
    row.Exits[LastEntertainerType - FirstEntertainerType + 1] = extraExit;
  }

  // The head's scheme and skills, then the speciality's skills and its whole exit list.
  void ThiefSpeciality(Byte code, std::initializer_list<TCareerSkill> skills, std::initializer_list<Byte> exits) {
    // The six skills of the head fill slots 0 to 5, so the speciality's own begin at slot 6. The
    // head's Evaluate comes along with its 25.
    TCareerRecord& row = CopyHead(code, CareerThief, true);
    AppendSkills(row, skills);
    // Nothing is worked out here, unlike in the other two families with an exit to each sibling.
    // The caller writes out all four specialities in slots 0 to 3 and puts 0 in the row's own
    // place, so a new speciality means editing the list of each sibling as well as that of the
    // head.
    SetExits(row, 0, exits);
  }

  // The head's scheme and skills, the trade's skills, every other trade as an exit, then any more.
  void ArtisanTrade(Byte code, std::initializer_list<Byte> skills, std::initializer_list<Byte> extraExits = {}) {
    // The head's five skills take slots 0 to 4, so what the trade adds starts at slot 5. An entry
    // added to row 117 therefore reaches all the trades and pushes their own skills back by one
    // slot.
    TCareerRecord& row = CopyHead(code, CareerArtisan, true);
    for (Byte skill : skills) AppendSkills(row, {{skill}});
    // The row's own slot is filled with NoCareer here, where the entertainers pass OwnExitSlot.
    // The slot is kept rather than closed up, so each trade sits at its code minus 118 in all of
    // these rows.
    SetFamilyExits(row, FirstArtisanTrade, LastArtisanTrade, NoCareer);
    // Trades 118 to 136 take slots 0 to 18, so the first extra exit goes to slot 19. With no
    // extras the list is empty and those slots are left alone, whereas EntertainerType writes its
    // extra slot each time.
    SetExits(row, LastArtisanTrade - FirstArtisanTrade + 1, extraExits);
  }

 private:
  // The head must already be filled, since its values are copied as they stand at the time of the
  // call; a variant placed above its head would get the reset values. Only advances and, if asked
  // for, skills are carried over. Exits, class and race bars are not, so each caller writes the
  // exits itself and the class and bars come from their own tables. The reference returned is to
  // the variant's row, ready for the caller to finish.
  TCareerRecord& CopyHead(Byte code, Byte head, bool withSkills) {
    TCareerRecord& row = rows_[code];
    row.Advances = rows_[head].Advances;
    // This overwrites the list as a whole, percentages included. Skills appended to the variant
    // before this point would be lost.
    if (withSkills) row.SkillList = rows_[head].SkillList;
    return row;
  }

  // Adds skills behind those already present, which is how a variant's skills follow the ones
  // copied from its head. It relies on the used entries standing together at the front: the first
  // free slot is looked up once, and the slots after it are then written without a check that they
  // are free too.
  static void AppendSkills(TCareerRecord& row, std::initializer_list<TCareerSkill> skills) {
    // SkillNone marks a free slot. If the list is already full, the search returns end() and
    // nothing is added.
    auto slot = std::ranges::find_if(row.SkillList, [](const TCareerSkill& entry) { return entry.Skill == SkillNone; });
    for (const TCareerSkill& skill : skills) {
      // Skills that do not fit are dropped without a word, so a row that grows too long loses its
      // last entries rather than failing. The test has to stand before the write, as slot may be
      // end() from the start or reach it on the way.
      if (slot == row.SkillList.end()) return;
      *slot++ = skill;
    }
  }

  // Writes a run of exits from firstSlot on, overwriting what is there and leaving the slots on
  // either side alone. That lets ArtisanTrade add its extras behind the family's exits without
  // disturbing them.
  static void SetExits(TCareerRecord& row, int firstSlot, std::initializer_list<Byte> exits) {
    int slot = firstSlot;
    for (Byte exit : exits) {
      // The limit is checked before each write. Exits past the last slot are dropped silently, so
      // when a list is made longer, compare its length, plus firstSlot, with CareerExitSlots.
      if (slot >= CareerExitSlots) return;
      // Each value takes a slot, even one that stands for no exit. In the Clipper's list, 98, 0,
      // 100, 101, 143, 151, the 0 goes to slot 1 and 100 still lands in slot 2, so the
      // specialities keep the places they have in the head.
      row.Exits[slot++] = exit;
    }
  }

  // The family's rows in order, one slot each; the row's own slot holds `ownSlot`.
  static void SetFamilyExits(TCareerRecord& row, Byte first, Byte last, Byte ownSlot) {
    // The counter is an int so that it can go past the largest Byte; a Byte counter would wrap and
    // never end if last were 255. The range includes last and fills last - first + 1 slots with no
    // bounds test, so the family has to fit into Exits.
    for (int code = first; code <= last; ++code) {
      // The comparison uses the Code stored in the row, which MakeCareerData sets before any row
      // is written. Were it not set yet, the row would list its own career as an exit. For the
      // Brewer, code 120 with first 118, slot 2 gets ownSlot while slot 1 gets 119 and slot 3 gets
      // 121.
      row.Exits[code - first] = code == row.Code ? ownSlot : static_cast<Byte>(code);
    }
  }

  // Refers to the table being built in MakeCareerData and does not own it. Heads are read back
  // through it while their variants are written, so the order of the calls in WriteCareerRows is
  // part of the data.
  CareerTableRows& rows_;
};

// Laid out by hand: a career to a call, its scheme, skills and exits each starting a line of their own.
// clang-format off
void WriteCareerRows(CareerRowWriter& b) {
  // 1 Agitator
  b.Career(1, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Ld = 10, .Fel = 10},
           {{SkillPublicSpeaking}, {SkillReadWrite}},
           {138, 144, 74});
  // 2 Alchemist's Apprentice
  b.Career(2, Scheme{.W = 1, .Dex = 10, .Int = 10, .WP = 10},
           {{SkillChemistry}, {SkillReadWrite}, {SkillSecretLanguageClassical}, {SkillEvaluate, 50},
            {SkillManufacturePotions, 25}, {SkillArcaneLanguageMagick, 10}},
           {112, 23, 138, 143, 31, 60, 82});
  // 3 Artisan's Apprentice
  b.Career(3, Scheme{.W = 1, .I = 10, .Dex = 10, .Cl = 10},
           {{SkillDriveCart}, {SkillVeryResilient, 25}, {SkillVeryStrong, 25}},
           {0, 26, 57});
  // Row 3 just above has to come first, as these calls copy from it. This one ends with four
  // skills, Metallurgy last at 25, and the exits 118, 26 and 57. Smithing is only added at the
  // Artisan stage, in row 118.
  b.ArtisanApprenticeTrade(4, SkillMetallurgy);  // Artisan's Apprentice (Armourer)
  b.ArtisanApprenticeTrade(5, SkillSmithing);  // Artisan's Apprentice (Blacksmith)
  b.ArtisanApprenticeTrade(6, SkillBrewing);  // Artisan's Apprentice (Brewer)
  // Builder, Carpenter, Cartwright, Cooper and Shipwright all pass Carpentry. Their rows then have
  // equal skills and advances and differ in the first exit: 121, 123, 124, 127 and 133.
  b.ArtisanApprenticeTrade(7, SkillCarpentry);  // Artisan's Apprentice (Builder)
  b.ArtisanApprenticeTrade(8, SkillArt);  // Artisan's Apprentice (Calligrapher)
  b.ArtisanApprenticeTrade(9, SkillCarpentry);  // Artisan's Apprentice (Carpenter)
  b.ArtisanApprenticeTrade(10, SkillCarpentry);  // Artisan's Apprentice (Cartwright)
  // With SkillNone the row keeps just the head's three skills. The exits are still built in the
  // usual way: 11 + 114 = 125, then 26 and 57.
  b.ArtisanApprenticeTrade(11, SkillNone);  // Artisan's Apprentice (Chandler)
  b.ArtisanApprenticeTrade(12, SkillTailor);  // Artisan's Apprentice (Cobbler)
  b.ArtisanApprenticeTrade(13, SkillCarpentry);  // Artisan's Apprentice (Cooper)
  b.ArtisanApprenticeTrade(14, SkillArt);  // Artisan's Apprentice (Engraver)
  b.ArtisanApprenticeTrade(15, SkillChemistry);  // Artisan's Apprentice (Glass Maker)
  b.ArtisanApprenticeTrade(16, SkillGemCutting);  // Artisan's Apprentice (Jeweller)
  // The apprentice gets Art alone, while the Artisan of the trade, row 131, has Art and Chemistry.
  // The two families are filled from separate arguments, so a change to a trade's skill in one
  // does not reach the other.
  b.ArtisanApprenticeTrade(17, SkillArt);  // Artisan's Apprentice (Potter)
  b.ArtisanApprenticeTrade(18, SkillNone);  // Artisan's Apprentice (Printer)
  b.ArtisanApprenticeTrade(19, SkillCarpentry);  // Artisan's Apprentice (Shipwright)
  b.ArtisanApprenticeTrade(20, SkillStoneWorking);  // Artisan's Apprentice (Stonemason)
  b.ArtisanApprenticeTrade(21, SkillTailor);  // Artisan's Apprentice (Tailor)
  // The last apprentice trade, 22, leads to 136, the last Artisan trade. The offset holds right up
  // to the end only while both families have the same 19 trades.
  b.ArtisanApprenticeTrade(22, SkillChemistry);  // Artisan's Apprentice (Tanner)
  // 23 Bawd
  b.Career(23, Scheme{.WS = 10, .W = 2, .I = 10, .Dex = 10, .Ld = 10, .Fel = 20},
           {{SkillBribery}, {SkillConcealmentUrban}, {SkillHaggle}, {SkillSecretLanguageThievesTongue, 50},
            {SkillSeduction, 50}, {SkillStreetFighter, 25}, {SkillConsumeAlcohol, 25}},
           {26, 151});
  // 24 Beggar
  b.Career(24, Scheme{.W = 1, .I = 10, .Dex = 10, .Cl = 10, .Fel = 10},
           {{SkillBegging}, {SkillConcealmentUrban}, {SkillSilentMoveUrban, 50}, {SkillFlee, 50},
            {SkillPickPocket, 25}, {SkillImmunityToDisease, 20}, {SkillMimic, 10}},
           {26, 165, 85});
  // 25 Boatman
  b.Career(25, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .Dex = 10},
           {{SkillRow}, {SkillSwim}, {SkillRiverLore}, {SkillFish, 50}, {SkillSailing, 25},
            {SkillConsumeAlcohol, 25}, {SkillBoatBuilding, 20}},
           {74, 90, 93});
  // 26 Bodyguard
  b.Career(26, Scheme{.WS = 20, .S = 1, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillDodgeBlow}, {SkillDisarm}, {SkillStrikeMightyBlow}, {SkillStrikeToStun},
            {SkillSpecialistWeaponFistWeapons, 50}, {SkillStreetFighter, 50}, {SkillSixthSense, 10}},
           {27, 57, 69, 163});
  // 27 Bounty Hunter
  b.Career(27, Scheme{.WS = 10, .BS = 20, .W = 2, .I = 10, .Ld = 10, .Cl = 10},
           {{SkillFollowTrail}, {SkillShadowing}, {SkillSilentMoveRural}, {SkillSilentMoveUrban},
            {SkillMarksmanship, 50}, {SkillStrikeToStun, 50}, {SkillSpecialistWeaponNet, 25},
            {SkillSpecialistWeaponLasso, 25}},
           {137, 57, 69, 83, 171, 173});
  // 28 Coachman
  b.Career(28, Scheme{.BS = 10, .W = 2, .I = 10, .Ld = 10, .Cl = 10},
           {{SkillDriveCart}, {SkillAnimalCareHorse}, {SkillRideHorse, 50}, {SkillOrientation, 25},
            {SkillSpecialistWeaponFirearms, 25}, {SkillTrickRiding, 10}},
           {156, 168});
  // 29 Druid
  b.Career(29, Scheme{.W = 1, .I = 10, .Int = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillArcaneLanguageDruidic}, {SkillCastSpellsPettyMagic}, {SkillHerbLore}, {SkillIdentifyPlant},
            {SkillSecretSignsDruid}, {SkillCharmAnimal, 50}, {SkillAstronomy, 25}, {SkillDowsing, 10}},
           {145, 59, 63, 74, 105, 111});
  // 30 Engineer
  b.Career(30, Scheme{.BS = 10, .W = 2, .I = 10, .Dex = 20, .Int = 10, .Cl = 10},
           {{SkillEngineering}, {SkillCarpentry}, {SkillReadWrite}, {SkillSecretSignsDwarvenEngineersGuild},
            {SkillMetallurgy, 50}, {SkillMining, 25}, {SkillStoneWorking, 25},
            {SkillSpecialistWeaponArtillery, 25}},
           {2, 116, 123, 134, 155, 166, 107});
  // 31 Entertainer
  b.Career(31, Scheme{.WS = 10, .BS = 10, .W = 2, .Dex = 10, .Fel = 10},
           {},
           {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54});
  // The second argument is the one exit outside the family, here Thief. The row has its own mark
  // in slot 0, 33 to 54 in slots 1 to 22 and 97 in slot 23.
  b.EntertainerType(32, {SkillAcrobatics}, 97);  // Entertainer (Acrobat)
  // With no second argument slot 23 receives NoCareer, so this row leads only to other
  // entertainers. Its own place is slot 1, between 32 in slot 0 and 34 in slot 2.
  b.EntertainerType(33, {SkillActing});  // Entertainer (Actor)
  // The three animal acts pass the same skills and no extra exit. Their rows differ in code, name
  // and which family slot is their own: slot 2 here, then 3 and 4.
  b.EntertainerType(34, {SkillAnimalCare, SkillAnimalTraining});  // Entertainer (Animal Act - Bear)
  b.EntertainerType(35, {SkillAnimalCare, SkillAnimalTraining});  // Entertainer (Animal Act - Horse)
  b.EntertainerType(36, {SkillAnimalCare, SkillAnimalTraining});  // Entertainer (Animal Act - Dogs)
  // Blather goes to slot 0 and PalmObject to slot 1, as nothing is copied from the head before
  // them. The extra exit is Charlatan, 138, which the Fortune Teller has too.
  b.EntertainerType(37, {SkillBlather, SkillPalmObject}, 138);  // Entertainer (Bunko Artist)
  b.EntertainerType(38, {SkillComedian, SkillWit}, 144);  // Entertainer (Comic)
  b.EntertainerType(39, {SkillEscapology});  // Entertainer (Escapologist)
  b.EntertainerType(40, {SkillFireEating});  // Entertainer (Fire Eater)
  b.EntertainerType(41, {SkillPalmistry}, 138);  // Entertainer (Fortune Teller)
  // The extra exit 64 is a career of its own that is also called Hypnotist, while this row is 42.
  // The two share a skill but not a scheme, so tell them apart by code rather than by the bare
  // name.
  b.EntertainerType(42, {SkillHypnotise}, 64);  // Entertainer (Hypnotist)
  b.EntertainerType(43, {SkillMimic});  // Entertainer (Impressionist)
  b.EntertainerType(44, {SkillJest});  // Entertainer (Jester)
  b.EntertainerType(45, {SkillJuggle});  // Entertainer (Juggler)
  // The skill is the one for throwing weapons as a group. The throwing knife has a separate skill
  // constant, which the Assassin and the Targeteer use, so the two must not be swapped because of
  // the career's name.
  b.EntertainerType(46, {SkillSpecialistWeaponThrowingWeapons});  // Entertainer (Knife Thrower)
  b.EntertainerType(47, {SkillArt});  // Entertainer (Pavement Artist)
  b.EntertainerType(48, {SkillPublicSpeaking});  // Entertainer (Poet)
  b.EntertainerType(49, {SkillSing});  // Entertainer (Singer)
  // Strongman and Wrestler both lead out of the family to Racketeer, 165. Here the row's own mark
  // falls in slot 50 - 32 = 18.
  b.EntertainerType(50, {SkillStrongman}, 165);  // Entertainer (Strongman)
  // Acrobatics and the exit to Thief are the same as for the Acrobat, but they are stated again
  // because a type copies only from the head and never from another type.
  b.EntertainerType(51, {SkillAcrobatics, SkillScaleSheerSurface}, 97);  // Entertainer (Tight Rope Walker)
  // Musicianship and Sing are also the first two skills of the Minstrel, 71, which is the extra
  // exit.
  b.EntertainerType(52, {SkillMusicianship, SkillSing}, 71);  // Entertainer (Troubadour)
  b.EntertainerType(53, {SkillVentriloquism});  // Entertainer (Ventriloquist)
  // The end of the family: its own mark is in slot 22 and the extra exit directly behind it in
  // slot 23. A type added after 54 would take slot 23 and move the extra exit of every type to
  // slot 24.
  b.EntertainerType(54, {SkillWrestling}, 165);  // Entertainer (Wrestler)
  // 55 Exciseman
  b.Career(55, Scheme{.WS = 10, .W = 2, .I = 10, .Int = 10, .Fel = 10},
           {{SkillReadWrite}, {SkillLaw}, {SkillEvaluate}, {SkillHaggle, 50}, {SkillBribery, 25},
            {SkillNumismatics, 25}, {SkillSuperNumerate, 20}},
           {1, 158, 161, 70, 74, 86, 97});
  // 56 Fisherman
  b.Career(56, Scheme{.BS = 10, .S = 1, .W = 2, .I = 10, .Dex = 10},
           {{SkillFish}, {SkillSwim}, {SkillRow}, {SkillSailing, 50}, {SkillRiverLore, 50},
            {SkillOrientation, 25}, {SkillConsumeAlcohol, 25}},
           {79, 90, 93, 104});
  // 57 Footpad
  b.Career(57, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillConcealmentUrban}, {SkillSilentMoveUrban}, {SkillStreetFighter}, {SkillStrikeToStun},
            {SkillFlee, 50}, {SkillSecretLanguageThievesTongue, 50}, {SkillSecretSignsThievesSigns, 25}},
           {26, 151, 156, 74, 165, 171});
  // 58 Gambler
  b.Career(58, Scheme{.W = 1, .I = 10, .Dex = 20, .Int = 10, .Cl = 10, .Fel = 10},
           {{SkillGamble}, {SkillPalmObject}, {SkillEvaluate, 50}, {SkillConsumeAlcohol, 25},
            {SkillSuperNumerate, 25}, {SkillLuck, 20}, {SkillSixthSense, 10}},
           {138});
  // 59 Gamekeeper
  b.Career(59, Scheme{.BS = 20, .S = 1, .W = 2, .Cl = 10},
           {{SkillConcealmentRural}, {SkillMarksmanship}, {SkillSetTrap}, {SkillSilentMoveRural},
            {SkillSpotTrap}, {SkillSecretLanguageRanger, 50}, {SkillAnimalTrainingHawk, 10}},
           {29, 70, 84, 168, 173});
  // 60 Grave Robber
  b.Career(60, Scheme{.WS = 10, .S = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillConcealmentUrban}, {SkillSilentMoveUrban}, {SkillScaleSheerSurface}, {SkillDriveCart, 50},
            {SkillEvaluate, 25}, {SkillIdentifyUndead, 25}, {SkillImmunityToDisease, 25}},
           {26, 78, 85});
  // 61 Herbalist
  b.Career(61, Scheme{.W = 1, .I = 10, .Dex = 10, .Int = 10, .WP = 10},
           {{SkillHerbLore}, {SkillIdentifyPlant}, {SkillHealWounds, 50}, {SkillReadWrite, 50},
            {SkillCureDisease, 25}, {SkillPreparePoisonsHerbal, 25}, {SkillCook, 20}},
           {78, 29});
  // 62 Herdsman
  b.Career(62, Scheme{.BS = 10, .S = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillAnimalCare}, {SkillSpecialistWeaponSling}, {SkillAnimalTrainingDog, 50},
            {SkillOrientation, 50}, {SkillFollowTrail, 25}, {SkillMusicianship, 25}, {SkillSing, 25}},
           {29, 70, 74, 88, 168});
  // 63 Hunter
  b.Career(63, Scheme{.BS = 20, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillFollowTrail}, {SkillGameHunting}, {SkillMarksmanship}, {SkillSilentMoveRural},
            {SkillConcealmentRural, 75}, {SkillSetTrap, 50}, {SkillSpecialistWeaponLongbow, 25},
            {SkillAnimalTrainingDog, 10}},
           {29, 74, 168});
  // 64 Hypnotist
  b.Career(64, Scheme{.W = 1, .I = 10, .Int = 10, .WP = 20, .Fel = 10},
           {{SkillHypnotise}, {SkillPublicSpeaking, 50}, {SkillReadWrite, 50}, {SkillCharm, 25},
            {SkillMeditation, 25}, {SkillPalmistry, 10}},
           {138, 31, 164});
  // 65 Initiate
  b.Career(65, Scheme{.W = 1, .I = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillReadWrite}, {SkillScrollLore}, {SkillSecretLanguageClassical}, {SkillTheology}},
           {1, 139});
  // 66 Jailer
  b.Career(66, Scheme{.WS = 10, .S = 1, .T = 1, .W = 2, .Cl = 10},
           {{SkillStrikeToStun}, {SkillStreetFighter}, {SkillConsumeAlcohol, 50},
            {SkillImmunityToDisease, 50}, {SkillBribery, 25}, {SkillTorture, 25}},
           {26, 85, 171, 175});
  // 67 Labourer
  b.Career(67, Scheme{.WS = 10, .S = 1, .T = 1, .W = 2},
           {{SkillDriveCart, 50}, {SkillVeryResilient, 50}, {SkillVeryStrong, 50}, {SkillConsumeAlcohol, 25},
            {SkillCarpentry, 20}, {SkillMining, 10}, {SkillStoneWorking, 10}},
           {116, 26, 57});
  // 68 Marine
  b.Career(68, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillRow}, {SkillSwim}, {SkillStrikeMightyBlow}, {SkillDodgeBlow, 75}, {SkillDisarm, 50},
            {SkillStreetFighter, 50}, {SkillSailing, 25}, {SkillSpecialistWeaponCrossbowPistol, 20}},
           {116, 27, 57, 159, 169, 171});
  // 69 Mercenary
  b.Career(69, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillDodgeBlow}, {SkillStrikeMightyBlow}, {SkillDisarm, 50},
            {SkillSecretLanguageBattleTongue, 50}, {SkillRideHorse, 25},
            {SkillSpecialistWeaponTwoHandedWeapons, 25}, {SkillStreetFighter, 25}, {SkillConsumeAlcohol, 20},
            {SkillSpecialistWeaponPolearm, 20}},
           {116, 155, 159, 163, 166, 171, 107});
  // 70 Militiaman
  b.Career(70, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Cl = 10},
           {{SkillDodgeBlow}, {SkillSpecialistWeaponPolearm, 50}, {SkillStrikeMightyBlow, 50},
            {SkillDisarm, 25}, {SkillDriveCart, 25}, {SkillMarksmanship, 10}},
           {57, 69, 74});
  // 71 Minstrel
  b.Career(71, Scheme{.W = 1, .I = 10, .Dex = 20, .Fel = 20},
           {{SkillMusicianship}, {SkillSing}, {SkillDance, 50}, {SkillPoetry, 50}, {SkillStoryTelling, 50},
            {SkillCharm, 25}, {SkillSeduction, 10}},
           {138});
  // 72 Muleskinner
  b.Career(72, Scheme{.WS = 10, .BS = 10, .S = 1, .T = 1, .W = 2, .Cl = 10},
           {{SkillAnimalCare}, {SkillDriveCart}, {SkillOrientation, 50}, {SkillConsumeAlcohol, 25},
            {SkillSpecialistWeaponSling, 25}, {SkillHaggle, 20}},
           {74, 168, 93});
  // 73 Noble
  b.Career(73, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Ld = 20, .Fel = 20},
           {{SkillEtiquette}, {SkillHeraldry}, {SkillReadWrite}, {SkillRideHorse}, {SkillCharm, 50},
            {SkillSpecialistWeaponFencingSword, 50}, {SkillGamble, 25}, {SkillLuck, 25}, {SkillDance, 20},
            {SkillSecretLanguageClassical, 20}},
           {23, 149, 153, 58, 96});
  // 74 Outlaw
  b.Career(74, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillConcealmentRural}, {SkillDisarm}, {SkillDodgeBlow}, {SkillScaleSheerSurface},
            {SkillChoice}, {SkillSetTrap}, {SkillSilentMoveRural}, {SkillSpotTrap}, {SkillStrikeMightyBlow},
            {SkillStrikeToStun}, {SkillDriveCart, 75}, {SkillRideHorse, 75}, {SkillAnimalCare, 50},
            {SkillMarksmanship, 25}, {SkillSecretSignsWoodsmans, 25}},
           {59, 156, 163, 88, 173});
  // 75 Outrider
  b.Career(75, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 20, .A = 1},
           {{SkillRideHorse}, {SkillAnimalCareHorse}, {SkillFollowTrail}, {SkillOrientation},
            {SkillChoice, 75}, {SkillSilentMoveRural, 50}, {SkillMarksmanship, 25}, {SkillTrickRiding, 10}},
           {168, 156, 69});
  // 76 Pedlar
  b.Career(76, Scheme{.W = 2, .I = 10, .Dex = 10, .Ld = 10, .Fel = 20},
           {{SkillHaggle}, {SkillEvaluate}, {SkillSecretSignsPedlar}, {SkillDriveCart, 75},
            {SkillAnimalCare, 50}, {SkillBlather, 25}, {SkillPublicSpeaking, 25}},
           {26, 151, 74, 104, 105});
  // 77 Pharmacist
  b.Career(77, Scheme{.W = 1, .I = 10, .Dex = 20, .Int = 10, .WP = 10},
           {{SkillChemistry}, {SkillCureDisease}, {SkillHealWounds}, {SkillManufactureDrugs},
            {SkillReadWrite}, {SkillHerbLore, 50}, {SkillPreparePoisons, 25},
            {SkillSecretLanguageClassical, 25}},
           {2, 138, 164, 82});
  // 78 Physician's Student
  b.Career(78, Scheme{.W = 1, .I = 10, .Dex = 10, .Int = 10, .Cl = 10},
           {{SkillHealWounds}, {SkillReadWrite}, {SkillSecretLanguageClassical}, {SkillCureDisease, 50},
            {SkillHerbLore, 25}, {SkillSurgery, 25}, {SkillChemistry, 20}},
           {23, 138, 60, 164});
  // 79 Pilot
  b.Career(79, Scheme{.BS = 10, .W = 2, .I = 20, .Dex = 10, .Int = 10},
           {{SkillRiverLore}, {SkillSailing}, {SkillRow}, {SkillOrientation, 75}, {SkillSwim, 75},
            {SkillAstronomy, 25}, {SkillCartography, 25}},
           {162, 84, 169, 93});
  // 80 Pit Fighter
  b.Career(80, Scheme{.WS = 20, .S = 1, .T = 1, .W = 2, .A = 1, .Cl = 10},
           {{SkillDodgeBlow}, {SkillStreetFighter}, {SkillStrikeMightyBlow}, {SkillDisarm, 50},
            {SkillSpecialistWeaponFistWeapons, 50}, {SkillSpecialistWeaponFlailWeapons, 25},
            {SkillSpecialistWeaponNet, 25}, {SkillSpecialistWeaponTwoHandedWeapons, 25},
            {SkillWrestling, 25}, {SkillVeryResilient, 20}, {SkillVeryStrong, 20}},
           {27, 57, 154, 157, 163, 107});
  // 81 Poacher
  b.Career(81, b.SchemeOf(59),
           {{SkillConcealmentRural}, {SkillMarksmanship}, {SkillSecretSignsPoacher}, {SkillSetTrap},
            {SkillSilentMoveRural}, {SkillSpotTrap}, {SkillAnimalTrainingHawk, 10}},
           {29, 74, 84, 88, 168});
  // 82 Prospector
  b.Career(82, Scheme{.S = 1, .T = 1, .W = 2, .I = 10, .Cl = 10, .WP = 10},
           {{SkillMining}, {SkillEvaluate}, {SkillAnimalCare, 50}, {SkillOrientation, 50},
            {SkillMetallurgy, 25}, {SkillDowsing, 20}, {SkillGemCutting, 10}},
           {168, 94, 103, 107});
  // 83 Protagonist
  b.Career(83, Scheme{.WS = 20, .S = 1, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillDodgeBlow}, {SkillDisarm}, {SkillStreetFighter}, {SkillStrikeMightyBlow},
            {SkillStrikeToStun}, {SkillSpecialistWeaponFistWeapons, 50}, {SkillWrestling, 25}},
           {27, 149, 57, 157});
  // 84 Raconteur
  b.Career(84, Scheme{.W = 1, .I = 10, .Int = 10, .Fel = 20},
           {{SkillStoryTelling}, {SkillBlather}, {SkillPublicSpeaking}, {SkillCharm, 50}, {SkillWit, 50},
            {SkillComedian, 25}, {SkillConsumeAlcohol, 25}, {SkillMimic, 20}},
           {138, 144});
  // 85 Rat Catcher
  b.Career(85, Scheme{.BS = 10, .W = 2, .I = 10, .Dex = 10, .Cl = 10},
           {{SkillAnimalTrainingDog}, {SkillSetTrap}, {SkillSpotTrap}, {SkillImmunityToDisease, 50},
            {SkillSpecialistWeaponSling, 50}, {SkillImmunityToPoison, 25}, {SkillSilentMoveUrban, 25}},
           {26, 57, 60, 66});
  // 86 Roadwarden
  b.Career(86, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Ld = 10, .Cl = 10},
           {{SkillRideHorse}, {SkillAnimalCareHorse}, {SkillFollowTrail}, {SkillOrientation, 50},
            {SkillStrikeToStun, 50}, {SkillLaw, 25}, {SkillSpecialistWeaponFirearms, 25}},
           {156, 70, 74});
  // 87 Runner
  b.Career(87, Scheme{.M = 1, .W = 2, .I = 10, .A = 1, .Cl = 10},
           {{SkillFleetFooted}, {SkillOrientationUndergroundOnly}, {SkillConcealmentRural, 50},
            {SkillFlee, 50}, {SkillSilentMoveRural, 50}, {SkillSecretSignsScout, 25}},
           {168, 107});
  // 88 Rustler
  b.Career(88, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Cl = 10},
           {{SkillAnimalCare}, {SkillRideHorse}, {SkillConcealmentRural}, {SkillSilentMoveRural},
            {SkillDriveCart, 50}, {SkillSpecialistWeaponLasso, 50}, {SkillBribery, 10}, {SkillTrickRiding, 10}},
           {74, 171});
  // 89 Scribe
  b.Career(89, Scheme{.W = 1, .Dex = 10, .Int = 20, .WP = 10},
           {{SkillReadWrite}, {SkillSecretLanguageClassical}, {SkillSecretLanguageGuilder, 50},
            {SkillArt, 25}, {SkillLinguistics, 25}, {SkillCryptography, 20}, {SkillLaw, 10}},
           {152, 158, 161, 167});
  // 90 Seaman
  b.Career(90, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .I = 10, .Dex = 10},
           {{SkillSailing}, {SkillSwim}, {SkillRow}, {SkillScaleSheerSurface, 75}, {SkillConsumeAlcohol, 50},
            {SkillStreetFighter, 50}, {SkillOrientation, 25}, {SkillDance, 10}},
           {25, 79, 84, 170, 171, 93});
  // 91 Seer
  b.Career(91, Scheme{.W = 1, .I = 10, .Int = 10, .WP = 20, .Fel = 10},
           {{SkillDivining}, {SkillPalmistry}, {SkillAstronomy, 50}, {SkillSixthSense, 50},
            {SkillMagicalAwareness, 25}, {SkillMeditation, 25}, {SkillDowsing, 20}},
           {1, 138});
  // 92 Servant
  b.Career(92, Scheme{.WS = 10, .W = 2, .I = 10, .Dex = 10, .Cl = 10},
           {{SkillCook, 50}, {SkillDriveCart, 50}, {SkillEtiquette, 50}, {SkillAnimalCareHorse, 25},
            {SkillSilentMoveUrban, 25}, {SkillLipReading, 10}, {SkillStrikeToStun, 10}},
           {1, 59, 89, 97});
  // 93 Smuggler
  b.Career(93, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Dex = 10, .Fel = 10},
           {{SkillConcealmentRural}, {SkillRow}, {SkillHaggle, 50}, {SkillSecretLanguageThievesTongue, 50},
            {SkillSilentMoveRural, 50}, {SkillSwim, 50}, {SkillBribery, 25}, {SkillSailing, 25}},
           {151, 79, 90});
  // 94 Soldier
  b.Career(94, Scheme{.WS = 10, .BS = 10, .S = 1, .T = 1, .W = 2, .I = 10},
           {{SkillDodgeBlow}, {SkillStrikeMightyBlow}, {SkillDisarm, 50},
            {SkillSecretLanguageBattleTongue, 50}, {SkillSpecialistWeaponPolearm, 50},
            {SkillConsumeAlcohol, 25}, {SkillRideHorse, 25}, {SkillSpecialistWeaponTwoHandedWeapons, 25}},
           {116, 27, 57, 155, 159, 171, 166});
  // 95 Squire
  b.Career(95, Scheme{.WS = 20, .BS = 10, .W = 2, .I = 10, .A = 1, .Ld = 10},
           {{SkillRideHorse}, {SkillAnimalCareHorse}, {SkillEtiquette}, {SkillHeraldry},
            {SkillSpecialistWeaponLance, 50}, {SkillStrikeMightyBlow, 50}, {SkillReadWrite, 25}},
           {153, 159});
  // 96 Student
  b.Career(96, Scheme{.W = 1, .I = 10, .Int = 10, .WP = 10},
           {{SkillReadWrite}, {SkillSecretLanguageClassical}, {SkillConsumeAlcohol, 50}, {SkillHistory, 50},
            {SkillAstronomy, 25}, {SkillLaw, 25}, {SkillGamble, 20}, {SkillLinguistics, 10}},
           {1, 23, 158, 162, 167, 97});
  // 97 Thief
  b.Career(97, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Dex = 10, .Fel = 10},
           {{SkillConcealmentUrban}, {SkillSecretLanguageThievesTongue}, {SkillSecretSignsThievesSigns},
            {SkillSilentMoveRural}, {SkillSilentMoveUrban}, {SkillEvaluate, 25}},
           {98, 99, 100, 101, 26, 138, 74, 165});
  // PickLock, ScaleSheerSurface and SpotTrap go to slots 6, 7 and 8 behind the head's skills. The
  // leading 0 in the exits holds the Burglar's own place, so 99, 100 and 101 stay in slots 1 to 3
  // as in row 97, and 26 and 151 follow.
  b.ThiefSpeciality(98, {{SkillPickLock}, {SkillScaleSheerSurface}, {SkillSpotTrap}}, {0, 99, 100, 101, 26, 151});  // Thief (Burglar)
  // The 0 moves to slot 1, the Clipper's own place. The exits after the four specialities belong
  // to this row alone: the head's 26, 138, 74 and 165 are not taken over, because only advances
  // and skills are copied.
  b.ThiefSpeciality(99, {{SkillPalmObject}}, {98, 0, 100, 101, 143, 151});  // Thief (Clipper)
  // The percentages apply to the added skills only: ReadWrite at 50 goes to slot 7 and
  // SuperNumerate at 25 to slot 8, behind PalmObject in slot 6. The row's own place is slot 2, and
  // three exits follow the family instead of two.
  b.ThiefSpeciality(100, {{SkillPalmObject}, {SkillReadWrite, 50}, {SkillSuperNumerate, 25}}, {98, 99, 0, 101, 151, 89, 104});  // Thief (Embezzler)
  // Its own place is slot 3, the last of the four, so the 0 stands directly before the exits
  // outside the family, Bodyguard and Fence.
  b.ThiefSpeciality(101, {{SkillFlee}, {SkillPalmObject}, {SkillPickPocket}}, {98, 99, 100, 0, 26, 151});  // Thief (Pickpocket)
  // 102 Toll-Keeper
  b.Career(102, Scheme{.WS = 10, .BS = 10, .W = 2, .I = 10, .Cl = 10},
           {{SkillEvaluate}, {SkillHaggle}, {SkillReadWrite, 75}, {SkillStrikeToStun, 50},
            {SkillBribery, 25}, {SkillSuperNumerate, 25}, {SkillNumismatics, 20}},
           {156, 70, 74, 97});
  // 103 Tomb Robber
  b.Career(103, Scheme{.WS = 10, .W = 2, .I = 10, .Dex = 10, .Cl = 10},
           {{SkillConcealmentRural}, {SkillPickLock}, {SkillSilentMoveRural}, {SkillSpotTrap},
            {SkillScaleSheerSurface, 75}, {SkillEvaluate, 50}, {SkillIdentifyUndead, 25},
            {SkillReadWrite, 25}, {SkillSixthSense, 10}},
           {26, 151, 85, 107});
  // 104 Trader
  b.Career(104, Scheme{.W = 1, .I = 10, .Ld = 10, .Int = 10, .Fel = 10},
           {{SkillHaggle}, {SkillEvaluate}, {SkillReadWrite}, {SkillDriveCart, 50}, {SkillSuperNumerate, 50},
            {SkillNumismatics, 25}, {SkillSecretLanguageGuilder, 25}, {SkillSpeakAdditionalLanguage, 20}},
           {151, 161, 97});
  // 105 Trapper
  b.Career(105, Scheme{.BS = 10, .S = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillSetTrap}, {SkillSpotTrap}, {SkillConcealmentRural}, {SkillSilentMoveRural},
            {SkillFollowTrail, 75}, {SkillOrientation, 50}, {SkillGameHunting, 25}, {SkillRow, 25}},
           {29, 74, 168});
  // 106 Troll Slayer
  b.Career(106, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 4, .I = 10, .A = 1, .Dex = 10, .Cl = 20},
           {{SkillDisarm}, {SkillDodgeBlow}, {SkillSpecialistWeaponTwoHandedWeapons}, {SkillStreetFighter},
            {SkillStrikeMightyBlow}},
           {154});
  // 107 Tunnel Fighter
  b.Career(107, Scheme{.WS = 10, .S = 1, .T = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillDodgeBlow}, {SkillStrikeMightyBlow}, {SkillOrientationUndergroundOnly, 75},
            {SkillSilentMoveRural, 50}, {SkillConcealmentRural, 25}, {SkillSpecialistWeaponFistWeapons, 25},
            {SkillSpecialistWeaponIncendiaries, 20}, {SkillSpecialistWeaponBomb, 10}},
           {166, 93, 103});
  // 108 Watchman
  b.Career(108, Scheme{.WS = 10, .BS = 10, .S = 1, .W = 2, .I = 10, .A = 1},
           {{SkillStrikeMightyBlow}, {SkillStrikeToStun}},
           {27, 157, 159, 165, 86});
  // 109 Watercoachman
  b.Career(109, Scheme{.BS = 10, .W = 2, .I = 10, .Dex = 10, .Fel = 10},
           {{SkillRow}, {SkillRiverLore}, {SkillSwim}, {SkillChoice}, {SkillOrientation, 50},
            {SkillHaggle, 25}, {SkillMusicianship, 25}},
           {25, 79, 90, 93, 104});
  // 110 Wizard's Apprentice
  b.Career(110, Scheme{.W = 1, .Dex = 10, .Int = 10, .WP = 10},
           {{SkillArcaneLanguageMagick}, {SkillCastSpellsPettyMagic}, {SkillReadWrite},
            {SkillSecretLanguageClassical}, {SkillScrollLore, 50}},
           {23, 138, 31, 58, 60, 103, 177});
  // 111 Woodsman
  b.Career(111, Scheme{.WS = 10, .S = 1, .W = 2, .I = 10, .Cl = 10},
           {{SkillConcealmentRural}, {SkillIdentifyPlant}, {SkillSecretSignsWoodsmans},
            {SkillSilentMoveRural}, {SkillOrientation, 75}, {SkillFollowTrail, 50}, {SkillSetTrap, 25},
            {SkillSpecialistWeaponTwoHandedWeapons, 25}},
           {29, 74, 168});
  // 112 Alchemist Level 1
  b.Career(112, Scheme{.W = 2, .Dex = 10, .Int = 10, .Cl = 10, .WP = 10},
           {{SkillArcaneLanguageMagick}, {SkillChemistry}, {SkillManufacturePotions}, {SkillReadWrite},
            {SkillEvaluate, 75}, {SkillCastSpellsPettyMagic, 50}, {SkillScrollLore, 50},
            {SkillIdentifyPlant, 25}},
           {113, 177});
  // 113 Alchemist Level 2
  b.Career(113, Scheme{.W = 3, .Dex = 20, .Int = 20, .Cl = 20, .WP = 20},
           {{SkillManufactureDrugs}, {SkillMagicalSense}, {SkillHerbLore, 50}, {SkillPreparePoisons, 50},
            {SkillIdentifyMagicalArtifact, 25}, {SkillMetallurgy, 25}},
           {114, 177});
  // 114 Alchemist Level 3
  b.Career(114, Scheme{.W = 4, .Dex = 30, .Int = 30, .Cl = 30, .WP = 30},
           {{SkillManufactureMagicItems}, {SkillMagicalAwareness}, {SkillMetallurgy, 50},
            {SkillAstronomy, 25}, {SkillGemCutting, 25}, {SkillCryptography, 20}},
           {115, 177});
  // 115 Alchemist Level 4
  b.Career(115, Scheme{.W = 5, .I = 10, .Dex = 30, .Int = 40, .Cl = 30, .WP = 40},
           {{SkillChoice}, {SkillManufactureScrolls}, {SkillIdentifyMagicalArtifact, 75},
            {SkillRuneLore, 50}, {SkillHistory, 25}},
           {177});
  // 116 Artillerist
  b.Career(116, Scheme{.BS = 20, .T = 1, .W = 3, .I = 10, .Cl = 20},
           {{SkillSpecialistWeaponArtillery}, {SkillSpecialistWeaponBombard},
            {SkillSpecialistWeaponStoneThrower}, {SkillEngineering, 50},
            {SkillSecretLanguageBattleTongue, 50}, {SkillSpecialistWeaponBoltThrower, 50},
            {SkillCarpentry, 25}, {SkillSpecialistWeaponIncendiaries, 25}},
           {155, 159, 68, 166});
  // 117 Artisan
  b.Career(117, Scheme{.S = 1, .T = 1, .W = 2, .I = 20, .Dex = 20, .Ld = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillDriveCart}, {SkillMagicalSense}, {SkillScrollLore}, {SkillSecretLanguageGuilder},
            {SkillSecretSignsArtisans}},
           {118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136});
  // Row 117 above has to be filled first. The result has seven skills, with Metallurgy in slot 5
  // and Smithing in slot 6. Slot 0 is empty, 119 to 136 fill slots 1 to 18 and Soldier, 94, goes
  // to slot 19.
  b.ArtisanTrade(118, {SkillMetallurgy, SkillSmithing}, {94});  // Artisan (Armourer)
  // No extra exits are given, so slot 19 and those after it keep their reset value, and this trade
  // leads only to the other 18 trades.
  b.ArtisanTrade(119, {SkillSmithing});  // Artisan (Blacksmith)
  b.ArtisanTrade(120, {SkillBrewing});  // Artisan (Brewer)
  // The extra exit is Engineer, 30, which the Stonemason also has. Both point back to a career
  // from the basic lists, so exits need not lead to a higher code.
  b.ArtisanTrade(121, {SkillCarpentry}, {30});  // Artisan (Builder)
  // Two extras take slots 19 and 20, Explorer and then Forger, in the order given. The row's own
  // empty place is slot 122 - 118 = 4.
  b.ArtisanTrade(122, {SkillArt}, {150, 152});  // Artisan (Calligrapher)
  b.ArtisanTrade(123, {SkillCarpentry});  // Artisan (Carpenter)
  b.ArtisanTrade(124, {SkillCarpentry});  // Artisan (Cartwright)
  // The empty list adds nothing, so the row has exactly the head's five skills. The argument has
  // no default and must still be written.
  b.ArtisanTrade(125, {});  // Artisan (Chandler)
  b.ArtisanTrade(126, {SkillTailor});  // Artisan (Cobbler)
  b.ArtisanTrade(127, {SkillCarpentry});  // Artisan (Cooper)
  // Art is shared with the Calligrapher, and so is the exit to Forger, here in slot 20 behind
  // Counterfeiter, 143, in slot 19. The row's own empty place is slot 10.
  b.ArtisanTrade(128, {SkillArt}, {143, 152});  // Artisan (Engraver)
  b.ArtisanTrade(129, {SkillChemistry});  // Artisan (GlassMaker)
  // The own place is slot 12 and Merchant, 161, goes to slot 19. The apprentice of this trade, row
  // 16, reaches this row by its offset: 16 + 114 = 130.
  b.ArtisanTrade(130, {SkillGemCutting}, {161});  // Artisan (Jeweller)
  b.ArtisanTrade(131, {SkillArt, SkillChemistry});  // Artisan (Potter)
  // The first, empty list is needed: with it left out, 144 would be taken for a skill number,
  // since skills and exits are both lists of Byte and the compiler could not tell. As written, the
  // row adds no skill and gets Demagogue in slot 19.
  b.ArtisanTrade(132, {}, {144});  // Artisan (Printer)
  // Carpentry lands in slot 5 and BoatBuilding in slot 6. The second is added only at this stage,
  // as the apprentice in row 19 has Carpentry alone.
  b.ArtisanTrade(133, {SkillCarpentry, SkillBoatBuilding});  // Artisan (Shipwright)
  b.ArtisanTrade(134, {SkillStoneWorking}, {30});  // Artisan (Stonemason)
  b.ArtisanTrade(135, {SkillTailor});  // Artisan (Tailor)
  // The last trade has its empty place in slot 18, directly before the extras would begin. A trade
  // added after 136 would push the first extra exit of every trade from slot 19 to slot 20.
  b.ArtisanTrade(136, {SkillChemistry});  // Artisan (Tanner)
  // 137 Assassin
  b.Career(137, Scheme{.WS = 30, .BS = 30, .W = 5, .I = 30, .A = 2, .Dex = 20, .Cl = 20},
           {{SkillConcealmentUrban}, {SkillDisguise}, {SkillPreparePoisons}, {SkillScaleSheerSurface},
            {SkillShadowing}, {SkillSilentMoveRural}, {SkillSilentMoveUrban},
            {SkillSpecialistWeaponThrowingKnife}, {SkillStrikeToInjure}, {SkillDodgeBlow, 75},
            {SkillSecretLanguageThievesTongue, 50}, {SkillSpecialistWeaponBlowpipe, 50},
            {SkillStrikeMightyBlow, 50}, {SkillPickLock, 25}},
           {69, 163, 176});
  // 138 Charlatan
  b.Career(138, Scheme{.W = 3, .I = 20, .Dex = 10, .Ld = 20, .Int = 10, .Fel = 30},
           {{SkillBlather}, {SkillCharm}, {SkillDisguise}, {SkillHaggle, 75}, {SkillEvaluate, 50},
            {SkillMimic, 50}, {SkillPalmObject, 50}, {SkillPublicSpeaking, 50}, {SkillActing, 25},
            {SkillSecretLanguageThievesTongue, 25}, {SkillSeduction, 25}},
           {144, 172});
  // 139 Cleric Level 1
  b.Career(139, Scheme{.W = 2, .I = 10, .Cl = 10, .WP = 10, .Fel = 10},
           {{SkillArcaneLanguageMagick}, {SkillCastSpellsClericalLevel1}, {SkillMeditation},
            {SkillPublicSpeaking}},
           {140, 176, 144});
  // 140 Cleric Level 2
  b.Career(140, Scheme{.W = 3, .I = 20, .Ld = 10, .Cl = 20, .WP = 20, .Fel = 20},
           {{SkillCastSpellsClericalLevel2}, {SkillTheology}, {SkillIdentifyUndead, 50},
            {SkillCureDisease, 25}, {SkillHealWounds, 25}},
           {141, 176, 144});
  // 141 Cleric Level 3
  b.Career(141, Scheme{.W = 4, .I = 30, .Ld = 20, .Int = 10, .Cl = 30, .WP = 30, .Fel = 30},
           {{SkillCastSpellsClericalLevel3}, {SkillMagicalSense}, {SkillScrollLore, 50}, {SkillHistory, 25},
            {SkillLinguistics, 25}},
           {142, 176, 144});
  // 142 Cleric Level 4
  b.Career(142, Scheme{.W = 5, .I = 40, .Ld = 30, .Int = 20, .Cl = 40, .WP = 40, .Fel = 40},
           {{SkillCastSpellsClericalLevel4}, {SkillMagicalAwareness}, {SkillIdentifyMagicalArtifact, 50},
            {SkillRuneLore, 25}, {SkillSecretLanguageClassical, 50}},
           {176, 144});
  // 143 Counterfeiter
  b.Career(143, Scheme{.W = 3, .I = 20, .Dex = 30, .Int = 10, .Cl = 10},
           {{SkillArt}, {SkillEvaluate}, {SkillNumismatics}, {SkillMetallurgy, 75},
            {SkillSecretLanguageThievesTongue, 50}, {SkillSmithing, 50}, {SkillChemistry, 25},
            {SkillHaggle, 25}},
           {151, 97});
  // 144 Demagogue
  b.Career(144, Scheme{.WS = 10, .BS = 10, .W = 3, .I = 20, .Ld = 30, .Int = 10, .Fel = 30},
           {{SkillBlather}, {SkillCharm}, {SkillPublicSpeaking}, {SkillReadWrite, 75},
            {SkillStreetFighter, 50}, {SkillWit, 50}, {SkillFlee, 25}, {SkillLaw, 25}, {SkillHistory, 20}},
           {69, 163});
  // 145 Druidic Priest Level 1
  b.Career(145, Scheme{.W = 2, .I = 10, .Int = 10, .Cl = 10, .WP = 20, .Fel = 10},
           {{SkillArcaneLanguageDruidic}, {SkillCastSpellsDruidicLevel1}, {SkillHerbLore},
            {SkillIdentifyPlant}, {SkillMeditation}, {SkillCharmAnimal, 75}, {SkillAstronomy, 50},
            {SkillDowsing, 25}},
           {146});
  // 146 Druidic Priest Level 2
  b.Career(146, Scheme{.W = 3, .I = 20, .Int = 20, .Cl = 20, .WP = 30, .Fel = 20},
           {{SkillCastSpellsDruidicLevel2}, {SkillMagicalSense}, {SkillCureDisease, 50},
            {SkillHealWounds, 50}, {SkillDivining, 25}},
           {147});
  // 147 Druidic Priest Level 3
  b.Career(147, Scheme{.W = 4, .I = 30, .Int = 30, .Cl = 30, .WP = 30, .Fel = 30},
           {{SkillCastSpellsDruidicLevel3}, {SkillMagicalAwareness}, {SkillAnimalTraining, 50},
            {SkillPreparePoisonsHerbal, 25}, {SkillRuneLore, 25}},
           {148});
  // 148 Druidic Priest Level 4
  b.Career(148, Scheme{.W = 5, .I = 40, .Ld = 20, .Int = 30, .Cl = 40, .WP = 40, .Fel = 30},
           {{SkillCastSpellsDruidicLevel4}, {SkillIdentifyMagicalArtifact, 50}, {SkillSixthSense, 50},
            {SkillDowsing, 50}, {SkillRuneMastery, 25}},
           {});
  // 149 Duellist
  b.Career(149, Scheme{.WS = 30, .BS = 10, .W = 4, .I = 30, .A = 2, .Dex = 20, .Cl = 20},
           {{SkillDisarm}, {SkillDodgeBlow}, {SkillSpecialistWeaponFencingSword},
            {SkillSpecialistWeaponParryingWeapons}, {SkillStrikeToInjure}, {SkillEtiquette, 50},
            {SkillStrikeMightyBlow, 50}, {SkillSpecialistWeaponPistol, 25}, {SkillLightningReflexes, 20},
            {SkillAmbidextrous, 10}},
           {137, 156, 159});
  // 150 Explorer
  b.Career(150, Scheme{.WS = 10, .BS = 20, .S = 1, .T = 1, .W = 4, .I = 20, .Ld = 20, .Int = 20, .Cl = 20},
           {{SkillCartography}, {SkillFollowTrail}, {SkillOrientation}, {SkillReadWrite},
            {SkillSpeakAdditionalLanguage, 75}, {SkillAstronomy, 50}, {SkillRideHorse, 50}, {SkillSwim, 50},
            {SkillHaggle, 25}, {SkillHistory, 25}, {SkillLinguistics, 25}, {SkillSailing, 25}},
           {159, 162, 170, 172});
  // 151 Fence
  b.Career(151, Scheme{.W = 3, .I = 20, .Dex = 10, .Int = 20, .Fel = 20},
           {{SkillBribery}, {SkillEvaluate}, {SkillHaggle}, {SkillSecretLanguageThievesTongue},
            {SkillSecretSignsThievesSigns}, {SkillNumismatics, 50}, {SkillReadWrite, 50},
            {SkillSuperNumerate, 25}, {SkillGemCutting, 10}},
           {97, 104});
  // 152 Forger
  b.Career(152, Scheme{.W = 2, .I = 10, .Dex = 30, .Int = 20},
           {{SkillArt}, {SkillReadWrite}, {SkillHeraldry, 50}, {SkillSecretLanguageClassical, 50},
            {SkillSecretLanguageThievesTongue, 50}, {SkillCryptography, 25}, {SkillEvaluate, 25},
            {SkillLaw, 25}},
           {143, 97});
  // 153 Freelance
  b.Career(153, Scheme{.WS = 30, .BS = 10, .S = 1, .T = 1, .W = 4, .I = 20, .A = 1, .Ld = 10, .Cl = 20},
           {{SkillAnimalCareHorse}, {SkillRideHorse}, {SkillSpecialistWeaponLance}, {SkillStrikeMightyBlow},
            {SkillDodgeBlow, 75}, {SkillDisarm, 50}, {SkillHeraldry, 50},
            {SkillSecretLanguageBattleTongue, 50}, {SkillEtiquette, 25}, {SkillTrickRiding, 25}},
           {159, 174});
  // 154 Giant Slayer
  b.Career(154, Scheme{.WS = 30, .BS = 10, .S = 2, .T = 1, .W = 6, .I = 20, .A = 1, .Dex = 10, .Cl = 30},
           {{SkillDodgeBlow}, {SkillStrikeMightyBlow}, {SkillStrikeToInjure}, {SkillConsumeAlcohol, 50},
            {SkillFrenziedAttack, 50}, {SkillVeryResilient, 50}, {SkillVeryStrong, 50},
            {SkillLightningReflexes, 25}, {SkillSpecialistWeaponFlailWeapons, 25}},
           {});
  // 155 Gunner
  b.Career(155, Scheme{.BS = 20, .T = 1, .W = 3, .I = 10, .Dex = 10, .Cl = 10},
           {{SkillSpecialistWeaponBlunderbus}, {SkillSpecialistWeaponFirearms},
            {SkillSpecialistWeaponPistol, 75}, {SkillSecretLanguageBattleTongue, 50},
            {SkillSpecialistWeaponBombard, 25}, {SkillSpecialistWeaponIncendiaries, 25}, {SkillChemistry, 20}},
           {116, 159, 68});
  // 156 Highwayman
  b.Career(156, Scheme{.WS = 20, .BS = 20, .W = 3, .I = 20, .A = 1, .Dex = 10, .Cl = 10, .Fel = 10},
           {{SkillAnimalCareHorse}, {SkillConcealmentRural}, {SkillRideHorse}, {SkillSilentMoveRural},
            {SkillSpecialistWeaponPistol}, {SkillCharm, 50}, {SkillEtiquette, 50}, {SkillStrikeToStun, 50},
            {SkillSeduction, 25}, {SkillTrickRiding, 25}, {SkillDisguise, 20}},
           {149, 159, 163});
  // 157 Judicial Champion
  b.Career(157, Scheme{.WS = 30, .BS = 10, .S = 1, .T = 1, .W = 5, .I = 30, .A = 2, .Cl = 20},
           {{SkillDisarm}, {SkillDodgeBlow}, {SkillSpecialistWeaponFencingSword},
            {SkillSpecialistWeaponParryingWeapons}, {SkillSpecialistWeaponTwoHandedWeapons},
            {SkillStrikeMightyBlow}, {SkillStrikeToInjure}, {SkillSpecialistWeaponFlailWeapons, 50},
            {SkillLaw, 25}, {SkillLightningReflexes, 25}},
           {137, 149, 159, 176, 174});
  // 158 Lawyer
  b.Career(158, Scheme{.W = 2, .I = 20, .Ld = 20, .Int = 30, .WP = 10, .Fel = 20},
           {{SkillLaw}, {SkillPublicSpeaking}, {SkillReadWrite}, {SkillSecretLanguageClassical},
            {SkillSecretSignsLawyer}, {SkillBlather, 50}, {SkillEtiquette, 50}, {SkillBribery, 25},
            {SkillHistory, 25}, {SkillCryptography, 10}},
           {144, 161, 84});
  // 159 Mercenary Sergeant
  b.Career(159, Scheme{.WS = 20, .BS = 20, .S = 1, .T = 1, .W = 4, .I = 10, .A = 1, .Ld = 20, .Cl = 10},
           {{SkillDodgeBlow}, {SkillSecretLanguageBattleTongue}, {SkillStrikeMightyBlow}, {SkillDisarm, 75},
            {SkillConsumeAlcohol, 50}, {SkillRideHorse, 50}, {SkillStrikeToStun, 50},
            {SkillSpecialistWeaponPolearm, 25}, {SkillSpecialistWeaponTwoHandedWeapons, 25}},
           {160});
  // 160 Mercenary Captain
  b.Career(160, Scheme{.WS = 30, .BS = 30, .S = 1, .T = 1, .W = 6, .I = 20, .A = 2, .Ld = 30, .Int = 10, .Cl = 20, .WP = 10, .Fel = 10},
           {{SkillRideHorse}, {SkillReadWrite, 75}, {SkillEtiquette, 50}, {SkillHeraldry, 50},
            {SkillPublicSpeaking, 50}, {SkillStrikeToInjure, 50}, {SkillCartography, 25}, {SkillHaggle, 25},
            {SkillSpecialistWeaponFencingSword, 25}, {SkillSpecialistWeaponLance, 25}},
           {116, 27, 150, 153, 58, 155, 157, 163, 83});
  // 161 Merchant
  b.Career(161, Scheme{.W = 3, .I = 20, .Ld = 20, .Int = 20, .WP = 10, .Fel = 30},
           {{SkillEvaluate}, {SkillHaggle}, {SkillReadWrite}, {SkillSuperNumerate}, {SkillNumismatics, 75},
            {SkillSecretLanguageGuilder, 75}, {SkillRideHorse, 50}, {SkillSpeakAdditionalLanguage, 50},
            {SkillBribery, 25}, {SkillEtiquette, 25}, {SkillLaw, 25}},
           {150});
  // 162 Navigator
  b.Career(162, Scheme{.BS = 10, .W = 3, .I = 20, .Dex = 20, .Int = 30},
           {{SkillAstronomy}, {SkillCartography}, {SkillOrientation}, {SkillReadWrite}, {SkillSailing},
            {SkillSuperNumerate, 50}, {SkillSwim, 50}, {SkillRiverLore, 25},
            {SkillSpeakAdditionalLanguage, 25}},
           {150, 169});
  // 163 Outlaw Chief
  b.Career(163, Scheme{.WS = 30, .BS = 30, .S = 1, .T = 1, .W = 5, .I = 20, .A = 1, .Ld = 30, .Cl = 20, .Fel = 10},
           {{SkillConcealmentRural}, {SkillDodgeBlow}, {SkillSetTrap}, {SkillSilentMoveRural},
            {SkillSpotTrap}, {SkillStrikeMightyBlow}, {SkillStrikeToStun}, {SkillRideHorse, 75},
            {SkillPublicSpeaking, 50}, {SkillSecretLanguageBattleTongue, 50},
            {SkillSecretSignsWoodsmans, 50}, {SkillMarksmanship, 25}},
           {144, 156, 159, 168});
  // 164 Physician
  b.Career(164, Scheme{.W = 3, .I = 20, .Dex = 30, .Int = 30, .WP = 10, .Fel = 10},
           {{SkillCureDisease}, {SkillHealWounds}, {SkillReadWrite}, {SkillSecretLanguageClassical},
            {SkillSurgery}, {SkillHerbLore, 75}, {SkillChemistry, 50}, {SkillManufactureDrugs, 50},
            {SkillImmunityToDisease, 25}, {SkillPreparePoisons, 20}},
           {64, 2});
  // 165 Racketeer
  b.Career(165, Scheme{.WS = 20, .BS = 10, .S = 1, .W = 4, .I = 20, .Ld = 20, .Cl = 20, .Fel = 10},
           {{SkillBribery}, {SkillSecretLanguageThievesTongue}, {SkillStreetFighter},
            {SkillStrikeMightyBlow}, {SkillStrikeToStun}, {SkillSecretSignsThievesSigns, 75},
            {SkillEvaluate, 50}, {SkillSpecialistWeaponFistWeapons, 50}, {SkillHaggle, 25}, {SkillTorture, 25}},
           {151, 163});
  // 166 Sapper
  b.Career(166, Scheme{.WS = 10, .BS = 10, .S = 1, .T = 1, .W = 3, .I = 10, .Dex = 20, .Cl = 20},
           {{SkillEngineering}, {SkillMining}, {SkillSpecialistWeaponBomb},
            {SkillSpecialistWeaponIncendiaries, 75}, {SkillCarpentry, 50},
            {SkillSecretSignsDwarvenEngineersGuild, 50}, {SkillSpotTrap, 50}, {SkillStoneWorking, 50},
            {SkillOrientationUndergroundOnly, 25}},
           {116, 30, 155, 69, 107});
  // 167 Scholar
  b.Career(167, Scheme{.W = 2, .I = 20, .Int = 30, .Cl = 10, .WP = 20, .Fel = 10},
           {{SkillHistory}, {SkillLinguistics}, {SkillReadWrite}, {SkillSecretLanguageClassical},
            {SkillSpeakAdditionalLanguage, 75}, {SkillAstronomy, 50}, {SkillCartography, 25},
            {SkillCryptography, 25}, {SkillHeraldry, 25}, {SkillLaw, 25}, {SkillTheology, 25},
            {SkillNumismatics, 10}, {SkillRuneLore, 10}},
           {150, 161});
  // 168 Scout
  b.Career(168, Scheme{.WS = 20, .BS = 20, .S = 1, .W = 4, .I = 20, .A = 1, .Ld = 10, .Cl = 10},
           {{SkillConcealmentRural}, {SkillFollowTrail}, {SkillOrientation}, {SkillRideHorse},
            {SkillSecretSignsScout}, {SkillSilentMoveRural}, {SkillAnimalCareHorse, 75},
            {SkillSecretLanguageRanger, 50}, {SkillCartography, 25}, {SkillSwim, 25}, {SkillSixthSense, 20}},
           {27, 150, 159, 163});
  // 169 Sea Captain
  b.Career(169, Scheme{.WS = 20, .BS = 20, .W = 4, .I = 20, .Ld = 30, .Int = 20, .Cl = 20, .Fel = 10},
           {{SkillCartography}, {SkillOrientation}, {SkillSailing}, {SkillChoice}, {SkillAstronomy, 75},
            {SkillReadWrite, 75}, {SkillSwim, 75}, {SkillPublicSpeaking, 50},
            {SkillSpecialistWeaponFencingSword, 50}, {SkillSpecialistWeaponPistol, 50}, {SkillHaggle, 25}},
           {150, 79});
  // 170 Mate
  b.Career(170, Scheme{.WS = 20, .BS = 10, .S = 1, .T = 1, .W = 4, .I = 10, .Ld = 20, .Cl = 10},
           {{SkillSailing}, {SkillStreetFighter}, {SkillStrikeMightyBlow}, {SkillSwim},
            {SkillStrikeToStun, 75}, {SkillConsumeAlcohol, 50}, {SkillOrientation, 50}, {SkillRow, 50},
            {SkillScaleSheerSurface, 25}},
           {162, 79, 169});
  // 171 Slaver
  b.Career(171, Scheme{.WS = 20, .BS = 10, .S = 1, .W = 4, .I = 10, .Ld = 10, .Cl = 20},
           {{SkillEvaluate}, {SkillSpecialistWeaponNet}, {SkillStrikeToStun}, {SkillHaggle, 50},
            {SkillRideHorse, 50}, {SkillSpecialistWeaponLasso, 50}, {SkillStreetFighter, 50},
            {SkillSecretLanguageThievesTongue, 25}, {SkillTorture, 25}},
           {159, 163, 90});
  // 172 Spy
  b.Career(172, Scheme{.WS = 10, .BS = 10, .W = 3, .I = 30, .Dex = 20, .Int = 20, .Cl = 20, .Fel = 20},
           {{SkillConcealmentUrban}, {SkillDisguise}, {SkillLipReading}, {SkillReadWrite}, {SkillShadowing},
            {SkillSilentMoveUrban}, {SkillCryptography, 75}, {SkillPickLock, 50},
            {SkillSpeakAdditionalLanguage, 50}, {SkillActing, 25}, {SkillMimic, 25}, {SkillSeduction, 25},
            {SkillSixthSense, 20}},
           {137});
  // 173 Targeteer
  b.Career(173, Scheme{.BS = 30, .W = 3, .I = 20, .Dex = 20, .Cl = 10},
           {{SkillMarksmanship}, {SkillSpecialistWeaponLongbow}, {SkillSpecialistWeaponThrowingKnife, 50},
            {SkillSpecialistWeaponThrowingWeapons, 50}, {SkillExcellentVision, 25},
            {SkillSpecialistWeaponRepeatingCrossbow, 25}, {SkillSpecialistWeaponStaffSling, 20},
            {SkillCarpentry, 10}},
           {137, 69, 163});
  // 174 Templar
  b.Career(174, Scheme{.WS = 30, .BS = 20, .S = 1, .T = 1, .W = 5, .I = 20, .A = 1, .Ld = 20, .Cl = 30, .WP = 30},
           {{SkillRideHorse}, {SkillSecretSignsTemplar}, {SkillSpecialistWeaponLance},
            {SkillStrikeMightyBlow}, {SkillStrikeToInjure}, {SkillTheology}, {SkillDodgeBlow, 75},
            {SkillSpecialistWeaponTwoHandedWeapons, 75}, {SkillDisarm, 50}, {SkillEtiquette, 50},
            {SkillHeraldry, 50}, {SkillIdentifyUndead, 25}},
           {153, 65, 159, 176});
  // 175 Torturer
  b.Career(175, Scheme{.WS = 10, .S = 1, .T = 1, .W = 3, .I = 10, .Cl = 20, .WP = 10},
           {{SkillStrikeToStun}, {SkillTorture}, {SkillHealWounds, 50}, {SkillStreetFighter, 50},
            {SkillWrestling, 50}, {SkillImmunityToDisease, 25}, {SkillSpecialistWeaponFlailWeapons, 25},
            {SkillLipReading, 10}},
           {163, 165, 97});
  // 176 Witchhunter
  b.Career(176, Scheme{.WS = 30, .BS = 30, .S = 1, .T = 1, .W = 6, .I = 30, .A = 2, .Dex = 20, .Ld = 20, .Int = 10, .Cl = 10, .WP = 40, .Fel = 10},
           {{SkillMarksmanship}, {SkillPublicSpeaking}, {SkillSilentMoveRural}, {SkillSilentMoveUrban},
            {SkillSixthSense}, {SkillSpecialistWeaponNet}, {SkillSpecialistWeaponLasso},
            {SkillSpecialistWeaponCrossbowPistol}, {SkillSpecialistWeaponThrowingWeapons},
            {SkillStrikeMightyBlow}},
           {65, 174});
}
// clang-format on

struct CareerData {
  // One row per career code, with the row's index equal to its Code. Exits hold such codes too, so
  // an exit can be used directly as an index here.
  CareerTableRows Rows;
  // Held beside the rows so that both are built in one go and live equally long.
  CareerClassNameTable ClassNames;
};

// Builds the whole table in passes. Codes have to be set before the writer runs, because
// SetFamilyExits reads them. The class and race passes could stand anywhere, as the writer touches
// only advances, skills and exits.
CareerData MakeCareerData() {
  CareerData data;
  // The fifth, empty name is for a row without one of the four classes, so a lookup by such a
  // row's class at index 4 gives an empty text and not a read past the end. The order has to match
  // the values of the class constants.
  data.ClassNames = {"Warrior", "Ranger", "Rogue", "Academic", ""};
  // Runs over all rows, the empty ones too, so that each row's Code equals its index even where
  // nothing else is filled in.
  for (int code = 0; code < CareerCount; ++code) {
    TCareerRecord& row = data.Rows[code];
    row.Code = static_cast<Byte>(code);
    // CareerNames has just FirstEmptyCareer entries, so without this test the later rows would
    // read past its end. Row 0 passes the test but gets an empty name, as its entry in the list is
    // empty.
    if (code < FirstEmptyCareer) row.Name = CareerNames[code];
  }
  for (const BasicCareers& basic : BasicCareersByClass) {
    // Only the listed rows are changed. The outer loop follows the order of the table, so the last
    // assignment to a row is the one that stays.
    for (Byte code : basic.Codes) data.Rows[code].Class = basic.Class;
  }
  for (const RaceBar& bar : RaceBars) {
    // Only bars are written, as 1; an open race keeps the value the record starts with. The race
    // constant is the index, so RaceBarred needs a place for each of them. Naming a race twice has
    // no further effect.
    for (Byte race : bar.Races) data.Rows[bar.Code].RaceBarred[race] = 1;
  }
  // The writer borrows the local table and is finished with it before the return, so no reference
  // to the local is left behind.
  CareerRowWriter writer(data.Rows);
  // Has to come after the loop that sets the codes. It fills rows 1 to 176, and row 0 gets no
  // call, so it keeps its starting advances, skills and exits.
  WriteCareerRows(writer);
  return data;
}

// The single place where the data is held. Both functions below go through it, so rows and class
// names come from the same object whichever is asked for first.
const CareerData& BuiltCareers() {
  // A local static is built on the first call and not again, and C++ makes other threads wait
  // while that runs. Later calls cost little more than a check. Being const, the table cannot be
  // changed through what is returned, so state that varies during the program has to be kept
  // elsewhere.
  static const CareerData data = MakeCareerData();
  return data;
}

}  // namespace

// The reference stays valid until static objects are destroyed at program exit, so callers may
// hold on to it or to a row inside it without copying. The first call does the building work.
const CareerTableRows& CareerTable() { return BuiltCareers().Rows; }

// Index it with a row's Class. Index 4 gives the empty name, so callers that show the class must
// allow for an empty text.
const CareerClassNameTable& CareerClassNames() { return BuiltCareers().ClassNames; }

}  // namespace kilnmark
