// The places of birth, their realms, and the percentile tables that roll them per race.

#include <array>

#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

// One birthplace row in a form a constexpr array can hold: TOrigin has a std::string, so its table
// is filled at run time. Both BuiltOrigins and the compile-time RealmByCode read these rows. The
// array needs exactly OriginCount - 1 of them: one too many does not compile, and one too few
// leaves a zeroed row with Code 0 and a null Name, from which no std::string can be built.
struct OriginSource {
  Byte Code;
  // The row's own realm, which may differ from its parent's: Norsca (142) has RealmNorsca under
  // 'Outworlder' (141), which has RealmNone.
  Byte Realm;
  // In these rows a parent's code is lower than the row's own, so going down from parent to child
  // cannot come round in a circle.
  Byte Parent;
  // True for each row that others name as Parent, and for 147 and 169, which no row names but
  // which ListAfter sends on to the Human list. A true flag with no list behind it would end
  // PickBirthplace on its fallback, 1.
  bool HasChildren;
  // Children repeat their parent's race, since BirthplaceEntries matches both fields: row 149
  // marked Human would drop out of the list under Dwarf Hold.
  Byte ListRace;
  const char* Name;
};

// Rows 1 to 169 in code order; row 0 keeps the defaults (no place).
constexpr std::array<OriginSource, OriginCount - 1> OriginRows = {{
    {1, RealmEmpire, 0, false, Human, "Altdorf"},
    {2, RealmEmpire, 0, true, Human, "Rural Altdorf"},
    {3, RealmEmpire, 2, false, Human, "Teufelfeuer"},
    {4, RealmEmpire, 2, false, Human, "Rechtlich"},
    {5, RealmEmpire, 2, false, Human, "Heiligen"},
    {6, RealmEmpire, 2, false, Human, "Gluckshalt"},
    {7, RealmEmpire, 2, false, Human, "Hartsklein"},
    {8, RealmEmpire, 2, false, Human, "Schlafebild"},
    {9, RealmEmpire, 2, false, Human, "Hochloff"},
    {10, RealmEmpire, 2, false, Human, "Rottefach"},
    {11, RealmEmpire, 2, false, Human, "Walfen"},
    {12, RealmEmpire, 2, false, Human, "Furtild"},
    {13, RealmEmpire, 2, false, Human, "Grossbad"},
    {14, RealmEmpire, 2, false, Human, "Bundesmarkt"},
    {15, RealmEmpire, 2, false, Human, "Brauenwurt"},
    {16, RealmEmpire, 2, false, Human, "Dorchen"},
    {17, RealmEmpire, 2, false, Human, "Geldrecht"},
    {18, RealmEmpire, 2, false, Human, "Kaldach"},
    {19, RealmEmpire, 2, false, Human, "Autler"},
    {20, RealmEmpire, 0, true, Human, "Grunburg"},
    {21, RealmEmpire, 20, false, Human, "Grunburg"},
    {22, RealmEmpire, 20, false, Human, "Aussen"},
    {23, RealmEmpire, 20, false, Human, "Silberwurt"},
    {24, RealmEmpire, 20, false, Human, "Kleindorf"},
    {25, RealmEmpire, 20, false, Human, "Hornlach"},
    {26, RealmEmpire, 0, true, Human, "Auerswald"},
    {27, RealmEmpire, 26, false, Human, "Auerswald"},
    {28, RealmEmpire, 26, false, Human, "Dresschler"},
    {29, RealmEmpire, 26, false, Human, "Gladisch"},
    {30, RealmEmpire, 26, false, Human, "Koch"},
    {31, RealmEmpire, 26, false, Human, "Sprinthof"},
    {32, RealmEmpire, 26, false, Human, "Steche"},
    {33, RealmEmpire, 0, true, Human, "Delberz"},
    {34, RealmEmpire, 33, false, Human, "Delberz"},
    {35, RealmEmpire, 33, false, Human, "Mittelmund"},
    {36, RealmEmpire, 33, false, Human, "Schwarzmarkt"},
    {37, RealmEmpire, 33, false, Human, "Turmgever"},
    {38, RealmEmpire, 0, true, Human, "Dunkelburg"},
    {39, RealmEmpire, 38, false, Human, "Dunkelburg"},
    {40, RealmEmpire, 38, false, Human, "Barfsheim"},
    {41, RealmEmpire, 38, false, Human, "Gemusenbad"},
    {42, RealmEmpire, 38, false, Human, "Harke"},
    {43, RealmEmpire, 38, false, Human, "Ruhfurt"},
    {44, RealmEmpire, 38, false, Human, "Schattental"},
    {45, RealmEmpire, 38, false, Human, "Steindorf"},
    {46, RealmEmpire, 0, true, Human, "Carroburg"},
    {47, RealmEmpire, 46, false, Human, "Carroburg"},
    {48, RealmEmpire, 46, false, Human, "Anseldorf"},
    {49, RealmEmpire, 46, false, Human, "Dunkelbild"},
    {50, RealmEmpire, 46, false, Human, "Punzen"},
    {51, RealmEmpire, 46, false, Human, "Schattenlas"},
    {52, RealmEmpire, 46, false, Human, "Weidemarkt"},
    {53, RealmEmpire, 0, true, Human, "Schoppendorf"},
    {54, RealmEmpire, 53, false, Human, "Schoppendorf"},
    {55, RealmEmpire, 53, false, Human, "Brasthof"},
    {56, RealmEmpire, 53, false, Human, "Esselfurt"},
    {57, RealmEmpire, 53, false, Human, "Priestlicheim"},
    {58, RealmEmpire, 53, false, Human, "Ripdorf"},
    {59, RealmEmpire, 53, false, Human, "Zeder"},
    {60, RealmEmpire, 0, true, Human, "Stimmigen"},
    {61, RealmEmpire, 60, false, Human, "Stimmigen"},
    {62, RealmEmpire, 60, false, Human, "Merretheim"},
    {63, RealmEmpire, 60, false, Human, "Misthausen"},
    {64, RealmEmpire, 60, false, Human, "Naffdorf"},
    {65, RealmEmpire, 60, false, Human, "Pfeiffer"},
    {66, RealmEmpire, 0, false, Human, "Blutroch"},
    {67, RealmEmpire, 0, false, Human, "Weissbruck"},
    {68, RealmEmpire, 0, true, Human, "Bogenhafen"},
    {69, RealmEmpire, 68, false, Human, "Bogenhafen"},
    {70, RealmEmpire, 68, false, Human, "Finsterbad"},
    {71, RealmEmpire, 68, false, Human, "Ardlich"},
    {72, RealmEmpire, 68, false, Human, "Herzhald"},
    {73, RealmEmpire, 68, false, Human, "Grubevon"},
    {74, RealmEmpire, 0, true, Human, "Kemperbad"},
    {75, RealmEmpire, 74, false, Human, "Kemperbad"},
    {76, RealmEmpire, 74, false, Human, "Berghof"},
    {77, RealmEmpire, 74, false, Human, "Brandenburg"},
    {78, RealmEmpire, 74, false, Human, "Jungbach"},
    {79, RealmEmpire, 74, false, Human, "Ostwald"},
    {80, RealmEmpire, 74, false, Human, "Stockhausen"},
    {81, RealmEmpire, 0, true, Human, "Ubersreik"},
    {82, RealmEmpire, 81, false, Human, "Ubersreik"},
    {83, RealmEmpire, 81, false, Human, "Buchedorf"},
    {84, RealmEmpire, 81, false, Human, "Flussberg"},
    {85, RealmEmpire, 81, false, Human, "Geissbach"},
    {86, RealmEmpire, 81, false, Human, "Halheim"},
    {87, RealmEmpire, 81, false, Human, "Messingen"},
    {88, RealmEmpire, 81, false, Human, "Wurfel"},
    {89, RealmWasteland, 0, true, Human, "Marienburg"},
    {90, RealmWasteland, 89, false, Human, "Marienburg"},
    {91, RealmWasteland, 89, true, Human, "Wasteland"},
    {92, RealmWasteland, 91, false, Human, "Kalkaat"},
    {93, RealmWasteland, 91, false, Human, "Leydenhoven"},
    {94, RealmWasteland, 91, false, Human, "Erlach"},
    {95, RealmWasteland, 91, false, Human, "Klessen"},
    {96, RealmWasteland, 91, false, Human, "Fort Bergbres"},
    {97, RealmWasteland, 91, false, Human, "Aarnau"},
    {98, RealmWasteland, 91, false, Human, "Wouduin Tollstation"},
    {99, RealmWasteland, 91, false, Human, "Fort Solace"},
    {100, RealmWasteland, 91, false, Human, "Halsdorph"},
    {101, RealmWasteland, 91, false, Human, "Broekwater"},
    {102, RealmWasteland, 91, false, Human, "Rural Location"},
    {103, RealmEmpire, 0, true, Human, "Nuln"},
    {104, RealmEmpire, 103, false, Human, "Nuln"},
    {105, RealmEmpire, 103, false, Human, "Wissenburg"},
    {106, RealmEmpire, 103, false, Human, "Pfeildorf"},
    {107, RealmEmpire, 0, true, Human, "Averheim"},
    {108, RealmEmpire, 107, false, Human, "Averheim"},
    {109, RealmEmpire, 107, false, Human, "Hafen"},
    {110, RealmEmpire, 0, false, Human, "Streissen"},
    {111, RealmEmpire, 0, false, Human, "Wurtbad"},
    {112, RealmEmpire, 0, false, Human, "Talabheim"},
    {113, RealmEmpire, 0, true, Human, "Middenheim"},
    {114, RealmEmpire, 113, false, Human, "Middenheim"},
    {115, RealmEmpire, 113, false, Human, "Bergsberg"},
    {116, RealmEmpire, 113, false, Human, "Salzenmund"},
    {117, RealmNone, 0, true, Human, "Foreigner"},
    {118, RealmBretonnia, 117, true, Human, "Bretonnia"},
    {119, RealmBretonnia, 118, false, Human, "L'Anguille"},
    {120, RealmBretonnia, 118, false, Human, "Bordeleaux"},
    {121, RealmBretonnia, 118, false, Human, "Brionne"},
    {122, RealmBretonnia, 118, false, Human, "Couronne"},
    {123, RealmBretonnia, 118, false, Human, "Gisoreux"},
    {124, RealmBretonnia, 118, false, Human, "Mousillon"},
    {125, RealmBretonnia, 118, false, Human, "Parravon"},
    {126, RealmBretonnia, 118, false, Human, "Quenelles"},
    {127, RealmKislev, 117, true, Human, "Kislev"},
    {128, RealmKislev, 127, false, Human, "Erengrad"},
    {129, RealmKislev, 127, false, Human, "City of Kislev"},
    {130, RealmKislev, 127, false, Human, "Praag"},
    {131, RealmEstalia, 117, true, Human, "Estalia"},
    {132, RealmEstalia, 131, false, Human, "Bilbali"},
    {133, RealmEstalia, 131, false, Human, "Magritta"},
    {134, RealmTilea, 117, true, Human, "Tilea"},
    {135, RealmTilea, 134, false, Human, "Luccini"},
    {136, RealmTilea, 134, false, Human, "Miragliano"},
    {137, RealmTilea, 134, false, Human, "Remas"},
    {138, RealmTilea, 134, false, Human, "Sartosa"},
    {139, RealmTilea, 134, false, Human, "Tobaro"},
    {140, RealmBorderPrinces, 117, false, Human, "Border Princes"},
    {141, RealmNone, 117, true, Human, "'Outworlder'"},
    {142, RealmNorsca, 141, false, Human, "Norsca"},
    {143, RealmAraby, 141, false, Human, "Araby"},
    {144, RealmAlbion, 141, false, Human, "Albion"},
    {145, RealmSouthlands, 141, false, Human, "Southlands"},
    {146, RealmSteppes, 141, false, Human, "Steppes"},
    {147, RealmNone, 0, true, Dwarf, "The Empire"},
    {148, RealmNone, 0, true, Dwarf, "Dwarf Hold"},
    {149, RealmNorsca, 148, false, Dwarf, "Norsca"},
    {150, RealmBlackMountains, 148, false, Dwarf, "Black Mountains"},
    {151, RealmGreyMountains, 148, false, Dwarf, "Grey Mountains"},
    {152, RealmVaults, 148, false, Dwarf, "The Vaults"},
    {153, RealmWorldsEdgeMountains, 148, true, Dwarf, "Worlds Edge Mountains"},
    {154, RealmWorldsEdgeMountains, 153, false, Dwarf, "Karak Kadrin"},
    {155, RealmWorldsEdgeMountains, 153, false, Dwarf, "Karaz-a-Karak"},
    {156, RealmWorldsEdgeMountains, 153, false, Dwarf, "Zhufbar"},
    {157, RealmWorldsEdgeMountains, 153, false, Dwarf, "Northern Dwarf Settlement"},
    {158, RealmWorldsEdgeMountains, 153, false, Dwarf, "Karak Azul"},
    {159, RealmWorldsEdgeMountains, 153, false, Dwarf, "Karak Eight Peaks"},
    {160, RealmWorldsEdgeMountains, 153, false, Dwarf, "Southern Dwarf Settlement"},
    {161, RealmEmpire, 0, false, WoodElf, "Drak Wald Forest"},
    {162, RealmEmpire, 0, false, WoodElf, "The Great Forest"},
    {163, RealmEmpire, 0, false, WoodElf, "Reikwald Forest"},
    {164, RealmEmpire, 0, false, WoodElf, "Laurelorn"},
    {165, RealmEmpire, 0, false, WoodElf, "The Mirror Moors"},
    {166, RealmBretonnia, 0, false, WoodElf, "Athel-Loren"},
    {167, RealmBretonnia, 0, false, WoodElf, "Bois Delouere"},
    {168, RealmEmpire, 0, false, Halfling, "The Moot"},
    {169, RealmEmpire, 0, true, Halfling, "The Empire"},
}};

