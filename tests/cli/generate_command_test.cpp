// `kilnmark-cli generate`: the ordinary generation in batches, its options as flags, the player's
// choices given ahead or rolled, and every character's roll log replaying to it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "careers/career_selection.h"
#include "careers/careers.h"
#include "cli_program.h"
#include "generation/profile.h"
#include "invariants.h"
#include "model/codes.h"
#include "model/roll_log_steps.h"
#include "origins/homeland.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "roll_log_replay.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// A character of a batch as its JSON line gives it, with its roll log.
struct MadeCharacter {
  // One ReadCharacterJsonLine call fills both fields from the same line of output, so the log
  // belongs to the record beside it and ExpectReplaysToIt can check one against the other.
  TCharacter record;
  RollLog rolls;
};

// Runs `generate` with the arguments and --format json --rolls; the characters it wrote.
std::vector<MadeCharacter> Generated(const std::vector<std::string>& arguments) {
  // The fixed flags come first and the caller's follow. None of them sets --count, so a caller
  // that wants a batch has to pass it; without it the callers below expect one character.
  std::vector<std::string> args = {"generate", "--format", "json", "--rolls", "--jobs", "2"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  const testing::CliRun run = testing::RunCliWith(args);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
  // void. A failed run therefore goes on to parse whatever was printed, and callers must check the
  // size or use at(0) before relying on an element.
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<MadeCharacter> made;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    MadeCharacter character;
    const auto problem = ReadCharacterJsonLine(line, character.record, &character.rolls);
    // The reader returns an optional problem, and an empty string stands for none, so a failure
    // prints the problem's own text. A line with a problem is still pushed, which keeps the count
    // equal to the number of lines written.
    EXPECT_EQ(problem.value_or(""), "");
    made.push_back(std::move(character));
  }
  return made;
}

// The character again from nothing but its log: the same record and the same log.
void ExpectReplaysToIt(const MadeCharacter& character, const std::string& context) {
  // Only the log goes in. Nothing from the record is passed, so whatever the replayed character
  // holds was rebuilt from the logged entries.
  const testing::LogReplay replay(character.rolls);
  // Both sides are turned into the character file's text with the log included, so one comparison
  // covers the record and the log, and a mismatch shows as differing text.
  EXPECT_EQ(CharacterFileText(replay.app.Character, &replay.app.Rolls),
            CharacterFileText(character.record, &character.rolls))
      << context;
  EXPECT_TRUE(replay.UsedUp()) << context;
}

// The rolls of the log's step of that name.
std::vector<DiceRoll> RollsOfStep(const RollLog& log, std::string_view step) {
  // Stays empty both when the log has no step of that name and when the step made no roll. The
  // option cases below use that to show that a step left out rolled nothing. If the name occurs
  // more than once, the rolls of those steps are joined in log order.
  std::vector<DiceRoll> rolls;
  for (std::size_t i = 0; i < log.StepCount(); ++i)
    if (log.StepName(i) == step)
      for (const RollLogEntry entry : log.StepEntries(i))
        if (entry.Kind == RollEntryKind::Roll) rolls.push_back(log.RollOf(entry));
  return rolls;
}

// The age rolled on `count` dice of `sides`, again while below 16.
void ExpectAgeRolledOn(const MadeCharacter& character, int count, int sides) {
  const std::vector<DiceRoll> rolls = RollsOfStep(character.rolls, "RollAge");
  // ASSERT leaves only this helper, not the test that called it, so the remaining characters are
  // still checked.
  ASSERT_FALSE(rolls.empty());
  // The running sum of the rolls: a reroll adds to the age and does not replace it. With 6 dice of
  // 6, a first roll of 12 is below 16, so a second of 20 follows and the record must say 32.
  int age = 0;
  for (const DiceRoll& roll : rolls) {
    // Checked before the roll is added, so it fails on a roll made after the age had already
    // reached 16. The first roll passes with the sum at 0.
    EXPECT_LT(age, 16);
    EXPECT_EQ(roll.Count, count);
    EXPECT_EQ(roll.Sides, sides);
    age += roll.Total;
  }
  EXPECT_EQ(character.record.Age, age);
  EXPECT_GE(age, 16);
}

