/*
 * Checks that a reset stores the right empty value in each field it owns, and that whole records
 * can be assigned and compared. Both tests start from one filled record, so a field that is missed
 * still shows its old value. The second test takes ResetRecord() as the reference that an emptied
 * and reset record must equal.
 */
#include <gtest/gtest.h>

#include "model/character.h"
#include "model/codes.h"
#include "model/record_table.h"

namespace kilnmark {
namespace {

// The values differ from what a reset stores, apart from such cases as Mother.Sex and Father.Sex,
// where the reset value is the same. A new field needs a non-empty value here, or the tests cannot
// notice a reset or assignment that skips it.
TCharacter FilledCharacter() {
  TCharacter c;
  c.Generated = c.IsNPC = true;
  c.Name = "Greta";
  c.Race = Dwarf;
  c.Gender = Female;
  c.CareerClass = Rogue;
  c.Alignment = Chaos;
  c.Age = 40;
  c.Height = "4' 5\"";
  c.Weight = "120lbs";
  c.Hair = "Red";
  c.Eyes = "Grey";
  c.Description = {"Scar", "Limp", "Tattoo", "Squint"};
  c.Career = 17;
  c.CareerPath[0] = 17;
  c.CareerPathText = "Miner";
  c.StarterProfile.fill(30);
  c.AdvanceScheme.fill(10);
  c.AdvancesTaken.fill(5);
  c.CurrentProfile.fill(35);
  c.ProfileModified.fill(true);
  c.FatePoints = 3;
  c.Birthplace = 40;
  c.Birthday = "1st Jahrdrung";
  c.Mother = {1, "Helga", 60};
  c.Father = {0, "Grom", 0};
  c.Siblings[0] = {0, "Brond", 30};
  c.Spouse = {0, "Alrik", 41};
  c.Children[11] = {1, "Sigrid", 2};
  c.Languages[0] = 10;
  c.Psychology = "Grumpy";
  c.SocialClass = "B";
  c.SocialLevel = 2;
  c.Religion = 4;
  c.Skills[0] = 9;
  c.CareerSkills[0] = 8;
  return c;
}

TEST(ResetCharacter, StoresEveryEmptyValueAndKeepsFatePointsAndBirthday) {
  TCharacter c = FilledCharacter();
  ResetCharacter(c);

  EXPECT_FALSE(c.Generated);
  EXPECT_FALSE(c.IsNPC);
  EXPECT_EQ(c.Name, "");
  EXPECT_EQ(c.Race, 255);
  EXPECT_EQ(c.Gender, 255);
  // The empty career class is 4, not the 255 that race, gender, alignment and religion use.
  EXPECT_EQ(c.CareerClass, 4);
  EXPECT_EQ(c.Alignment, 255);
  EXPECT_EQ(c.Religion, 255);
  EXPECT_EQ(c.Age, 0);
  for (const std::string* text :
       {&c.Height, &c.Weight, &c.Hair, &c.Eyes, &c.CareerPathText, &c.Psychology, &c.SocialClass})
    EXPECT_EQ(*text, "");
  for (const std::string& line : c.Description) EXPECT_EQ(line, "");
  EXPECT_EQ(c.Career, 0);
  EXPECT_EQ(c.Birthplace, 0);
  EXPECT_EQ(c.SocialLevel, 0);
  for (const Profile* profile : {&c.StarterProfile, &c.AdvanceScheme, &c.AdvancesTaken, &c.CurrentProfile})
    for (int value : *profile) EXPECT_EQ(value, 0);
  for (bool modified : c.ProfileModified) EXPECT_FALSE(modified);

  // Each slot is read, since a reset that cleared only the first would pass a shorter check.
  for (Byte code : c.CareerPath) EXPECT_EQ(code, 0);
  for (Byte code : c.Languages) EXPECT_EQ(code, 0);
  for (Byte code : c.Skills) EXPECT_EQ(code, 0);
  for (Byte code : c.CareerSkills) EXPECT_EQ(code, 0);

  // A parent's sex follows from the relation, so it stays 1 or 0; the other relatives go back to
  // 255.
  EXPECT_EQ(c.Mother.Sex, 1);
  EXPECT_EQ(c.Father.Sex, 0);
  EXPECT_EQ(c.Spouse.Sex, 255);
  for (const TRelation* person : {&c.Mother, &c.Father, &c.Spouse}) {
    EXPECT_EQ(person->Name, "");
    EXPECT_EQ(person->Age, 0);
  }
  for (const auto* slots : {&c.Siblings, &c.Children})
    for (const TRelation& slot : *slots) {
      EXPECT_EQ(slot.Sex, 255);
      EXPECT_EQ(slot.Name, "");
      EXPECT_EQ(slot.Age, 0);
    }

  EXPECT_EQ(c.FatePoints, 3);
  EXPECT_EQ(c.Birthday, "1st Jahrdrung");
}

// A record assigned field by field equals its source both ways, from full texts to empty ones
// and back; emptied of what a reset keeps and then reset, any record is the reset record.
TEST(AssignRecord, CopiesEveryFieldAndEmptyingWhatResetKeepsLeavesTheResetRecord) {
  const TCharacter filled = FilledCharacter();
  TCharacter record = filled;
  AssignRecord(record, ResetRecord());
  EXPECT_TRUE(SameRecord(record, ResetRecord()));
  AssignRecord(record, filled);
  EXPECT_TRUE(SameRecord(record, filled));

  // ResetCharacter alone would leave the 3 fate points and the birthday, so these are emptied as
  // well.
  EmptyWhatResetKeeps(record);
  ResetCharacter(record);
  EXPECT_TRUE(SameRecord(record, ResetRecord()));
}

}  // namespace
}  // namespace kilnmark
