// Empire names: German-style forenames and surnames.
#include "origins/names_data.h"

namespace kilnmark::name_data {
namespace {

// Laid out by hand: the names run on as plain lists, as many to a line as fit.
// clang-format off
constexpr std::string_view EmpireMalePickNames[] = {
    "Armin", "Adolf", "Adolphus", "Achim", "Albrecht", "Alexander", "Alfons", "Alfred", "Andreas", "Anton",
    "Arno", "Arnold", "August", "Axel", "Balduin", "Benno", "Bernd", "Bernhard", "Bertram", "Björn", "Bruno",
    "Burkhard", "Carsten", "Christoph", "Claus", "Cornelius", "Dieter", "Dietrich", "Dominik", "Eberhard",
    "Eckart", "Egon", "Elmar", "Emil", "Erich", "Ernst", "Erwin", "Eugen", "Ewald", "Fabian", "Falk", "Felix",
    "Florian", "Franz", "Friedrich", "Fritz", "Georg", "Gerhard", "Gottfried", "Götz", "Gregor", "Günther",
    "Gustav", "Hagen", "Hans", "Harald", "Hartmut", "Heinrich", "Helmut", "Hermann", "Horst", "Hubert",
    "Ingolf", "Jakob", "Joachim", "Johann", "Jonas", "Josef", "Jürgen", "Kai", "Karl", "Kaspar", "Klaus",
    "Konrad", "Kurt", "Leopold", "Lorenz", "Lothar", "Ludwig", "Lutz", "Manfred", "Markus", "Martin",
    "Matthias", "Michael", "Moritz", "Niklas", "Norbert", "Olaf", "Oskar", "Otto", "Paul", "Peter", "Rainer",
    "Reinhard", "Richard", "Roland", "Rudolf", "Rupert", "Sebastian", "Siegfried", "Stefan", "Theodor",
    "Ulrich", "Volker", "Walter", "Werner", "Wilhelm", "Wolfgang",
};

// The order is part of the data. Andrea, Angelika and Anita stand before Adelheid, so sorting the
// list would move Adelheid from index 3 to index 0 and change the name found at many positions. A
// comma left out between two names raises no error, because C++ joins adjacent literals: "Anke"
// "Anna" would become the one name AnkeAnna, and the names after it would move down a place.
constexpr std::string_view EmpireFemalePickNames[] = {
    "Andrea", "Angelika", "Anita", "Adelheid", "Agathe", "Amalie", "Anke", "Anna", "Annemarie", "Antje",
    "Barbara", "Beate", "Berta", "Bettina", "Brigitte", "Christa", "Clara", "Cornelia", "Dagmar", "Doris",
    "Dorothea", "Edeltraud", "Elfriede", "Elisabeth", "Elke", "Elsbeth", "Emma", "Erika", "Eva", "Franziska",
    "Frauke", "Frieda", "Gerlinde", "Gertrud", "Gisela", "Greta", "Gudrun", "Hannelore", "Hedwig", "Heike",
    "Helene", "Helga", "Hildegard", "Ilse", "Imke", "Ingrid", "Irmgard", "Johanna", "Karin", "Käthe", "Klara",
    "Lena", "Liesel", "Lotte", "Luise", "Magda", "Margarete", "Maria", "Marlene", "Marta", "Mathilde",
    "Minna", "Monika", "Ottilie", "Paula", "Renate", "Rosa", "Rosemarie", "Roswitha", "Sabine", "Sieglinde",
    "Silke", "Sophie", "Susanne", "Theresia", "Trude", "Ulrike", "Ursula", "Ute", "Vera", "Walburga",
    "Wiebke", "Yvette",
};

// One list serves both sexes. Some entries are also forenames in EmpireMalePickNames, such as
// Ernst, Otto and Werner, so the word alone does not tell which part of a full name it is. In
// UTF-8 an umlaut takes two bytes, so the string_view for Jäger has a size of 6 for its five
// letters. Code that pads or cuts names must not take size() for a letter count.
constexpr std::string_view EmpireSurnamesNames[] = {
    "Adorf", "Albers", "Andra", "Arndt", "Arnold", "Auer", "Bach", "Bachmann", "Bader", "Baier", "Barth",
    "Bauer", "Baumann", "Baumgartner", "Beck", "Becker", "Behrens", "Benz", "Berger", "Bergmann", "Bernhardt",
    "Beyer", "Binder", "Bischoff", "Blum", "Bock", "Böhm", "Brandt", "Brauer", "Braun", "Brenner",
    "Brinkmann", "Bruckner", "Busch", "Decker", "Dietrich", "Dietz", "Döring", "Dorn", "Drechsler",
    "Eberhardt", "Eckert", "Ehlers", "Engel", "Engelhardt", "Ernst", "Faber", "Falk", "Feldmann", "Fiedler",
    "Fink", "Fischer", "Fleischer", "Förster", "Frank", "Franke", "Freitag", "Frey", "Friedrich", "Fries",
    "Fuchs", "Fuhrmann", "Gärtner", "Gebauer", "Geiger", "Gerber", "Gerlach", "Glaser", "Götz", "Graf",
    "Greiner", "Gross", "Grün", "Günther", "Haas", "Haber", "Hagen", "Hahn", "Hammer", "Hartmann", "Hase",
    "Haupt", "Hauser", "Heck", "Heinrich", "Heinze", "Heller", "Herrmann", "Hess", "Hildebrand", "Hirsch",
    "Hofer", "Hoffmann", "Hofmann", "Holz", "Horn", "Huber", "Jäger", "Jahn", "Jung", "Kaiser", "Kamm",
    "Kappel", "Kaufmann", "Keller", "Kellner", "Kern", "Kessler", "Kiefer", "Kirchner", "Klein", "Kleinert",
    "Klose", "Knapp", "Koch", "Köhler", "Kolb", "König", "Korn", "Kramer", "Kraus", "Krause", "Krebs",
    "Krüger", "Kuhn", "Kunz", "Lang", "Lange", "Lehmann", "Lenz", "Lindemann", "Lindner", "Lorenz", "Ludwig",
    "Lutz", "Mahler", "Maier", "Mann", "Marx", "Mayer", "Meier", "Meissner", "Merkel", "Metzger", "Meyer",
    "Möller", "Moser", "Müller", "Nagel", "Naumann", "Neubauer", "Neumann", "Nickel", "Niemann", "Nowak",
    "Oswald", "Ott", "Otto", "Pabst", "Peters", "Pfeiffer", "Pohl", "Probst", "Rademacher", "Rausch", "Reich",
    "Reinhardt", "Reiter", "Reuter", "Richter", "Riedel", "Rieger", "Ritter", "Röder", "Roth", "Rudolph",
    "Sachs", "Sauer", "Schäfer", "Schaller", "Schenk", "Scherer", "Schiller", "Schlosser", "Schmid",
    "Schmidt", "Schmitt", "Schneider", "Scholz", "Schott", "Schreiber", "Schreiner", "Schröder", "Schubert",
    "Schulte", "Schulz", "Schumacher", "Schuster", "Schwab", "Schwarz", "Seidel", "Seifert", "Siebert",
    "Simon", "Sommer", "Spiegel", "Stahl", "Stark", "Stein", "Steiner", "Stengel", "Stolz", "Strauss",
    "Sturm", "Thiel", "Thomas", "Trautmann", "Ullrich", "Unger", "Vetter", "Vogel", "Vogt", "Voigt", "Volk",
    "Wagner", "Walter", "Weber", "Wegener", "Weidner", "Weiss", "Wendt", "Wenzel", "Werner", "Wiegand",
    "Winkler", "Wirth", "Wolf", "Wolff", "Zeller", "Ziegler", "Zimmermann", "Zischer",
};

// Each number is the top of a band, and the gap from the number before it is that name's share of
// 1000. Adam has 2, Adelbert has 6 - 2 = 4, Bruno has 164 - 140 = 24 and Quirin has 770 - 769 = 1.
// A name put in between takes its share from the band that follows: a new entry at 4 would leave
// Adam with 2, get 2 itself and cut Adelbert to 2. Raising a top instead widens that name and
// narrows the next.
constexpr Band<std::string_view> EmpireMaleWeightedBands[] = {
    {2, "Adam"},        {6, "Adelbert"},    {14, "Adolf"},       {22, "Adolphus"},   {27, "Albert"},
    {33, "Albrecht"},   {39, "Alexander"},  {45, "Alfred"},      {50, "Alois"},      {66, "Anders"},
    {74, "Andreas"},    {82, "Anselm"},     {88, "Anton"},       {94, "Arnold"},     {99, "Arnulf"},
    {104, "August"},    {110, "Axel"},      {117, "Balthasar"},  {122, "Benedikt"},  {130, "Bernhard"},
    {135, "Berthold"},  {140, "Bodo"},      {164, "Bruno"},      {168, "Burkhard"},  {175, "Christian"},
    {181, "Christoph"}, {187, "Clemens"},   {193, "Conrad"},     {197, "Dagobert"},  {202, "Detlef"},
    {207, "Dieter"},    {211, "Dietmar"},   {218, "Dietrich"},   {223, "Eberhard"},  {227, "Eckhard"},
    {233, "Edmund"},    {237, "Egon"},      {244, "Ehrenfried"}, {249, "Ekkehard"},  {254, "Elias"},
    {259, "Emanuel"},   {264, "Emil"},      {268, "Emmerich"},   {272, "Engelbert"}, {278, "Erasmus"},
    {282, "Erhard"},    {288, "Erich"},     {292, "Erik"},       {324, "Ernst"},     {328, "Erwin"},
    {332, "Felix"},     {336, "Ferdinand"}, {340, "Frank"},      {372, "Franz"},     {376, "Friedhelm"},
    {393, "Friedrich"}, {397, "Fritz"},     {402, "Gebhard"},    {414, "Georg"},     {418, "Gerd"},
    {424, "Gerhard"},   {430, "Gernot"},    {435, "Gisbert"},    {440, "Gottfried"}, {445, "Gotthold"},
    {450, "Gottlieb"},  {456, "Gregor"},    {461, "Gunther"},    {465, "Gustav"},    {468, "Hagen"},
    {474, "Hannes"},    {480, "Hanno"},     {498, "Hans"},       {502, "Harald"},    {506, "Hartmut"},
    {510, "Hartwig"},   {513, "Heiko"},     {529, "Heinrich"},   {533, "Heinz"},     {537, "Helmut"},
    {540, "Herbert"},   {546, "Hermann"},   {549, "Horst"},      {554, "Hubert"},    {557, "Hugo"},
    {561, "Ignaz"},     {564, "Ingo"},      {570, "Jakob"},      {573, "Joachim"},   {577, "Jochen"},
    {594, "Johann"},    {601, "Johannes"},  {605, "Jonas"},      {609, "Jörg"},      {618, "Josef"},
    {623, "Julius"},    {626, "Jürgen"},    {645, "Karl"},       {650, "Kaspar"},    {658, "Klaus"},
    {667, "Konrad"},    {671, "Kurt"},      {674, "Lambert"},    {677, "Leopold"},   {681, "Lorenz"},
    {684, "Lothar"},    {689, "Ludwig"},    {693, "Lukas"},      {697, "Magnus"},    {701, "Manfred"},
    {705, "Markus"},    {710, "Martin"},    {713, "Matthias"},   {716, "Max"},       {719, "Maximilian"},
    {722, "Michael"},   {725, "Moritz"},    {728, "Nikolaus"},   {733, "Norbert"},   {738, "Oskar"},
    {742, "Oswald"},    {753, "Otto"},      {756, "Paul"},       {765, "Peter"},     {769, "Philipp"},
    {770, "Quirin"},    {774, "Rainer"},    {777, "Reinhard"},   {780, "Reinhold"},  {784, "Richard"},
    {788, "Robert"},    {792, "Roland"},    {796, "Rüdiger"},    {803, "Rudolf"},    {807, "Ruprecht"},
    {811, "Sebastian"}, {814, "Siegfried"}, {818, "Siegmund"},   {821, "Simon"},     {825, "Stefan"},
    {828, "Theodor"},   {832, "Thomas"},    {837, "Tobias"},     {840, "Udo"},       {844, "Ulrich"},
    {848, "Valentin"},  {852, "Veit"},      {856, "Viktor"},     {859, "Volker"},    {862, "Waldemar"},
    {871, "Walter"},    {876, "Wenzel"},    {909, "Werner"},     {942, "Wilhelm"},   {946, "Willi"},
    {950, "Willibald"}, {954, "Winfried"},  {959, "Wolf"},       {983, "Wolfgang"},  {1000, "Wolmar"},
};

// Shares run from 2 for Angela (62 - 60) to 25 for Anna, Eva and Ursula. Mina comes after
// Wilhelmina because the bands are ordered by number, not by spelling; she holds the last 1000 -
// 990 = 10. Removing an entry gives its share to the next name, so taking out Angela would raise
// Anja from 3 to 5. The last entry has no next name, so whichever band comes last has to end at
// 1000.
constexpr Band<std::string_view> EmpireFemaleWeightedBands[] = {
    {5, "Agnes"},       {15, "Agnetha"},     {23, "Albertina"},  {28, "Alexandra"},  {32, "Alma"},
    {40, "Amalia"},     {60, "Andrea"},      {62, "Angela"},     {65, "Anja"},       {90, "Anna"},
    {96, "Annegret"},   {102, "Anneliese"},  {110, "Antje"},     {117, "Antonia"},   {126, "Babette"},
    {132, "Barbara"},   {141, "Beate"},      {147, "Bertha"},    {155, "Brigitte"},  {165, "Carla"},
    {173, "Charlotte"}, {182, "Christa"},    {190, "Christina"}, {195, "Clara"},     {204, "Dagmar"},
    {212, "Dora"},      {218, "Doris"},      {224, "Dorothea"},  {233, "Edith"},     {241, "Elfriede"},
    {259, "Elisabeth"}, {267, "Elke"},       {276, "Ella"},      {284, "Elsa"},      {292, "Emilia"},
    {300, "Emma"},      {306, "Erika"},      {315, "Erna"},      {340, "Eva"},       {351, "Franziska"},
    {362, "Frieda"},    {373, "Friederike"}, {382, "Gabriele"},  {390, "Gerda"},     {397, "Gertrud"},
    {407, "Gisela"},    {415, "Greta"},      {423, "Gudrun"},    {434, "Hanna"},     {442, "Hannelore"},
    {449, "Hedwig"},    {457, "Helene"},     {468, "Helga"},     {475, "Henriette"}, {495, "Hilda"},
    {508, "Hildegard"}, {517, "Ilse"},       {526, "Ingeborg"},  {537, "Ingrid"},    {546, "Irene"},
    {557, "Irmgard"},   {566, "Jana"},       {576, "Johanna"},   {587, "Josefine"},  {597, "Judith"},
    {605, "Julia"},     {618, "Jutta"},      {627, "Karin"},     {637, "Karla"},     {647, "Katharina"},
    {660, "Katrin"},    {680, "Kirsten"},    {687, "Klara"},     {693, "Lena"},      {698, "Lieselotte"},
    {706, "Lina"},      {711, "Lisa"},       {718, "Lotte"},     {724, "Luise"},     {730, "Magda"},
    {736, "Magdalena"}, {747, "Margarete"},  {752, "Margot"},    {766, "Maria"},     {774, "Marianne"},
    {781, "Marlene"},   {787, "Martha"},     {795, "Mathilde"},  {800, "Monika"},    {806, "Natalie"},
    {814, "Nora"},      {822, "Olga"},       {829, "Ottilie"},   {837, "Paula"},     {844, "Petra"},
    {851, "Regina"},    {858, "Renate"},     {867, "Rosa"},      {875, "Rosemarie"}, {882, "Ruth"},
    {890, "Sabine"},    {897, "Sibylle"},    {903, "Sigrid"},    {911, "Sophie"},    {919, "Susanne"},
    {926, "Theresa"},   {935, "Ulrike"},     {960, "Ursula"},    {966, "Ute"},       {974, "Veronika"},
    {983, "Waltraud"},  {990, "Wilhelmina"}, {1000, "Mina"},
};

// clang-format on

}  // namespace

// The array converts to a span, which holds a pointer and a count and copies no names. Both the
// array and the literals it refers to last as long as the program, so a caller may keep the span.
Names EmpireMalePick() { return EmpireMalePickNames; }
// This list and EmpireFemaleWeighted are separate data. Wiebke is found only here and Mina only
// among the weighted bands, so a name added to or dropped from one has to be changed in the other
// by hand if both should agree.
Names EmpireFemalePick() { return EmpireFemalePickNames; }
// The span takes its length from the array, and the array takes its length from the initialiser.
// Adding a surname therefore needs no count to be updated here or in the header.
Names EmpireSurnames() { return EmpireSurnamesNames; }
// Found by halving (BandValue) and read by roll (BandsByRoll), so each table must list its bands in
// increasing order.
static_assert(BandsIncrease<std::string_view>(EmpireMaleWeightedBands));
// The check runs while compiling, which is possible only because the bands are constexpr. If
// Angela's 62 were typed as 26, after Andrea's 60, the build would stop here instead of a lookup
// returning a wrong name at run time.
static_assert(BandsIncrease<std::string_view>(EmpireFemaleWeightedBands));

// The result is a reference to a static object, so it stays valid after the call, and each call
// returns the same table. A plain local table would be gone by the time the caller read it.
const WeightedNameTable& EmpireMaleWeighted() {
  // This has to be constexpr because the constexpr table below is initialised from it. It is also
  // static, since a constant may refer only to objects of static storage, which matters if the
  // table keeps a view of this data instead of a copy.
  static constexpr auto byRoll = BandsByRoll<1000, std::string_view>(EmpireMaleWeightedBands);
  // The 1000 here, the 1000 given to BandsByRoll and the top of the last band, Wolmar, describe
  // the same range. A table with another range needs all three changed together.
  static constexpr WeightedNameTable table{1000, EmpireMaleWeightedBands, byRoll};
  return table;
}
// Both statics are constants computed by the compiler, so nothing is built on the first call. The
// function can also be used while other static objects are being initialised, without depending on
// the order in which source files are set up.
const WeightedNameTable& EmpireFemaleWeighted() {
  // This line and the next must name the same bands. The male bands have the same element type and
  // also end at 1000, so neither the type nor the range would show a mix-up, and lookups by roll
  // could then disagree with those made through the bands.
  static constexpr auto byRoll = BandsByRoll<1000, std::string_view>(EmpireFemaleWeightedBands);
  static constexpr WeightedNameTable table{1000, EmpireFemaleWeightedBands, byRoll};
  return table;
}

}  // namespace kilnmark::name_data