// Indexed by RealmCode, so the order must follow the enum: place 5 is "Kislev" for RealmKislev.
// BirthplaceText compares these texts with the names of places to avoid saying one twice, so "The
// Vaults" here must be spelled as in row 152.
constexpr std::array<const char*, RealmCount> RealmNameTexts = {
    "None",   "The Empire", "Wasteland",       "Bretonnia",      "Albion",     "Kislev",
    "Norsca", "Tilea",      "Estalia",         "Border Princes", "Southlands", "Steppes",
    "Moot",   "Araby",      "Black Mountains", "Grey Mountains", "The Vaults", "Worlds Edge Mountains",
};

// --- Human table and the tables it rolls on ---

constexpr Band<BirthplaceOutcome> RuralAltdorfBands[] = {
    {6, {3}},   {11, {4}},  {17, {5}},  {23, {6}},  {29, {7}},  {35, {8}},  {41, {9}},  {47, {10}},  {53, {11}},
    {59, {12}}, {65, {13}}, {71, {14}}, {77, {15}}, {83, {16}}, {89, {17}}, {95, {18}}, {100, {19}},
};
// A band {UpTo, {code}} gives a place at once, its Then staying null. UpTo is the last number of
// the band, not its width: {6, {3}} takes 1 to 6 and {11, {4}} takes 7 to 11, so a roll of 9 gives
// Rechtlich. The last UpTo must be 100, or the highest rolls would find no band. The table's name
// is what the log shows when a roll is sent on to it.
constexpr BirthplaceRollTable RuralAltdorfTable{"Rural Altdorf", RuralAltdorfBands};

