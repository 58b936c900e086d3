/*
 * Follows names from single rolls up to the finished character: forenames and surnames by realm,
 * full names for each race, then GenerateName, NameCharacter and the picker. Scripted dice hand
 * out chosen faces in order, so a case fixes the order of the rolls as well as their results.
 * Where no name can be made, the functions differ: a face beyond a list gives an empty string,
 * GenerateName gives no value for an unknown race, and NameCharacter then leaves the old name.
 * Expected names come from the entries and bands that the name tables hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/app_state.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "origins/names.h"
#include "scripted_app.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::ScriptedApp;
using testing::ScriptedDice;
using testing::ScriptedPrompts;

// `roll` is the face of the one die thrown, counted from 1. On a plain list it is the entry's
// number, and on a weighted table it is looked up among the bands.
struct ForenameCase {
  Byte realm;
  Byte sex;
  int roll;
  std::string expected;
};

TEST(HumanForename, RollsOnTheListOfTheRealm) {
  // Realms without forenames of their own use the weighted Empire table: RealmNone with 481 gives
  // Hans, the first face of his band from 481 to 498, and RealmAlbion with 66 gives Anna. Norsca
  // has its own short lists, where 8 and 17 are the last entries. The two Rudolf rows reach the
  // name that the Wasteland list holds twice.
  const std::vector<ForenameCase> cases = {
      {RealmEmpire, Male, 1000, "Wolmar"},      {RealmEmpire, Female, 1000, "Mina"},
      {RealmEmpire, Male, 1, "Adam"},           {RealmNone, Male, 481, "Hans"},
      {RealmAlbion, Female, 66, "Anna"},        {RealmBorderPrinces, Male, 960, "Wolfgang"},
      {RealmMoot, Female, 316, "Eva"},          {RealmWorldsEdgeMountains, Male, 141, "Bruno"},
      {RealmWasteland, Male, 88, "Rudolf"},     {RealmWasteland, Male, 97, "Rudolf"},
      {RealmWasteland, Male, 114, "Zacharius"}, {RealmWasteland, Female, 77, "Wilma"},
      {RealmBretonnia, Male, 3, "André"},       {RealmBretonnia, Female, 87, "Yvonne"},
      {RealmKislev, Male, 49, "Yvevgeni"},      {RealmKislev, Female, 25, "Zhanna"},
      {RealmNorsca, Male, 1, "Anders"},         {RealmNorsca, Male, 8, "Rolf"},
      {RealmNorsca, Female, 17, "Frida"},       {RealmTilea, Male, 73, "Vittorio"},
      {RealmTilea, Female, 1, "Ada"},           {RealmEstalia, Male, 76, "Victor"},
      {RealmEstalia, Female, 1, "Ágata"},       {RealmEstalia, Female, 62, "Úrsula"},
  };
  for (const ForenameCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "realm " << int(c.realm) << " sex " << int(c.sex) << " roll " << c.roll);
    ScriptedDice dice{c.roll};
    EXPECT_EQ(HumanForename(dice, c.sex, c.realm), c.expected);
  }
}

TEST(HumanForename, AnySexButMaleIsFemale) {
  ScriptedDice dice{1000};
  // 7 is neither sex code. The same roll of 1000 would give Wolmar for a male, so Mina shows that
  // the female table was used.
  EXPECT_EQ(HumanForename(dice, 7, RealmEmpire), "Mina");
}

// Dice that always show one more than the die has sides.
class OverrunDice : public Dice {
 protected:
  // Asked for a die of 77 sides it shows 78, which is the nearest face that a list of 77 names
  // cannot answer.
  int RollDie(int sides) override { return sides + 1; }
};

TEST(NameRolls, AFaceBeyondTheListGivesNoName) {
  OverrunDice dice;
  // Weighted tables and plain lists both have to turn the extra face into an empty string instead
  // of reading past their end. The elf name is empty because its beginning and its ending both
  // are.
  const std::vector<std::pair<const char*, std::string>> results = {
      {"Empire forename", HumanForename(dice, Male, RealmEmpire)},
      {"Wasteland forename", HumanForename(dice, Female, RealmWasteland)},
      {"Norse forename", HumanForename(dice, Male, RealmNorsca)},
      {"Kislev surname", HumanSurname(dice, RealmKislev)},
      {"Empire surname", HumanSurname(dice, RealmEmpire)},
      {"Dwarf forename", DwarfForename(dice, Female)},
      {"Halfling forename", HalflingForename(dice, Male)},
      {"Halfling surname", HalflingSurname(dice)},
      {"Elf name", ElfName(dice)},
  };
  for (const auto& [label, name] : results) EXPECT_EQ(name, "") << label;
}

TEST(HumanSurname, RollsOnTheSurnamesOfTheRealm) {
  // Each row is a realm, then a roll with its surname. Norsca and the Steppes have no surnames of
  // their own and take the Empire's, so 242 gives Zischer for a Norse character. Four of the rows
  // use the last entry of the realm's own list.
  const std::vector<std::pair<Byte, std::pair<int, std::string>>> cases = {
      {RealmEmpire, {1, "Adorf"}},        {RealmNorsca, {242, "Zischer"}},     {RealmSteppes, {2, "Albers"}},
      {RealmWasteland, {3, "van Aalst"}}, {RealmWasteland, {530, "Zijlstra"}}, {RealmBretonnia, {86, "Varennes"}},
      {RealmKislev, {101, "Zubkov"}},     {RealmTilea, {117, "Vivaldi"}},      {RealmEstalia, {47, "Vergara"}},
  };
  for (const auto& [realm, rollAndName] : cases) {
    SCOPED_TRACE(int(realm));
    ScriptedDice dice{rollAndName.first};
    EXPECT_EQ(HumanSurname(dice, realm), rollAndName.second);
  }
}

TEST(HumanFullName, ForenameThenSurname) {
  struct Case {
    const char* name;
    std::vector<int> rolls;
    Byte realm;
    std::string expected;
  };
  // The rolls are forename first, surname second. 3 is Holger on the Norse list and 242 is Zischer
  // on the Empire list; taken the other way round, 242 would lie beyond the eight Norse forenames.
  const Case cases[] = {
      {"a Norse forename with an Empire surname", {3, 242}, RealmNorsca, "Holger Zischer"},
      {"Wasteland", {1, 3}, RealmWasteland, "Adriaan van Aalst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDice dice;
    dice.Push(c.rolls);
    EXPECT_EQ(HumanFullName(dice, Male, c.realm), c.expected);
  }
}

TEST(ElfName, RollsTheEndingFirstAndJoinsWithoutASpace) {
  // The first two rows use equal rolls and would pass with either order. The third tells them
  // apart, because a beginning rolled first would give "Aesane".
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{13, 13}, "Ca(l)ane"},
      {{100, 100}, "Yav(a)wine"},
      {{1, 13}, "Ca(l)alion"},  // ending 1 alion, beginning 13 Ca(l)
  };
  for (const auto& [rolls, expected] : cases) {
    ScriptedDice dice;
    dice.Push(rolls);
    EXPECT_EQ(ElfName(dice), expected);
  }
}

TEST(ElfFullName, TwoElfNames) {
  // Two names of two rolls each, ending before beginning: 26 is coran(na) and 20 Eldi(r), then 75
  // is mir and 41 Har. Only the two finished names are separated by a space.
  ScriptedDice dice{26, 20, 75, 41};
  EXPECT_EQ(ElfFullName(dice), "Eldi(r)coran(na) Harmir");
}

// Builds a parent for the dwarf names. In the cases below an age of 0 means that the parent is
// dead; the name stays filled in either way.
TRelation Parent(Byte sex, std::string name, int age) { return TRelation{sex, std::move(name), age}; }

// `rolls` is empty for the rows in which a parent lives, since the second name then needs no dice.
struct SecondNameCase {
  const char* label;
  Byte sex;
  int motherAge;
  int fatherAge;
  std::vector<int> rolls;
  std::string expected;
};

TEST(DwarfSecondName, UsesAParentsNameWhileEitherParentLives) {
  // A son is named after the father and a daughter after the mother, and one living parent of
  // either sex is enough. With both dead, a first roll of 51 or more still uses the parent's name.
  // At 50 or less a second roll picks a forename and the ending changes: 1000 gives Zamnil and so
  // "Zamnilsnev" for a son, Zylra and so "Zylrasniz" for a daughter.
  const std::vector<SecondNameCase> cases = {
      {"son, both alive", Male, 120, 130, {}, "Gromsson"},
      {"son, only the mother alive", Male, 120, 0, {}, "Gromsson"},
      {"son, only the father alive", Male, 0, 130, {}, "Gromsson"},
      {"son, both dead, 51", Male, 0, 0, {51}, "Gromsson"},
      {"son, both dead, 50", Male, 0, 0, {50, 1000}, "Zamnilsnev"},
      {"daughter, both alive", Female, 120, 130, {}, "Sigridsdottir"},
      {"daughter, only the father alive", Female, 0, 130, {}, "Sigridsdottir"},
      {"daughter, only the mother alive", Female, 120, 0, {}, "Sigridsdottir"},
      {"daughter, both dead, 100", Female, 0, 0, {100}, "Sigridsdottir"},
      {"daughter, both dead, 1", Female, 0, 0, {1, 1000}, "Zylrasniz"},
  };
  for (const SecondNameCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedDice dice;
    dice.Push(c.rolls);
    EXPECT_EQ(DwarfSecondName(dice, c.sex, Parent(Female, "Sigrid", c.motherAge), Parent(Male, "Grom", c.fatherAge)),
              c.expected);
  }
}

TEST(DwarfFullName, ForenameThenSecondName) {
  const TRelation mother = Parent(Female, "Sigrid", 150);
  const TRelation father = Parent(Male, "Grom", 0);
  // The mother lives, so the second name takes no dice and the single roll is the forename: 338 is
  // the first face of Gotrek's band, 386 of Helga's. The son still bears his dead father's name.
  const struct {
    Byte sex;
    int roll;
    std::string expected;
  } cases[] = {{Male, 338, "Gotrek Gromsson"}, {Female, 386, "Helga Sigridsdottir"}};
  for (const auto& c : cases) {
    ScriptedDice dice{c.roll};
    EXPECT_EQ(DwarfFullName(dice, c.sex, mother, father), c.expected);
  }
}

TEST(HalflingFullName, ForenameThenSurname) {
  // Forename first again. The pair of 85 and 1 would fail in the other order, as there are only 47
  // surnames.
  const struct {
    Byte sex;
    std::vector<int> rolls;
    std::string expected;
  } cases[] = {{Male, {1, 47}, "Harbull Winterfoot"}, {Female, {85, 1}, "Willa Furfoot"}};
  for (const auto& c : cases) {
    ScriptedDice dice;
    dice.Push(c.rolls);
    EXPECT_EQ(HalflingFullName(dice, c.sex), c.expected);
  }
}

TEST(GenerateName, MakesTheFullNameOfTheRace) {
  const TRelation father = Parent(Male, "Grom", 140);
  const TRelation mother = Parent(Female, "Sigrid", 130);
  struct Case {
    Byte race;
    Byte sex;
    Byte realm;
    std::vector<int> rolls;
    std::string expected;
  };
  // Each race uses its own number of rolls: two for the human and the halfling, four for an elf,
  // and one for this dwarf, whose parents are alive. The two elf rows differ only in sex and give
  // the same name, because elf names are made without regard to it.
  const std::vector<Case> cases = {
      {Human, Female, RealmKislev, {25, 2}, "Zhanna Antonova"},
      {WoodElf, Male, RealmEmpire, {13, 13, 100, 100}, "Ca(l)ane Yav(a)wine"},
      {WoodElf, Female, RealmEmpire, {13, 13, 100, 100}, "Ca(l)ane Yav(a)wine"},
      {Dwarf, Male, RealmEmpire, {852}, "Snorri Gromsson"},
      {Halfling, Female, RealmEmpire, {4, 46}, "Halrida Wanderfar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "race " << int(c.race) << " sex " << int(c.sex));
    ScriptedDice dice;
    dice.Push(c.rolls);
    // GenerateName takes the father before the mother, while DwarfFullName and DwarfSecondName
    // take the mother first. Both are TRelation, so the compiler accepts a swap; the dwarf row
    // would show it by not ending in "Gromsson".
    EXPECT_EQ(GenerateName(dice, c.race, c.sex, c.realm, father, mother), c.expected);
  }
  ScriptedDice noDice;
  // An unknown race gives no value at all, which a caller can tell from the empty name that a face
  // beyond a list produces.
  EXPECT_EQ(GenerateName(noDice, NoRace, Male, RealmEmpire, father, mother), std::nullopt);
}

// Starts each test from a reset character that already bears a name, so a test can see whether
// NameCharacter replaced it or left it.
class NameCharacterTest : public ::testing::Test, public ScriptedApp {
 protected:
  NameCharacterTest() {
    ResetCharacter(app.Character);
    app.Character.Name = "Old Name";
  }
};

TEST_F(NameCharacterTest, AnOrdinaryHumanWithRandomNameOffKeepsTheName) {
  app.Character.Race = Human;
  app.Options.RandomName = false;
  NameCharacter(app);
  EXPECT_EQ(app.Character.Name, "Old Name");
}

TEST_F(NameCharacterTest, GeneratesForARandomNpcANonHumanOrWithRandomNameOn) {
  struct Case {
    const char* label;
    Byte race;
    bool npc;
    bool randomName;
    Byte birthplace;
    std::vector<int> rolls;
    std::string expected;
  };
  // The rows run on the same app and dice, so each one sets all the fields that matter and must
  // use up exactly its own rolls; one left over would be taken by the next row. The realm comes
  // from the birthplace: 142 uses the Norse forenames, 89 the Wasteland lists. The dwarf's three
  // rolls are the forename, the 50 that passes over the father's name, and 1000 for Zamnil.
  const std::vector<Case> cases = {
      {"Human NPC, option off, Norsca", Human, true, false, 142, {2, 1}, "Bengt Adorf"},
      {"Human, option on, Marienburg", Human, false, true, 89, {1, 530}, "Adriaan Zijlstra"},
      {"Halfling, option off", Halfling, false, false, 168, {102, 1}, "Winton Furfoot"},
      {"Wood Elf, option off", WoodElf, false, false, 164, {1, 1, 1, 1}, "Aesalion Aesalion"},
      {"Dwarf, option off", Dwarf, false, false, 156, {1, 50, 1000}, "Alaric Zamnilsnev"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    app.Character.Race = c.race;
    app.Character.Gender = Male;
    app.Character.IsNPC = c.npc;
    app.Character.Birthplace = c.birthplace;
    app.Options.RandomName = c.randomName;
    dice.Push(c.rolls);
    NameCharacter(app);
    EXPECT_EQ(app.Character.Name, c.expected);
  }
}

TEST_F(NameCharacterTest, AnUnknownRaceKeepsTheName) {
  app.Character.Race = NoRace;
  // With no name generated for this race, the name already there has to stay and not be blanked.
  NameCharacter(app);
  EXPECT_EQ(app.Character.Name, "Old Name");
}

// The entries a picker should be offered for a list of names, in list order. Each carries -1 as
// its code, because the choice is made by position.
std::vector<PickerEntry> TextEntries(const std::vector<std::string>& names) {
  std::vector<PickerEntry> entries;
  for (const std::string& name : names) entries.push_back({name, -1});
  return entries;
}

TEST(PickHumanName, PicksTheForenameAndThenTheSurname) {
  struct Case {
    const char* label;
    Byte sex;
    Byte realm;
    HumanNameList forenames;
    HumanNameList surnames;
    int forename;
    int surname;
    std::string expected;
  };
  using L = HumanNameList;
  // Positions count from 0, unlike rolls: 87 is the 88th Wasteland name, Rudolf, and 241 the 242nd
  // Empire surname, Zischer. The Norse row differs from the dice as well, since a rolled Norse
  // forename comes from the Norse list but a picked one from the Empire's pick list.
  const std::vector<Case> cases = {
      {"Empire man", Male, RealmEmpire, L::EmpireMalePick, L::EmpireSurnames, 0, 241, "Armin Zischer"},
      {"Norse woman gets the Empire lists", Female, RealmNorsca, L::EmpireFemalePick, L::EmpireSurnames, 82, 0,
       "Yvette Adorf"},
      {"Wasteland man", Male, RealmWasteland, L::WastelandMale, L::WastelandSurnames, 87, 2, "Rudolf van Aalst"},
      {"Estalian woman", Female, RealmEstalia, L::EstaliaFemale, L::EstaliaSurnames, 0, 2, "Ágata Álvarez"},
      {"Kislevite woman", Female, RealmKislev, L::KislevFemale, L::KislevSurnames, 24, 100, "Zhanna Zubkov"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedPrompts prompts;
    const std::string forename = HumanNames(c.forenames)[c.forename];
    // The expectations are set in the order the questions are asked. The title of the second
    // contains the forename just chosen, as in "Armin who?", so it cannot be written out before
    // the first choice is known.
    prompts
        .ExpectPickPosition("Forename?", "Pick the character's forename.", c.forename,
                            TextEntries(HumanNames(c.forenames)))
        .ExpectPickPosition(forename + " who?", "Now pick the character's surname.", c.surname,
                            TextEntries(HumanNames(c.surnames)));
    EXPECT_EQ(PickHumanName(prompts, Human, c.sex, c.realm), c.expected);
  }
}

TEST(PickHumanName, IsEmptyWithoutAPickerForOtherRaces) {
  ScriptedPrompts prompts;
  // No picker is set up in the prompts, as these races have no list to choose from and the answer
  // is simply an empty name.
  for (Byte race : {WoodElf, Dwarf, Halfling}) EXPECT_EQ(PickHumanName(prompts, race, Male, RealmEmpire), "");
}

}  // namespace
}  // namespace kilnmark