bool NoDescription(const TCharacter& character) {
  for (const std::string& slot : character.Description)
    if (!slot.empty()) return false;
  return true;
}

// A set of flags and the check to run on a character made with them. The check returns nothing and
// reports through gtest's EXPECT macros, so one failure does not stop the batch.
struct OptionCase {
  std::vector<std::string> arguments;
  std::function<void(const MadeCharacter&)> holds;
};

TEST(GenerateCommand, EachOptionSetHoldsForEveryCharacterOfASeededBatch) {
  const Byte altdorf = 1;
  const OptionCase cases[] = {
      {{"--race", "Human", "--gender", "Male", "--age", "young"},
       [](const MadeCharacter& c) { ExpectAgeRolledOn(c, 6, 6); }},
      {{"--race", "Dwarf", "--gender", "Female", "--age", "old"},
       [](const MadeCharacter& c) { ExpectAgeRolledOn(c, 9, 20); }},
      {{"--race", "Wood Elf", "--gender", "Female", "--age", "215"},
       [](const MadeCharacter& c) { EXPECT_EQ(c.record.Age, 215); }},
      {{"--race", "Halfling", "--gender", "Male", "--no-distinguishing"},
       [](const MadeCharacter& c) {
         EXPECT_TRUE(NoDescription(c.record));
         // The empty record alone would not show a roll that was made and then thrown away; that
         // would still shift the dice that follow, so the log is checked too.
         EXPECT_TRUE(RollsOfStep(c.rolls, "RollDistinguishingCharacteristics").empty());
       }},
      {{"--race", "Human", "--gender", "Female", "--no-weight"},
       [](const MadeCharacter& c) {
         // The weight is text in the record, so one left out is an empty string and not a zero.
         EXPECT_EQ(c.record.Weight, "");
         EXPECT_TRUE(RollsOfStep(c.rolls, "RollWeight").empty());
       }},
      {{"--race", "Dwarf", "--gender", "Male", "--no-random-class"},
       [](const MadeCharacter& c) {
         EXPECT_EQ(c.record.CareerClass, NoCareerClass);
         EXPECT_EQ(c.record.Career, NoCareer);
         EXPECT_EQ(c.record.CareerSkills[0], 0);
       }},
      {{"--race", "Human", "--gender", "Male", "--no-random-name"},
       [](const MadeCharacter& c) { EXPECT_EQ(c.record.Name, ""); }},
      {{"--race", "Dwarf", "--gender", "Male", "--no-random-name"},
       [](const MadeCharacter& c) { EXPECT_NE(c.record.Name, ""); }},
      {{"--race", "Human", "--gender", "Female", "--name", "Ulrike Brandt"},
       [](const MadeCharacter& c) { EXPECT_EQ(c.record.Name, "Ulrike Brandt"); }},
      {{"--race", "Human", "--gender", "Female", "--birthplace", "Altdorf"},
       [&](const MadeCharacter& c) { EXPECT_EQ(c.record.Birthplace, altdorf); }},
      {{"--race", "Dwarf", "--gender", "Female", "--birthplace", "Zhufbar, Worlds Edge Mountains"},
       [](const MadeCharacter& c) {
         EXPECT_EQ(BirthplaceText(c.record.Birthplace), "Zhufbar, Worlds Edge Mountains");
       }},
      {{"--race", "Human", "--gender", "Male", "--career-class", "Academic", "--career", "Scribe"},
       [](const MadeCharacter& c) { EXPECT_EQ(CareerName(c.record.Career), "Scribe"); }},
      // Without a class given, the career is the one given where the class rolled offers it.
      {{"--race", "Human", "--gender", "Male", "--career", "Soldier"},
       [](const MadeCharacter& c) {
         // Both directions are checked: a Warrior must be a Soldier, and any other class must not
         // be. A batch without Warriors would pass the first half untested, which the count after
         // the loop guards against.
         if (c.record.CareerClass == Warrior) EXPECT_EQ(CareerName(c.record.Career), "Soldier");
         else EXPECT_NE(CareerName(c.record.Career), "Soldier");
       }},
      // A class given without a career: its basic career rolled on the tables, as the rules say.
      {{"--race", "Halfling", "--gender", "Female", "--career-class", "Rogue"},
       [](const MadeCharacter& c) { EXPECT_EQ(c.record.CareerClass, Rogue); }},
  };
  for (const OptionCase& option : cases) {
    std::vector<std::string> arguments = option.arguments;
    // The fixed seed gives the same 24 characters on a rerun, so a failure can be repeated from
    // the arguments in its message.
    arguments.insert(arguments.end(), {"--count", "24", "--seed", "2027"});
    const std::vector<MadeCharacter> made = Generated(arguments);
    // The loop below runs over what was made, so a short or empty batch would otherwise pass with
    // fewer checks or none.
    ASSERT_EQ(made.size(), 24U) << ::testing::PrintToString(option.arguments);
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::string context = ::testing::PrintToString(option.arguments) + ", character " + std::to_string(i + 1);
      // The checks in the helpers and lambdas are shared by many characters, so the trace adds the
      // options and the character's number, counted from 1, to their failures.
      SCOPED_TRACE(context);
      EXPECT_FALSE(made[i].record.IsNPC);
      // Compared with an empty list instead of testing for emptiness, so a failure prints the
      // broken invariants.
      EXPECT_EQ(testing::BrokenRecordInvariants(made[i].record), std::vector<std::string>{});
      option.holds(made[i]);
      ExpectReplaysToIt(made[i], context);
    }
  }
  // The class rolled offered Soldier to some of them.
  int soldiers = 0;
  // The same flags, count and seed as the Soldier case above, so this is that same batch made
  // again.
  for (const MadeCharacter& c :
       Generated({"--race", "Human", "--gender", "Male", "--career", "Soldier", "--count", "24", "--seed", "2027"}))
    soldiers += CareerName(c.record.Career) == "Soldier";
  EXPECT_GT(soldiers, 0);
}

