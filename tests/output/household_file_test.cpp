// The household file: written and read back byte for byte, satisfying its schema, and a bad one
// refused with its first problem, naming the member.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "app/household.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "parsed_json.h"
#include "schema_check.h"
#include "seeded_household.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

// Equal text after reading and writing again shows that nothing the file holds is lost. Relations
// and rolls are also compared in memory, which catches a value that the writer itself would drop
// or blur. The seeds are fixed, so a failing one can be run again.
TEST(HouseholdFile, RolledHouseholdsSurviveTheRoundTripByteForByte) {
  const testing::SchemaCheck schema("household.schema.json");
  std::size_t largest = 0;
  for (int seed = 0; seed < 60; ++seed) {
    const Household household = testing::SeededNpcHousehold(static_cast<std::uint64_t>(seed));
    largest = std::max(largest, household.size());
    const std::string file = HouseholdFileText(household);
    ASSERT_EQ(schema.Violation(file), "") << "seed " << seed;
    Household read;
    ASSERT_EQ(ReadHouseholdFile(file, read), std::nullopt) << "seed " << seed;
    ASSERT_EQ(HouseholdFileText(read), file) << "seed " << seed;
    // The sizes must agree before the loop, which uses one index for both households.
    ASSERT_EQ(read.size(), household.size());
    for (std::size_t m = 0; m < read.size(); ++m) {
      EXPECT_EQ(read[m].Relation, household[m].Relation);
      EXPECT_TRUE(read[m].Rolls == household[m].Rolls) << "seed " << seed << ", member " << m;
    }
  }
  // Guards the test itself: unless some seed rolled five members or more, the round trip would
  // have been tried on small families only.
  EXPECT_GT(largest, 4U);
}

// Three members of fixed sexes, each with its log: a daughter, her father and her brother.
std::string GoodFile() {
  // The fixed seed lets every call start from the same dice, so a file changed by With and one
  // built by CharacterFileProblem stem from the same family.
  SplitMix64Dice dice(3);
  testing::AcceptingPrompts prompts;
  Household household;
  // The order matters to the cases below, which address members by index: 0 is Self, as the first
  // member has to be, 1 is the Father and 2 the Brother. Making member 2 a "Father" therefore
  // gives the family a second one.
  const std::pair<HouseholdRelation, Byte> members[] = {
      {HouseholdRelation::Self, Female}, {HouseholdRelation::Father, Male}, {HouseholdRelation::Brother, Male}};
  for (const auto& [relation, sex] : members) {
    // Each member gets an AppState of its own, and its log is started before the generation whose
    // rolls it is to hold.
    AppState app(dice, prompts);
    StartRollLog(app);
    GenerateRandomNpc(app, NpcChoice{Human, sex, std::nullopt});
    household.push_back({relation, app.Character, app.Rolls});
  }
  return HouseholdFileText(household);
}

std::string Serialized(const rapidjson::Document& json) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  json.Accept(writer);
  return text.GetString();
}

// The good file with the value at the JSON pointer replaced by the given JSON; "" removes it.
std::string With(const char* pointer, const std::string& json) {
  rapidjson::Document file = testing::ParsedJson(GoodFile());
  if (json.empty()) {
    rapidjson::Pointer(pointer).Erase(file);
  } else {
    const rapidjson::Document value = testing::ParsedJson(json);
    // The const reference selects the overload that copies the value with the file's own
    // allocator. The other overload moves the value, which would leave the file pointing into
    // memory that is freed with the parsed document at the end of this block.
    rapidjson::Pointer(pointer).Set(file, static_cast<const rapidjson::Value&>(value));
  }
  return Serialized(file);
}

// The problem a character file gives for the same change to its one character.
std::string CharacterFileProblem(const char* pointer, const std::string& json) {
  // Member 1 is lifted into a character file of its own, so the pointer here starts at
  // "/Character" or "/Rolls" where the household's starts at "/Members/1/Character". The cases put
  // "Members[1]." before the result, which holds both readers to the same wording.
  rapidjson::Document household = testing::ParsedJson(GoodFile());
  rapidjson::Document file(rapidjson::kObjectType);
  auto& a = file.GetAllocator();
  file.AddMember("Format", rapidjson::StringRef(CharacterFileFormat), a);
  file.AddMember("FormatVersion", 1, a);
  file.AddMember("Version", "1", a);
  for (const char* member : {"Character", "Rolls"})
    file.AddMember(rapidjson::StringRef(member), rapidjson::Value(household["Members"][1][member], a), a);
  const rapidjson::Document value = testing::ParsedJson(json);
  rapidjson::Pointer(pointer).Set(file, static_cast<const rapidjson::Value&>(value));
  TCharacter read;
  // If both readers accepted a change, the case would still fail: the household side would give
  // "(none)" and the expected text "Members[1].(none)".
  return ReadCharacterFile(Serialized(file), read).value_or("(none)");
}

// The loop stops one past the limit: with a limit of 28, the three members grow by 26 copies of
// the brother to 29. Each copy is complete before PushBack may move the array that members[2]
// lives in.
std::string TooMany() {
  rapidjson::Document file = testing::ParsedJson(GoodFile());
  auto& members = file["Members"];
  while (members.Size() <= HouseholdMemberLimit)
    members.PushBack(rapidjson::Value(members[2], file.GetAllocator()), file.GetAllocator());
  return Serialized(file);
}

