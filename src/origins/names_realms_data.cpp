// Names of the realms with lists of their own: Estalia, Bretonnia, Tilea and Kislev.
#include "origins/names_data.h"

namespace kilnmark::name_data {
namespace {

// Laid out by hand: the names run on as plain lists, as many to a line as fit.
// clang-format off
constexpr std::string_view EstaliaMaleNames[] = {
    "Adolfo", "Augustin", "Alberto", "Alejandro", "Alfonso", "Alonso", "Álvaro", "Andrés", "Ángel", "Antonio",
    "Arturo", "Baltasar", "Bartolomé", "Benito", "Bernardo", "Blas", "Carlos", "César", "Cristóbal", "Damián",
    "Diego", "Domingo", "Eduardo", "Emilio", "Enrique", "Esteban", "Eugenio", "Federico", "Felipe",
    "Fernando", "Francisco", "Gaspar", "Gonzalo", "Gregorio", "Guillermo", "Héctor", "Hernán", "Ignacio",
    "Jacinto", "Jaime", "Javier", "Jerónimo", "Joaquín", "Jorge", "José", "Juan", "Julián", "Julio",
    "Leandro", "Leonardo", "Lorenzo", "Lucas", "Luis", "Manuel", "Marcos", "Martín", "Mateo", "Miguel",
    "Nicolás", "Óscar", "Pablo", "Pascual", "Pedro", "Rafael", "Ramón", "Raúl", "Ricardo", "Roberto",
    "Rodrigo", "Rubén", "Salvador", "Santiago", "Sebastián", "Tomás", "Vicente", "Victor",
};

// Accented capitals are placed as if they had no accent: Ágata comes first and Ángela follows Ana.
// Sorting with the plain comparison of string_view would break that, since in UTF-8 the first byte
// of Á is greater than any ASCII letter, and both names would move to the end beside Úrsula.
constexpr std::string_view EstaliaFemaleNames[] = {
    "Ágata", "Ana", "Ángela", "Antonia", "Beatriz", "Begoña", "Blanca", "Carmen", "Carolina", "Catalina",
    "Cecilia", "Clara", "Concepción", "Consuelo", "Cristina", "Dolores", "Elena", "Elvira", "Encarnación",
    "Esperanza", "Estela", "Eugenia", "Eulalia", "Francisca", "Gabriela", "Genoveva", "Gloria", "Inés",
    "Irene", "Isabel", "Jimena", "Josefa", "Juana", "Julia", "Leonor", "Lourdes", "Lucía", "Luisa",
    "Magdalena", "Manuela", "Margarita", "María", "Marina", "Marta", "Mercedes", "Montserrat", "Natalia",
    "Nieves", "Paloma", "Pilar", "Raquel", "Rocío", "Rosa", "Rosario", "Sara", "Soledad", "Susana", "Teresa",
    "Valentina", "Verónica", "Victoria", "Úrsula",
};

// The accents belong to the stored text, so comparisons must include them: Pérez does not equal
// Perez. A lookup from typed input needs its own folding step, because string_view compares the
// characters exactly as they are.
constexpr std::string_view EstaliaSurnamesNames[] = {
    "Aguilar", "Aguirre", "Álvarez", "Arroyo", "Benítez", "Blanco", "Bravo", "Cabrera", "Calvo", "Castillo",
    "Castro", "Cortés", "Delgado", "Díaz", "Domínguez", "Espinosa", "Fernández", "Flores", "Fuentes",
    "García", "Gómez", "González", "Gutiérrez", "Hernández", "Herrera", "Iglesias", "Jiménez", "León",
    "López", "Márquez", "Martínez", "Medina", "Méndez", "Molina", "Moreno", "Navarro", "Núñez", "Ortega",
    "Peña", "Pérez", "Ramírez", "Ruiz", "Sánchez", "Serrano", "Suárez", "Torres", "Vergara",
};

// Each name stands once, with no number beside it, unlike the banded tables of the Empire. How
// likely a name is depends on how the caller picks a position; with an even choice, listing a name
// twice would double its chance.
constexpr std::string_view BretonniaMaleNames[] = {
    "Alain", "Algernon", "André", "Antoine", "Armand", "Arnaud", "Aubert", "Baptiste", "Barthélemy", "Benoît",
    "Bernard", "Bertrand", "Blaise", "Charles", "Christophe", "Claude", "Clément", "Denis", "Didier",
    "Edmond", "Émile", "Étienne", "Eustache", "Fabrice", "Félix", "François", "Frédéric", "Gaston", "Gautier",
    "Geoffroi", "Gérard", "Gilles", "Guillaume", "Gustave", "Henri", "Honoré", "Hugues", "Jacques", "Jean",
    "Jérôme", "Joseph", "Julien", "Laurent", "Léon", "Louis", "Lucien", "Marcel", "Mathieu", "Maurice",
    "Michel", "Nicolas", "Olivier", "Philippe", "Pierre", "Raoul", "Raymond", "René", "Robert", "Roland",
    "Sébastien", "Thibault", "Tristan", "Yves",
};

// Some names differ from an entry of another realm by accents alone: Hélène here is Helene in the
// Empire's list. They are different strings. An accented letter can also be encoded as one
// character or as a letter plus a combining mark, and the two forms do not compare equal, so new
// entries should use the same form as the rest.
constexpr std::string_view BretonniaFemaleNames[] = {
    "Adèle", "Adrienne", "Agnes", "Aimée", "Albertine", "Alice", "Aline", "Amélie", "Anaïs", "Angélique",
    "Anne", "Antoinette", "Arlette", "Aurélie", "Béatrice", "Bernadette", "Berthe", "Blanche", "Brigitte",
    "Camille", "Catherine", "Cécile", "Céleste", "Chantal", "Charlotte", "Christine", "Claire", "Claudine",
    "Clémence", "Colette", "Constance", "Delphine", "Denise", "Diane", "Dominique", "Éléonore", "Élise",
    "Élodie", "Émilie", "Estelle", "Eugénie", "Félicité", "Florence", "Françoise", "Gabrielle", "Geneviève",
    "Georgette", "Germaine", "Hélène", "Henriette", "Hortense", "Isabelle", "Jacqueline", "Jeanne",
    "Joséphine", "Julie", "Juliette", "Laure", "Léonie", "Louise", "Lucie", "Madeleine", "Manon",
    "Marguerite", "Marie", "Marthe", "Mathilde", "Michèle", "Mireille", "Monique", "Nathalie", "Nicole",
    "Odette", "Pauline", "Renée", "Rosalie", "Sabine", "Simone", "Solange", "Sophie", "Suzanne", "Thérèse",
    "Valérie", "Véronique", "Virginie", "Yvette", "Yvonne",
};

// Aubert and Thibault are also in the male forename list, so a check that a word is a surname
// cannot rest on its absence there. Varennes comes last, after Vidal, which shows that the order
// cannot be relied on for a binary search.
constexpr std::string_view BretonniaSurnamesNames[] = {
    "Abril", "Alcover", "Amar", "Arnoux", "Aubert", "Aubry", "Barbier", "Baron", "Bazin", "Beaumont",
    "Bélanger", "Bertin", "Blanchard", "Bonnet", "Boucher", "Bourgeois", "Bouvier", "Boyer", "Brun", "Caron",
    "Carré", "Chauvin", "Chevalier", "Clerc", "Colin", "Delorme", "Deschamps", "Devaux", "Dubois", "Dufour",
    "Dumas", "Dupont", "Durand", "Duval", "Fabre", "Faure", "Fleury", "Fontaine", "Fournier", "Gaillard",
    "Garnier", "Gauthier", "Germain", "Girard", "Giraud", "Gosselin", "Guérin", "Hébert", "Joly", "Lacroix",
    "Lambert", "Leblanc", "Lebrun", "Leclerc", "Lefèvre", "Legrand", "Lemaire", "Lemercier", "Lemoine",
    "Leroy", "Marchand", "Martel", "Masson", "Mercier", "Meunier", "Millet", "Moreau", "Morel", "Noël",
    "Pelletier", "Perrin", "Picard", "Poirier", "Prévost", "Renard", "Renaud", "Rivière", "Roche", "Rousseau",
    "Roussel", "Roy", "Tessier", "Thibault", "Vasseur", "Vidal", "Varennes",
};

// Adalberto, Aldo and Arnoldo come before Alberto, which is at index 3. Sorting would bring
// Alberto to index 1 and push Arnoldo further down, so the list should be edited in place if
// existing positions are to keep their names.
constexpr std::string_view TileaMaleNames[] = {
    "Adalberto", "Aldo", "Arnoldo", "Alberto", "Alessandro", "Alfonso", "Ambrogio", "Angelo", "Antonio",
    "Armando", "Baldassare", "Bartolomeo", "Benedetto", "Bernardo", "Carlo", "Cesare", "Claudio", "Corrado",
    "Cosimo", "Dante", "Dario", "Domenico", "Edoardo", "Emilio", "Enrico", "Enzo", "Ercole", "Ettore",
    "Fabio", "Fabrizio", "Federico", "Filippo", "Francesco", "Gabriele", "Giacomo", "Gianni", "Giorgio",
    "Giovanni", "Giulio", "Giuseppe", "Gregorio", "Guido", "Ignazio", "Jacopo", "Leonardo", "Lorenzo", "Luca",
    "Luciano", "Luigi", "Marcello", "Marco", "Mario", "Massimo", "Matteo", "Maurizio", "Michele", "Nicola",
    "Orazio", "Paolo", "Pietro", "Raffaele", "Renato", "Riccardo", "Roberto", "Salvatore", "Sandro", "Sergio",
    "Silvio", "Stefano", "Tommaso", "Ugo", "Vincenzo", "Vittorio",
};

// Several names, such as Elena, Marina and Teresa, are also in the Estalia list, so a forename
// does not identify its realm. Compare such entries by their text and not by data(): whether equal
// literals share one address is left to the compiler.
constexpr std::string_view TileaFemaleNames[] = {
    "Ada", "Adriana", "Agostina", "Alba", "Alessandra", "Angela", "Anna", "Antonella", "Beatrice", "Bianca",
    "Camilla", "Carla", "Caterina", "Cecilia", "Chiara", "Claudia", "Costanza", "Daniela", "Donatella",
    "Elena", "Eleonora", "Elisabetta", "Emilia", "Fiorella", "Francesca", "Gabriella", "Giovanna", "Giulia",
    "Graziella", "Isabella", "Laura", "Lucia", "Luisa", "Margherita", "Maria", "Marina", "Marta", "Nicoletta",
    "Ornella", "Paola", "Patrizia", "Raffaella", "Renata", "Rita", "Rosa", "Rosanna", "Serena", "Silvia",
    "Simona", "Sofia", "Teresa", "Valentina", "Vittoria", "Yvonne",
};

// A surname here may hold a space or an apostrophe, as in De Luca, De Santis and D'Angelo. Code
// that takes a full name apart at its last space would turn De Luca into Luca, so the surname
// should be kept separately if it is needed later.
constexpr std::string_view TileaSurnamesNames[] = {
    "Adolfo", "Alberti", "Antoniola", "Amato", "Arena", "Barbieri", "Basile", "Bassani", "Bassi", "Battaglia",
    "Bellini", "Bellucci", "Benedetti", "Bernardi", "Bertolini", "Bianchi", "Bianco", "Bonelli", "Bonetti",
    "Borghese", "Brambilla", "Bruno", "Calabrese", "Caputo", "Carbone", "Cardinale", "Caruso", "Castelli",
    "Cattaneo", "Cavalli", "Cirillo", "Colombo", "Conte", "Conti", "Coppola", "Corsini", "Costa", "D'Angelo",
    "De Luca", "De Santis", "Donati", "Esposito", "Fabbri", "Fabbro", "Farina", "Ferrara", "Ferrari",
    "Ferraro", "Ferri", "Fiore", "Fontana", "Galli", "Gallo", "Gatti", "Gentile", "Giordano", "Greco",
    "Grimaldi", "Guerra", "Lazzari", "Leone", "Lombardi", "Lombardo", "Longo", "Lucchesi", "Mancini",
    "Marchetti", "Mariani", "Marini", "Marino", "Martinelli", "Mazza", "Mazzoni", "Melis", "Messina",
    "Montanari", "Monti", "Morelli", "Moretti", "Negri", "Neri", "Orlando", "Pace", "Pagano", "Palumbo",
    "Parisi", "Pellegrini", "Pellegrino", "Piras", "Pozzi", "Ricci", "Rinaldi", "Rizzo", "Rocca", "Romano",
    "Rossetti", "Rossi", "Ruggiero", "Russo", "Sala", "Sanna", "Santoro", "Sartori", "Serra", "Silvestri",
    "Sorrentino", "Tedesco", "Testa", "Tortora", "Tosi", "Ugolini", "Vaccaro", "Valentini", "Vasari", "Villa",
    "Vitale", "Vivaldi",
};

// These names are written in Latin letters without accents, so size() equals the number of
// letters, as in Boris with 5. That does not hold for the Estalia and Bretonnia lists, so it is no
// basis for code shared between the realms.
constexpr std::string_view KislevMaleNames[] = {
    "Abrikosov", "Alexander", "Alexis", "Anatoly", "Andrei", "Anton", "Arkady", "Artyom", "Bogdan", "Boris",
    "Daniil", "Denis", "Dmitri", "Fyodor", "Gavriil", "Gennady", "Georgy", "Gleb", "Grigori", "Igor", "Ilya",
    "Ivan", "Kirill", "Konstantin", "Leonid", "Lev", "Maksim", "Matvei", "Mikhail", "Nikita", "Nikolai",
    "Oleg", "Pavel", "Pyotr", "Roman", "Ruslan", "Semyon", "Sergei", "Stanislav", "Stepan", "Timofei",
    "Vadim", "Valentin", "Vasily", "Viktor", "Vladimir", "Yakov", "Yaroslav", "Yvevgeni",
};

// This list has 25 names against 49 for men, so an index has to be drawn for the list it is used
// on. Index 30 is Nikolai in the male list but lies past the end here, and operator[] of a span is
// not required to check it.
constexpr std::string_view KislevFemaleNames[] = {
    "Anastasia", "Andrei", "Annya", "Darya", "Ekaterina", "Galina", "Irina", "Larisa", "Ludmila", "Marina",
    "Nadezhda", "Natalya", "Nina", "Olga", "Raisa", "Sofya", "Svetlana", "Tamara", "Tatiana", "Valentina",
    "Vera", "Yelena", "Yulia", "Zinaida", "Zhanna",
};

// Masculine and feminine forms stand side by side in one list, such as Ivanov and Ivanova, with
// nothing to mark which is which. Position does not tell either: Antonov comes before Antonova,
// but Baranovskaya comes before Baranovsky, because the order follows the spelling. A caller that
// wants the form to fit the sex has to judge it from the ending.
constexpr std::string_view KislevSurnamesNames[] = {
    "Antonov", "Antonova", "Baranovskaya", "Baranovsky", "Belov", "Belova", "Bogdanov", "Bogdanova", "Bykov",
    "Bykova", "Chernov", "Chernova", "Davydov", "Davydova", "Dmitriev", "Dmitrieva", "Egorov", "Egorova",
    "Fedorov", "Fedorova", "Frolov", "Frolova", "Gavrilov", "Gavrilova", "Golubev", "Golubeva", "Gromov",
    "Gromova", "Ivanov", "Ivanova", "Kamenskaya", "Kamensky", "Karpov", "Karpova", "Kiselev", "Kiseleva",
    "Kovalev", "Kovaleva", "Kozlov", "Kozlova", "Krylov", "Krylova", "Kuznetsov", "Kuznetsova", "Lebedev",
    "Lebedeva", "Makarov", "Makarova", "Medvedev", "Medvedeva", "Mikhailov", "Mikhailova", "Morozov",
    "Morozova", "Nikitin", "Nikitina", "Novikov", "Novikova", "Orlov", "Orlova", "Pavlov", "Pavlova",
    "Petrov", "Petrova", "Polyanskaya", "Polyansky", "Popov", "Popova", "Romanov", "Romanova", "Sergeev",
    "Sergeeva", "Smirnov", "Smirnova", "Sokolov", "Sokolova", "Solovyov", "Solovyova", "Stepanov",
    "Stepanova", "Tarasov", "Tarasova", "Titov", "Titova", "Vasiliev", "Vasilieva", "Volkov", "Volkova",
    "Vorobyov", "Vorobyova", "Yakovlev", "Yakovleva", "Zaitsev", "Zaitseva", "Zakharov", "Zakharova",
    "Zhukov", "Zhukova", "Zotov", "Zotova", "Zubkov",
};

// clang-format on

}  // namespace

// The function returns a view by value. Copying it copies a pointer and a length, never the names,
// and its const elements keep a caller from changing the shared list.
Names EstaliaMale() { return EstaliaMaleNames; }
Names EstaliaFemale() { return EstaliaFemaleNames; }
Names EstaliaSurnames() { return EstaliaSurnamesNames; }
// The three lists of a realm have the same return type, so the compiler will not notice if a body
// returns the wrong one. When adding a realm, check that each function names its own array.
Names BretonniaMale() { return BretonniaMaleNames; }
Names BretonniaFemale() { return BretonniaFemaleNames; }
Names BretonniaSurnames() { return BretonniaSurnamesNames; }
Names TileaMale() { return TileaMaleNames; }
Names TileaFemale() { return TileaFemaleNames; }
// The views inside the span point at string literals, so a single name taken from it also stays
// valid after the span itself is gone.
Names TileaSurnames() { return TileaSurnamesNames; }
Names KislevMale() { return KislevMaleNames; }
Names KislevFemale() { return KislevFemaleNames; }
// The function takes no sex and returns both forms together, so any filtering is left to the
// caller. Dropping half of the entries here would change the length and the positions for everyone
// who reads the list.
Names KislevSurnames() { return KislevSurnamesNames; }

}  // namespace kilnmark::name_data
