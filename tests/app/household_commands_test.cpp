// The Household window's commands: rolling needs a character, showing a member asks as Open does,
// and the household is saved as a file that reads back, named after its character.

#include "app/household_commands.h"

#include <gtest/gtest.h>

#include "accepting_prompts.h"
#include "app/character_file_commands.h"
#include "app/household.h"
#include "generation/driver.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "recording_view.h"
#include "scripted_prompts.h"
#include "seeded_household.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

// The seed is the same as that of dice_, so a household rolled on the fixture's dice can be
// compared with this one.
Household SeededHousehold() { return testing::SeededNpcHousehold(11); }

class HouseholdCommands : public testing::TempFolderTest {
 protected:
  // The settings file lies in the test's temporary folder, which keeps the user's own settings out
  // of the tests.
  HouseholdCommands() { settings_.Open(temp_.File("kilnmark.ini")); }

  SplitMix64Dice dice_{11};
  testing::ScriptedPrompts prompts_;
  AppState app_{dice_, prompts_};
  testing::RecordingView view_;
  SettingsFile settings_;
};

TEST_F(HouseholdCommands, RollingTakesTheShownCharacterOnTheStatesDice) {
  // With no character shown, the command gives a message and no household. It must not draw from
  // dice_ either, since that would shift the rolls of the NPC generated below away from the
  // expected ones.
  prompts_.ExpectInformation(NoCharacterForHouseholdMessage);
  EXPECT_EQ(RollHouseholdCommand(app_), std::nullopt);

  const Household expected = SeededHousehold();
  StartRollLog(app_);
  GenerateRandomNpc(app_);
  // GenerateRandomNpc is called directly, without the window command around it, so the character
  // is marked as shown by hand.
  app_.CharacterShown = true;
  const std::optional<Household> rolled = RollHouseholdCommand(app_);
  ASSERT_TRUE(rolled);
  // Comparing the file texts covers everything a household file holds, for all members at once.
  EXPECT_EQ(HouseholdFileText(*rolled), HouseholdFileText(expected));
  // The character shown keeps its log, its dice their place in it.
  EXPECT_TRUE(app_.Rolls == expected[0].Rolls);
  EXPECT_EQ(prompts_.Remaining(), 0U);
}

TEST_F(HouseholdCommands, ShowingAMemberAsksAsOpenDoesAndMakesItTheCharacter) {
  const Household household = SeededHousehold();
  // Member 2 is used below, so the seed must give a household of at least three.
  ASSERT_GT(household.size(), 2U);
  app_.Character = household[0].Character;
  app_.CharacterShown = true;
  // The character has no unsaved changes, and yet the question is expected: it depends on a
  // character being shown, not on something being lost.
  MarkUnchanged(app_);

  prompts_.ExpectWarningYesNo(OpenOverwriteQuestion, false);
  EXPECT_FALSE(ShowHouseholdMemberCommand(app_, view_, household[2]));
  EXPECT_EQ(CharacterFileText(app_.Character), CharacterFileText(household[0].Character));
  EXPECT_TRUE(view_.calls.empty());

  prompts_.ExpectWarningYesNo(OpenOverwriteQuestion, true);
  ASSERT_TRUE(ShowHouseholdMemberCommand(app_, view_, household[2]));
  // The member's roll log has to come along with the record, or the log would explain the rolls of
  // the previous character.
  EXPECT_EQ(CharacterFileText(app_.Character, &app_.Rolls),
            CharacterFileText(household[2].Character, &household[2].Rolls));
  EXPECT_TRUE(app_.CharacterShown);
  // A member comes from the household and not from a character file of its own, so no path is set;
  // it still counts as unchanged.
  EXPECT_TRUE(app_.CharacterPath.empty());
  EXPECT_FALSE(HasUnsavedChanges(app_));
  EXPECT_EQ(view_.calls.back(), "Display");
  EXPECT_EQ(prompts_.Remaining(), 0U);
}

TEST_F(HouseholdCommands, TheHouseholdIsSavedUnderItsCharactersNameAndOpensAgain) {
  const Household household = SeededHousehold();
  const std::string name = household[0].Character.Name;
  const std::string path = temp_.File("family.kilnmark");
  // The proposed name is built from the first member, the character itself. The scripted answer
  // gives another path, and the file must be written there for the open below to succeed.
  prompts_.ExpectSavePath(name + " household.kilnmark", path);
  ASSERT_TRUE(SaveHouseholdAsCommand(app_, settings_, household));
  const std::optional<Household> opened = OpenHouseholdFileCommand(app_, path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(HouseholdFileText(*opened), HouseholdFileText(household));

  // The PDF gets every member's sheet, in order.
  std::vector<std::string> names;
  prompts_.ExpectSavePath(name + " household.pdf", temp_.File("family.pdf"));
  // The callback takes the place of the PDF writer: it notes the members it is given and returns a
  // default WriteResult, which the command takes as success.
  ASSERT_TRUE(
      SaveHouseholdPdfCommand(app_, settings_, household, [&](std::span<const TCharacter> members, const std::string&) {
        for (const TCharacter& member : members) names.push_back(member.Name);
        return WriteResult{};
      }));
  ASSERT_EQ(names.size(), household.size());
  for (std::size_t m = 0; m < names.size(); ++m) EXPECT_EQ(names[m], household[m].Character.Name);

  // A character file is no household file: the problem is shown and nothing opens.
  const std::string single = temp_.File("One.kilnmark");
  // This is a properly written character file, so it is refused for its format and not for being
  // damaged.
  ASSERT_TRUE(WriteCharacterFile(household[0].Character, single).Ok);
  prompts_.ExpectWarning(
      "Cannot open One.kilnmark: the file is no household file: its \"Format\" is not \"Kilnmark household\"");
  EXPECT_EQ(OpenHouseholdFileCommand(app_, single), std::nullopt);
  EXPECT_EQ(prompts_.Remaining(), 0U);
}

}  // namespace
}  // namespace kilnmark