// Every place the picker offers a race, and every first career the class and the place of birth
// let it take, given, is what the character gets.
TEST(GenerateCommand, EveryPlaceAndCareerOfferedGivenIsTaken) {
  for (Byte race = 0; race < RaceCount; ++race) {
    std::vector<Byte> bornIn;  // a place outside the Wasteland, and one in it where offered
    for (const OfferedBirthplace& place : OfferedBirthplaces(race)) {
      // Race, gender and birthplace are given by their codes here, while the option cases above
      // use names; the command takes either.
      const std::vector<MadeCharacter> made = Generated(
          {"--race", std::to_string(race), "--gender", "0", "--birthplace", std::to_string(place.Code), "--seed", "4"});
      ASSERT_EQ(made.size(), 1U);
      EXPECT_EQ(made[0].record.Birthplace, place.Code) << RaceText(race) << " " << BirthplaceText(place.Code);
      const bool wasteland = RealmOf(place.Code) == RealmWasteland;
      // The first place outside the Wasteland is kept, then the first Wasteland place listed after
      // it. Offered one Wasteland place, one outside, then two more Wasteland places, it keeps the
      // second and third: the first comes while the list is empty, and the fourth when it already
      // holds two.
      if (bornIn.empty() ? !wasteland : bornIn.size() == 1 && wasteland) bornIn.push_back(place.Code);
    }
    for (const Byte birthplace : bornIn) {
      // Relies on NoCareerClass being the value just past the real classes.
      for (Byte careerClass = 0; careerClass < NoCareerClass; ++careerClass) {
        // The picker is given the realm and not the place itself, so places in the same realm have
        // the same careers to try.
        for (const Byte career :
             PickableFirstCareers(careerClass, race, RealmOf(birthplace), StartingAlignment(race))) {
          const std::vector<MadeCharacter> made =
              Generated({"--race", std::to_string(race), "--gender", "1", "--birthplace", std::to_string(birthplace),
                         "--career-class", CareerClassName(careerClass), "--career", CareerName(career)});
          ASSERT_EQ(made.size(), 1U);
          // The career was given by name, so it is compared by name.
          EXPECT_EQ(CareerName(made[0].record.Career), CareerName(career))
              << RaceText(race) << " born in " << BirthplaceText(birthplace);
        }
      }
    }
  }
}

