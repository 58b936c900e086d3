/*
 * Tests the steps that give a character a career class and then a basic career: which classes a
 * starter profile opens, the roll or pick within the class, and the refinement of Entertainer,
 * Artisan's Apprentice and Gamekeeper into a more exact career. Tests that need a character build
 * a Rig, set the character and options, and queue dice faces and prompt answers before the call,
 * because the call draws on them as it runs. The result is then read from the character, the
 * return value or a reference argument. The band table and picker list tests need no Rig, since
 * class, race, realm and current career are passed in directly.
 */
#include "careers/career_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "career_scripts.h"
#include "careers/careers.h"
#include "careers/skills.h"
#include "code_lists.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "scripted_app.h"

namespace kilnmark {
namespace {

using testing::CareerSkillsOf;
using testing::PushCareerEntry;
using testing::UsedCodes;

constexpr Byte Altdorf = 1;  // a place of The Empire

// Searches the place codes upwards from 1 and returns the first whose realm is the Wasteland, so
// no particular code is fixed here. Code 0 is not tried, which lets 0 mean that nothing was found;
// a caller must check for it before using the result as a birthplace.
Byte WastelandPlace() {
  for (int code = 1; code < OriginCount; ++code)
    if (RealmOf(static_cast<Byte>(code)) == RealmWasteland) return static_cast<Byte>(code);
  return 0;
}

// Adds a ready character to the scripted app. Race and birthplace are set after the reset, so they
// hold whatever the reset leaves behind. With Altdorf as birthplace a career roll reads the
// Empire's bands unless a test sets another place.
struct Rig : testing::ScriptedApp {
  Rig() {
    ResetCharacter(app.Character);
    app.Character.Race = Human;
    app.Character.Birthplace = Altdorf;
  }
};

// Index 0 is a valid hit, so the result is compared with 0 and not used as a truth value.
bool Offers(const std::vector<PickerEntry>& entries, Byte career) { return FindEntryByCode(entries, career) >= 0; }

TEST(QualifyingCareerClasses, Thresholds) {
  struct Case {
    const char* name;
    Byte race;
    int ws, bs, i, intelligence, wp;
    // Compared element by element, so the order in which the classes are returned counts as well
    // as the set.
    std::vector<Byte> classes;
  } cases[] = {
      {"only Warrior", Human, 30, 29, 29, 30, 29, {Warrior}},
      {"Wood Elf I 64", WoodElf, 0, 0, 64, 0, 0, {}},
      {"Wood Elf I 65", WoodElf, 0, 0, 65, 0, 0, {Rogue}},
      {"Halfling I 30", Halfling, 0, 0, 30, 0, 0, {Rogue}},
      {"Int without WP", Dwarf, 0, 0, 0, 30, 29, {}},
      {"Academic", Dwarf, 0, 0, 0, 30, 30, {Academic}},
      {"every class", Human, 30, 30, 30, 30, 30, {Warrior, Ranger, Rogue, Academic}},
  };
  for (const Case& c : cases) {
    // The braces zero the characteristics that a case does not name, so they cannot open a class
    // by chance.
    Profile starter{};
    starter[WS] = c.ws;
    starter[BS] = c.bs;
    starter[I] = c.i;
    starter[Int] = c.intelligence;
    starter[WP] = c.wp;
    const QualifyingClasses qualifying = QualifyingCareerClasses(starter, c.race);
    EXPECT_EQ(std::vector<Byte>(qualifying.Codes().begin(), qualifying.Codes().end()), c.classes) << c.name;
  }
}

// The die picks by position among the qualifying classes, not by class code alone: with all four
// open, face 3 gives the third, Rogue. A single open class still uses up a die, here with face 1.
// With no open class no face is queued, a warning is expected and the class ends as NoCareerClass.
TEST(ChooseCareerClass, RandomAmongQualifyingClassesWarningWhenNone) {
  // Raises one characteristic in a profile of zeros, so at most one class can open: WS 30 gives
  // Warrior alone, while I 64 is one short for a Wood Elf.
  const auto only = [](int characteristic, int value) {
    Profile starter{};
    starter[characteristic] = value;
    return starter;
  };
  Profile allThirty;
  allThirty.fill(30);
  struct Case {
    const char* name;
    Byte race;
    Profile starter;
    bool npc, randomClass;
    std::vector<int> faces;
    bool warned;
    Byte careerClass;
  };
  const Case cases[] = {
      {"every class, the third rolled", Human, allThirty, false, true, {3}, false, Rogue},
      {"an NPC rolls even without the option, here 1D1", Human, only(WS, 30), true, false, {1}, false, Warrior},
      {"no class", WoodElf, only(I, 64), false, true, {}, true, NoCareerClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.app.Character.Race = c.race;
    rig.app.Character.StarterProfile = c.starter;
    rig.app.Character.IsNPC = c.npc;
    rig.app.Options.RandomClass = c.randomClass;
    rig.dice.Push(c.faces);
    // Scripted only for the case that warns, and before the call, since the warning is raised
    // during it.
    if (c.warned)
      rig.prompts.ExpectWarning(
          "Generated stats do not enable entry to any career class!\rCareer class and basic career will not be "
          "generated.");
    ChooseCareerClass(rig.app);
    EXPECT_EQ(rig.app.Character.CareerClass, c.careerClass);
  }
}

// A profile of 60 throughout meets each threshold, so NoCareerClass here comes from the option
// being off and not from a lack of open classes.
TEST(ChooseCareerClass, LeftToTheUserWhenNotRandom) {
  Rig rig;
  rig.app.Character.StarterProfile.fill(60);
  rig.app.Options.RandomClass = false;
  ChooseCareerClass(rig.app);  // no die, no question
  EXPECT_EQ(rig.app.Character.CareerClass, NoCareerClass);
}

// The bands' coverage of 1 to 100 is checked with every other band table.
TEST(BasicCareerTables, EveryTableHoldsBasicCareersOfItsClass) {
  for (Byte careerClass = Warrior; careerClass <= Academic; ++careerClass) {
    for (Byte race = 0; race < RaceCount; ++race) {
      for (Byte realm : {RealmEmpire, RealmWasteland}) {
        SCOPED_TRACE(::testing::Message()
                     << "class " << int(careerClass) << " race " << int(race) << " realm " << int(realm));
        const auto bands = BasicCareerBands(careerClass, race, realm);
        // Stops here on an empty table, because the loop below would otherwise pass without
        // checking a single band.
        ASSERT_FALSE(bands.empty());
        for (const Band<Byte>& band : bands) {
          const Byte career = band.Value;
          EXPECT_TRUE(CareerOpenToRace(career, race)) << CareerName(career);
          // Watercoachman is the Wasteland's own Ranger career, in place of Woodsman.
          if (career == CareerWatercoachman) {
            EXPECT_EQ(careerClass, Ranger);
            EXPECT_EQ(realm, RealmWasteland);
          } else {
            EXPECT_EQ(CareerRow(career).Class, careerClass) << CareerName(career);
          }
          // Together with the branch above this keeps the two careers apart: Woodsman fails on a
          // Wasteland table, and Watercoachman fails on an Empire one.
          if (realm == RealmWasteland) {
            EXPECT_NE(career, CareerWoodsman);
          }
        }
      }
    }
  }
  // Having no class gives an empty band list, not the table of some other class.
  EXPECT_TRUE(BasicCareerBands(NoCareerClass, Human, RealmEmpire).empty());
}

// Several rows differ in one input only, to show what it changes. A Human Warrior's 46 is Noble in
// the Wasteland but Outlaw in the Empire. A Dwarf Ranger in the Wasteland gets Toll Keeper on 95
// and Watercoachman on 96, so a band starts at 96.
TEST(BasicCareerTables, BandExamples) {
  struct Case {
    Byte careerClass, race, realm;
    int roll;
    Byte career;
  } cases[] = {
      {Warrior, Human, RealmWasteland, 46, CareerNoble},
      {Warrior, Human, RealmEmpire, 46, CareerOutlaw},
      {Warrior, Dwarf, RealmEmpire, 80, CareerTrollSlayer},
      {Warrior, Dwarf, RealmWasteland, 90, CareerTunnelFighter},
      {Warrior, Halfling, RealmWasteland, 81, CareerWatchman},
      {Ranger, Human, RealmWasteland, 91, CareerWatercoachman},
      {Ranger, Human, RealmEmpire, 91, CareerWoodsman},
      {Ranger, Dwarf, RealmWasteland, 95, CareerTollKeeper},
      {Ranger, Dwarf, RealmWasteland, 96, CareerWatercoachman},
      {Ranger, Dwarf, RealmEmpire, 71, CareerRunner},
      {Ranger, WoodElf, RealmWasteland, 100, CareerWatercoachman},
      {Rogue, WoodElf, RealmEmpire, 41, CareerMinstrel},
      {Rogue, Human, RealmWasteland, 26, CareerEntertainer},
      {Academic, Dwarf, RealmEmpire, 35, CareerEngineer},
      {Academic, Halfling, RealmEmpire, 99, CareerWizardsApprentice},
      {Academic, Human, RealmEmpire, 50, CareerInitiate},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BasicCareerForRoll(c.careerClass, c.race, c.realm, c.roll), c.career)
        << "class " << int(c.careerClass) << " race " << int(c.race) << " realm " << int(c.realm) << " roll " << c.roll;
}

// The first face picks the type. Face 3 is the animal act and draws a second face for the animal,
// 1 for the bear and 3 for the dogs. Face 21 is Wrestler, and 22 and 23 go back to Acrobat, the
// same as face 1.
TEST(ChooseEntertainerType, ByDice) {
  struct Case {
    std::vector<int> faces;
    Byte type;
  } cases[] = {{{1}, CareerEntertainerAcrobat},          {{2}, CareerEntertainerActor},
               {{3, 1}, CareerEntertainerAnimalActBear}, {{3, 3}, CareerEntertainerAnimalActDogs},
               {{4}, CareerEntertainerBunkoArtist},      {{21}, CareerEntertainerWrestler},
               {{22}, CareerEntertainerAcrobat},         {{23}, CareerEntertainerAcrobat}};
  for (const Case& c : cases) {
    Rig rig;
    rig.dice.Push(c.faces);
    EXPECT_EQ(ChooseEntertainerType(rig.app, true), c.type) << "first face " << c.faces[0];
  }
}

// The trade code works out as 4 + (face - 1) / 5 in whole numbers: face 5 gives 4, face 6 gives 5,
// face 50 gives 4 + 9 = 13, and 91 to 95 give 22. Nineteen trades of five faces each use up 1 to
// 95.
TEST(ChooseArtisanTrade, ByDiceInBandsOfFiveAndByThePicker) {
  for (auto [face, trade] : {std::pair{1, 4}, {5, 4}, {6, 5}, {50, 13}, {91, 22}, {95, 22}}) {
    Rig rig;
    rig.dice.Push({face});
    EXPECT_EQ(ChooseArtisanTrade(rig.app, true), trade) << "face " << face;
  }
  Rig rig;
  rig.prompts.ExpectPickCode("Select Your Trade From the List",
                             "The career of Artisan's Apprentice\rhas been selected for your\rcharacter.  However, an "
                             "Artisan\rmay have one of several trades.\rPlease pick one from the list.",
                             CareerArtisansApprenticeJeweller);
  EXPECT_EQ(ChooseArtisanTrade(rig.app, false), CareerArtisansApprenticeJeweller);
  const auto& entries = rig.prompts.ShownPickers().at(0).Entries;
  // Codes 4 to 22 make 19 entries. The assertion must come before front() and back(), which are
  // undefined on an empty list.
  ASSERT_EQ(entries.size(), 19u);
  EXPECT_EQ(entries.front().Code, FirstArtisanApprenticeTrade);
  EXPECT_EQ(entries.back().Code, LastArtisanApprenticeTrade);
  EXPECT_EQ(entries.front().Text, "Artisan's Apprentice (Armourer)");
}

// By dice, 5 is the last face for Gamekeeper and 6 the first for Poacher. By question, yes means
// Gamekeeper and no means Poacher.
TEST(ChooseGamekeeperOrPoacher, DiceOrTheQuestion) {
  for (auto [face, career] : {std::pair{5, CareerGamekeeper}, {6, CareerPoacher}}) {
    Rig rig;
    rig.dice.Push({face});
    EXPECT_EQ(ChooseGamekeeperOrPoacher(rig.app, true), career);
  }
  // Spelled out here, while other tests use GamekeeperOrPoacherQuestion, so this is the test that
  // pins the wording itself.
  const std::string question =
      "Gamekeeper or Poacher?\rBecause of the character's alignment, they\rmay be either a Gamekeeper or a "
      "Poacher.\rWould you like them to be a Gamekeeper?";
  for (auto [answer, career] : {std::pair{true, CareerGamekeeper}, {false, CareerPoacher}}) {
    Rig rig;
    rig.prompts.ExpectConfirmYesNo(question, answer);
    EXPECT_EQ(ChooseGamekeeperOrPoacher(rig.app, false), career);
  }
}

// The career starts as Noble so that the result shows the old career being cleared, not merely
// left unset. No dice or answers are queued.
TEST(ChooseBasicCareer, NoClassMeansNoCareer) {
  Rig rig;
  rig.app.Character.CareerClass = NoCareerClass;
  rig.app.Character.Career = CareerNoble;
  ChooseBasicCareer(rig.app);
  EXPECT_EQ(rig.app.Character.Career, NoCareer);
  EXPECT_TRUE(rig.app.Character.CareerPathText.empty());
}

// Rolled on the table of the class, the race and the realm of birth, refined by dice for an NPC
// and by a question otherwise; then the first career is entered.
TEST(ChooseBasicCareer, RollsOnTheTableRefinesAndEntersTheCareer) {
  const Byte wasteland = WastelandPlace();
  // With 0 as birthplace the Wasteland case below would not be reading the Wasteland table, so the
  // test stops.
  ASSERT_NE(wasteland, 0);
  struct Case {
    const char* name;
    Byte careerClass, alignment;
    bool npc;
    Byte birthplace;
    std::vector<int> faces;  // the table roll and any refinement by dice
    std::optional<bool> gamekeeperAnswer;  // to the Gamekeeper or Poacher question, when asked
    Byte career;
    // Number of dice for the social level, handed to PushCareerEntry so that the queue holds what
    // entering the career draws.
    int socialDice;
  };
  // In the first case 25 lands on Gamekeeper and the second face, 7, is above 5 and turns it into
  // Poacher. The Lawful case queues one face and no answer, so it has nothing to feed a
  // refinement. The last case's 46 would be Outlaw with an Empire birthplace.
  const Case cases[] = {
      {"a Neutral NPC's Gamekeeper, Poacher on 6-10",
       Ranger,
       Neutral,
       true,
       Altdorf,
       {25, 7},
       std::nullopt,
       CareerPoacher,
       2},
      {"a Lawful Gamekeeper stays one without question",
       Ranger,
       Law,
       false,
       Altdorf,
       {21},
       std::nullopt,
       CareerGamekeeper,
       2},
      {"an Evil character is asked", Ranger, Evil, false, Altdorf, {30}, true, CareerGamekeeper, 2},
      {"a Wasteland place reads the Wasteland table",
       Warrior,
       NoAlignment,
       true,
       wasteland,
       {46},
       std::nullopt,
       CareerNoble,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TCharacter& character = rig.app.Character;
    character.CareerClass = c.careerClass;
    character.Alignment = c.alignment;
    character.IsNPC = c.npc;
    character.Birthplace = c.birthplace;
    // Faces are used in the order queued: the table roll, then any refinement, then those
    // PushCareerEntry adds for entering the career.
    rig.dice.Push(c.faces);
    // Tests whether an answer is present, not what it is, so an answer of false would be scripted
    // too.
    if (c.gamekeeperAnswer) rig.prompts.ExpectConfirmYesNo(GamekeeperOrPoacherQuestion, *c.gamekeeperAnswer);
    PushCareerEntry(rig.dice, c.career, c.socialDice);
    ChooseBasicCareer(rig.app);
    EXPECT_EQ(character.Career, c.career);
    EXPECT_EQ(UsedCodes(character.CareerPath), std::vector<Byte>{c.career});
    EXPECT_EQ(character.CareerPathText, CareerName(c.career));
    EXPECT_EQ(character.AdvanceScheme, CareerAdvanceScheme(c.career));
    EXPECT_EQ(UsedCodes(character.Skills), CareerSkillsOf(c.career));  // a first career's skills come at once
    EXPECT_EQ(CodeCount(character.CareerSkills), 0u);
  }
}

// The pick replaces the table roll, so the only dice queued are those for entering the career.
TEST(ChooseBasicCareer, PickedWhenCareerIsNotRandom) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  character.CareerClass = Warrior;
  rig.app.Options.RandomCareer = false;
  rig.prompts.ExpectPickCode(
      "Select Warrior Basic Career",
      "Characters with a career class of\rWarrior can have any of the\rbasic careers in the list "
      "opposite.\rPlease pick one.",
      CareerWatchman);
  PushCareerEntry(rig.dice, CareerWatchman, 4);  // social level 4D4
  ChooseBasicCareer(rig.app);
  EXPECT_EQ(character.Career, CareerWatchman);
  EXPECT_EQ(character.CareerPathText, "Watchman");
}

TEST(PickBasicCareer, RefinesTheChoiceByTheUser) {
  Rig rig;
  TCharacter& character = rig.app.Character;
  // Chaos leaves the choice between Gamekeeper and Poacher open; a Lawful character would not be
  // asked.
  character.Alignment = Chaos;
  Byte career = NoCareer;
  rig.prompts.ExpectPickCode(BasicCareerPickerTitle(Rogue), BasicCareerPickerPrompt(Rogue), CareerEntertainer)
      .ExpectPickCode(EntertainerTypeTitle,
                      "The career of Entertainer has\rbeen selected for your\rcharacter.  However, there are\rmany "
                      "different type of Entertainer.\rPlease pick one from the list.",
                      CareerEntertainerComic);
  PickBasicCareer(rig.app, Rogue, career, Human, RealmEmpire);
  EXPECT_EQ(career, CareerEntertainerComic);
  // The first picker shows the class's careers and the second the types, hence index 1. The types
  // are codes 32 to 54, which makes 23.
  EXPECT_EQ(rig.prompts.ShownPickers().at(1).Entries.size(), 23u);

  // PickBasicCareer writes its result into this variable, so it is put back before the second
  // pick; otherwise that pick would start from Comic.
  career = NoCareer;
  rig.prompts.ExpectPickCode(BasicCareerPickerTitle(Ranger), BasicCareerPickerPrompt(Ranger), CareerGamekeeper)
      .ExpectConfirmYesNo(GamekeeperOrPoacherQuestion, false);
  PickBasicCareer(rig.app, Ranger, career, Human, RealmEmpire);
  EXPECT_EQ(career, CareerPoacher);
}

// NoCareer as second argument asks for a first career, which has the narrower list: a Human gets
// Tunnel Fighter only after another career, and a Halfling Minstrel likewise. The career held now
// is left out of its own list.
TEST(BasicCareerEntries, ListRules) {
  const auto humanWarrior = BasicCareerEntries(Warrior, NoCareer, Human, RealmEmpire);
  EXPECT_FALSE(Offers(humanWarrior, CareerTunnelFighter));
  EXPECT_FALSE(Offers(humanWarrior, CareerTrollSlayer));  // race bar
  // The class has 16 basic careers in the table; without Tunnel Fighter and Troll Slayer 14
  // remain.
  EXPECT_EQ(humanWarrior.size(), 14u);
  EXPECT_TRUE(Offers(BasicCareerEntries(Warrior, NoCareer, Dwarf, RealmEmpire), CareerTunnelFighter));
  const auto laterWarrior = BasicCareerEntries(Warrior, CareerSoldier, Human, RealmEmpire);
  EXPECT_TRUE(Offers(laterWarrior, CareerTunnelFighter));
  EXPECT_FALSE(Offers(laterWarrior, CareerSoldier));

  EXPECT_TRUE(Offers(BasicCareerEntries(Rogue, NoCareer, WoodElf, RealmEmpire), CareerMinstrel));
  EXPECT_FALSE(Offers(BasicCareerEntries(Rogue, NoCareer, Halfling, RealmEmpire), CareerMinstrel));
  EXPECT_TRUE(Offers(BasicCareerEntries(Rogue, CareerThief, Halfling, RealmEmpire), CareerMinstrel));

  EXPECT_TRUE(Offers(BasicCareerEntries(Academic, NoCareer, Dwarf, RealmEmpire), CareerEngineer));
  EXPECT_FALSE(Offers(BasicCareerEntries(Academic, NoCareer, Human, RealmEmpire), CareerEngineer));

  const auto ranger = BasicCareerEntries(Ranger, NoCareer, Human, RealmEmpire);
  EXPECT_TRUE(Offers(ranger, CareerWoodsman));
  EXPECT_FALSE(Offers(ranger, CareerWatercoachman));
  const auto wastelandRanger = BasicCareerEntries(Ranger, NoCareer, Human, RealmWasteland);
  EXPECT_FALSE(Offers(wastelandRanger, CareerWoodsman));
  ASSERT_FALSE(wastelandRanger.empty());
  // Watercoachman stands at the end of the list in place of Woodsman, one for one, so both realms'
  // lists have the same length.
  EXPECT_EQ(wastelandRanger.back().Code, CareerWatercoachman);
  EXPECT_EQ(wastelandRanger.back().Text, "Watercoachman");
  EXPECT_EQ(wastelandRanger.size(), ranger.size());
  EXPECT_FALSE(Offers(BasicCareerEntries(Ranger, CareerWatercoachman, Human, RealmWasteland), CareerWatercoachman));

  // No class has no basic careers, although the advanced and variant rows carry class 4.
  EXPECT_TRUE(BasicCareerEntries(NoCareerClass, NoCareer, Human, RealmEmpire).empty());

  // Code order, names as entry texts.
  EXPECT_TRUE(std::is_sorted(ranger.begin(), ranger.end(),
                             [](const PickerEntry& a, const PickerEntry& b) { return a.Code < b.Code; }));
  EXPECT_EQ(ranger.front().Text, "Boatman");
}

}  // namespace
}  // namespace kilnmark