// The town's band gives 20, the row that heads the list, where the picker ends on 21, the town
// inside it. Both read "Grunburg, The Empire", but the codes differ, so a test for a town must
// allow for both. The other town tables below follow the same way of giving the heading row.
constexpr Band<BirthplaceOutcome> GrunburgBands[] = {{50, {20}}, {62, {22}}, {70, {23}}, {85, {24}}, {100, {25}}};
constexpr BirthplaceRollTable GrunburgTable{"Grunburg", GrunburgBands};

// The town takes 1 to 50 and each of the five villages ten numbers; 27, the town's row inside the
// list, is left out.
constexpr Band<BirthplaceOutcome> AuerswaldBands[] = {{50, {26}}, {60, {28}}, {70, {29}},
                                                      {80, {30}}, {90, {31}}, {100, {32}}};
constexpr BirthplaceRollTable AuerswaldTable{"Auerswald", AuerswaldBands};

// The town has 55 numbers and its three villages 15 each.
constexpr Band<BirthplaceOutcome> DelberzBands[] = {{55, {33}}, {70, {35}}, {85, {36}}, {100, {37}}};
constexpr BirthplaceRollTable DelberzTable{"Delberz", DelberzBands};

// Uneven bands show why a change to one UpTo moves two places: {78, {42}} takes 73 to 78, so
// raising it to 80 would give Harke two numbers more and Ruhfurt two fewer.
constexpr Band<BirthplaceOutcome> DunkelburgBands[] = {{58, {38}}, {65, {40}}, {72, {41}}, {78, {42}},
                                                       {85, {43}}, {92, {44}}, {100, {45}}};
