/*
 * Checks that a character written as a JSON file comes back unchanged, and that a damaged file is
 * refused with an exact message and without touching what was there before. Generated characters
 * go through ExpectLosslessFile, which also compares the sheets, the schema and the one-line form.
 * The refusals start from GoodFile or GoodFileWithRolls, and small builders such as With and
 * Replaced each spoil one thing in that text. Because those files come from a fixed seed, the
 * codes and positions in the expected messages belong to that one character. The last tests repeat
 * the main promises with real files in a temporary folder.
 */
#include "output/character_file.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/schema.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "careers/careers.h"
#include "file_size_limit.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "model/dice.h"
#include "output/character_json.h"
#include "output/record_changes.h"
#include "output/save.h"
#include "parsed_json.h"
#include "random_career_walk.h"
#include "schema_check.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

using testing::SchemaCheck;

// Written, validated against the schema, read back and written again: the same bytes, and the
// same sheets from the character read back; its JSON line reads back to the same file. With a
// roll log, the file and the line keep it too.
void ExpectLosslessFile(const TCharacter& character, const SchemaCheck& schema, const std::string& context,
                        const RollLog* rolls = nullptr) {
  // `rolls` may be null, and the file is then written without a log.
  const std::string file = CharacterFileText(character, rolls);
  // A failed ASSERT leaves only this helper, not the test that called it. The callers' loops
  // therefore look at HasFatalFailure after each call and return.
  ASSERT_EQ(schema.Violation(file), "") << context;
  TCharacter reread;
  RollLog rereadRolls;
  const auto problem = ReadCharacterFile(file, reread, &rereadRolls);
  ASSERT_FALSE(problem) << context << ": " << *problem;
  // The log is passed even when the first file was written without one. The texts then match only
  // if an empty log is written the same way as no log.
  ASSERT_EQ(CharacterFileText(reread, &rereadRolls), file) << context;
  // The sheets catch what the comparison of files cannot: a field that the file leaves out would
  // be missing from both texts alike, but a sheet that shows it would differ.
  ASSERT_EQ(CharacterSheetText(reread), CharacterSheetText(character)) << context;
  ASSERT_EQ(CharacterSheetHtml(reread), CharacterSheetHtml(character)) << context;
  // New targets for the line form, so that nothing read from the file above can make up for
  // something the line lacks.
  TCharacter fromLine;
  RollLog lineRolls;
  std::string line;
  AppendCharacterJsonLine(character, line, rolls);
  const auto lineProblem = ReadCharacterJsonLine(line, fromLine, &lineRolls);
  ASSERT_FALSE(lineProblem) << context << " from its JSON line: " << *lineProblem;
  ASSERT_EQ(CharacterFileText(fromLine, &lineRolls), file) << context << " from its JSON line";
}

