/*
 * Sets a character's social class and level from the current career. The rules are written as
 * lines that name a rule and the careers sharing it; on first use they are spread into a table
 * indexed by career code, and the higher levels of the career ladders are then filled in from
 * their starting codes. SetSocialLevel looks up the character's career there and replaces, raises
 * or keeps the standing. It rolls dice and changes the character on the spot, so it should run
 * once for each career entered: a second call would roll again, and on a higher ladder level would
 * add again.
 */
#include "careers/social.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "careers/careers.h"
#include "model/app_state.h"
#include "model/tables.h"

namespace kilnmark {
namespace {

// Set: a new class letter and a fresh roll. Raise: the next level of a ladder adds its roll to the
// level and keeps the class. Keep: no change (no career, and the family heads a character only
// passes through).
enum class SocialChange { Keep, Set, Raise };

struct SocialRule {
  // The default matters: a career that no line names keeps its default entry in the table, so it
  // leaves the character's standing alone.
  SocialChange Change = SocialChange::Keep;
  // Read only for Set; it stays empty for Raise and Keep, whose branches do not touch the class.
  std::string_view Class;
  DiceFormula Dice;
};

// One line of the table: the rule of every career it names.
struct SocialLine {
  SocialRule Rule;
  // The list only refers to an array the compiler makes for the braces. That array lives as long
  // as the list it initialises, here the whole program, but copying a line does not prolong it.
  std::initializer_list<Byte> Careers;
};

// Set("B", 5, 4) means class B and a level of 5D4, so 5 to 20, with nothing added.
constexpr SocialRule Set(std::string_view socialClass, int count, int sides) {
  return {SocialChange::Set, socialClass, {count, sides, 0}};
}
constexpr SocialRule RaiseByD4 = {SocialChange::Raise, "", {1, 4, 0}};
constexpr SocialRule Keep = {};

// A ladder has four levels: its first sets the standing like any career, each level after it
// raises the level by 1D4.
constexpr int LadderLevels = 4;
// The empty rows from 177 on make five ladders of their own.
constexpr Byte EmptyLadder(int ladder) { return static_cast<Byte>(FirstEmptyCareer + LadderLevels * ladder); }
// Only first levels are listed; the codes of the three levels above must follow directly. With the
// empty rows starting at 177, EmptyLadder(1) is 181 and its higher levels are 182 to 184.
constexpr Byte LadderStarts[] = {CareerAlchemistLevel1, CareerClericLevel1, CareerDruidicPriestLevel1,
                                 EmptyLadder(0),        EmptyLadder(1),     EmptyLadder(2),
                                 EmptyLadder(3),        EmptyLadder(4)};

// Every career but the higher levels of the ladders, by its rule.
const SocialLine SocialLines[] = {
    {Set("A", 5, 4), {CareerNoble}},
    {Set("A", 2, 4), {CareerSquire}},
    {Set("B", 5, 4),
     {CareerClericLevel1, CareerDruidicPriestLevel1, CareerFreelance, CareerTemplar, CareerWitchhunter, EmptyLadder(0),
      EmptyLadder(1), EmptyLadder(2), EmptyLadder(3), EmptyLadder(4)}},
    {Set("B", 4, 4), {CareerMercenaryCaptain, CareerScholar, CareerSeaCaptain, CareerSpy}},
    {Set("B", 3, 4), {CareerArtisanJeweller, CareerDuellist, CareerHighwayman}},
    {Set("B", 2, 4),
     {CareerDruid, CareerInitiate, CareerPhysiciansStudent, CareerStudent, CareerWizardsApprentice,
      CareerArtisanGlassMaker}},
    {Set("B", 3, 6),
     {CareerAlchemistLevel1, CareerExplorer, CareerLawyer, CareerMerchant, CareerNavigator, CareerPhysician}},
    {Set("B", 2, 6),
     {CareerPharmacist, CareerArtillerist, CareerArtisanArmourer, CareerArtisanCalligrapher, CareerArtisanEngraver,
      CareerArtisanStonemason, CareerForger, CareerGunner}},
    {Set("C", 5, 4),
     {CareerEngineer, CareerAssassin, CareerGiantSlayer, CareerJudicialChampion, CareerMercenarySergeant,
      CareerOutlawChief, CareerTargeteer}},
    {Set("C", 4, 4),
     {CareerAlchemistsApprentice, CareerArtisansApprenticeJeweller, CareerExciseman, CareerHerbalist, CareerHypnotist,
      CareerScout}},
    {Set("C", 3, 4),
     {CareerArtisansApprenticeArmourer, CareerArtisansApprenticeCalligrapher, CareerArtisansApprenticeEngraver,
      CareerArtisansApprenticeGlassMaker, CareerArtisansApprenticeStonemason, CareerOutrider, CareerPilot,
      CareerProspector, CareerRunner, CareerArtisanBlacksmith, CareerArtisanCarpenter, CareerArtisanCooper,
      CareerArtisanPotter, CareerArtisanTanner, CareerCounterfeiter, CareerFence, CareerMate}},
    {Set("C", 2, 4),
     {CareerArtisansApprenticeBlacksmith, CareerArtisansApprenticeCarpenter, CareerArtisansApprenticePotter,
      CareerArtisansApprenticeTanner, CareerBoatman, CareerPedlar, CareerScribe, CareerThiefEmbezzler, CareerWoodsman}},
    {Set("C", 3, 6),
     {CareerBountyHunter, CareerMarine, CareerMercenary, CareerRoadwarden, CareerTunnelFighter, CareerArtisanBrewer,
      CareerArtisanBuilder, CareerArtisanCartwright, CareerArtisanChandler, CareerArtisanCobbler, CareerArtisanPrinter,
      CareerArtisanShipwright, CareerArtisanTailor, CareerSapper}},
    {Set("C", 2, 6),
     {CareerArtisansApprenticeBrewer,
      CareerArtisansApprenticeBuilder,
      CareerArtisansApprenticeCartwright,
      CareerArtisansApprenticeChandler,
      CareerArtisansApprenticeCobbler,
      CareerArtisansApprenticeCooper,
      CareerArtisansApprenticePrinter,
      CareerArtisansApprenticeShipwright,
      CareerArtisansApprenticeTailor,
      CareerCoachman,
      CareerFisherman,
      CareerGamekeeper,
      CareerHunter,
      CareerMilitiaman,
      CareerMinstrel,
      CareerMuleskinner,
      CareerSoldier,
      CareerTollKeeper,
      CareerTrader,
      CareerTrapper,
      CareerWatercoachman}},
    {Set("D", 5, 4),
     {CareerAgitator, CareerGambler, CareerPitFighter, CareerProtagonist, CareerTrollSlayer, CareerCharlatan,
      CareerDemagogue, CareerRacketeer}},
    {Set("D", 4, 4), {CareerBawd, CareerBodyguard, CareerFootpad, CareerWatchman}},
    {Set("D", 3, 4),
     {CareerEntertainerKnifeThrower, CareerEntertainerStrongman, CareerEntertainerWrestler, CareerGraveRobber,
      CareerLabourer, CareerRustler, CareerThiefClipper, CareerSlaver}},
    {Set("D", 2, 4), {CareerJailer}},
    {Set("D", 3, 6),
     {CareerEntertainerActor, CareerEntertainerPoet, CareerEntertainerSinger, CareerEntertainerTroubadour, CareerOutlaw,
      CareerRaconteur, CareerRatCatcher, CareerSeaman, CareerSeer, CareerSmuggler, CareerThiefBurglar,
      CareerTombRobber}},
    {Set("D", 2, 6),
     {CareerBeggar,
      CareerEntertainerAcrobat,
      CareerEntertainerAnimalActBear,
      CareerEntertainerAnimalActHorse,
      CareerEntertainerAnimalActDogs,
      CareerEntertainerBunkoArtist,
      CareerEntertainerComic,
      CareerEntertainerEscapologist,
      CareerEntertainerFireEater,
      CareerEntertainerFortuneTeller,
      CareerEntertainerHypnotist,
      CareerEntertainerImpressionist,
      CareerEntertainerJester,
      CareerEntertainerJuggler,
      CareerEntertainerPavementArtist,
      CareerEntertainerTightRopeWalker,
      CareerEntertainerVentriloquist,
      CareerHerdsman,
      CareerPoacher,
      CareerServant,
      CareerThief,
      CareerThiefPickpocket,
      CareerTorturer}},
    {Keep, {NoCareer, CareerArtisansApprentice, CareerEntertainer, CareerArtisan}},
};

using SocialRuleTable = std::array<SocialRule, CareerCount>;

const SocialRuleTable& SocialRules() {
  static const SocialRuleTable rules = [] {
    SocialRuleTable table{};
    for (const SocialLine& line : SocialLines) {
      // A career named in two lines would silently take the rule of the later one.
      for (Byte career : line.Careers) table[career] = line.Rule;
    }
    for (Byte first : LadderStarts) {
      // Counting starts at 1 so that the first level keeps the Set rule from its line; from 0,
      // entering a ladder would add 1D4 to the old standing instead of fixing a new one.
      for (int level = 1; level < LadderLevels; ++level) table[first + level] = RaiseByD4;
    }
    return table;
  }();
  return rules;
}

}  // namespace

void SetSocialLevel(AppState& app) {
  TCharacter& character = app.Character;
  // The table index is unchecked, so a code beyond the table ends here, with no roll made and the
  // character unchanged.
  if (character.Career >= CareerCount) return;
  const SocialRule& rule = SocialRules()[character.Career];
  switch (rule.Change) {
    case SocialChange::Set:
      character.SocialClass = rule.Class;
      // The old level does not count, so a new career can also lower it: 2D4 for a Squire gives 2
      // to 8 whatever the level was.
      character.SocialLevel = rule.Dice.RollFor(app.dice, "Social level");
      break;
    case SocialChange::Raise: {
      // Saved before the addition because the log needs the old level: at level 12 a roll of 3
      // makes 15, and the log is handed 12 as the fixed part beside the die.
      const int before = character.SocialLevel;
      character.SocialLevel += rule.Dice.RollFor(app.dice, "Social level");
      if (RollLog* log = app.dice.Recording()) log->Add(before + rule.Dice.Plus);
      break;
    }
    case SocialChange::Keep: break;
  }
}

}  // namespace kilnmark