constexpr BirthplaceRollTable DunkelburgTable{"Dunkelburg", DunkelburgBands};

constexpr Band<BirthplaceOutcome> CarroburgBands[] = {{50, {46}}, {60, {48}}, {70, {49}},
                                                      {80, {50}}, {90, {51}}, {100, {52}}};
constexpr BirthplaceRollTable CarroburgTable{"Carroburg", CarroburgBands};

constexpr Band<BirthplaceOutcome> SchoppendorfBands[] = {{50, {53}}, {60, {55}}, {70, {56}},
                                                         {80, {57}}, {90, {58}}, {100, {59}}};
constexpr BirthplaceRollTable SchoppendorfTable{"Schoppendorf", SchoppendorfBands};

// The town has 60 numbers here, and the four villages ten each.
constexpr Band<BirthplaceOutcome> StimmigenBands[] = {{60, {60}}, {70, {62}}, {80, {63}}, {90, {64}}, {100, {65}}};
constexpr BirthplaceRollTable StimmigenTable{"Stimmigen", StimmigenBands};

constexpr Band<BirthplaceOutcome> BogenhafenBands[] = {{50, {68}}, {62, {70}}, {75, {71}}, {88, {72}}, {100, {73}}};
constexpr BirthplaceRollTable BogenhafenTable{"Bogenhafen", BogenhafenBands};

