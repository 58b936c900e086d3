// Wasteland names: Dutch forenames, and surnames with their lower-case particles.
#include "origins/names_data.h"

namespace kilnmark::name_data {
namespace {

// Laid out by hand: the names run on as plain lists, as many to a line as fit.
// clang-format off
constexpr std::string_view WastelandMaleNames[] = {
    "Adriaan", "Alexander", "Alfons", "Ambrosius", "Anton", "Arend", "Arie", "Arjen", "Arnoud", "Bart",
    "Bastiaan", "Benno", "Bernard", "Bert", "Boudewijn", "Bram", "Casper", "Cees", "Christiaan", "Coen",
    "Constantijn", "Cornelis", "Daan", "Dirk", "Douwe", "Eduard", "Egbert", "Elias", "Emiel", "Erik", "Evert",
    "Floris", "Frans", "Frederik", "Gerard", "Gerben", "Gerrit", "Gijs", "Gustaaf", "Hans", "Harm", "Hendrik",
    "Herman", "Hidde", "Hubert", "Huib", "Ids", "Jaap", "Jacob", "Jan", "Jasper", "Jelle", "Jeroen", "Joost",
    "Joris", "Jozef", "Jurgen", "Karel", "Kees", "Klaas", "Koen", "Laurens", "Leendert", "Lodewijk", "Lucas",
    "Maarten", "Marinus", "Mathijs", "Maurits", "Melchior", "Michiel", "Nicolaas", "Niels", "Olivier", "Otto",
    "Paul", "Pepijn", "Pieter", "Quirijn", "Reinier", "Rik", "Rob", "Roel", "Roelof", "Rogier", "Rombout",
    "Ruben", "Rudolf", "Rutger", "Sander", "Sebastiaan", "Siebe", "Simon", "Sjoerd", "Stefan", "Stijn",
    "Rudolf", "Teun", "Theo", "Thijs", "Thomas", "Tijmen", "Tobias", "Ton", "Twan", "Valentijn", "Victor",
    "Vincent", "Walter", "Wessel", "Willem", "Wim", "Wouter", "Zacharius",
};

// A comma must follow each name. Two string literals with no comma between them are joined by the
// language, so "Ada" "Agnes" would compile without complaint as the single name "AdaAgnes" and the
// list would be one entry short. The comma after "Wilma" lets a new line be added below without
// touching that one. Names run alphabetically and none is repeated, so look for a name before
// adding it. Short forms such as "Els" and "Lies" are entries of their own beside "Elisabeth" and
// "Liesbeth".
constexpr std::string_view WastelandFemaleNames[] = {
    "Ada", "Agnes", "Anna", "Anneke", "Annelies", "Antje", "Bea", "Beatrix", "Bep", "Berendina", "Carolien",
    "Catharina", "Christina", "Clara", "Cornelia", "Dina", "Dorothea", "Elisabeth", "Els", "Emma", "Esther",
    "Eva", "Femke", "Fenna", "Froukje", "Geertje", "Geertruida", "Gerda", "Grietje", "Hanna", "Hendrika",
    "Hester", "Ida", "Ilse", "Ina", "Ingrid", "Jacoba", "Janneke", "Jannetje", "Jet", "Johanna", "Josefien",
    "Judith", "Juliana", "Karin", "Katrien", "Klaasje", "Lies", "Liesbeth", "Lotte", "Lucia", "Machteld",
    "Margriet", "Maria", "Marieke", "Marijke", "Martha", "Mathilde", "Mies", "Neeltje", "Nel", "Petronella",
    "Renske", "Rika", "Roos", "Saskia", "Sien", "Sophie", "Sytske", "Tineke", "Trees", "Trijntje", "Truus",
    "Wendelien", "Wilhelmina", "Willemijn", "Wilma",
};

// Each entry is a complete surname with its particle in front, filed under the main word: "van
// Aalst" stands between "Aalders" and "Aarts", and "in 't Veld" among the names with V. The list
// is therefore not in the order of std::string_view comparison, where a lower-case "v" comes after
// every capital, and a binary search with the default comparison would miss entries. Surnames that
// differ only in the particle are separate entries, as "ter Beek" and "van Beek" or "Hoek" and
// "van der Hoek". "IJzerman" keeps both first letters in capitals, so do not rewrite it as
// "Ijzerman".
constexpr std::string_view WastelandSurnamesNames[] = {
    "Aaftink", "Aalders", "van Aalst", "Aarts", "Aartsen", "Abbink", "Abels", "Achterberg", "Adema",
    "Admiraal", "Adriaanse", "Agterberg", "van den Akker", "Akkerman", "Alberts", "Alderliesten",
    "van Alphen", "Altena", "Ament", "van Amerongen", "Andringa", "Anker", "Ankersmit", "Appel", "Arends",
    "Arentsen", "van Arkel", "van Asperen", "Asselbergs", "Baartmans", "Baas", "Bakhuizen", "Bakker",
    "Bakkers", "Balk", "Barendse", "Bastiaans", "Beckers", "ter Beek", "van Beek", "Beekman", "Beentjes",
    "Beerens", "Beijer", "Bekker", "van den Belt", "van Bemmel", "Benschop", "Berends", "van den Berg",
    "Bergman", "Bergsma", "Bernards", "Beukema", "Beumer", "Bierma", "Bijlsma", "Blaauw", "Bloem",
    "Bloemendaal", "Blok", "Blom", "Boekhout", "Boelens", "de Boer", "Boersma", "Bok", "Bol", "Bolhuis",
    "van den Boogaard", "Boon", "Boonstra", "Boot", "Bos", "van den Bosch", "Bosma", "Bosman", "Bouma",
    "Bouwman", "Bouwmeester", "van Boxtel", "Brand", "Brandsma", "Brink", "van den Brink", "Brinkman",
    "Broekhuis", "Broekman", "Brouwer", "Bruggeman", "Brugman", "de Bruijn", "Bruins", "Buijs", "Buitenhuis",
    "van Buren", "Burger", "Calis", "Claassen", "Clement", "Coenen", "Cornelissen", "Coster", "Cramer",
    "Cuypers", "van Dalen", "van Dam", "Damen", "Dekker", "Dekkers", "van Delden", "Derks", "van Dijk",
    "Dijkema", "Dijkhuis", "Dijkman", "Dijkstra", "Dirksen", "van Dongen", "Donkers", "van Doorn", "Doornbos",
    "Draaisma", "Driessen", "Drost", "van Drunen", "Dubbeldam", "van Duijn", "Duinkerken", "van Eck",
    "Eekhof", "Eggink", "van Egmond", "van Eijk", "Eijkelboom", "Eilers", "Elbers", "Elferink", "Elzinga",
    "Engelen", "Engels", "van Es", "Evers", "Everts", "Faber", "Feenstra", "Fennema", "Flipse", "Fokkema",
    "Fokkens", "Franken", "Fransen", "Frijters", "Geerts", "van Gelder", "Gerrits", "Gerritsen", "Geurts",
    "Gijsbers", "van Gils", "van Ginkel", "Goossens", "Gorter", "de Graaf", "Griffioen", "Groen",
    "Groenendijk", "Groeneveld", "Groenewegen", "de Groot", "Groothuis", "Grootveld", "Gunnink", "de Haan",
    "Haanstra", "Hagens", "van der Ham", "Hamer", "Hamstra", "Harmsen", "Hartman", "Haverkamp", "Hazenberg",
    "Heemskerk", "Heemstra", "Heeringa", "van der Heijden", "Heijnen", "Hendriks", "Hendriksen", "Hermans",
    "van den Heuvel", "Hiemstra", "Hoek", "van der Hoek", "Hoekman", "Hoeks", "Hoekstra", "van 't Hof",
    "Hofman", "Hofstra", "Hogendoorn", "Holtrop", "Hoogendijk", "Hoogeveen", "Hoogland", "Hooijer",
    "van Hoorn", "ter Horst", "van der Horst", "van Houten", "Houtman", "Huijbers", "Huisman", "Huizinga",
    "Hulshof", "Hulst", "van Iersel", "IJzerman", "Immink", "van Ingen", "Jacobs", "Jacobse", "de Jager",
    "Janse", "Jansen", "Jansma", "Janssen", "Jaspers", "de Jong", "Jongbloed", "de Jonge", "Jongsma",
    "Jonker", "Joosten", "Jorritsma", "Jurgens", "Kalkman", "Kamp", "van Kampen", "Kamphuis", "Kapteijn",
    "Karsten", "Keizer", "van Kempen", "Kemper", "Kerkhof", "Kersten", "Kievit", "Klaassen", "Klein",
    "Kleinjan", "de Klerk", "Klomp", "Kloosterman", "Knol", "Koekkoek", "de Kok", "Koning", "Kooiman",
    "Kooistra", "Kool", "Koopman", "Koopmans", "Koster", "Kramer", "Krol", "Kroon", "Kruijt", "Kuijpers",
    "Kuijt", "Kuiper", "Kwakman", "Laan", "van der Laan", "Lagerwerf", "Lammers", "de Lange", "Langeveld",
    "Lansink", "Leenders", "van Leeuwen", "Leferink", "Lemmens", "Lenderink", "Lindeboom", "van der Linden",
    "Linssen", "Lodewijks", "van Loon", "Lubbers", "Lucassen", "Lugtenberg", "Luijten", "Maas", "Maassen",
    "de Man", "Martens", "Mathijssen", "van der Meer", "Meester", "Meeuwsen", "Meijer", "Meijers", "Mertens",
    "Meulenbelt", "Middendorp", "van Mierlo", "Minnaert", "Moes", "Mol", "van der Molen", "Molenaar", "Mooij",
    "Mostert", "Mulder", "Muller", "Mutsaers", "Nagel", "Nauta", "Nederhof", "van Nes", "Niemeijer",
    "Nieuwenhuis", "Nieuwland", "Nijboer", "Nijenhuis", "Nijhof", "Nijland", "Nijman", "Nijssen", "Noordhuis",
    "Noordman", "van Noort", "Nooteboom", "Oldenburger", "Olthof", "Ooms", "van Oort", "van Oosten",
    "Oosterbaan", "Oosterhuis", "Oosterveld", "Oosting", "Oostra", "van Os", "Otten", "Ottens", "Oudshoorn",
    "Ouwehand", "Overbeek", "Overmars", "Pauwels", "Peerdeman", "Peeters", "Pennings", "Peters", "Pieters",
    "Pietersen", "Pijnenburg", "van der Plas", "van der Ploeg", "van de Pol", "Polman", "Pool", "Poot",
    "Post", "Postma", "Prins", "Prinsen", "Pronk", "Raaijmakers", "Rademaker", "Reijnen", "Reinders",
    "de Ridder", "te Riele", "Riemersma", "Rietveld", "Rijken", "van Rijn", "Rijpma", "Roeleveld", "Roelofs",
    "Roest", "Romijn", "Rooijakkers", "Roos", "Rosendaal", "Rozema", "Ruijs", "de Ruiter", "Rutgers",
    "Rutten", "Sanders", "Schaap", "Schilder", "Schipper", "Schoemaker", "Schoenmakers", "Scholten",
    "Schouten", "Schreuder", "Schrijver", "Schut", "Schuurman", "Segers", "Siebers", "Sijtsma", "Sikkema",
    "Slagter", "Slot", "van der Sluis", "Sluiter", "Smeets", "Smit", "Smits", "Snijders", "Spaans",
    "Spijkerman", "Spoelstra", "Stam", "van der Steen", "Steenbergen", "Stegeman", "Sterk", "Stevens",
    "Stoffels", "Stolk", "Stoop", "Strijbos", "Swart", "Tak", "Takken", "Teeuwen", "Tempelman", "Terpstra",
    "Teunissen", "Thijssen", "Tiemens", "Timmer", "Timmerman", "Tol", "Toonen", "Tromp", "Tuinman",
    "Tuinstra", "Ubbink", "den Uijl", "Uitdehaag", "Uiterwijk", "Uittenbogaard", "Vaessen", "Valk",
    "van der Veen", "Veenman", "Veenstra", "Vegter", "in 't Veld", "van de Velde", "Veldhuis", "Veldkamp",
    "Veldman", "Verbeek", "Verbruggen", "Verburg", "Verdonk", "Verhagen", "Verheij", "Verheul", "Verhoef",
    "Verhoeven", "Verkerk", "Vermaat", "Vermeer", "Vermeulen", "Verschoor", "Verstappen", "Versteeg",
    "Verweij", "Vink", "Visser", "Vlaming", "van Vliet", "Vonk", "de Voogd", "Vos", "Voskuil", "Vrieling",
    "de Vries", "Vrolijk", "Vroom", "Wagenaar", "van der Wal", "Walraven", "Wassenaar", "Weerts", "Weijers",
    "Wentink", "Werkman", "Wesselink", "Wessels", "Westerhof", "Westra", "Wever", "Wierenga", "Wiersma",
    "Wijers", "van Wijk", "Wijnands", "Wijnhoven", "Wilbrink", "Willems", "Willemsen", "de Wit", "Witteveen",
    "Wolters", "Woudstra", "Wouters", "Ypma", "Zandbergen", "van der Zanden", "Zandstra", "van Zanten",
    "Zeeman", "Zegers", "Zeldenrust", "Zijderveld", "van Zijl", "Zijlstra",
};

// clang-format on

}  // namespace

// The array has static storage and its elements point at string literals, so the names behind the
// result last for the whole run of the program. Being constexpr, the array is ready before any
// dynamic initialisation starts, and a static object in another source file can call this while it
// is being constructed. No count is written here: the array's own type carries its length, so
// adding or removing a name needs no change to this line. An inserted name does move the later
// ones, so an index noted earlier can then mean another name.
Names WastelandMale() { return WastelandMaleNames; }
// The arrays sit in an unnamed namespace and cannot be named from another source file, which makes
// this function and its two neighbours the way in to them. An array can therefore be renamed,
// split or laid out differently as long as the function still returns the full list. The male and
// female lists are kept apart and carry no mark of their own, so the choice between them has to be
// made by calling the right function.
Names WastelandFemale() { return WastelandFemaleNames; }
// Surnames come out exactly as listed, with particle, spaces and apostrophe. Putting a forename
// and a space in front gives the usual form: "Jan" and "van Aalst" make "Jan van Aalst". Code that
// takes such a full name apart again cannot count on one space, since "van den Berg" has two of
// its own and "van 't Hof" also holds an apostrophe. A surname shown without a forename still
// begins with the small letter of its particle, so any capital wanted there has to be added by the
// code that shows it.
Names WastelandSurnames() { return WastelandSurnamesNames; }

}  // namespace kilnmark::name_data
