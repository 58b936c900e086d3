/*
 * Pins the display text of race, gender, alignment, language and god codes, and the alignment of
 * gods. The lookups do not share one fallback: an unknown race, alignment or god gives an empty
 * text, while an unknown language gives a text of its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/codes.h"

namespace kilnmark {
namespace {

TEST(DisplayTexts, RaceGenderAndAlignment) {
  EXPECT_EQ(RaceText(Human), "Human");
  EXPECT_EQ(RaceText(WoodElf), "Wood Elf");
  EXPECT_EQ(RaceText(Dwarf), "Dwarf");
  EXPECT_EQ(RaceText(Halfling), "Halfling");
  EXPECT_EQ(RaceText(4), "");
  EXPECT_EQ(RaceText(NoRace), "");

  EXPECT_EQ(GenderText(Male), "Male");
  EXPECT_EQ(GenderText(Female), "Female");
  // An unset gender reads as "Female", not as an empty text, so a caller that must show it as
  // unset has to test for NoGender first.
  EXPECT_EQ(GenderText(NoGender), "Female");

  const char* alignments[] = {"Law", "Good", "Neutral", "Evil", "Chaos"};
  // The array index is the alignment code, so the order of the names matters.
  for (Byte code = 0; code < 5; ++code) EXPECT_EQ(AlignmentText(code), alignments[code]);
  EXPECT_EQ(AlignmentText(5), "");
  EXPECT_EQ(AlignmentText(NoAlignment), "");
}

TEST(DisplayTexts, LanguagesWithUnknownCodes) {
  EXPECT_EQ(LanguageText(1), "Old Worlder (Albion)");
  EXPECT_EQ(LanguageText(5), "Old Worlder (Reikspiel)");
  EXPECT_EQ(LanguageText(10), "Khazalid");
  EXPECT_EQ(LanguageText(11), "Elthárin (Tar-Elthárin)");
  EXPECT_EQ(LanguageText(12), "Elthárin (Fan-Elthárin)");
  // These are the codes on either side of 1 to 12, and the largest byte.
  for (Byte unknown : {Byte{0}, Byte{13}, Byte{255}}) EXPECT_EQ(LanguageText(unknown), "Unknown Language");
}

TEST(DisplayTexts, GodsAreDistinctWithFourOfLawAndSixOfChaos) {
  std::set<std::string> texts;
  int law = 0, chaos = 0;
  for (Byte god = 0; god < GodCount; ++god) {
    EXPECT_FALSE(GodText(god).empty()) << int(god);
    texts.insert(GodText(god));
    // A comparison adds 1 when true and 0 when false, so the sums count gods.
    law += GodAlignment(god) == Law;
    chaos += GodAlignment(god) == Chaos;
  }
  // The set keeps equal texts once, so 27 entries show that codes 0 to 26 all have different
  // texts.
  EXPECT_EQ(texts.size(), 27u);
  EXPECT_EQ(law, 4);
  EXPECT_EQ(chaos, 6);
  EXPECT_EQ(GodText(0), "Alluminas, Master of Light");
  EXPECT_EQ(GodText(5), "Handrich/Hændryk, God of Merchants, Prosperity and Trade");
  EXPECT_EQ(GodText(8), "Kháine, Lord of Murder");
  EXPECT_EQ(GodText(13), "Mórr, Lord of Dreams, Protector of the Dead");
  EXPECT_EQ(GodText(26), "Verena, Goddess of Learning and Justice");
  EXPECT_EQ(GodAlignment(21), Law);  // Solkan
  EXPECT_EQ(GodAlignment(9), Chaos);  // Khorne
  EXPECT_EQ(GodAlignment(19), NoAlignment);
  const std::pair<Byte, const char*> namedGods[] = {
      {Alluminas, "Alluminas"}, {Esmeralda, "Esmeralda"}, {Grungni, "Grungni"}, {Khorne, "Khorne"},
      {Liadriel, "Liadriel"},   {Manann, "Manann"},       {Morr, "Mórr"},       {Myrmidia, "Myrmidia"},
      {Shallya, "Shallya"},     {Sigmar, "Sigmar"},       {Solkan, "Solkan"},   {Taal, "Taal"},
      {Ulric, "Ulric"},         {Verena, "Verena"},
  };
  // A search limited to position 0 is a test for a prefix: each constant must still point at the
  // god it names if the table is reordered.
  for (const auto& [code, name] : namedGods) EXPECT_EQ(GodText(code).rfind(name, 0), 0u) << name;
  EXPECT_EQ(GodText(27), "");
  EXPECT_EQ(GodText(NoReligion), "");
}

}  // namespace
}  // namespace kilnmark