constexpr Band<BirthplaceOutcome> KemperbadBands[] = {{50, {74}}, {60, {76}}, {70, {77}},
                                                      {80, {78}}, {90, {79}}, {100, {80}}};
constexpr BirthplaceRollTable KemperbadTable{"Kemperbad", KemperbadBands};

constexpr Band<BirthplaceOutcome> UbersreikBands[] = {{50, {81}}, {57, {83}}, {64, {84}}, {71, {85}},
                                                      {88, {86}}, {95, {87}}, {100, {88}}};
constexpr BirthplaceRollTable UbersreikTable{"Ubersreik", UbersreikBands};

// These bands have to stand before Marienburg's, which take the address of their table. Rows 92 to
// 102 each have a band; the heading row 91 has none, as it stands for the list and not for a
// place.
constexpr Band<BirthplaceOutcome> WastelandBands[] = {
    {18, {92}}, {36, {93}}, {52, {94}},  {70, {95}},  {73, {96}},   {78, {97}},
    {81, {98}}, {85, {99}}, {90, {100}}, {94, {101}}, {100, {102}},
};
constexpr BirthplaceRollTable WastelandTable{"Wasteland", WastelandBands};

// The first band that leads on: {0, &WastelandTable} sets Then, and RollOnTable makes a new 1D100
// roll there without using the 0. A 90 here and then a 40 there gives Erlach (94).
constexpr Band<BirthplaceOutcome> MarienburgBands[] = {{85, {89}}, {100, {0, &WastelandTable}}};
constexpr BirthplaceRollTable MarienburgTable{"Marienburg", MarienburgBands};

// After the town's 60 numbers, Wissenburg and Pfeildorf have 20 each.
constexpr Band<BirthplaceOutcome> NulnBands[] = {{60, {103}}, {80, {105}}, {100, {106}}};
constexpr BirthplaceRollTable NulnTable{"Nuln", NulnBands};

constexpr Band<BirthplaceOutcome> AverheimBands[] = {{99, {107}}, {100, {109}}};
constexpr BirthplaceRollTable AverheimTable{"Averheim", AverheimBands};

constexpr Band<BirthplaceOutcome> MiddenheimBands[] = {{60, {113}}, {80, {115}}, {100, {116}}};
constexpr BirthplaceRollTable MiddenheimTable{"Middenheim", MiddenheimBands};

// Only towns stand here, as the heading row 118 is no result of a roll: 1 to 12 gives L'Anguille
// and 49 to 62 Gisoreux.
constexpr Band<BirthplaceOutcome> BretonniaBands[] = {{12, {119}}, {24, {120}}, {36, {121}}, {48, {122}},
                                                      {62, {123}}, {74, {124}}, {88, {125}}, {100, {126}}};
constexpr BirthplaceRollTable BretonniaTable{"Bretonnia", BretonniaBands};

