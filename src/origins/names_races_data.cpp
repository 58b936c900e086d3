// Names of Wood Elves, Dwarves, Halflings and Norse Humans: fixed tables read by the roll alone.
#include "origins/names_data.h"

namespace kilnmark::name_data {
namespace {

constexpr std::string_view NorseMaleNames[] = {
    "Anders", "Bengt", "Holger", "Knud", "Knut", "Olaf", "Ralf", "Rolf",
};

constexpr std::string_view NorseFemaleNames[] = {
    "Agnetha", "Alfrida", "Astrid", "Briget", "Gitta", "Brita", "Elfrida", "Erika", "Greta", "Ingrid",
    "Karelia", "Karin", "Kirsten", "Sigrid", "Sigrun", "Solveig", "Frida",
};

constexpr std::string_view HalflingMaleNames[] = {
    "Harbull", "Fidelius", "Inigo", "Dunno", "Hilberry", "Albert", "Alfred", "Ambrose", "Amos", "Archibald",
    "Arthur", "Barnaby", "Bartholomew", "Basil", "Benjamin", "Bertram", "Bramwell", "Cecil", "Cedric",
    "Clarence", "Clement", "Cuthbert", "Cyril", "Dickon", "Digby", "Dobbin", "Dudley", "Edgar", "Edmund",
    "Egbert", "Elias", "Erasmus", "Ernest", "Fabian", "Ferdinand", "Fergus", "Filbert", "Francis",
    "Frederick", "Gabriel", "Gilbert", "Godfrey", "Granville", "Hamish", "Harold", "Hector", "Herbert",
    "Hobart", "Horace", "Hugo", "Humphrey", "Ignatius", "Jasper", "Jeremiah", "Jethro", "Jolyon", "Jonas",
    "Josiah", "Kenelm", "Lambert", "Lawrence", "Leofric", "Lionel", "Marmaduke", "Merriwether", "Milo",
    "Montague", "Mortimer", "Mungo", "Nathaniel", "Ned", "Neville", "Norbert", "Obadiah", "Octavius",
    "Oswald", "Percival", "Peregrine", "Piers", "Quentin", "Reginald", "Roderick", "Rollo", "Rufus", "Samuel",
    "Septimus", "Silas", "Thaddeus", "Timothy", "Tobias", "Tobin", "Tristram", "Ulric", "Vernon", "Walter",
    "Warwick", "Wendell", "Wilbur", "Wilfred", "Willoughby", "Winston", "Winton",
};

constexpr std::string_view HalflingFemaleNames[] = {
    "Jemima", "Lilith", "Velma", "Halrida", "Adela", "Agatha", "Alice", "Amaryllis", "Amelia", "Angelica",
    "Arabella", "Beatrice", "Belinda", "Bella", "Bertha", "Betony", "Camellia", "Cecily", "Charity",
    "Clementine", "Constance", "Cora", "Daisy", "Delphinia", "Dora", "Dorothy", "Edith", "Eglantine", "Elsie",
    "Esmeralda", "Eudora", "Euphemia", "Florence", "Gertrude", "Griselda", "Hannah", "Harriet", "Hazel",
    "Henrietta", "Hester", "Hyacinth", "Isadora", "Ivy", "Jessamine", "Josephine", "Kitty", "Lavender",
    "Letitia", "Lettice", "Lucinda", "Mabel", "Marigold", "Martha", "Matilda", "Maud", "Melisande", "Mildred",
    "Minnie", "Myrtle", "Nell", "Olive", "Pansy", "Patience", "Pearl", "Petunia", "Philippa", "Poppy",
    "Primrose", "Prudence", "Rosamund", "Rosie", "Ruby", "Sophronia", "Tabitha", "Tansy", "Temperance",
    "Theodora", "Ursula", "Verbena", "Verity", "Violet", "Wilhelmina", "Winifred", "Wisteria", "Willa",
};

constexpr std::string_view HalflingSurnamesNames[] = {
    "Furfoot", "Burrfoot", "Briartree", "Greendale", "Applebrook", "Barleycorn", "Bradfield", "Bramblewood",
    "Brookhollow", "Bunce", "Butterwick", "Clayhanger", "Cobblestone", "Copperkettle", "Dewberry",
    "Fairbairn", "Fernhill", "Goodchild", "Goodwin", "Greenhill", "Hayward", "Hedgeley", "Hillsmoor",
    "Honeysett", "Lightfoot", "Longmeadow", "Marchbanks", "Meadowsweet", "Millbrook", "Mossbank", "Oakapple",
    "Puddifoot", "Quickfoot", "Rushlight", "Sandiford", "Sweetwater", "Thistlewood", "Thornbury", "Tunnelly",
    "Underhedge", "Upbrook", "Warrender", "Wetherby", "Whitbread", "Whitfoot", "Wanderfar", "Winterfoot",
};

constexpr WeightedName DwarfMaleWeightedBands[] = {
    {1, 9, "Alaric"}, {10, 18, "Algrim"}, {19, 27, "Alrik"}, {28, 35, "Arngrim"}, {36, 43, "Bardin"},
    {44, 53, "Barik"}, {54, 61, "Bel(e)gol"}, {62, 72, "Bjarni"}, {73, 83, "Bodvar"}, {84, 95, "Borin"},
    {96, 107, "Brokk"}, {108, 115, "Brond(i)"}, {116, 122, "Bruni"}, {123, 131, "Brynjar"},
    {132, 141, "Dagfinn"}, {142, 152, "Dalgrim"}, {153, 159, "Dolgar"}, {160, 167, "Dorek"},
    {168, 174, "Drakki"}, {175, 185, "Dunrik"}, {186, 195, "Durgrim"}, {196, 201, "Dvalar"},
    {202, 213, "Eigil"}, {214, 225, "Einar"}, {226, 235, "Eirik"}, {236, 245, "Falgrim"}, {246, 252, "Farin"},
    {253, 258, "Fengrim"}, {259, 267, "Finnbogi"}, {268, 274, "Floki"}, {275, 281, "Gadrin"},
    {282, 289, "Garik"}, {290, 295, "Geir"}, {296, 304, "Gimrik"}, {305, 313, "Gorm"}, {314, 324, "Gorrik"},
    {325, 328, "Gothmund"}, {329, 337, "Gotmar"}, {338, 345, "Gotrek"}, {346, 355, "Gram"},
    {356, 364, "Grettir"}, {365, 372, "Grimbold"}, {373, 379, "Grimnir"}, {380, 390, "Grom"},
    {391, 399, "Gromrik"}, {400, 406, "Gudbrand"}, {407, 413, "Gudmund"}, {414, 420, "Gunnar"},
    {421, 428, "Gunnbjorn"}, {429, 439, "Guthrum"}, {440, 447, "Hagbard"}, {448, 457, "Hakon"},
    {458, 465, "Halfdan"}, {466, 476, "Hallgrim"}, {477, 486, "Hargrim"}, {487, 492, "Harek"},
    {493, 499, "Hjalmar"}, {500, 509, "Hrolf"}, {510, 517, "Hrothgar"}, {518, 528, "Ingvar"},
    {529, 536, "Ivar"}, {537, 542, "Jorund"}, {543, 551, "Kaldor"}, {552, 561, "Kazrik"}, {562, 568, "Ketil"},
    {569, 574, "Kolbrand"}, {575, 582, "Kolgrim"}, {583, 593, "Kraggi"}, {594, 603, "Lodin"},
    {604, 609, "Lokrim"}, {610, 616, "Magni"}, {617, 622, "Morgrim"}, {623, 628, "Nali"}, {629, 638, "Njal"},
    {639, 645, "Nordri"}, {646, 654, "Odrik"}, {655, 662, "Okri"}, {663, 669, "Olgrim"}, {670, 679, "Orm"},
    {680, 686, "Ottar"}, {687, 695, "Rafn"}, {696, 701, "Ragnar"}, {702, 709, "Rorek"}, {710, 716, "Runolf"},
    {717, 723, "Sigurd"}, {724, 734, "Skaldi"}, {735, 744, "Skarn"}, {745, 751, "Skeggi"},
    {752, 761, "Skorri"}, {762, 768, "Bjorgolf"}, {769, 776, "Dregni"}, {777, 786, "Fjalar"},
    {787, 795, "Hrodgar"}, {796, 801, "Orri"}, {802, 812, "Regin"}, {813, 819, "Stigr"}, {820, 826, "Brodd"},
    {827, 836, "Thrymr"}, {837, 844, "Sindri"}, {845, 851, "Skirnir"}, {852, 860, "Snorri"},
    {861, 867, "Steinar"}, {868, 876, "Sterki"}, {877, 882, "Storri"}, {883, 890, "Svein"},
    {891, 899, "Thorek"}, {900, 906, "Thorgrim"}, {907, 916, "Thorvald"}, {917, 927, "Throngar"},
    {928, 934, "Thrund"}, {935, 942, "Torvald"}, {943, 951, "Ulf"}, {952, 959, "Ulfar"}, {960, 967, "Ulrik"},
    {968, 976, "Valgrim"}, {977, 986, "Vidar"}, {987, 993, "Yngvar"}, {994, 1000, "Zamnil"},
};

constexpr WeightedName DwarfFemaleWeightedBands[] = {
    {1, 23, "Alrika"}, {24, 46, "Askima"}, {47, 70, "Astrid"}, {71, 90, "Bera"}, {91, 112, "Bergdis"},
    {113, 139, "Borghild"}, {140, 161, "Brynhild"}, {162, 176, "Dagny"}, {177, 190, "Dalla"},
    {191, 208, "Disa"}, {209, 225, "Drifa"}, {226, 249, "Elin"}, {250, 271, "Eydis"}, {272, 292, "Freydis"},
    {293, 313, "Gerd"}, {314, 335, "Grima"}, {336, 351, "Gudrun"}, {352, 370, "Gunnhild"},
    {371, 385, "Halla"}, {386, 405, "Helga"}, {406, 421, "Herdis"}, {422, 446, "Hilda"}, {447, 462, "Hlif"},
    {463, 486, "Hrefna"}, {487, 505, "Inga"}, {506, 525, "Ingunn"}, {526, 551, "Jorunn"}, {552, 566, "Katla"},
    {567, 582, "Kolla"}, {583, 608, "Nanna"}, {609, 628, "Ragna"}, {629, 644, "Ragnhild"},
    {645, 671, "Rannveig"}, {672, 698, "Runa"}, {699, 714, "Saga"}, {715, 734, "Sif"}, {735, 751, "Signy"},
    {752, 774, "Sigrid"}, {775, 795, "Sigrun"}, {796, 813, "Skadi"}, {814, 835, "Solveig"},
    {836, 856, "Steinunn"}, {857, 874, "Svala"}, {875, 891, "Thora"}, {892, 904, "Thordis"},
    {905, 923, "Thurid"}, {924, 943, "Tova"}, {944, 960, "Ulfhild"}, {961, 979, "Una"}, {980, 994, "Vanyra"},
    {995, 1000, "Zylra"},
};

constexpr WeightedName ElfBeginningsBands[] = {
    {1, 3, "Aes"}, {4, 5, "Air"}, {6, 8, "Al(d)"}, {9, 10, "Am"}, {11, 12, "Ang"}, {13, 13, "Ca(l)"},
    {14, 15, "Car"}, {16, 17, "Dol"}, {18, 19, "Edri"}, {20, 21, "Eldi(r)"}, {22, 24, "Ell"},
    {25, 26, "Epon"}, {27, 29, "Err"}, {30, 31, "Fan"}, {32, 33, "Far"}, {34, 36, "Fil"}, {37, 38, "Gal"},
    {39, 40, "Hal"}, {41, 43, "Har"}, {44, 45, "Has"}, {46, 47, "Ilu"}, {48, 49, "Im(ra)"}, {50, 51, "Io"},
    {52, 53, "Lar"}, {54, 55, "Laure(l)"}, {56, 57, "Lin"}, {58, 60, "Lor"}, {61, 63, "Lora(l)"},
    {64, 66, "Gil"}, {67, 68, "Mal"}, {69, 70, "Mar"}, {71, 72, "Mor"}, {73, 74, "Orr"}, {75, 77, "Pel"},
    {78, 79, "Ral"}, {80, 81, "Shas"}, {82, 84, "Sir"}, {85, 86, "Tall(a)"}, {87, 88, "Ter"}, {89, 90, "Tor"},
    {91, 92, "Ullia(l)"}, {93, 94, "Urdi(th)"}, {95, 96, "Val"}, {97, 98, "Vir"}, {99, 100, "Yav(a)"},
};

constexpr WeightedName ElfEndingsBands[] = {
    {1, 3, "alion"}, {4, 5, "andar(a)"}, {6, 8, "andil(e)"}, {9, 10, "andilas"}, {11, 12, "andiril"},
    {13, 13, "ane"}, {14, 15, "anel"}, {16, 17, "arel"}, {18, 19, "err"}, {20, 21, "avandrel"},
    {22, 24, "core(l)"}, {25, 26, "coran(na)"}, {27, 29, "dil"}, {30, 31, "drigar"}, {32, 33, "ellion"},
    {34, 36, "endil"}, {37, 38, "fan(a)"}, {39, 40, "far"}, {41, 43, "galiel"}, {44, 45, "gran(a)"},
    {46, 47, "hal(i)"}, {48, 49, "hil(e)"}, {50, 51, "holen"}, {52, 53, "huir"}, {54, 55, "ia(n)"},
    {56, 57, "ina(l)"}, {58, 60, "inde(l)"}, {61, 63, "irllan"}, {64, 66, "lad"}, {67, 68, "llana(n)"},
    {69, 70, "lor"}, {71, 72, "mal"}, {73, 74, "maris"}, {75, 77, "mir"}, {78, 79, "mor"}, {80, 81, "nor"},
    {82, 84, "oth"}, {85, 86, "ras"}, {87, 88, "riel"}, {89, 90, "rond"}, {91, 92, "thin"}, {93, 94, "thol"},
    {95, 96, "uviel"}, {97, 98, "wen"}, {99, 100, "wine"},
};

}  // namespace

Names NorseMale() { return NorseMaleNames; }
Names NorseFemale() { return NorseFemaleNames; }
Names HalflingMale() { return HalflingMaleNames; }
Names HalflingFemale() { return HalflingFemaleNames; }
Names HalflingSurnames() { return HalflingSurnamesNames; }
const WeightedNameTable& DwarfMaleWeighted() {
  static constexpr WeightedNameTable table{1000, DwarfMaleWeightedBands};
  return table;
}
const WeightedNameTable& DwarfFemaleWeighted() {
  static constexpr WeightedNameTable table{1000, DwarfFemaleWeightedBands};
  return table;
}
const WeightedNameTable& ElfBeginnings() {
  static constexpr WeightedNameTable table{100, ElfBeginningsBands};
  return table;
}
const WeightedNameTable& ElfEndings() {
  static constexpr WeightedNameTable table{100, ElfEndingsBands};
  return table;
}

}  // namespace kilnmark::name_data
