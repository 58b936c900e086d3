/*
 * Turns the byte codes held in a character into display text and tells which alignment a god
 * demands. The tables are read by position, so moving a row changes what the codes already stored
 * in characters mean. Races, alignments and gods count from 0, but languages count from 1, because
 * 0 ends a code list. Table lookups check the code's range first and answer an unlisted one with a
 * fallback.
 */
#include "model/codes.h"

#include <array>

namespace kilnmark {
namespace {

constexpr std::array<const char*, RaceCount> RaceTexts = {"Human", "Wood Elf", "Dwarf", "Halfling"};

constexpr std::array<const char*, 5> AlignmentTexts = {"Law", "Good", "Neutral", "Evil", "Chaos"};

// Language code 10 is Khazalid, at index 9.
constexpr std::array<const char*, LanguageCount> LanguageTexts = {
    "Old Worlder (Albion)",    "Old Worlder (Breton)",
    "Old Worlder (Estalian)",  "Old Worlder (Tilean)",
    "Old Worlder (Reikspiel)", "Old Worlder (Slavic)",
    "Old Worlder (Dwarven)",   "Old Worlder (Wood Elvish)",
    "Old Worlder (Halfling)",  "Khazalid",
    "Elthárin (Tar-Elthárin)", "Elthárin (Fan-Elthárin)",
};

// NoAlignment marks a god who leaves the follower's alignment alone; any other value replaces it
// when the god is chosen.
struct God {
  const char* text;
  Byte alignment;
};

// The row number is the god's code: The Horned Rat is 6. A god inserted in alphabetical place
// would shift every code after it.
constexpr std::array<God, GodCount> Gods = {{
    {"Alluminas, Master of Light", Law},
    {"Arianka, Mistress of the Moon and the Chaos Hunt", Law},
    {"Daora, Patron of Ultimate Wisdom and Enlightenment", Law},
    {"Esmeralda, Halfling Goddess of Hearth and Home", NoAlignment},
    {"Grungni, Dwarven God of Mining", NoAlignment},
    {"Handrich/Hændryk, God of Merchants, Prosperity and Trade", NoAlignment},
    {"The Horned Rat", Chaos},
    {"Karnos, Elven Lord of Beasts", NoAlignment},
    {"Kháine, Lord of Murder", NoAlignment},
    {"Khorne, The Blood God", Chaos},
    {"Liadriel, Elven God of Song and War", NoAlignment},
    {"Malal, The Renegade", Chaos},
    {"Manann, God of the Seas", NoAlignment},
    {"Mórr, Lord of Dreams, Protector of the Dead", NoAlignment},
    {"Myrmidia, Goddess of Strategy and the Art of War", NoAlignment},
    {"Nurgle, The Plague God", Chaos},
    {"Ranald, God of Thieves and Tricksters", NoAlignment},
    {"Rhya, The Mother Goddess", NoAlignment},
    {"Shallya, Goddess of Healing", NoAlignment},
    {"Sigmar Heldenhammer, Patron Deity of The Empire", NoAlignment},
    {"Slaanesh, The Lord of Pleasure", Chaos},
    {"Solkan, Master of Vengeance", Law},
    {"Stromfels, Lord of Predators", NoAlignment},
    {"Taal, God of Nature and Wild Places", NoAlignment},
    {"Tzeentch, The Changer of the Way", Chaos},
    {"Ulric, God of Battle, Wolves and Winter", NoAlignment},
    {"Verena, Goddess of Learning and Justice", NoAlignment},
}};

}  // namespace

std::string RaceText(Byte race) { return race < RaceTexts.size() ? RaceTexts[race] : ""; }

// Every code other than Male reads as Female; no code gives an empty text.
std::string GenderText(Byte gender) { return gender == Male ? "Male" : "Female"; }

std::string AlignmentText(Byte alignment) { return alignment < AlignmentTexts.size() ? AlignmentTexts[alignment] : ""; }

std::string LanguageText(Byte language) {
  // Testing for 1 or more keeps code 0 from indexing slot -1.
  if (language >= 1 && language <= LanguageCount) return LanguageTexts[language - 1];
  return "Unknown Language";
}

std::string GodText(Byte god) { return god < Gods.size() ? Gods[god].text : ""; }

std::vector<PickerEntry> ReligionEntries() {
  std::vector<PickerEntry> entries;
  entries.reserve(GodCount);
  // Entries are made in code order, so the entry at position n carries god n.
  for (int god = 0; god < GodCount; ++god) entries.push_back({GodText(static_cast<Byte>(god)), god});
  return entries;
}

// An unlisted god counts as one without an alignment, so ReligionQuestion asks nothing for it.
Byte GodAlignment(Byte god) { return god < Gods.size() ? Gods[god].alignment : NoAlignment; }

}  // namespace kilnmark
