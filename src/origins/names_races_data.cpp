// Names of Wood Elves, Dwarves, Halflings and Norse Humans: fixed tables read by the roll alone.
#include "origins/names_data.h"

namespace kilnmark::name_data {
namespace {

// Laid out by hand: the names run on as plain lists, as many to a line as fit.
// clang-format off
constexpr std::string_view NorseMaleNames[] = {
    "Anders", "Bengt", "Holger", "Knud", "Knut", "Olaf", "Ralf", "Rolf",
};

// A name is found by its position, so the order matters even where it is not alphabetical. Index 4
// is Gitta; sorting the list would put Brita there and change what the same roll gives. Norse
// Humans have forename lists only in the header, with no surname list beside them.
constexpr std::string_view NorseFemaleNames[] = {
    "Agnetha", "Alfrida", "Astrid", "Briget", "Gitta", "Brita", "Elfrida", "Erika", "Greta", "Ingrid",
    "Karelia", "Karin", "Kirsten", "Sigrid", "Sigrun", "Solveig", "Frida",
};

// The first five names, Harbull to Hilberry, stand outside the alphabetical run that starts with
// Albert. They keep their places at indices 0 to 4, and moving them into the run would shift the
// names that now come before their new places.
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

// Four names lead the list before the alphabetical run begins at Adela, and Willa closes it after
// Wisteria. A new name at the end leaves the existing indices alone, but it still changes the
// length, so a roll scaled to the size of the list may land on a different name.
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

// The list holds 47 surnames and serves both sexes. That is not a round number, so a chooser has
// to take its range from the span's size; a fixed range of 50 would run past the end, and indexing
// a span does not have to catch that.
constexpr std::string_view HalflingSurnamesNames[] = {
    "Furfoot", "Burrfoot", "Briartree", "Greendale", "Applebrook", "Barleycorn", "Bradfield", "Bramblewood",
    "Brookhollow", "Bunce", "Butterwick", "Clayhanger", "Cobblestone", "Copperkettle", "Dewberry",
    "Fairbairn", "Fernhill", "Goodchild", "Goodwin", "Greenhill", "Hayward", "Hedgeley", "Hillsmoor",
    "Honeysett", "Lightfoot", "Longmeadow", "Marchbanks", "Meadowsweet", "Millbrook", "Mossbank", "Oakapple",
    "Puddifoot", "Quickfoot", "Rushlight", "Sandiford", "Sweetwater", "Thistlewood", "Thornbury", "Tunnelly",
    "Underhedge", "Upbrook", "Warrender", "Wetherby", "Whitbread", "Whitfoot", "Wanderfar", "Winterfoot",
};

// The shares are close to even but not equal: they run from 4 for Gothmund (328 - 324) to 12 for
// Borin, Brokk, Eigil and Einar. The brackets in Bel(e)gol and Brond(i) are ordinary characters of
// the string. Nothing here removes or chooses between the forms, so the stored text reaches the
// reader of the table with its brackets.
constexpr Band<std::string_view> DwarfMaleWeightedBands[] = {
    {9, "Alaric"},      {18, "Algrim"},   {27, "Alrik"},    {35, "Arngrim"},   {43, "Bardin"},    {53, "Barik"},
    {61, "Bel(e)gol"},  {72, "Bjarni"},   {83, "Bodvar"},   {95, "Borin"},     {107, "Brokk"},    {115, "Brond(i)"},
    {122, "Bruni"},     {131, "Brynjar"}, {141, "Dagfinn"}, {152, "Dalgrim"},  {159, "Dolgar"},   {167, "Dorek"},
    {174, "Drakki"},    {185, "Dunrik"},  {195, "Durgrim"}, {201, "Dvalar"},   {213, "Eigil"},    {225, "Einar"},
    {235, "Eirik"},     {245, "Falgrim"}, {252, "Farin"},   {258, "Fengrim"},  {267, "Finnbogi"}, {274, "Floki"},
    {281, "Gadrin"},    {289, "Garik"},   {295, "Geir"},    {304, "Gimrik"},   {313, "Gorm"},     {324, "Gorrik"},
    {328, "Gothmund"},  {337, "Gotmar"},  {345, "Gotrek"},  {355, "Gram"},     {364, "Grettir"},  {372, "Grimbold"},
    {379, "Grimnir"},   {390, "Grom"},    {399, "Gromrik"}, {406, "Gudbrand"}, {413, "Gudmund"},  {420, "Gunnar"},
    {428, "Gunnbjorn"}, {439, "Guthrum"}, {447, "Hagbard"}, {457, "Hakon"},    {465, "Halfdan"},  {476, "Hallgrim"},
    {486, "Hargrim"},   {492, "Harek"},   {499, "Hjalmar"}, {509, "Hrolf"},    {517, "Hrothgar"}, {528, "Ingvar"},
    {536, "Ivar"},      {542, "Jorund"},  {551, "Kaldor"},  {561, "Kazrik"},   {568, "Ketil"},    {574, "Kolbrand"},
    {582, "Kolgrim"},   {593, "Kraggi"},  {603, "Lodin"},   {609, "Lokrim"},   {616, "Magni"},    {622, "Morgrim"},
    {628, "Nali"},      {638, "Njal"},    {645, "Nordri"},  {654, "Odrik"},    {662, "Okri"},     {669, "Olgrim"},
    {679, "Orm"},       {686, "Ottar"},   {695, "Rafn"},    {701, "Ragnar"},   {709, "Rorek"},    {716, "Runolf"},
    {723, "Sigurd"},    {734, "Skaldi"},  {744, "Skarn"},   {751, "Skeggi"},   {761, "Skorri"},   {768, "Bjorgolf"},
    {776, "Dregni"},    {786, "Fjalar"},  {795, "Hrodgar"}, {801, "Orri"},     {812, "Regin"},    {819, "Stigr"},
    {826, "Brodd"},     {836, "Thrymr"},  {844, "Sindri"},  {851, "Skirnir"},  {860, "Snorri"},   {867, "Steinar"},
    {876, "Sterki"},    {882, "Storri"},  {890, "Svein"},   {899, "Thorek"},   {906, "Thorgrim"}, {916, "Thorvald"},
    {927, "Throngar"},  {934, "Thrund"},  {942, "Torvald"}, {951, "Ulf"},      {959, "Ulfar"},    {967, "Ulrik"},
    {976, "Valgrim"},   {986, "Vidar"},   {993, "Yngvar"},  {1000, "Zamnil"},
};

// With 51 names over 1000, an even split would be a little under 20 each. The real shares run from
// 6 for Zylra (1000 - 994) up to 27 for Borghild, Rannveig and Runa. Changing one top changes two
// shares: raising Vanyra from 994 to 996 would give her 17 and leave Zylra 4.
constexpr Band<std::string_view> DwarfFemaleWeightedBands[] = {
    {23, "Alrika"},    {46, "Askima"},    {70, "Astrid"},    {90, "Bera"},    {112, "Bergdis"}, {139, "Borghild"},
    {161, "Brynhild"}, {176, "Dagny"},    {190, "Dalla"},    {208, "Disa"},   {225, "Drifa"},   {249, "Elin"},
    {271, "Eydis"},    {292, "Freydis"},  {313, "Gerd"},     {335, "Grima"},  {351, "Gudrun"},  {370, "Gunnhild"},
    {385, "Halla"},    {405, "Helga"},    {421, "Herdis"},   {446, "Hilda"},  {462, "Hlif"},    {486, "Hrefna"},
    {505, "Inga"},     {525, "Ingunn"},   {551, "Jorunn"},   {566, "Katla"},  {582, "Kolla"},   {608, "Nanna"},
    {628, "Ragna"},    {644, "Ragnhild"}, {671, "Rannveig"}, {698, "Runa"},   {714, "Saga"},    {734, "Sif"},
    {751, "Signy"},    {774, "Sigrid"},   {795, "Sigrun"},   {813, "Skadi"},  {835, "Solveig"}, {856, "Steinunn"},
    {874, "Svala"},    {891, "Thora"},    {904, "Thordis"},  {923, "Thurid"}, {943, "Tova"},    {960, "Ulfhild"},
    {979, "Una"},      {994, "Vanyra"},   {1000, "Zylra"},
};

// These tops run to 100, not 1000, so one step is a whole percent. Most entries have a share of 2
// or 3; Ca(l) alone has 1, from 13 - 12. Gil stands between Lora(l) and Mal, which is allowed
// because only the numbers have to rise, not the spelling.
constexpr Band<std::string_view> ElfBeginningsBands[] = {
    {3, "Aes"},     {5, "Air"},   {8, "Al(d)"},    {10, "Am"},       {12, "Ang"},  {13, "Ca(l)"},    {15, "Car"},
    {17, "Dol"},    {19, "Edri"}, {21, "Eldi(r)"}, {24, "Ell"},      {26, "Epon"}, {29, "Err"},      {31, "Fan"},
    {33, "Far"},    {36, "Fil"},  {38, "Gal"},     {40, "Hal"},      {43, "Har"},  {45, "Has"},      {47, "Ilu"},
    {49, "Im(ra)"}, {51, "Io"},   {53, "Lar"},     {55, "Laure(l)"}, {57, "Lin"},  {60, "Lor"},      {63, "Lora(l)"},
    {66, "Gil"},    {68, "Mal"},  {70, "Mar"},     {72, "Mor"},      {74, "Orr"},  {77, "Pel"},      {79, "Ral"},
    {81, "Shas"},   {84, "Sir"},  {86, "Tall(a)"}, {88, "Ter"},      {90, "Tor"},  {92, "Ullia(l)"}, {94, "Urdi(th)"},
    {96, "Val"},    {98, "Vir"},  {100, "Yav(a)"},
};

// Endings are in lower case and beginnings start with a capital, so the two can be joined with
// nothing between them: Gal and mir give Galmir. A new ending should keep to that. Entries such as
// fan(a) carry their brackets in the text, as some beginnings do, so a joined name can hold two
// pairs.
constexpr Band<std::string_view> ElfEndingsBands[] = {
    {3, "alion"},   {5, "andar(a)"}, {8, "andil(e)"}, {10, "andilas"},  {12, "andiril"}, {13, "ane"},
    {15, "anel"},   {17, "arel"},    {19, "err"},     {21, "avandrel"}, {24, "core(l)"}, {26, "coran(na)"},
    {29, "dil"},    {31, "drigar"},  {33, "ellion"},  {36, "endil"},    {38, "fan(a)"},  {40, "far"},
    {43, "galiel"}, {45, "gran(a)"}, {47, "hal(i)"},  {49, "hil(e)"},   {51, "holen"},   {53, "huir"},
    {55, "ia(n)"},  {57, "ina(l)"},  {60, "inde(l)"}, {63, "irllan"},   {66, "lad"},     {68, "llana(n)"},
    {70, "lor"},    {72, "mal"},     {74, "maris"},   {77, "mir"},      {79, "mor"},     {81, "nor"},
    {84, "oth"},    {86, "ras"},     {88, "riel"},    {90, "rond"},     {92, "thin"},    {94, "thol"},
    {96, "uviel"},  {98, "wen"},     {100, "wine"},
};

// clang-format on

}  // namespace

// The arrays are in an unnamed namespace and cannot be named from another source file, so these
// functions are the way to reach them. An array can be renamed or laid out anew without touching
// any caller.
Names NorseMale() { return NorseMaleNames; }
Names NorseFemale() { return NorseFemaleNames; }
Names HalflingMale() { return HalflingMaleNames; }
Names HalflingFemale() { return HalflingFemaleNames; }
Names HalflingSurnames() { return HalflingSurnamesNames; }
// Found by halving (BandValue) and read by roll (BandsByRoll), so each table must list its bands in
// increasing order.
static_assert(BandsIncrease<std::string_view>(DwarfMaleWeightedBands));
// Each table needs its own check, as passing one says nothing about the next. A new banded table
// in this file should get a matching line here.
static_assert(BandsIncrease<std::string_view>(DwarfFemaleWeightedBands));
static_assert(BandsIncrease<std::string_view>(ElfBeginningsBands));
// Equal neighbours are as much a mistake as falling ones: two endings that both stopped at 12
// would leave the second with a share of 12 - 12 = 0.
static_assert(BandsIncrease<std::string_view>(ElfEndingsBands));

// The table is returned by reference, not as a span of names like the plain lists above, because a
// weighted choice needs the band tops as well as the text.
const WeightedNameTable& DwarfMaleWeighted() {
  // The range is a template argument, so it has to be known when compiling. It matches the top of
  // the last band, Zamnil at 1000.
  static constexpr auto byRoll = BandsByRoll<1000, std::string_view>(DwarfMaleWeightedBands);
  static constexpr WeightedNameTable table{1000, DwarfMaleWeightedBands, byRoll};
  return table;
}
// The names byRoll and table are local to each function, so the same two names in the four
// functions here are separate objects and do not clash.
const WeightedNameTable& DwarfFemaleWeighted() {
  static constexpr auto byRoll = BandsByRoll<1000, std::string_view>(DwarfFemaleWeightedBands);
  static constexpr WeightedNameTable table{1000, DwarfFemaleWeightedBands, byRoll};
  return table;
}
const WeightedNameTable& ElfBeginnings() {
  // The range is 100 here, unlike the Dwarf tables. Copying a Dwarf function as a pattern means
  // changing the number in both this line and the next.
  static constexpr auto byRoll = BandsByRoll<100, std::string_view>(ElfBeginningsBands);
  static constexpr WeightedNameTable table{100, ElfBeginningsBands, byRoll};
  return table;
}
// Beginnings and endings are two independent tables with 45 entries each, so a separate roll on
// each allows 45 x 45 = 2025 pairs.
const WeightedNameTable& ElfEndings() {
  static constexpr auto byRoll = BandsByRoll<100, std::string_view>(ElfEndingsBands);
  static constexpr WeightedNameTable table{100, ElfEndingsBands, byRoll};
  return table;
}

}  // namespace kilnmark::name_data