// A given answer the pickers never offer is refused before anything is made: one line, status 2.
TEST(GenerateCommand, AnswersThePickersDoNotOfferAreRefused) {
  const testing::TempFolder folder;
  // Only a path: nothing creates it here, so if it exists after a run, the command made it.
  const std::string output = folder.File("made");
  // Arguments with the start of the message they must give. Messages that list what is offered are
  // cut off within the list, so the rest of the list is not checked.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--race", "Wood Elf", "--birthplace", "Altdorf"},
       "--birthplace \"Altdorf\" is no place of birth offered to a Wood Elf (the places offered: "},
      {{"--race", "Dwarf", "--birthplace", "Norsca"},
       "--birthplace \"Norsca\" names more than one place offered to a Dwarf: \"Norsca, 'Outworlder'\" or \"Norsca, "
       "Dwarf Hold\""},
      {{"--race", "Human", "--career", "Troll Slayer"},
       "--career \"Troll Slayer\" is no career offered to a Human (the careers offered: Agitator, "},
      {{"--race", "Human", "--career-class", "Warrior", "--career", "Scribe"},
       "--career \"Scribe\" is no career offered to a Human Warrior (the careers offered: Bodyguard, "},
      {{"--race", "Human", "--birthplace", "Marienburg", "--career-class", "Ranger", "--career", "Woodsman"},
       "--career \"Woodsman\" is no career offered to a Human Ranger born in Marienburg, Wasteland (the careers "
       "offered: "},
      {{"--race", "Wood Elf", "--career-class", "Rogue", "--career", "Poacher"},
       "--career \"Poacher\" is no career offered to a Wood Elf Rogue (the careers offered: "},
      {{"--race", "Human", "--career-class", "Priest"},
       "--career-class \"Priest\" is no career class (Warrior, "
       "Ranger, Rogue or Academic, or 0 to 3)"},
      {{"--race", "Human", "--no-random-class", "--career", "Soldier"},
       "--career needs a career class, which --no-random-class leaves out; give --career-class too"},
      {{"--race", "Human", "--random-birthplace", "--birthplace", "Altdorf"},
       "--birthplace gives what --random-birthplace would roll; give one of them"},
      {{"--race", "Human", "--random-class", "--career-class", "Rogue"},
       "--career-class gives what --random-class would roll; give one of them"},
      {{"--race", "Human", "--weight", "--no-weight"}, "--weight and --no-weight cannot go together"},
      {{"--race", "Human", "--age", "76"},
       "--age must be young, old or a whole number from 16 to 75 for a Human, "
       "not \"76\""},
      {{"--race", "Dwarf", "--age", "15"},
       "--age must be young, old or a whole number from 16 to 195 for a Dwarf, "
       "not \"15\""},
      {{"--race", "Human", "--name", "Eva\tSchwarz"}, "--name holds a control character"},
      {{"--race", "Human", "--name", std::string(1001, 'a')}, "--name is 1001 bytes long, longer than 1000"},
      {{"--race", "Human", "--options-from-settings", folder.File("none.ini")},
       "--options-from-settings " + folder.File("none.ini") + ": no such settings file"},
      {{"--race", "Orc"}, "unknown race \"Orc\" (Human, Wood Elf, Dwarf, Halfling or 0 to 3)"},
  };
  for (const auto& [arguments, message] : cases) {
    std::vector<std::string> args = {"generate", "--gender", "Female", "--output", output};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const testing::CliRun run = testing::RunCliWith(args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("kilnmark-cli: " + message)) << run.err;
    // The first newline must be the last character, which makes it exactly one line. An empty
    // message would pass here, since 0 - 1 wraps round to npos, but it fails the starts_with check
    // above.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_FALSE(fs::exists(output)) << message;
  }
}