constexpr Band<BirthplaceOutcome> KislevBands[] = {{25, {128}}, {75, {127}}, {100, {130}}};
constexpr BirthplaceRollTable KislevTable{"Kislev", KislevBands};

constexpr Band<BirthplaceOutcome> EstaliaBands[] = {{50, {132}}, {100, {133}}};
constexpr BirthplaceRollTable EstaliaTable{"Estalia", EstaliaBands};

constexpr Band<BirthplaceOutcome> TileaBands[] = {{20, {135}}, {40, {136}}, {60, {137}}, {80, {138}}, {100, {139}}};
constexpr BirthplaceRollTable TileaTable{"Tilea", TileaBands};

// All five regions are places in themselves, with no further table. They are rare for a Human:
// Norsca needs 96 to 100, then 99 or 100, then 1 to 20, which is 2 in 10,000.
constexpr Band<BirthplaceOutcome> OutworlderBands[] = {
    {20, {142}}, {45, {143}}, {70, {144}}, {85, {145}}, {100, {146}}};
constexpr BirthplaceRollTable OutworlderTable{"'Outworlder'", OutworlderBands};

// Mixes both kinds of band: 91 to 98 gives the Border Princes (140) at once, as that row has no
// list of its own, while the rest roll again in the table of their land. A 30 goes on to Kislev
// and a 99 to 'Outworlder'.
constexpr Band<BirthplaceOutcome> ForeignerBands[] = {
    {25, {0, &BretonniaTable}},
    {45, {0, &KislevTable}},
    {70, {0, &EstaliaTable}},
    {90, {0, &TileaTable}},
    {98, {140}},
    {100, {0, &OutworlderTable}},
};
constexpr BirthplaceRollTable ForeignerTable{"Foreigner", ForeignerBands};

// The widths are the chances in percent: 25 for Altdorf, 25 for its countryside, 5 for a
// foreigner, and a single number for places such as Blutroch (78) or Bogenhafen (80). A roll of 52
// leads to the Grunburg table, where 65 then gives Silberwurt (23). The longest way from here
// takes three rolls, as through Foreigner to Bretonnia.
constexpr Band<BirthplaceOutcome> HumanBands[] = {
    {25, {1}},
    {50, {0, &RuralAltdorfTable}},
    {54, {0, &GrunburgTable}},
    {59, {0, &AuerswaldTable}},
    {63, {0, &DelberzTable}},
    {67, {0, &DunkelburgTable}},
    {71, {0, &CarroburgTable}},
    {74, {0, &SchoppendorfTable}},
    {77, {0, &StimmigenTable}},
    {78, {66}},
    {79, {67}},
    {80, {0, &BogenhafenTable}},
    {83, {0, &KemperbadTable}},
    {86, {0, &UbersreikTable}},
    {88, {0, &MarienburgTable}},
    {90, {0, &NulnTable}},
    {91, {0, &AverheimTable}},
    {92, {110}},
    {93, {111}},
    {94, {112}},
    {95, {0, &MiddenheimTable}},
    {100, {0, &ForeignerTable}},
};
// Also the further table of Dwarfs and Halflings, so a change to its bands shifts the chances of
// three races.
constexpr BirthplaceRollTable HumanTable{"Human", HumanBands};

// --- the other races ---

constexpr Band<BirthplaceOutcome> WoodElfBands[] = {{10, {161}}, {25, {162}}, {35, {163}}, {75, {164}},
                                                    {80, {165}}, {95, {166}}, {100, {167}}};
// The one race settled by a single roll, since none of its bands leads on. Laurelorn is the
// likeliest, with 36 to 75.
constexpr BirthplaceRollTable WoodElfTable{"Wood Elf", WoodElfBands};

// The two settlements hold most of the table, 21 to 60 and 71 to 100, which is 70 in 100; the five
// named holds share the other 30.
constexpr Band<BirthplaceOutcome> WorldsEdgeBands[] = {{10, {154}}, {15, {155}}, {20, {156}}, {60, {157}},
                                                       {65, {158}}, {70, {159}}, {100, {160}}};
constexpr BirthplaceRollTable WorldsEdgeTable{"Worlds Edge Mountains", WorldsEdgeBands};

