/*
 * Checks the birthplace data and the two ways of arriving at a place of birth: rolling through
 * nested band tables and walking through nested pickers. The origin table, indexed by code, is
 * compared with a second listing of its hierarchy, and the texts and realms derived from a code
 * are checked on chosen rows. The roll tests script dice faces and the picker tests script
 * answers, and both compare the code that comes out. The last test covers which of the two ways is
 * taken for a character.
 */
#include "origins/homeland.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/app_state.h"
#include "model/codes.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::ScriptedDice;
using testing::ScriptedPrompts;

TEST(BirthplaceTextTest, NamesThePlaceItsParentAndItsRealmOnlyWhenEachAddsSomething) {
  // The full form is place, parent, realm, as for code 3. A part that repeats a name already there
  // is dropped: 21 has the same name as its parent 20, and 127 is itself called Kislev, so its
  // realm is left out but its parent Foreigner stays. Code 0 and code 170, one past the last row,
  // give an empty text.
  const struct {
    Byte code;
    const char* text;
  } cases[] = {
      {1, "Altdorf, The Empire"},
      {3, "Teufelfeuer, Rural Altdorf, The Empire"},
      {20, "Grunburg, The Empire"},
      {21, "Grunburg, The Empire"},
      {22, "Aussen, Grunburg, The Empire"},
      {89, "Marienburg, Wasteland"},
      {92, "Kalkaat, Wasteland"},
      {119, "L'Anguille, Bretonnia"},
      {127, "Kislev, Foreigner"},
      {129, "City of Kislev, Kislev"},
      {140, "Border Princes, Foreigner"},
      {142, "Norsca, 'Outworlder'"},
      {149, "Norsca, Dwarf Hold"},
      {154, "Karak Kadrin, Worlds Edge Mountains"},
      {161, "Drak Wald Forest, The Empire"},
      {166, "Athel-Loren, Bretonnia"},
      {168, "The Moot, The Empire"},
      {0, ""},
      {170, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BirthplaceText(c.code), c.text) << "code " << int(c.code);
}

TEST(RealmOfTest, ReadsTheRowItselfNeverItsParent) {
  // Code 127 is Kislev although its parent 117 has no realm, and 117 and 141 stay RealmNone
  // although rows below them have one. Code 0 and the out-of-range 200 both answer RealmEmpire.
  const struct {
    Byte code;
    Byte realm;
  } cases[] = {
      {0, RealmEmpire},      {20, RealmEmpire},         {21, RealmEmpire},  {92, RealmWasteland},
      {127, RealmKislev},    {140, RealmBorderPrinces}, {144, RealmAlbion}, {168, RealmEmpire},
      {117, RealmNone},      {141, RealmNone},          {143, RealmAraby},  {160, RealmWorldsEdgeMountains},
      {167, RealmBretonnia}, {200, RealmEmpire},
  };
  for (const auto& c : cases) EXPECT_EQ(RealmOf(c.code), c.realm) << "code " << int(c.code);
}

// The hierarchy as the lists lay it out: a run of consecutive codes sharing parent, list and realm.
struct OriginGroup {
  // Both ends belong to the run, so a single row has first equal to last.
  Byte first;
  Byte last;
  // 0 puts the run at the top level of its list.
  Byte parent;
  Byte listRace;
  // The number is the position in RealmNames(): 1 is "The Empire", 17 "Worlds Edge Mountains".
  Byte realm;
};

// The runs follow each other without gap or overlap from 1 to 169. {3, 19, 2, Human, 1}, for
// example, says that codes 3 to 19 all have parent 2, stand in the Human list and belong to realm
// 1. A new origin code needs a place in a run here, or the count in the test below no longer
// matches.
constexpr OriginGroup OriginGroups[] = {
    {1, 2, 0, Human, 1},        {3, 19, 2, Human, 1},       {20, 20, 0, Human, 1},      {21, 25, 20, Human, 1},
    {26, 26, 0, Human, 1},      {27, 32, 26, Human, 1},     {33, 33, 0, Human, 1},      {34, 37, 33, Human, 1},
    {38, 38, 0, Human, 1},      {39, 45, 38, Human, 1},     {46, 46, 0, Human, 1},      {47, 52, 46, Human, 1},
    {53, 53, 0, Human, 1},      {54, 59, 53, Human, 1},     {60, 60, 0, Human, 1},      {61, 65, 60, Human, 1},
    {66, 68, 0, Human, 1},      {69, 73, 68, Human, 1},     {74, 74, 0, Human, 1},      {75, 80, 74, Human, 1},
    {81, 81, 0, Human, 1},      {82, 88, 81, Human, 1},     {89, 89, 0, Human, 2},      {90, 91, 89, Human, 2},
    {92, 102, 91, Human, 2},    {103, 103, 0, Human, 1},    {104, 106, 103, Human, 1},  {107, 107, 0, Human, 1},
    {108, 109, 107, Human, 1},  {110, 113, 0, Human, 1},    {114, 116, 113, Human, 1},  {117, 117, 0, Human, 0},
    {118, 118, 117, Human, 3},  {119, 126, 118, Human, 3},  {127, 127, 117, Human, 5},  {128, 130, 127, Human, 5},
    {131, 131, 117, Human, 8},  {132, 133, 131, Human, 8},  {134, 134, 117, Human, 7},  {135, 139, 134, Human, 7},
    {140, 140, 117, Human, 9},  {141, 141, 117, Human, 0},  {142, 142, 141, Human, 6},  {143, 143, 141, Human, 13},
    {144, 144, 141, Human, 4},  {145, 145, 141, Human, 10}, {146, 146, 141, Human, 11}, {147, 148, 0, Dwarf, 0},
    {149, 149, 148, Dwarf, 6},  {150, 150, 148, Dwarf, 14}, {151, 151, 148, Dwarf, 15}, {152, 152, 148, Dwarf, 16},
    {153, 153, 148, Dwarf, 17}, {154, 160, 153, Dwarf, 17}, {161, 165, 0, WoodElf, 1},  {166, 167, 0, WoodElf, 3},
    {168, 169, 0, Halfling, 1},
};

TEST(OriginTableTest, EveryCodeHasItsParentListAndRealm) {
  const OriginTable& origins = Origins();
  int covered = 0;
  for (const OriginGroup& group : OriginGroups) {
    for (int code = group.first; code <= group.last; ++code, ++covered) {
      const TOrigin& row = origins[code];
      EXPECT_EQ(row.Code, code);
      EXPECT_EQ(row.Parent, group.parent) << "code " << code;
      EXPECT_EQ(row.ListRace, group.listRace) << "code " << code;
      EXPECT_EQ(row.Realm, group.realm) << "code " << code;
      EXPECT_FALSE(row.Name.empty()) << "code " << code;
    }
  }
  // Row 0 is no place and is in none of the runs, hence the one less. Its own values are checked
  // separately below.
  EXPECT_EQ(covered, OriginCount - 1);
  EXPECT_EQ(origins[0].Name, "");
  EXPECT_EQ(origins[0].Realm, RealmEmpire);
  EXPECT_FALSE(origins[0].HasChildren);
  EXPECT_EQ(origins[0].ListRace, Human);
}

TEST(OriginTableTest, OnlyGroupRowsAndTheTwoEmpireRowsHaveChildren) {
  // All but two of these codes appear as a parent in OriginGroups. The exceptions are 147 and 169,
  // the Empire rows of the Dwarf and Halfling lists: no row names them as parent, but choosing one
  // goes on to the Human top level.
  const std::set<int> withChildren = {2,   20,  26,  33,  38,  46,  53,  60,  68,  74,  81,  89,  91,
                                      103, 107, 113, 117, 118, 127, 131, 134, 141, 147, 148, 153, 169};
  for (int code = 0; code < OriginCount; ++code) {
    EXPECT_EQ(Origins()[code].HasChildren, withChildren.count(code) == 1) << "code " << code;
  }
}

TEST(OriginTableTest, NamesOfTellingRowsAndRealms) {
  EXPECT_EQ(Origins()[21].Name, "Grunburg");
  EXPECT_EQ(Origins()[98].Name, "Wouduin Tollstation");
  EXPECT_EQ(Origins()[141].Name, "'Outworlder'");
  EXPECT_EQ(Origins()[147].Name, "The Empire");
  EXPECT_EQ(Origins()[155].Name, "Karaz-a-Karak");
  EXPECT_EQ(Origins()[169].Name, "The Empire");
  // The order matters as much as the names, because a row's realm number is an index into this
  // list.
  const std::vector<std::string> realms(RealmNames().begin(), RealmNames().end());
  EXPECT_EQ(realms,
            (std::vector<std::string>{"None", "The Empire", "Wasteland", "Bretonnia", "Albion", "Kislev", "Norsca",
                                      "Tilea", "Estalia", "Border Princes", "Southlands", "Steppes", "Moot", "Araby",
                                      "Black Mountains", "Grey Mountains", "The Vaults", "Worlds Edge Mountains"}));
}

// Walks every table reachable from the race tables, checking each one's bands on the way; their
// coverage of 1 to 100 is checked with every other band table.
void CheckBands(const BirthplaceRollTable& table, std::set<int>& rolled, std::set<const BirthplaceRollTable*>& seen) {
  // Several bands may lead to the same table, so a table already seen is not walked again; this
  // also ends the recursion should tables ever lead back to each other.
  if (!seen.insert(&table).second) return;
  for (const Band<BirthplaceOutcome>& band : table.Bands) {
    const BirthplaceOutcome& outcome = band.Value;
    // Comparing the two conditions for inequality demands exactly one of them: a band leads to a
    // further table or gives a place, never both and never neither. Origin 0 stands for no place.
    EXPECT_NE(outcome.Then == nullptr, outcome.Origin == 0) << table.Name << " band up to " << band.UpTo;
    if (outcome.Then != nullptr) {
      CheckBands(*outcome.Then, rolled, seen);
    } else {
      rolled.insert(outcome.Origin);
    }
  }
}

TEST(BirthplaceRollTableTest, EveryBandGivesAPlaceOrATableAndOnlyRollablePlacesComeOut) {
  std::set<int> rolled;
  std::set<const BirthplaceRollTable*> seen;
  for (Byte race = 0; race < RaceCount; ++race) {
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(BirthplaceTableOfRace(race), nullptr);
    CheckBands(*BirthplaceTableOfRace(race), rolled, seen);
  }
  EXPECT_EQ(BirthplaceTableOfRace(4), nullptr);
  // Mostly group rows, plus places that share their group's name: a Human's 54 then 50 gives 20,
  // and 51 gives 22, so 21 is only reachable through the picker.
  const std::set<int> neverRolled = {0,   2,   21,  27,  34,  39,  47,  54,  61,  69,  75,  82,  90, 91,
                                     104, 108, 114, 117, 118, 129, 131, 134, 141, 147, 148, 153, 169};
  for (int code = 0; code < OriginCount; ++code) {
    // Checks both directions: a listed code that gets rolled fails, and so does an unlisted one
    // that no band gives.
    EXPECT_EQ(rolled.count(code) == 1, neverRolled.count(code) == 0) << "code " << code;
  }
}

TEST(RollBirthplaceTest, FollowsTheNestedBandsOfEachRace) {
  const struct {
    Byte race;
    // One face for each table on the way. A Human's 100, 99, 46 passes two nested tables to reach
    // 144, while 25 gives Altdorf at once. A Dwarf's 75 leads to places of the Human list, up to
    // four rolls deep, while 76 leads to the Dwarf holds.
    std::vector<int> faces;
    Byte origin;
  } cases[] = {
      {Human, {25}, 1},
      {Human, {26, 1}, 3},
      {Human, {50, 100}, 19},
      {Human, {54, 50}, 20},
      {Human, {54, 51}, 22},
      {Human, {78}, 66},
      {Human, {87, 85}, 89},
      {Human, {88, 86, 18}, 92},
      {Human, {88, 100, 100}, 102},
      {Human, {91, 100}, 109},
      {Human, {96, 25, 12}, 119},
      {Human, {97, 26, 26}, 127},
      {Human, {98, 45, 76}, 130},
      {Human, {100, 98}, 140},
      {Human, {100, 99, 46}, 144},
      {WoodElf, {1}, 161},
      {WoodElf, {100}, 167},
      {Dwarf, {75, 1}, 1},
      {Dwarf, {75, 96, 71, 61}, 138},
      {Dwarf, {76, 20}, 149},
      {Dwarf, {100, 50}, 152},
      {Dwarf, {76, 51, 16}, 156},
      {Dwarf, {100, 100, 100}, 160},
      {Halfling, {59}, 168},
      {Halfling, {60, 94}, 112},
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    dice.Push(c.faces);
    EXPECT_EQ(RollBirthplace(dice, c.race), c.origin) << "race " << int(c.race) << " first face " << c.faces[0];
  }
}

TEST(RollBirthplaceTest, UnknownRaceIsBornInAltdorfWithoutRolling) {
  ScriptedDice dice;
  EXPECT_EQ(RollBirthplace(dice, NoRace), 1);
}

// The Human rows with parent 0, in code order. "..." marks a row with children, so Blutroch (66)
// has none and Bogenhafen (68) does. Dwarfs and Halflings see the same list after choosing their
// Empire row.
std::vector<PickerEntry> HumanTopLevel() {
  return {{"Altdorf", 1},         {"Rural Altdorf...", 2}, {"Grunburg...", 20},   {"Auerswald...", 26},
          {"Delberz...", 33},     {"Dunkelburg...", 38},   {"Carroburg...", 46},  {"Schoppendorf...", 53},
          {"Stimmigen...", 60},   {"Blutroch", 66},        {"Weissbruck", 67},    {"Bogenhafen...", 68},
          {"Kemperbad...", 74},   {"Ubersreik...", 81},    {"Marienburg...", 89}, {"Nuln...", 103},
          {"Averheim...", 107},   {"Streissen", 110},      {"Wurtbad", 111},      {"Talabheim", 112},
          {"Middenheim...", 113}, {"Foreigner...", 117}};
}

// Each choice of a place with further options opens a picker of those, its title naming the way
// taken; a Dwarf's or a Halfling's way through the Empire goes on in the Human list.
TEST(PickBirthplaceTest, WalksThePickersToAPlaceOfBirth) {
  using Entries = std::vector<PickerEntry>;
  struct Pick {
    std::string title;
    std::string prompt;
    int code;
    // nullopt where the case does not spell out the list shown.
    std::optional<Entries> entries;
  };
  struct Case {
    const char* name;
    Byte race;
    std::vector<Pick> picks;
    Byte birthplace;
  };
  // The first case writes out the opening title and prompt, the others use the constants, so a
  // changed wording shows up there. Titles take the place's name without its "...". Choosing
  // Grunburg as 20 opens another picker, and choosing it there as 21 ends the walk.
  const Case cases[] = {
      {"a Human walks from the top level to a foreign place",
       Human,
       {{"Place of Birth",
         "Select the character's place\rof birth.\r\r(Note: '...' after a place name\rindicates further options)", 117,
         HumanTopLevel()},
        {"Place of Birth -> Foreigner", BirthplacePickerPrompt, 141,
         Entries{{"Bretonnia...", 118},
                 {"Kislev...", 127},
                 {"Estalia...", 131},
                 {"Tilea...", 134},
                 {"Border Princes", 140},
                 {"'Outworlder'...", 141}}},
        {"Place of Birth -> Foreigner -> 'Outworlder'", BirthplacePickerPrompt, 144,
         Entries{{"Norsca", 142}, {"Araby", 143}, {"Albion", 144}, {"Southlands", 145}, {"Steppes", 146}}}},
       144},
      {"a Dwarf through the Empire switches to the Human list",
       Dwarf,
       {{BirthplacePickerTitle, BirthplacePickerPrompt, DwarfEmpireOrigin,
         Entries{{"The Empire...", 147}, {"Dwarf Hold...", 148}}},
        {"Place of Birth -> The Empire", BirthplacePickerPrompt, 20, HumanTopLevel()},
        {"Place of Birth -> The Empire -> Grunburg", BirthplacePickerPrompt, 21,
         Entries{{"Grunburg", 21}, {"Aussen", 22}, {"Silberwurt", 23}, {"Kleindorf", 24}, {"Hornlach", 25}}}},
       21},
      {"a Dwarf Hold's title grows with every choice",
       Dwarf,
       {{BirthplacePickerTitle, BirthplacePickerPrompt, 148, std::nullopt},
        {"Place of Birth -> Dwarf Hold", BirthplacePickerPrompt, 153,
         Entries{{"Norsca", 149},
                 {"Black Mountains", 150},
                 {"Grey Mountains", 151},
                 {"The Vaults", 152},
                 {"Worlds Edge Mountains...", 153}}},
        {"Place of Birth -> Dwarf Hold -> Worlds Edge Mountains", BirthplacePickerPrompt, 156, std::nullopt}},
       156},
      {"a Wood Elf chooses from one list of seven",
       WoodElf,
       {{BirthplacePickerTitle, BirthplacePickerPrompt, 166,
         Entries{{"Drak Wald Forest", 161},
                 {"The Great Forest", 162},
                 {"Reikwald Forest", 163},
                 {"Laurelorn", 164},
                 {"The Mirror Moors", 165},
                 {"Athel-Loren", 166},
                 {"Bois Delouere", 167}}}},
       166},
      {"a Halfling reaches the Human list through the Empire",
       Halfling,
       {{BirthplacePickerTitle, BirthplacePickerPrompt, HalflingEmpireOrigin,
         Entries{{"The Moot", 168}, {"The Empire...", 169}}},
        {"Place of Birth -> The Empire", BirthplacePickerPrompt, 110, HumanTopLevel()}},
       110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompts prompts;
    // Scripted in the order the pickers must open. A picker too many or too few is reported by the
    // prompts, even if the final code is right.
    for (const Pick& pick : c.picks) prompts.ExpectPickCode(pick.title, pick.prompt, pick.code, pick.entries);
    EXPECT_EQ(PickBirthplace(prompts, c.race), c.birthplace);
  }
}

TEST(ChooseBirthplaceTest, RollsForANpcOrWithRandomBirthElsePicks) {
  const struct {
    bool isNpc;
    bool randomBirth;
    bool picks;
  } cases[] = {{false, true, false}, {true, false, false}, {true, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    ScriptedDice dice;
    ScriptedPrompts prompts;
    AppState app(dice, prompts);
    // For a Halfling both ways can end at The Moot: a roll of 1 gives 168 directly, and 168 is an
    // entry of the first picker. One expected code therefore serves every case.
    app.Character.Race = Halfling;
    app.Character.IsNPC = c.isNpc;
    app.Options.RandomBirth = c.randomBirth;
    // Only the way the case should take is scripted. A picker opened when a roll was due finds no
    // expectation, and one that never opens leaves its expectation over; the prompts report both.
    if (c.picks) {
      prompts.ExpectPickCode(BirthplacePickerTitle, BirthplacePickerPrompt, 168);
    } else {
      dice.Push({1});
    }
    ChooseBirthplace(app);
    EXPECT_EQ(app.Character.Birthplace, 168);
  }
}

}  // namespace
}  // namespace kilnmark