// The options come from the program's defaults unless asked for from a settings file, whose options the
// flags given still override; the first step of the log holds the options used.
TEST(GenerateCommand, OptionsComeFromTheSettingsFileOnlyWhenAsked) {
  const testing::TempFolder folder;
  const std::string settings = folder.File("kilnmark.ini");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the command reads it.
  std::ofstream(settings) << "[CharacterOptions]\nRandomClass=0\nDistCharGen=0\nAgeChoice=3\nAge=40\n";
  // Reads step 0 of the first character's log into default options, so a field the log does not
  // hold keeps its default. at(0) throws on an empty batch instead of reading past its end.
  const auto options = [](const std::vector<MadeCharacter>& made) {
    GenerationOptions read;
    ReadOptionInputs(made.at(0).rolls, 0, read);
    return read;
  };
  // The settings file already exists by now but is not named in the arguments, so the defaults
  // must come back.
  EXPECT_EQ(options(Generated({"--race", "Human", "--gender", "0"})), GenerationOptions{});

  // The defaults with the file's four keys applied; options the file does not mention stay at
  // their defaults.
  GenerationOptions fromFile;
  fromFile.RandomClass = false;
  fromFile.DistCharGen = false;
  fromFile.AgeChoice = AgeSpecific;
  fromFile.Age = 40;
  EXPECT_EQ(options(Generated({"--race", "Human", "--gender", "0", "--options-from-settings", settings})), fromFile);

  // Starts from the file's options, so RandomClass must still be off: the two flags change only
  // what they name.
  GenerationOptions overridden = fromFile;
  overridden.DistCharGen = true;
  overridden.AgeChoice = AgeOld;
  overridden.Age = GenerationOptions{}.Age;  // the log holds the age only where it is specific
  EXPECT_EQ(options(Generated({"--race", "Human", "--gender", "0", "--options-from-settings", settings,
                               "--distinguishing", "--age", "old"})),
            overridden);

  // A specific age the race cannot have is refused unless --age replaces it.
  std::ofstream(settings) << "[CharacterOptions]\nAgeChoice=3\nAge=100\n";
  // Run directly, because Generated expects status 0.
  const testing::CliRun tooOld =
      testing::RunCliWith({"generate", "--race", "Human", "--gender", "0", "--options-from-settings", settings});
  EXPECT_EQ(tooOld.status, 2);
  EXPECT_EQ(tooOld.err, "kilnmark-cli: the settings file's Age 100 is outside 16 to 75 for a Human; give --age\n");
  // The file still says 100. The same run succeeds once --age gives 30, so the range check applies
  // to the age that is used and not to the one replaced.
  EXPECT_EQ(Generated({"--race", "Human", "--gender", "0", "--options-from-settings", settings, "--age", "30"})
                .at(0)
                .record.Age,
            30);
}

TEST(GenerateCommand, TheSameSeedGivesTheSameBytesAtAnyNumberOfJobs) {
  // Generated is not used here because it sets --jobs itself and returns parsed characters, while
  // this test compares the raw output.
  const std::vector<std::string> args = {"generate", "--race", "Dwarf", "--gender", "Male", "--count",
                                         "70",       "--seed", "11",    "--format", "json", "--choose-birthplace"};
  std::vector<std::string> alone = args;
  alone.insert(alone.end(), {"--jobs", "1"});
  std::vector<std::string> many = args;
  many.insert(many.end(), {"--jobs", "5"});
  const testing::CliRun one = testing::RunCliWith(alone);
  // ASSERT, because two runs that failed alike could both print nothing and compare equal.
  ASSERT_EQ(one.status, 0) << one.err;
  // The whole output is compared, so the order of the lines must not depend on which job finishes
  // first.
  EXPECT_EQ(testing::RunCliWith(many).out, one.out);
}

}  // namespace
}  // namespace kilnmark