// Half of the rolls go on to the Worlds Edge Mountains. The heading row 153 stands in no band, so
// a roll ends on one of its children, 154 to 160.
constexpr Band<BirthplaceOutcome> DwarfHoldBands[] = {
    {20, {149}}, {30, {150}}, {40, {151}}, {50, {152}}, {100, {0, &WorldsEdgeTable}}};
constexpr BirthplaceRollTable DwarfHoldTable{"Dwarf Hold", DwarfHoldBands};

// Three quarters of Dwarfs are rolled as Humans are, matching the picker, where The Empire (147)
// leads to the Human list. The other way, a 90, then a 70, then a 12 gives Karaz-a-Karak (155).
// Tables point only to tables defined above them, so the recursion in RollOnTable ends, after four
// rolls at most.
constexpr Band<BirthplaceOutcome> DwarfBands[] = {{75, {0, &HumanTable}}, {100, {0, &DwarfHoldTable}}};
constexpr BirthplaceRollTable DwarfTable{"Dwarf", DwarfBands};

// 1 to 59 gives The Moot with no further roll; the other 41 numbers take the Human table, whose
// foreign lands are thus open to a Halfling too.
constexpr Band<BirthplaceOutcome> HalflingBands[] = {{59, {168}}, {100, {0, &HumanTable}}};
constexpr BirthplaceRollTable HalflingTable{"Halfling", HalflingBands};

// Keeps both run-time tables in one object, so that they are built together and live equally long.
struct OriginData {
  OriginTable Rows;
  RealmNameTable Realms;
};

// The local static is built by the first call, which makes the tables usable even from another
// file's static initialisers, and C++ lets only one thread build it. Later calls return the same
// object, so references to its rows and names stay valid until the program's statics are
// destroyed.
const OriginData& BuiltOrigins() {
  static const OriginData data = [] {
    OriginData built;
    // Gives row 0 its code along with the rest; it has no source row, so its other fields keep
    // TOrigin's defaults.
    for (int code = 0; code < OriginCount; ++code) built.Rows[code].Code = static_cast<Byte>(code);
    for (const OriginSource& row : OriginRows) {
      // Placed by Code and not by position, so two rows with one code would leave only the later.
      // The values go in by order, so the fields of TOrigin must keep this sequence: Parent and
      // ListRace are both Bytes, and a swap would still compile.
      built.Rows[row.Code] = TOrigin{row.Code, row.Realm, row.Parent, row.HasChildren, row.ListRace, row.Name};
    }
    // Covers every realm code, including RealmMoot, which no row uses, so that RealmNames can be
    // indexed with each value of the enum.
    for (int realm = 0; realm < RealmCount; ++realm) built.Realms[realm] = RealmNameTexts[realm];
    return built;
  }();
  return data;
}

}  // namespace

// Returns a reference into the shared object, with no copy; the first call here builds the realm
// names as well.
const OriginTable& Origins() { return BuiltOrigins().Rows; }

// A code without a row of its own keeps row 0's realm, The Empire (TOrigin's).
constexpr std::array<Byte, OriginCount> RealmByCode = [] {
  // Worked out by the compiler from the source rows, so RealmOf needs neither the strings nor the
  // first-use check of Origins. The extern declaration in the header gives this constant external
  // linkage, which constexpr alone would not.
  std::array<Byte, OriginCount> realms{};
  // Row 0 matters most here: RealmOf sends codes of 170 and above to it, so they give RealmEmpire,
  // and so does NoBirthplace. A rule that must tell "no place" from The Empire has to test the
  // code itself.
  realms.fill(RealmEmpire);
  // Copies RealmNone too, so the headings 117, 141, 147 and 148 give 0 and not the value filled in
  // above.
  for (const OriginSource& row : OriginRows) realms[row.Code] = row.Realm;
  return realms;
}();

const RealmNameTable& RealmNames() { return BuiltOrigins().Realms; }

// The tables are constants that last for the whole program, so the pointer needs no release and
// can be kept.
const BirthplaceRollTable* BirthplaceTableOfRace(Byte race) {
  switch (race) {
    case Human: return &HumanTable;
    case WoodElf: return &WoodElfTable;
    case Dwarf: return &DwarfTable;
    case Halfling: return &HalflingTable;
    // RollBirthplace takes this null as its sign to return 1 without touching the dice. A new race
    // needs its case here and rows with its ListRace, or both the roll and the picker fall back to
    // Altdorf.
    default: return nullptr;
  }
}

}  // namespace kilnmark