TEST(HouseholdFile, ABadFileIsRefusedWithItsFirstProblemAndChangesNothing) {
  // Each case makes one change to the good file, so the problem reported can only come from that
  // change. The last case is nothing but spaces, which is no JSON either; that it is refused for
  // its length shows that the size is checked before the text is parsed.
  const std::pair<std::string, std::string> cases[] = {
      {With("/Format", "\"Kilnmark character\""),
       "the file is no household file: its \"Format\" is not \"Kilnmark household\""},
      {With("/FormatVersion", "2"),
       "the file was written by a newer version of Kilnmark (format 2); this version reads format 1"},
      {With("/Members", ""), "Members is missing"},
      {With("/Members", "{}"), "Members is an object, not a list"},
      {With("/Members", "[]"), "Members is empty: a household holds its character at least"},
      {TooMany(), "Members holds 29 members, more than a household may (28)"},
      {With("/Members/1", "5"), "Members[1] is a whole number, not an object"},
      {With("/Members/1/Relation", ""), "Members[1].Relation is missing"},
      {With("/Members/1/Relation", "\"Uncle\""), "Members[1].Relation is \"Uncle\", which is no relation"},
      {With("/Members/0/Relation", "\"Father\""),
       "Members[0].Relation is Father, but the first member is the character, \"Self\""},
      {With("/Members/2/Relation", "\"Self\""),
       "Members[2].Relation is Self, but only the first member is the character"},
      {With("/Members/2/Relation", "\"Father\""), "Members[2].Relation is Father, one more than a family holds"},
      {With("/Members/1/Character/Gender", "1"), "Members[1].Character.Gender is 1, but a Father is male"},
      {With("/Members/1/Character", ""), "Members[1].Character is missing"},
      {With("/Members/1/Character/Race", "4"), "Members[1]." + CharacterFileProblem("/Character/Race", "4")},
      {With("/Members/1/Rolls/2/Entries/0/Faces/0", "0"),
       "Members[1]." + CharacterFileProblem("/Rolls/2/Entries/0/Faces/0", "0")},
      {std::string(HouseholdFileSizeLimit + 1, ' '), "the file is " + std::to_string(HouseholdFileSizeLimit + 1) +
                                                         " bytes long, longer than a household file may be (" +
                                                         std::to_string(HouseholdFileSizeLimit) + ")"},
  };
  // The target starts with a good household, so a reader that filled it in before finding the
  // problem would show up as a changed text. All cases share this target, and each must leave it
  // as it was.
  Household target;
  ASSERT_EQ(ReadHouseholdFile(GoodFile(), target), std::nullopt);
  const std::string before = HouseholdFileText(target);
  for (const auto& [file, problem] : cases) {
    EXPECT_EQ(ReadHouseholdFile(file, target).value_or("(none)"), problem);
    EXPECT_EQ(HouseholdFileText(target), before) << problem;
  }
  // The schema refuses the shapes it can tell.
  const testing::SchemaCheck schema("household.schema.json");
  // The unchanged file has to pass first; only then do the violations below come from the changes
  // made.
  EXPECT_EQ(schema.Violation(GoodFile()), "");
  EXPECT_EQ(schema.Violation(With("/Members/1/Relation", "\"Uncle\"")), "enum fails at #/Members/1/Relation");
  EXPECT_EQ(schema.Violation(With("/Members/1/Character/Race", "4")), "anyOf fails at #/Members/1/Character/Race");
  EXPECT_EQ(schema.Violation(With("/Members", "[]")), "minItems fails at #/Members");
}

using HouseholdFileOnDisk = testing::TempFolderTest;

// Both kinds of file end in ".kilnmark", so the "Format" inside has to tell them apart. The
// refusals name the file without its folder.
TEST_F(HouseholdFileOnDisk, ItIsWrittenWholeAndLoadedOrRefusedNamingTheFile) {
  Household household;
  ASSERT_EQ(ReadHouseholdFile(GoodFile(), household), std::nullopt);
  const std::string path = temp_.File("Family.kilnmark");
  ASSERT_TRUE(WriteHouseholdFile(household, path).Ok);
  // Comparing raw bytes also rules out line ends being translated on the way to the disk.
  EXPECT_EQ(testing::ReadBytes(path), HouseholdFileText(household));
  EXPECT_TRUE(IsHouseholdFileAt(path));
  Household loaded;
  ASSERT_EQ(LoadHouseholdFile(path, loaded), std::nullopt);
  EXPECT_EQ(HouseholdFileText(loaded), HouseholdFileText(household));

  // A character file is no household file, and the other way round.
  const std::string single = temp_.File("One.kilnmark");
  ASSERT_TRUE(WriteCharacterFile(household[0].Character, single).Ok);
  EXPECT_FALSE(IsHouseholdFileAt(single));
  EXPECT_EQ(LoadHouseholdFile(single, loaded),
            "Cannot open One.kilnmark: the file is no household file: its \"Format\" is not \"Kilnmark household\"");
  TCharacter character;
  EXPECT_EQ(LoadCharacterFile(path, character),
            "Cannot open Family.kilnmark: the file is no character file: its \"Format\" is not \"Kilnmark character\"");
}

}  // namespace
}  // namespace kilnmark