TEST(CharacterFile, SeededNpcsSurviveTheRoundTripByteForByte) {
  const SchemaCheck schema;
  SplitMix64Dice dice(14);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  // NPCs 7, 15, 23 and so on keep a log. The rest turn it off again, since the state is shared by
  // all the rounds and would otherwise go on recording.
  for (int npc = 0; npc < 2000; ++npc) {
    // Every eighth with its roll log.
    if (npc % 8 == 7) StartRollLog(app);
    else app.StopRollLog();
    // The log is switched before this call because the steps are recorded while the NPC is being
    // made.
    GenerateRandomNpc(app);
    // Some as rerolls would leave them.
    if (npc % 16 == 15) app.Rolls.AddReroll({"Profile", "Fate Points"});
    // A reroll may only stand beside a log. 31 leaves 7 when divided by 8 and 15 when divided by
    // 16, so such an NPC has its log on and receives this second reroll after the first.
    if (npc % 32 == 31) app.Rolls.AddReroll({"Name"});
    ExpectLosslessFile(app.Character, schema, "NPC " + std::to_string(npc), app.RollLogOn() ? &app.Rolls : nullptr);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(CharacterFile, CharactersTakenThroughCareersSurviveTheRoundTripByteForByte) {
  const SchemaCheck schema;
  // The fixed seed makes the walks repeatable, so the list of commands in a failure message can be
  // reached again.
  RandomDice dice(20261222);
  testing::RandomAnswers answers(dice);
  AppState app(dice, answers);
  for (int walk = 0; walk < 100; ++walk) {
    // Every fourth with its roll log.
    if (walk % 4 == 0) StartRollLog(app);
    else app.StopRollLog();
    // An ordinary character: its later commands ask where an NPC's roll.
    ResetCharacter(app.Character);
    // Dice count from 1 and codes from 0, so one is taken off each roll: 1 to RaceCount becomes 0
    // to RaceCount - 1, and 1 or 2 becomes one of the two sexes.
    GenerateCharacter(app, static_cast<Byte>(app.Roll(1, RaceCount) - 1), static_cast<Byte>(app.Roll(1, 2) - 1));
    std::string path;
    for (int step = 0; step < 12; ++step) {
      // The commands are strung together so that a failure names the way that led to it. The check
      // follows every step and not just the last, because a later command could cover up a record
      // that could not be read back.
      path += testing::RandomCareerCommand(app) + "; ";
      ExpectLosslessFile(app.Character, schema, "walk " + std::to_string(walk) + " after " + path,
                         app.RollLogOn() ? &app.Rolls : nullptr);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(CharacterFile, EmptyRecordsSurviveTheRoundTrip) {
  const SchemaCheck schema;
  TCharacter reset;
  ResetCharacter(reset);
  // The two empty records are made in different ways, by plain initialisation and by
  // ResetCharacter. Neither is a generated character, yet the reader's checks must let both
  // through.
  ExpectLosslessFile(TCharacter{}, schema, "program-start record");
  ExpectLosslessFile(reset, schema, "reset record");
}

// The file of one seeded NPC, without and with its roll log.
std::string GoodFile() {
  // The seed settles what the cases rely on: this NPC has career 83, skill 202 in the first slot
  // and ten skills before the 0 that ends the list. A change in the order of generation can make
  // another character of the same seed, and the expected messages would have to follow.
  SplitMix64Dice dice(1);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  GenerateRandomNpc(app);
  return CharacterFileText(app.Character);
}

std::string GoodFileWithRolls() {
  // The same seed as GoodFile with the log started before generation. The log has 24 steps, and
  // the first entry of the second step is a single die that shows 57; the cases for bad logs build
  // on both.
  SplitMix64Dice dice(1);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  StartRollLog(app);
  GenerateRandomNpc(app);
  return CharacterFileText(app.Character, &app.Rolls);
}

// The Writer leaves out the spaces and line breaks of the original file. Cases that expect a byte
// position are therefore built from the unparsed text and not through this function.
std::string Serialized(const rapidjson::Document& json) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  json.Accept(writer);
  return text.GetString();
}

// The good file with the value at the JSON pointer replaced by the given JSON; "" removes it.
std::function<std::string()> With(const char* pointer, std::string json, std::string (*good)() = GoodFile) {
  // The file is only built when the returned function is called, so everything is captured by
  // value. `pointer` is copied as a bare pointer and must outlive the function, as a string
  // literal does.
  return [pointer, json, good] {
    rapidjson::Document file = testing::ParsedJson(good());
    if (json.empty()) {
      // Removing the member is how the cases for missing fields are made.
      rapidjson::Pointer(pointer).Erase(file);
    } else {
      const rapidjson::Document value = testing::ParsedJson(json);
      // Set also creates what is not there yet. "/Rerolled" adds a member to the file, and
      // "/Character/Description/4" adds a fifth entry to a list of four.
      rapidjson::Pointer(pointer).Set(file, static_cast<const rapidjson::Value&>(value));  // a deep copy
    }
    return Serialized(file);
  };
}

// The good file with each value at its JSON pointer replaced, in order.
std::function<std::string()> WithEach(std::vector<std::pair<const char*, std::string>> changes) {
  // Some rules tie two fields together, so changing one alone would trip over another check first.
  // A StarterProfile value has to move together with its CurrentProfile value to reach the check
  // of its own range.
  return [changes] {
    rapidjson::Document file = testing::ParsedJson(GoodFile());
    for (const auto& [pointer, json] : changes) {
      const rapidjson::Document value = testing::ParsedJson(json);
      rapidjson::Pointer(pointer).Set(file, static_cast<const rapidjson::Value&>(value));
    }
    return Serialized(file);
  };
}

// The good file with its first `text` replaced by `by`.
std::function<std::string()> Replaced(std::string text, std::string by, std::string (*good)() = GoodFile) {
  return [text, by, good] {
    std::string file = good();
    // Working on the text makes it possible to write the same name twice in an object, which With
    // cannot do because Set replaces the member it finds. If `text` does not occur, replace()
    // throws, so a case that no longer fits the file cannot pass unnoticed.
    return file.replace(file.find(text), text.size(), by);
  };
}

// The file with a lone surrogate escape written as text right after the first `before`.
std::string WithEscape(std::string file, const std::string& before) {
  // Six characters of text are inserted, a backslash and udc00, not the bytes of a character.
  // `before` has to occur in the file. A lone second half like this one gets past the parser,
  // while the lone first half used in another case is refused by it.
  return file.insert(file.find(before) + before.size(), "\\udc00");
}

// Wraps a finished text in the same function type that With returns, so one table can hold both
// kinds.
std::function<std::string()> Bytes(std::string bytes) {
  return [bytes] { return bytes; };
}

// A list of `count` codes counting up from `first`.
std::string CodesFrom(int first, int count) {
  // CodesFrom(100, 25) gives the codes 100 to 124. That fills all 25 slots of CareerSkills and
  // leaves no room for the 0 that must end it.
  std::string list = "[";
  for (int code = first; code < first + count; ++code) list += (code > first ? "," : "") + std::to_string(code);
  return list + "]";
}

// A JSON string of `length` letters, with the quotes not counted. Quoted(1001) is one letter more
// than a name may have.
std::string Quoted(std::size_t length) { return "\"" + std::string(length, 'a') + "\""; }

// A log that is not empty, so that a reader that clears its target before it has checked the file
// is found out. The step is closed again to leave a finished log.
RollLog LogOfOneStep() {
  RollLog log;
  log.BeginStep("Kept");
  log.EndStep();
  return log;
}

// The file is refused with the problem, and the record and log it was read into stay as they were.
void ExpectRefusedLeavingAllAsItWas(const std::string& file, const std::string& problem) {
  TCharacter target;
  target.Name = "Unchanged";
  RollLog rolls = LogOfOneStep();
  // The file text of the target serves as a snapshot, covering both the record and its log in one
  // string.
  const std::string before = CharacterFileText(target, &rolls);
  // A reader that accepts the file returns no problem, and "(none)" makes that readable in the
  // message. The file is cut to 200 bytes because one case is more than 50 MB long.
  EXPECT_EQ(ReadCharacterFile(file, target, &rolls).value_or("(none)"), problem) << file.substr(0, 200);
  EXPECT_EQ(CharacterFileText(target, &rolls), before) << problem;
}

TEST(CharacterFile, ABadFileIsRefusedWithItsFirstProblemAndChangesNothing) {
  // Used for the cases that damage the text itself and for the positions worked out from its
  // length.
  const std::string good = GoodFile();
  struct Case {
    // A function and not a text, so that the changed files of With, WithEach and Replaced are made
    // one at a time as the loop reaches them.
    std::function<std::string()> file;
    // The first problem only: a file with several must be reported for the one the reader meets
    // first, so the order of its checks is part of what is fixed here.
    std::string problem;
  };
  // Positions 1737 and 154 hold for this good file only; others are computed from it. In the case
  // of a NUL inside a string, ten bytes of the inserted text come before it, hence the + 10.
  // Several list cases rest on the 0 that ends a list: a 0 put into Skills[1] leaves the 56 in
  // Skills[2] behind the end. Profiles are tied in the same way: CurrentProfile[1] must be 30 + 0,
  // so 99 is refused although it is within range.
  const Case cases[] = {
      {Bytes(good.substr(0, good.size() / 2)),
       "the file is not valid JSON: Missing a name for object member. (at byte 1737)"},
      {Bytes(""), "the file is not valid JSON: The document is empty. (at byte 0)"},
      {Bytes("[1, 2]"), "the file holds a list, not a JSON object"},
      {Bytes(good + "{}"),
       "the file is not valid JSON: The document root must not be followed by other values. (at byte " +
           std::to_string(good.size()) + ")"},
      {Bytes(std::string(good).replace(good.find("\"Name\": \"") + 9, 1, "\xFF")),
       "the file is not valid JSON: Invalid encoding in string. (at byte 154)"},
      // Whatever follows a NUL would be passed by as the end of the text.
      {Bytes(good + std::string(1, '\0') + "{\"Format\": 2}"),
       "the file is not valid JSON: it holds a NUL byte (at byte " + std::to_string(good.size()) + ")"},
      {Bytes(std::string(good).insert(good.find("\"Name\""), std::string("\"Note\": \"a\0b\", ", 16))),
       "the file is not valid JSON: it holds a NUL byte (at byte " + std::to_string(good.find("\"Name\"") + 10) + ")"},
      {Bytes(good + std::string(50 * 1024 * 1024, ' ')),
       "the file is " + std::to_string(good.size() + 50 * 1024 * 1024) +
           " bytes long, longer than a character file may be (1048576)"},
      {With("/Format", "\"Kilnmark settings\""),
       "the file is no character file: its \"Format\" is not \"Kilnmark character\""},
      {With("/Format", ""), "the file is no character file: its \"Format\" is not \"Kilnmark character\""},
      {With("/FormatVersion", "2"),
       "the file was written by a newer version of Kilnmark (format 2); this version reads format 1"},
      {With("/FormatVersion", "0"), "FormatVersion is 0, which is no format"},
      {With("/FormatVersion", "\"1\""), "FormatVersion is a string, not a whole number"},
      {With("/Version", "1"), "Version is a whole number, not a string"},
      // A lone surrogate escape parses, but is no UTF-8.
      {Bytes(WithEscape(good, "\"Version\": \"")), "Version is not valid UTF-8 at byte 0"},
      {With("/Character", "[]"), "Character is a list, not an object"},
      // Types.
      {With("/Character/Generated", "1"), "Generated is a whole number, not true or false"},
      {With("/Character/Race", "\"Human\""), "Race is a string, not a whole number"},
      {With("/Character/Age", "20.5"), "Age is a number with a fraction, not a whole number"},
      {With("/Character/Name", "null"), "Name is null, not a string"},
      {With("/Character/Mother", "[]"), "Mother is a list, not an object"},
      {With("/Character/Siblings", "{}"), "Siblings is an object, not a list"},
      {With("/Character/ProfileModified/3", "0"), "ProfileModified[3] is a whole number, not true or false"},
      {With("/Character/Skills/3", "true"), "Skills[3] is true, not a whole number"},
      // Every code out of range.
      {With("/Character/Race", "4"), "Race is 4, which is no race"},
      {With("/Character/Gender", "2"), "Gender is 2, which is no gender"},
      {With("/Character/CareerClass", "5"), "CareerClass is 5, which is no career class"},
      {With("/Character/Alignment", "-1"), "Alignment is -1, which is no alignment"},
      {With("/Character/Career", "197"), "Career is 197, which is no career"},
      {With("/Character/CareerPath/0", "300"), "CareerPath[0] is 300, which is no career"},
      {With("/Character/Birthplace", "170"), "Birthplace is 170, which is no place of birth"},
      {With("/Character/Religion", "27"), "Religion is 27, which is no god"},
      {With("/Character/Languages/0", "13"), "Languages[0] is 13, which is no language"},
      {With("/Character/Skills/3", "999"), "Skills[3] is 999, which is no skill"},
      {With("/Character/CareerSkills/0", "206"), "CareerSkills[0] is 206, which is no skill"},
      {With("/Character/Spouse/Sex", "2"), "Spouse.Sex is 2, which is no sex"},
      {With("/Character/Children/11/Sex", "18446744073709551615"),
       "Children[11].Sex is 18446744073709551615, which is no sex"},
      // Numbers beyond the record's ranges.
      {With("/Character/Age", "1000001"), "Age is 1000001, outside -1000000 to 1000000"},
      {With("/Character/StarterProfile/0", "-2147483649"),
       "StarterProfile[0] is -2147483649, outside -1000000 to 1000000"},
      {With("/Character/AdvancesTaken/2", "-1"), "AdvancesTaken[2] is -1, but advances are never negative"},
      {With("/Character/CurrentProfile/1", "99"),
       "CurrentProfile[1] is 99, not StarterProfile plus AdvancesTaken (30 + 0)"},
      // Lists.
      {With("/Character/Skills/74", "12"), "Skills[74] is 12, after the 0 that ends the list at Skills[10]"},
      {With("/Character/Skills/1", "0"), "Skills[2] is 56, after the 0 that ends the list at Skills[1]"},
      {With("/Character/Skills/1", "202"), "Skills[1] is 202, which Skills[0] holds already"},
      {With("/Character/CareerSkills", CodesFrom(100, 25)),
       "CareerSkills[24] is 124, but the last slot must be 0 to end the list"},
      {With("/Character/CareerSkills/0", "202"), "CareerSkills[0] is 202, which Skills[0] holds already"},
      {With("/Character/Skills", "[]"), "Skills has 0 entries, not 75"},
      {With("/Character/Description/4", "\"\""), "Description has 5 entries, not 4"},
      {With("/Character/Siblings/0", "{\"Sex\": 255, \"Name\": \"\", \"Age\": 0}"),
       "Siblings[1] is in use after a free slot"},
      {With("/Character/Children/0", "{\"Sex\": 255, \"Name\": \"Ghost\", \"Age\": 0}"),
       "Children[0] is a free slot (Sex 255) but has a name or an age"},
      {With("/Character/Career", "0"), "CareerPath[0] is 83, but Career is 0"},
      // Texts.
      {With("/Character/Name", Quoted(1001)), "Name is 1001 bytes long, longer than 1000"},
      {With("/Character/Psychology", Quoted(10001)), "Psychology is 10001 bytes long, longer than 10000"},
      {Bytes(std::string(good).replace(good.find("\"Name\": \"") + 9, 1, "\\uD800")),
       "the file is not valid JSON: The surrogate pair in string is invalid. (at byte 154)"},
      // A name given twice, wherever it is: readers differ in which value they take.
      {Replaced("\"FormatVersion\": 1,", "\"FormatVersion\": 1, \"FormatVersion\": 2,"),
       "FormatVersion is given twice"},
      {Replaced("\"Version\"", "\"Format\": \"Kilnmark character\", \"Version\""), "Format is given twice"},
      {Replaced("\"Race\": 0,", "\"Race\": 0, \"R\\u0061ce\": 9,"), "Character.Race is given twice"},
      {Replaced("\"Sex\": 1,", "\"Sex\": 1, \"Sex\": 1,"), "Character.Mother.Sex is given twice"},
      {Replaced("\"Step\"", "\"Step\": \"Again\", \"Step\"", GoodFileWithRolls), "Rolls[0].Step is given twice"},
      {Replaced("\"Character\"", "\"Unknown\": {\"a\": [{\"b\": 1, \"b\": 2}]}, \"Character\""),
       "Unknown.a[0].b is given twice"},
      {Replaced("\"Character\"", "\"Unknown\": {\"zz\": 1, \"aaa\": 1, \"zz\": 2, \"aaa\": 2}, \"Character\""),
       "Unknown.aaa is given twice"},  // of two, the first in alphabetical order
      // Whole numbers past 64 bits are out of range, not fractions.
      {With("/Character/Age", "123456789012345678901234"), "Age is 1.2345678901234569e23, outside -1000000 to 1000000"},
      {With("/Character/Race", "-99999999999999999999"), "Race is -100000000000000000000.0, which is no race"},
      {With("/Character/Name", "18446744073709551616"), "Name is a whole number, not a string"},
      {With("/FormatVersion", "100000000000000000000"),
       "the file was written by a newer version of Kilnmark (format 100000000000000000000.0); this version reads format 1"},
      // Records no rule makes.
      {With("/Character/SocialClass", "\"E\""), "SocialClass is \"E\", not \"A\", \"B\", \"C\", \"D\" or empty"},
      {With("/Character/SocialClass", "\"AB\""), "SocialClass is \"AB\", not \"A\", \"B\", \"C\", \"D\" or empty"},
      {With("/Character/Age", "-1"), "Age is -1, outside 0 to 1000000"},
      {With("/Character/Father/Age", "-40"), "Father.Age is -40, outside 0 to 1000000"},
      {With("/Character/Siblings/0/Age", "-2"), "Siblings[0].Age is -2, outside 0 to 1000000"},
      {With("/Character/Spouse", "{\"Sex\": 255, \"Name\": \"\", \"Age\": 30}"),
       "Spouse is no one (Sex 255) but has a name or an age"},
      {With("/Character/Mother", "{\"Sex\": 255, \"Name\": \"Ulla\", \"Age\": 0}"),
       "Mother is no one (Sex 255) but has a name or an age"},
      {With("/Character/CareerPath/0", "0"),
       "CareerPath is empty, but Career is 83; the first career taken is always in CareerPath"},
      {With("/Character/CareerPathText", "\"Bogus\""), "CareerPathText names \"Bogus\", which is no career"},
      {With("/Character/CareerPathText", "\"Labourer -> Protagonist\""),
       "CareerPathText begins with \"Labourer\", not the first career of CareerPath, \"Protagonist\""},
      {With("/Character/CareerPathText", "\"Protagonist -> Labourer\""),
       "CareerPathText ends with \"Labourer\", not the current career, \"Protagonist\""},
      {WithEach({{"/Character/CareerPath/1", "20"},
                 {"/Character/CareerPathText", "\"Protagonist -> Labourer -> Protagonist\""}}),
       "CareerPathText does not name CareerPath[1], \"" + CareerName(20) + "\", after the careers before it"},
      {WithEach({{"/Character/StarterProfile/0", "10"}, {"/Character/CurrentProfile/0", "10"}}),
       "StarterProfile[0] is 10, outside 0 to 9"},
      {WithEach({{"/Character/StarterProfile/1", "100"}, {"/Character/CurrentProfile/1", "100"}}),
       "StarterProfile[1] is 100, outside -99 to 99"},
      {WithEach({{"/Character/StarterProfile/2", "-100"}, {"/Character/CurrentProfile/2", "-100"}}),
       "StarterProfile[2] is -100, outside -99 to 99"},
      {With("/Character/AdvanceScheme/3", "10"), "AdvanceScheme[3] is 10, outside 0 to 9"},
      {With("/Character/AdvanceScheme/13", "-10"), "AdvanceScheme[13] is -10, outside 0 to 99"},
      {With("/Character/Gender", "255"), "Gender is 255, but a generated character is 0 (male) or 1 (female)"},
      {With("/Character/Description", "[\"\", \"Bald\", \"\", \"\"]"),
       "Description[1] is filled after the empty Description[0]; the characteristics fill the slots from the first"},
      // Missing fields.
      {With("/Character/Religion", ""), "Religion is missing"},
      {With("/Character/Siblings/2/Age", ""), "Siblings[2].Age is missing"},
      {With("/Character", ""), "Character is missing"},
  };
  // The target is built anew for each file, so a record changed by one case cannot hide in the
  // next.
  for (const Case& bad : cases) ExpectRefusedLeavingAllAsItWas(bad.file(), bad.problem);
}

// The roll log beside the record is checked as closely; a bad one refuses the whole file.
// Two distinguishing characteristics can take 20 from a low Dex: the rules' values below 0 read.
TEST(CharacterFile, AStartingValueBelowZeroThatTheRulesGiveReads) {
  TCharacter read;
  // Two values change because the current profile must equal the starting one plus the advances
  // taken. A Dex of 2 less 20 is the -18 used here.
  const std::string file = WithEach({{"/Character/StarterProfile/8", "-18"}, {"/Character/CurrentProfile/8", "-18"}})();
  EXPECT_EQ(ReadCharacterFile(file, read).value_or(""), "");
  // Confirms that slot 8 of the file is Dex in the record and that the sign survives the reading.
  EXPECT_EQ(read.StarterProfile[Dex], -18);
}

TEST(CharacterFile, ABadRollLogIsRefusedWithItsFirstProblemAndChangesNothing) {
  // Shortens the cases below: the same replacement as With, but in the file that has a log.
  const auto bad = [](const char* pointer, std::string json) {
    return With(pointer, std::move(json), GoodFileWithRolls);
  };
  // Indexes in a path count from 0, but the Step of RollsMismatch counts from 1, so 0 is refused
  // and 24, the number of steps, is the highest. The good roll is one die showing 57, which is why
  // two faces or a Total of 75 contradict it. The Answer to a Pick is a position among the entries
  // offered: with one entry only 0 is possible, and with none the question itself is refused.
  const std::pair<std::function<std::string()>, std::string> cases[] = {
      {bad("/Rolls", "{}"), "Rolls is an object, not a list"},
      {bad("/Rolls/0", "[]"), "Rolls[0] is a list, not an object"},
      {bad("/Rolls/0/Step", "7"), "Rolls[0].Step is a whole number, not a string"},
      {bad("/Rolls/0/Step", Quoted(1001)), "Rolls[0].Step is 1001 bytes long, longer than 1000"},
      // A lone surrogate escape parses, but is no UTF-8: every text of the log is checked.
      {Bytes(WithEscape(GoodFileWithRolls(), "\"Step\": \"")), "Rolls[0].Step is not valid UTF-8 at byte 0"},
      {bad("/Rolls/0/Entries", ""), "Rolls[0].Entries is missing"},
      {bad("/Rolls/0/Entries/0", "{\"Dice\": 1, \"Field\": \"Age\"}"),
       "Rolls[0].Entries[0] is no roll, question or change: it needs one of \"Dice\", \"Ask\" or \"Field\""},
      {bad("/Rolls/0/Entries/0", "{}"),
       "Rolls[0].Entries[0] is no roll, question or change: it needs one of \"Dice\", \"Ask\" or \"Field\""},
      // Rolls.
      {bad("/Rolls/1/Entries/0/Faces/0", "101"), "Rolls[1].Entries[0].Faces[0] is 101, outside 1 to 100"},
      {bad("/Rolls/1/Entries/0/Faces/0", "0"), "Rolls[1].Entries[0].Faces[0] is 0, outside 1 to 100"},
      {bad("/Rolls/1/Entries/0/Faces", "[1, 2]"), "Rolls[1].Entries[0].Faces has 2 entries, not 1"},
      {bad("/Rolls/1/Entries/0/Total", "75"), "Rolls[1].Entries[0].Total is 75, not the sum of the faces, 57"},
      {bad("/Rolls/1/Entries/0/Dice", "0"), "Rolls[1].Entries[0].Dice is 0, outside 1 to 1000"},
      {bad("/Rolls/1/Entries/0/Sides", "1000001"), "Rolls[1].Entries[0].Sides is 1000001, outside 1 to 1000000"},
      {bad("/Rolls/1/Entries/0/Sides", "\"100\""), "Rolls[1].Entries[0].Sides is a string, not a whole number"},
      // Changes.
      {bad("/Rolls/1/Entries/2/After", "null"), "Rolls[1].Entries[2].After is null, not a string"},
      {bad("/Rolls/1/Entries/2/Before", Quoted(10001)),
       "Rolls[1].Entries[2].Before is 10001 bytes long, longer than 10000"},
      // Questions.
      {bad("/Rolls/0/Entries/0", "{\"Ask\": \"Shout\", \"Text\": \"Hey\"}"),
       "Rolls[0].Entries[0].Ask is \"Shout\", which is no question (Information, Warning, WarningYesNo, ConfirmYesNo, Pick or SavePath)"},
      {bad("/Rolls/0/Entries/0", "{\"Ask\": \"ConfirmYesNo\", \"Text\": \"Sure?\", \"Answer\": 2}"),
       "Rolls[0].Entries[0].Answer is 2, outside 0 to 1"},
      {bad("/Rolls/0/Entries/0", "{\"Ask\": \"WarningYesNo\", \"Text\": \"Sure?\"}"),
       "Rolls[0].Entries[0].Answer is missing"},
      {bad("/Rolls/0/Entries/0",
           "{\"Ask\": \"Pick\", \"Title\": \"T\", \"Text\": \"P\", \"Offered\": [{\"Text\": \"a\", \"Code\": 1}], \"Answer\": 1}"),
       "Rolls[0].Entries[0].Answer is 1, outside 0 to 0"},
      {bad("/Rolls/0/Entries/0",
           "{\"Ask\": \"Pick\", \"Title\": \"T\", \"Text\": \"P\", \"Offered\": [], \"Answer\": 0}"),
       "Rolls[0].Entries[0].Offered is empty: a picker offers at least one entry"},
      {bad("/Rolls/0/Entries/0",
           "{\"Ask\": \"Pick\", \"Title\": \"T\", \"Text\": \"P\", \"Offered\": [{\"Text\": \"a\"}], \"Answer\": 0}"),
       "Rolls[0].Entries[0].Offered[0].Code is missing"},
      {bad("/Rolls/0/Entries/0", "{\"Ask\": \"SavePath\", \"Text\": \"Eva.txt\", \"Answer\": 1}"),
       "Rolls[0].Entries[0].Path is missing"},
      // What the rules made of a roll, what the user chose, and the mark of a log that does not match.
      {bad("/Rolls/1/Entries/0/For", "7"), "Rolls[1].Entries[0].For is a whole number, not a string"},
      {bad("/Rolls/1/Entries/0/Add", "2000000"), "Rolls[1].Entries[0].Add is 2000000, outside -1000000 to 1000000"},
      {bad("/Rolls/1/Entries/0/Again", "1"), "Rolls[1].Entries[0].Again is a whole number, not true or false"},
      {bad("/Rolls/0/Inputs", "{}"), "Rolls[0].Inputs is an object, not a list"},
      {bad("/Rolls/0/Inputs/0/Code", "\"1\""), "Rolls[0].Inputs[0].Code is a string, not a whole number"},
      {bad("/RollsMismatch", "{\"Step\": 0, \"Difference\": \"Age\"}"), "RollsMismatch.Step is 0, outside 1 to 24"},
      {bad("/RollsMismatch", "{\"Step\": 3}"), "RollsMismatch.Difference is missing"},
      // The rerolls beside the log.
      {bad("/Rerolled", "{}"), "Rerolled is an object, not a list"},
      {bad("/Rerolled", "[[]]"), "Rerolled[0] names no part"},
      {bad("/Rerolled", "[[\"Name\"], \"Age\"]"), "Rerolled[1] is a string, not a list"},
      {bad("/Rerolled", "[[\"Looks\"]]"),
       "Rerolled[0][0] is \"Looks\", which is no part (Profile, Birthplace, Birthday, Age, Appearance, Fate Points, "
       "Career, Family, Name)"},
      {bad("/Rerolled", "[[\"Name\", \"Family\"]]"),
       "Rerolled[0][1] is \"Family\", out of the order of the parts or twice"},
      {With("/Rerolled", "[[\"Name\"]]", GoodFile), "Rerolled is given without Rolls"},
  };
  for (const auto& [file, problem] : cases) ExpectRefusedLeavingAllAsItWas(file(), problem);
  // What the file does not hold is no problem: a file without "Rolls" empties the log.
  TCharacter target;
  // The log starts with a step in it, because an empty one could not show that reading cleared it.
  // Keeping the old steps would put them beside a character they did not make.
  RollLog rolls = LogOfOneStep();
  ASSERT_EQ(ReadCharacterFile(GoodFile(), target, &rolls), std::nullopt);
  EXPECT_TRUE(rolls.Empty());
}

// The schema is what other programs check against; it must not pass what this one refuses.
TEST(CharacterFile, TheSchemaRefusesFilesOfTheWrongShape) {
  const SchemaCheck schema;
  // A violation is the schema keyword that failed and the place in the file. The last row fails at
  // the root, because the rule that Rerolled needs Rolls concerns two members of the file and not
  // the value of either. A bad die face is reported at its entry, since the entry then fits none
  // of the kinds that oneOf offers.
  const std::pair<std::function<std::string()>, std::string> cases[] = {
      {With("/Character/Race", "4"), "anyOf fails at #/Character/Race"},
      {With("/Character/Skills/3", "999"), "maximum fails at #/Character/Skills/3"},
      {With("/Character/Skills", "[0]"), "minItems fails at #/Character/Skills"},
      {With("/Character/Name", "5"), "type fails at #/Character/Name"},
      {With("/Character/Religion", ""), "required fails at #/Character"},
      {With("/FormatVersion", "2"), "enum fails at #/FormatVersion"},
      {With("/Rolls/1/Entries/0/Faces/0", "0", GoodFileWithRolls), "oneOf fails at #/Rolls/1/Entries/0"},
      {With("/Rolls/0/Step", "1", GoodFileWithRolls), "type fails at #/Rolls/0/Step"},
      {With("/Rolls", "{}", GoodFileWithRolls), "type fails at #/Rolls"},
      {With("/Rerolled", "[[\"Looks\"]]", GoodFileWithRolls), "enum fails at #/Rerolled/0/0"},
      {With("/Rerolled", "[[]]", GoodFileWithRolls), "minItems fails at #/Rerolled/0"},
      {With("/Rerolled", "[[\"Name\"]]", GoodFile), "dependencies fails at #"},
  };
  for (const auto& [file, violation] : cases) EXPECT_EQ(schema.Violation(file()), violation);
}

// Each kind of log entry holds its own members only: the program refuses a member of another kind
// (it would pass it by unread) and the schema refuses the same files; a member no kind knows is a
// later version's, and both pass it by.
TEST(CharacterFile, TheProgramAndTheSchemaAgreeOnTheMembersOfEachKindOfLogEntry) {
  const SchemaCheck schema;
  // Replaces the first entry of the first step, so that each row shows just the entry it is about.
  const auto entry = [](std::string json) { return With("/Rolls/0/Entries/0", std::move(json), GoodFileWithRolls); };
  // One text serves for every refused entry: the schema can only say that the entry matches no
  // single kind, while the reader names the member at fault.
  const std::string wrongShape = "oneOf fails at #/Rolls/0/Entries/0";
  // Kinds of question differ in the members they allow: Title and Offered belong to a Pick, and
  // Path to a SavePath that was answered 1. A cancelled dialog, answered 0, has no path to give.
  // An entry with both "Dice" and "Ask" belongs to no kind, so the whole entry is refused and not
  // one member.
  const std::pair<std::function<std::string()>, std::string> refused[] = {
      {entry(R"({"Ask": "Warning", "Text": "W", "Title": 5})"),
       "Rolls[0].Entries[0].Title is no member of a question of kind \"Warning\""},
      {entry(R"({"Ask": "Information", "Text": "I", "Answer": 0})"),
       "Rolls[0].Entries[0].Answer is no member of a question of kind \"Information\""},
      {entry(R"({"Ask": "Information", "Text": "I", "Path": "/tmp/a"})"),
       "Rolls[0].Entries[0].Path is no member of a question of kind \"Information\""},
      {entry(R"({"Ask": "ConfirmYesNo", "Text": "Sure?", "Offered": [{"Text": "a", "Code": 1}], "Answer": 1})"),
       "Rolls[0].Entries[0].Offered is no member of a question of kind \"ConfirmYesNo\""},
      {entry(R"({"Ask": "WarningYesNo", "Text": "Sure?", "Answer": 0, "Title": "T"})"),
       "Rolls[0].Entries[0].Title is no member of a question of kind \"WarningYesNo\""},
      {entry(
           R"({"Ask": "Pick", "Title": "T", "Text": "P", "Offered": [{"Text": "a", "Code": 1}], "Answer": 0, "Path": "x"})"),
       "Rolls[0].Entries[0].Path is no member of a question of kind \"Pick\""},
      {entry(R"({"Ask": "SavePath", "Text": "Eva.txt", "Answer": 1, "Path": "/tmp/Eva.txt", "Title": "T"})"),
       "Rolls[0].Entries[0].Title is no member of a question of kind \"SavePath\""},
      {entry(R"({"Ask": "SavePath", "Text": "Eva.txt", "Answer": 0, "Path": "/tmp/Eva.txt"})"),
       "Rolls[0].Entries[0].Path is no member of a question of kind \"SavePath\" answered 0, a cancelled dialog"},
      {entry(R"({"Ask": "Warning", "Text": "W", "Faces": [1]})"),
       "Rolls[0].Entries[0].Faces is no member of a question of kind \"Warning\""},
      {entry(R"({"Ask": "Warning", "Text": "W", "Before": "a"})"),
       "Rolls[0].Entries[0].Before is no member of a question of kind \"Warning\""},
      {entry(R"({"Dice": 1, "Sides": 6, "Faces": [3], "Total": 3, "Ask": 5})"),
       "Rolls[0].Entries[0] is no roll, question or change: it needs one of \"Dice\", \"Ask\" or \"Field\""},
      {entry(R"({"Dice": 1, "Sides": 6, "Faces": [3], "Total": 3, "Text": "x"})"),
       "Rolls[0].Entries[0].Text is no member of a roll"},
      {entry(R"({"Dice": 1, "Sides": 6, "Faces": [3], "Total": 3, "After": "x"})"),
       "Rolls[0].Entries[0].After is no member of a roll"},
      {entry(R"({"Field": "Age", "Before": "1", "After": "2", "Answer": 1})"),
       "Rolls[0].Entries[0].Answer is no member of a change"},
      {entry(R"({"Field": "Age", "Before": "1", "After": "2", "Gives": "x"})"),
       "Rolls[0].Entries[0].Gives is no member of a change"},
  };
  for (const auto& [file, problem] : refused) {
    // The file is built again for the schema check below, which gives the same text because its
    // seed is fixed.
    ExpectRefusedLeavingAllAsItWas(file(), problem);
    EXPECT_EQ(schema.Violation(file()), wrongShape) << problem;
  }
  // These keep the checks above from being too strict. A "Note", which no kind of entry uses,
  // passes whatever its type, and a SavePath is accepted both with a path when answered 1 and
  // without one when answered 0.
  const std::function<std::string()> accepted[] = {
      GoodFileWithRolls,
      With("/Rolls/1/Entries/0/Note", "\"a later version's\"", GoodFileWithRolls),
      entry(R"({"Ask": "Warning", "Text": "W", "Note": 5})"),
      entry(R"({"Ask": "SavePath", "Text": "Eva.txt", "Answer": 0})"),
      entry(R"({"Ask": "SavePath", "Text": "Eva.txt", "Answer": 1, "Path": "/tmp/Eva.txt"})"),
      entry(R"({"Ask": "Pick", "Title": "T", "Text": "P", "Offered": [{"Text": "a", "Code": 1}], "Answer": 0})"),
      entry(R"({"Field": "Age", "Before": "1", "After": "2", "Note": []})"),
  };
  for (const auto& file : accepted) {
    TCharacter read;
    RollLog rolls;
    EXPECT_EQ(ReadCharacterFile(file(), read, &rolls).value_or(""), "") << file().substr(0, 300);
    EXPECT_EQ(schema.Violation(file()), "");
  }
}

// Later versions of the format may add fields; this one reads past them.
TEST(CharacterFile, FieldsItDoesNotKnowAreIgnored) {
  rapidjson::Document file = testing::ParsedJson(GoodFile());
  rapidjson::Pointer("/Notes").Set(file, "kept by another program");
  // The pointer creates the Portrait object on the way to Width, so this also covers an unknown
  // object inside the character.
  rapidjson::Pointer("/Character/Portrait/Width").Set(file, 120);
  TCharacter read;
  const auto problem = ReadCharacterFile(Serialized(file), read);
  ASSERT_FALSE(problem) << *problem;
  // The unknown fields are not carried along: writing the character again gives the plain good
  // file, without Notes and Portrait.
  EXPECT_EQ(CharacterFileText(read), GoodFile());
}

// As the format's page says: a byte order mark at the start is skipped, never written.
TEST(CharacterFile, AByteOrderMarkAtTheStartIsSkipped) {
  TCharacter read;
  // The mark is the three bytes EF BB BF, put before a file that is otherwise good. A parser that
  // met them as content would refuse the document at its first byte.
  const auto problem = ReadCharacterFile("\xEF\xBB\xBF" + GoodFile(), read);
  ASSERT_FALSE(problem) << *problem;
  EXPECT_EQ(CharacterFileText(read), GoodFile());
  EXPECT_FALSE(GoodFile().starts_with("\xEF\xBB\xBF"));
}

class CharacterFileOnDisk : public testing::TempFolderTest {};

TEST_F(CharacterFileOnDisk, LoadingGivesTheSavedCharacterOrAProblemNamingTheFile) {
  // Saving and loading are compared through the file text of the two characters, so one generated
  // NPC is enough here.
  SplitMix64Dice dice(7);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  GenerateRandomNpc(app);
  ASSERT_TRUE(WriteCharacterFile(app.Character, temp_.File("Eva.kilnmark")).Ok);
  TCharacter loaded;
  EXPECT_EQ(LoadCharacterFile(temp_.File("Eva.kilnmark"), loaded), std::nullopt);
  EXPECT_EQ(CharacterFileText(loaded), CharacterFileText(app.Character));

  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the next line opens the file.
  std::ofstream(temp_.File("Bad.kilnmark")) << With("/Character/Skills/3", "999")();
  // The message names the file without its folder and then gives the same problem text that the
  // reader returns for a file in memory.
  EXPECT_EQ(LoadCharacterFile(temp_.File("Bad.kilnmark"), loaded),
            "Cannot open Bad.kilnmark: Skills[3] is 999, which is no skill");
  EXPECT_EQ(LoadCharacterFile(temp_.File("Missing.kilnmark"), loaded),
            "Cannot open Missing.kilnmark: the file cannot be read");
  // `loaded` still holds the first character after two failed loads, one of a bad file and one of
  // a missing file.
  EXPECT_EQ(CharacterFileText(loaded), CharacterFileText(app.Character));
}

TEST_F(CharacterFileOnDisk, AFailedWriteKeepsTheOldFileAndSaysWhere) {
  const std::string path = temp_.File("Eva.kilnmark");
  ASSERT_TRUE(WriteCharacterFile(TCharacter{}, path).Ok);
  const std::string before = testing::ReadBytes(path);
  // The folder in this path does not exist, so the file cannot be created. A failed write gives
  // the full path in its message, where a failed load gives only the name.
  const std::string unwritable = temp_.File("no such folder/Eva.kilnmark");
  const WriteResult result = WriteCharacterFile(TCharacter{}, unwritable);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error, "Unable to write to " + unwritable);
  TCharacter other;
  // A different name makes the new text differ from the old, so any part of it that reached the
  // file would show.
  other.Name = "Someone else";
  {
    // The limit of 100 bytes is far below the length of a character file, so the write starts and
    // then runs out of room. It is kept to these braces, away from the reading that follows.
    testing::FileSizeLimit full(100);
    EXPECT_FALSE(WriteCharacterFile(other, path).Ok);
  }
  // The old file must be complete to the byte. A write that emptied or overwrote it before failing
  // would lose the character that was saved there.
  EXPECT_EQ(testing::ReadBytes(path), before);
}

}  // namespace
}  // namespace kilnmark
