// Empire names: German-style forenames and surnames.
#include "origins/names_data.h"

namespace kilnmark::name_data {
namespace {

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

constexpr WeightedName EmpireMaleWeightedBands[] = {
    {1, 2, "Adam"}, {3, 6, "Adelbert"}, {7, 14, "Adolf"}, {15, 22, "Adolphus"}, {23, 27, "Albert"},
    {28, 33, "Albrecht"}, {34, 39, "Alexander"}, {40, 45, "Alfred"}, {46, 50, "Alois"}, {51, 66, "Anders"},
    {67, 74, "Andreas"}, {75, 82, "Anselm"}, {83, 88, "Anton"}, {89, 94, "Arnold"}, {95, 99, "Arnulf"},
    {100, 104, "August"}, {105, 110, "Axel"}, {111, 117, "Balthasar"}, {118, 122, "Benedikt"},
    {123, 130, "Bernhard"}, {131, 135, "Berthold"}, {136, 140, "Bodo"}, {141, 164, "Bruno"},
    {165, 168, "Burkhard"}, {169, 175, "Christian"}, {176, 181, "Christoph"}, {182, 187, "Clemens"},
    {188, 193, "Conrad"}, {194, 197, "Dagobert"}, {198, 202, "Detlef"}, {203, 207, "Dieter"},
    {208, 211, "Dietmar"}, {212, 218, "Dietrich"}, {219, 223, "Eberhard"}, {224, 227, "Eckhard"},
    {228, 233, "Edmund"}, {234, 237, "Egon"}, {238, 244, "Ehrenfried"}, {245, 249, "Ekkehard"},
    {250, 254, "Elias"}, {255, 259, "Emanuel"}, {260, 264, "Emil"}, {265, 268, "Emmerich"},
    {269, 272, "Engelbert"}, {273, 278, "Erasmus"}, {279, 282, "Erhard"}, {283, 288, "Erich"},
    {289, 292, "Erik"}, {293, 324, "Ernst"}, {325, 328, "Erwin"}, {329, 332, "Felix"},
    {333, 336, "Ferdinand"}, {337, 340, "Frank"}, {341, 372, "Franz"}, {373, 376, "Friedhelm"},
    {377, 393, "Friedrich"}, {394, 397, "Fritz"}, {398, 402, "Gebhard"}, {403, 414, "Georg"},
    {415, 418, "Gerd"}, {419, 424, "Gerhard"}, {425, 430, "Gernot"}, {431, 435, "Gisbert"},
    {436, 440, "Gottfried"}, {441, 445, "Gotthold"}, {446, 450, "Gottlieb"}, {451, 456, "Gregor"},
    {457, 461, "Gunther"}, {462, 465, "Gustav"}, {466, 468, "Hagen"}, {469, 474, "Hannes"},
    {475, 480, "Hanno"}, {481, 498, "Hans"}, {499, 502, "Harald"}, {503, 506, "Hartmut"},
    {507, 510, "Hartwig"}, {511, 513, "Heiko"}, {514, 529, "Heinrich"}, {530, 533, "Heinz"},
    {534, 537, "Helmut"}, {538, 540, "Herbert"}, {541, 546, "Hermann"}, {547, 549, "Horst"},
    {550, 554, "Hubert"}, {555, 557, "Hugo"}, {558, 561, "Ignaz"}, {562, 564, "Ingo"}, {565, 570, "Jakob"},
    {571, 573, "Joachim"}, {574, 577, "Jochen"}, {578, 594, "Johann"}, {595, 601, "Johannes"},
    {602, 605, "Jonas"}, {606, 609, "Jörg"}, {610, 618, "Josef"}, {619, 623, "Julius"}, {624, 626, "Jürgen"},
    {627, 645, "Karl"}, {646, 650, "Kaspar"}, {651, 658, "Klaus"}, {659, 667, "Konrad"}, {668, 671, "Kurt"},
    {672, 674, "Lambert"}, {675, 677, "Leopold"}, {678, 681, "Lorenz"}, {682, 684, "Lothar"},
    {685, 689, "Ludwig"}, {690, 693, "Lukas"}, {694, 697, "Magnus"}, {698, 701, "Manfred"},
    {702, 705, "Markus"}, {706, 710, "Martin"}, {711, 713, "Matthias"}, {714, 716, "Max"},
    {717, 719, "Maximilian"}, {720, 722, "Michael"}, {723, 725, "Moritz"}, {726, 728, "Nikolaus"},
    {729, 733, "Norbert"}, {734, 738, "Oskar"}, {739, 742, "Oswald"}, {743, 753, "Otto"}, {754, 756, "Paul"},
    {757, 765, "Peter"}, {766, 769, "Philipp"}, {770, 770, "Quirin"}, {771, 774, "Rainer"},
    {775, 777, "Reinhard"}, {778, 780, "Reinhold"}, {781, 784, "Richard"}, {785, 788, "Robert"},
    {789, 792, "Roland"}, {793, 796, "Rüdiger"}, {797, 803, "Rudolf"}, {804, 807, "Ruprecht"},
    {808, 811, "Sebastian"}, {812, 814, "Siegfried"}, {815, 818, "Siegmund"}, {819, 821, "Simon"},
    {822, 825, "Stefan"}, {826, 828, "Theodor"}, {829, 832, "Thomas"}, {833, 837, "Tobias"},
    {838, 840, "Udo"}, {841, 844, "Ulrich"}, {845, 848, "Valentin"}, {849, 852, "Veit"}, {853, 856, "Viktor"},
    {857, 859, "Volker"}, {860, 862, "Waldemar"}, {863, 871, "Walter"}, {872, 876, "Wenzel"},
    {877, 909, "Werner"}, {910, 942, "Wilhelm"}, {943, 946, "Willi"}, {947, 950, "Willibald"},
    {951, 954, "Winfried"}, {955, 959, "Wolf"}, {960, 983, "Wolfgang"}, {984, 1000, "Wolmar"},
};

constexpr WeightedName EmpireFemaleWeightedBands[] = {
    {1, 5, "Agnes"}, {6, 15, "Agnetha"}, {16, 23, "Albertina"}, {24, 28, "Alexandra"}, {29, 32, "Alma"},
    {33, 40, "Amalia"}, {41, 60, "Andrea"}, {61, 62, "Angela"}, {63, 65, "Anja"}, {66, 90, "Anna"},
    {91, 96, "Annegret"}, {97, 102, "Anneliese"}, {103, 110, "Antje"}, {111, 117, "Antonia"},
    {118, 126, "Babette"}, {127, 132, "Barbara"}, {133, 141, "Beate"}, {142, 147, "Bertha"},
    {148, 155, "Brigitte"}, {156, 165, "Carla"}, {166, 173, "Charlotte"}, {174, 182, "Christa"},
    {183, 190, "Christina"}, {191, 195, "Clara"}, {196, 204, "Dagmar"}, {205, 212, "Dora"},
    {213, 218, "Doris"}, {219, 224, "Dorothea"}, {225, 233, "Edith"}, {234, 241, "Elfriede"},
    {242, 259, "Elisabeth"}, {260, 267, "Elke"}, {268, 276, "Ella"}, {277, 284, "Elsa"}, {285, 292, "Emilia"},
    {293, 300, "Emma"}, {301, 306, "Erika"}, {307, 315, "Erna"}, {316, 340, "Eva"}, {341, 351, "Franziska"},
    {352, 362, "Frieda"}, {363, 373, "Friederike"}, {374, 382, "Gabriele"}, {383, 390, "Gerda"},
    {391, 397, "Gertrud"}, {398, 407, "Gisela"}, {408, 415, "Greta"}, {416, 423, "Gudrun"},
    {424, 434, "Hanna"}, {435, 442, "Hannelore"}, {443, 449, "Hedwig"}, {450, 457, "Helene"},
    {458, 468, "Helga"}, {469, 475, "Henriette"}, {476, 495, "Hilda"}, {496, 508, "Hildegard"},
    {509, 517, "Ilse"}, {518, 526, "Ingeborg"}, {527, 537, "Ingrid"}, {538, 546, "Irene"},
    {547, 557, "Irmgard"}, {558, 566, "Jana"}, {567, 576, "Johanna"}, {577, 587, "Josefine"},
    {588, 597, "Judith"}, {598, 605, "Julia"}, {606, 618, "Jutta"}, {619, 627, "Karin"}, {628, 637, "Karla"},
    {638, 647, "Katharina"}, {648, 660, "Katrin"}, {661, 680, "Kirsten"}, {681, 687, "Klara"},
    {688, 693, "Lena"}, {694, 698, "Lieselotte"}, {699, 706, "Lina"}, {707, 711, "Lisa"}, {712, 718, "Lotte"},
    {719, 724, "Luise"}, {725, 730, "Magda"}, {731, 736, "Magdalena"}, {737, 747, "Margarete"},
    {748, 752, "Margot"}, {753, 766, "Maria"}, {767, 774, "Marianne"}, {775, 781, "Marlene"},
    {782, 787, "Martha"}, {788, 795, "Mathilde"}, {796, 800, "Monika"}, {801, 806, "Natalie"},
    {807, 814, "Nora"}, {815, 822, "Olga"}, {823, 829, "Ottilie"}, {830, 837, "Paula"}, {838, 844, "Petra"},
    {845, 851, "Regina"}, {852, 858, "Renate"}, {859, 867, "Rosa"}, {868, 875, "Rosemarie"},
    {876, 882, "Ruth"}, {883, 890, "Sabine"}, {891, 897, "Sibylle"}, {898, 903, "Sigrid"},
    {904, 911, "Sophie"}, {912, 919, "Susanne"}, {920, 926, "Theresa"}, {927, 935, "Ulrike"},
    {936, 960, "Ursula"}, {961, 966, "Ute"}, {967, 974, "Veronika"}, {975, 983, "Waltraud"},
    {984, 990, "Wilhelmina"}, {991, 1000, "Mina"},
};

}  // namespace

Names EmpireMalePick() { return EmpireMalePickNames; }
Names EmpireFemalePick() { return EmpireFemalePickNames; }
Names EmpireSurnames() { return EmpireSurnamesNames; }
const WeightedNameTable& EmpireMaleWeighted() {
  static constexpr WeightedNameTable table{1000, EmpireMaleWeightedBands};
  return table;
}
const WeightedNameTable& EmpireFemaleWeighted() {
  static constexpr WeightedNameTable table{1000, EmpireFemaleWeightedBands};
  return table;
}

}  // namespace kilnmark::name_data
