// The names and rule texts of the skill table.

#include "careers/skills.h"

namespace kilnmark {

// The position in this list is the skill code, and the number after each name only repeats it for
// the reader. Other tables use the bare numbers: the starting-skill bands write 125 for
// "Read/Write". A name inserted in the middle would therefore shift the meaning of all codes after
// it, so a new name belongs at the end, together with a larger SkillCount. Too many names do not
// compile, but too few do: the places left over become empty names without any message.
constexpr std::array<std::string_view, SkillCount> SkillNames = {
    "None",  // 0
    "Choice - Depends on career",  // 1
    "Acrobatics",  // 2
    "Acting",  // 3
    "Acute Hearing",  // 4
    "Ambidextrous",  // 5
    "Animal Care",  // 6
    "Animal Care - Horse",  // 7
    "Animal Training",  // 8
    "Animal Training - Dog",  // 9
    "Animal Training - Hawk",  // 10
    "Animal Training - Monkey",  // 11
    "Animal Training - Parrot",  // 12
    "Arcane Language - Arcane Dwarf",  // 13
    "Arcane Language - Arcane Elf",  // 14
    "Arcane Language - Demonic",  // 15
    "Arcane Language - Druidic",  // 16
    "Arcane Language - Magick",  // 17
    "Arcane Language - Magick (Necromantic)",  // 18
    "Arcane Language - OldSlann",  // 19
    "Art",  // 20
    "Astronomy",  // 21
    "Begging",  // 22
    "Blather",  // 23
    "Boat Building",  // 24
    "Brewing",  // 25
    "Bribery",  // 26
    "Carpentry",  // 27
    "Cartography",  // 28
    "Cast Spells",  // 29
    "Cast Spells - Petty Magic",  // 30
    "Cast Spells - Battle Magic Level 1",  // 31
    "Cast Spells - Battle Magic Level 2",  // 32
    "Cast Spells - Battle Magic Level 3",  // 33
    "Cast Spells - Battle Magic Level 4",  // 34
    "Cast Spells - Clerical Level 1",  // 35
    "Cast Spells - Clerical Level 2",  // 36
    "Cast Spells - Clerical Level 3",  // 37
    "Cast Spells - Clerical Level 4",  // 38
    "Cast Spells - Druidic Level 1",  // 39
    "Cast Spells - Druidic Level 2",  // 40
    "Cast Spells - Druidic Level 3",  // 41
    "Cast Spells - Druidic Level 4",  // 42
    "Charm",  // 43
    "Charm Animal",  // 44
    "Charm Animal - Wolf",  // 45
    "Chemistry",  // 46
    "Clown",  // 47
    "Comedian",  // 48
    "Concealment Rural",  // 49
    "Concealment Urban",  // 50
    "Consume Alcohol",  // 51
    "Contortionist",  // 52
    "Cook",  // 53
    "Cryptography",  // 54
    "Cure Disease",  // 55
    "Dance",  // 56
    "Demon Lore",  // 57
    "Disarm",  // 58
    "Disguise",  // 59
    "Divining",  // 60
    "Dodge Blow",  // 61
    "Dowsing",  // 62
    "Drive Cart",  // 63
    "Embezzling",  // 64
    "Engineering",  // 65
    "Escapology",  // 66
    "Etiquette",  // 67
    "Evaluate",  // 68
    "Excellent Vision",  // 69
    "Fire Eating",  // 70
    "Fish",  // 71
    "Flee!",  // 72
    "Fleet Footed",  // 73
    "Follow Trail",  // 74
    "Frenzied Attack",  // 75
    "Gamble",  // 76
    "Game Hunting",  // 77
    "Gem Cutting",  // 78
    "Haggle",  // 79
    "Heal Wounds",  // 80
    "Heraldry",  // 81
    "Herb Lore",  // 82
    "History",  // 83
    "Hypnotise",  // 84
    "Identify Magical Artifact",  // 85
    "Identify Plant",  // 86
    "Identify Undead",  // 87
    "Immunity To Disease",  // 88
    "Immunity To Poison",  // 89
    "Jest",  // 90
    "Juggle",  // 91
    "Law",  // 92
    "Lightning Reflexes",  // 93
    "Linguistics",  // 94
    "Lip Reading",  // 95
    "Luck",  // 96
    "Magical Awareness",  // 97
    "Magical Sense",  // 98
    "Manufacture Drugs",  // 99
    "Manufacture Magic Items",  // 100
    "Manufacture Potions",  // 101
    "Manufacture Scrolls",  // 102
    "Marksmanship",  // 103
    "Meditation",  // 104
    "Metallurgy",  // 105
    "Mime",  // 106
    "Mimic",  // 107
    "Mining",  // 108
    "Musicianship",  // 109
    "Musicianship - Percussion Instruments",  // 110
    "Musicianship - Stringed Instruments",  // 111
    "Musicianship - Wind Instruments",  // 112
    "Night Vision",  // 113
    "Numismatics",  // 114
    "Orientation",  // 115
    "Orientation - Underground Only",  // 116
    "Palmistry",  // 117
    "Palm Object",  // 118
    "Pick Lock",  // 119
    "Pick Pocket",  // 120
    "Poetry",  // 121
    "Prepare Poisons",  // 122
    "Prepare Poisons (Herbal)",  // 123
    "Public Speaking",  // 124
    "Read/Write",  // 125
    "Ride",  // 126
    "Ride - Horse",  // 127
    "River Lore",  // 128
    "Row",  // 129
    "Rune Lore",  // 130
    "Rune Mastery",  // 131
    "Sailing",  // 132
    "Scale Sheer Surface",  // 133
    "Scroll Lore",  // 134
    "Secret Language - Battle Tongue",  // 135
    "Secret Language - Classical",  // 136
    "Secret Language - Guilder",  // 137
    "Secret Language - Ranger",  // 138
    "Secret Language - Thieves' Tongue",  // 139
    "Secret Signs - Artisan's",  // 140
    "Secret Signs - Druid",  // 141
    "Secret Signs - Dwarven Engineer's Guild",  // 142
    "Secret Signs - Lawyer",  // 143
    "Secret Signs - Pedlar",  // 144
    "Secret Signs - Poacher",  // 145
    "Secret Signs - Scout",  // 146
    "Secret Signs - Templar",  // 147
    "Secret Signs - Thieves' Signs",  // 148
    "Secret Signs - Woodsman's",  // 149
    "Seduction",  // 150
    "Set Trap",  // 151
    "Shadowing",  // 152
    "Silent Move Rural",  // 153
    "Silent Move Urban",  // 154
    "Sing",  // 155
    "Sixth Sense",  // 156
    "Smithing",  // 157
    "Speak Additional Language",  // 158
    "Specialist Weapon - Artillery",  // 159
    "Specialist Weapon - Blowpipe",  // 160
    "Specialist Weapon - Blunderbus",  // 161
    "Specialist Weapon - Bolas",  // 162
    "Specialist Weapon - Bolt Thrower",  // 163
    "Specialist Weapon - Bomb",  // 164
    "Specialist Weapon - Bombard",  // 165
    "Specialist Weapon - Crossbow Pistol",  // 166
    "Specialist Weapon - Two-handed Weapons",  // 167
    "Specialist Weapon - Fencing Sword",  // 168
    "Specialist Weapon - Firearms",  // 169
    "Specialist Weapon - Fist Weapons",  // 170
    "Specialist Weapon - Flail Weapons",  // 171
    "Specialist Weapon - Incendiaries",  // 172
    "Specialist Weapon - Lance",  // 173
    "Specialist Weapon - Lasso",  // 174
    "Specialist Weapon - Longbow",  // 175
    "Specialist Weapon - Net",  // 176
    "Specialist Weapon - Parrying Weapons",  // 177
    "Specialist Weapon - Pistol",  // 178
    "Specialist Weapon - Polearm",  // 179
    "Specialist Weapon - Repeating Crossbow",  // 180
    "Specialist Weapon - Sling",  // 181
    "Specialist Weapon - Staff Sling",  // 182
    "Specialist Weapon - Stone Thrower",  // 183
    "Specialist Weapon - Throwing Knife",  // 184
    "Specialist Weapon - Throwing Weapons",  // 185
    "Spot Trap",  // 186
    "Stone Working",  // 187
    "Story Telling",  // 188
    "Street Fighter",  // 189
    "Strike Mighty Blow",  // 190
    "Strike To Injure",  // 191
    "Strike To Stun",  // 192
    "Strongman",  // 193
    "Super Numerate",  // 194
    "Surgery",  // 195
    "Swim",  // 196
    "Tailor",  // 197
    "Theology",  // 198
    "Torture",  // 199
    "Trick Riding",  // 200
    "Ventriloquism",  // 201
    "Very Resilient",  // 202
    "Very Strong",  // 203
    "Wit",  // 204
    "Wrestling",  // 205
};

namespace {

// Rule texts written so far; lines end in CR LF, paragraphs are separated by an empty line.
struct SkillRuleText {
  // Used by MakeSkillTable as an unchecked index into the rows, so it must be below SkillCount. A
  // Byte can hold up to 255 while the last name above has code 205, so the type alone does not
  // keep a wrong number out. The named constants are the way to fill it.
  Byte Code;
  // A view of a string literal, which lives as long as the program. MakeSkillTable copies the
  // characters into the row's Description, so the row does not depend on this table afterwards.
  std::string_view Text;
};
// The compiler joins the adjacent literals of an entry into one text, so a line break exists only
// where "\r\n" is written; leaving it out runs the last word of one line into the first of the
// next. A literal holding just "\r\n" makes the empty line between paragraphs, and the last line
// of a text has no break. The four lines for SkillAmbidextrous thus contain three breaks. The
// order of the entries does not matter, since each is placed by its code, but if a code stood here
// twice the later text would win. The array takes its size from its entries.
const SkillRuleText SkillRuleTexts[] = {
    {SkillAcrobatics,
     "The character has been trained in tumbling, balancing, leaping and\r\n"
     "climbing, and may attempt feats of agility that would defeat an\r\n"
     "ordinary person.\r\n"
     "\r\n"
     "Acrobatics gives +10% to Initiative tests made to jump a gap, swing\r\n"
     "on a rope, keep his balance on a narrow ledge or land safely after a\r\n"
     "fall. A character who falls may halve the damage taken from the\r\n"
     "first 4 yards of the drop if an Initiative test is passed.\r\n"
     "\r\n"
     "In combat an acrobat who is free to move may tumble past an opponent\r\n"
     "without giving a free attack, on a successful Initiative test, and\r\n"
     "gains +10% to Dodge Blow tests.\r\n"
     "\r\n"
     "Acrobatics cannot be used while the character wears more than a\r\n"
     "mail coat or carries a heavy load; the GM may also rule out a\r\n"
     "test on wet, icy or moving ground, such as a ship's deck."},
    {SkillActing,
     "The character can take on a role convincingly on stage or in the\r\n"
     "streets, changing voice, manner and bearing.\r\n"
     "\r\n"
     "Acting gives +10% to Disguise tests and to any Fellowship test made\r\n"
     "to deceive a listener about who the character is. A performance\r\n"
     "before a paying audience earns 1D6 shillings a night in a town, or\r\n"
     "1D6 pence in a small village."},
    {SkillAcuteHearing,
     "The character's hearing is unusually sharp. Listen tests are made at\r\n"
     "+20%, and the character may hear a quiet sound, such as a whisper\r\n"
     "or a careful footstep, at up to twice the usual distance away."},
    {SkillAmbidextrous,
     "The character can use either hand equally well. There is no -20%\r\n"
     "penalty to hit with a weapon held in the other hand, and a character\r\n"
     "fighting with two weapons may make an extra attack each round with\r\n"
     "the second weapon."},
    {SkillAnimalCare,
     "The character knows how to feed, groom and house domestic beasts,\r\n"
     "and how to tell when they are sickly or lame.\r\n"
     "\r\n"
     "An animal in the character's care stays healthy on the road. A sick\r\n"
     "or injured animal may be treated once each day; on a successful\r\n"
     "Intelligence test it recovers 1 Wound point. Animal Care also gives\r\n"
     "+10% to Animal Training tests with the same animal."},
    {SkillAnimalCareHorse,
     "As Animal Care, but the character is a skilled groom and farrier.\r\n"
     "Tests to treat a horse, pony or mule are made at +10%, and a horse\r\n"
     "in the character's care may travel one extra hour a day without\r\n"
     "tiring. A lame horse heals in one week's rest."},
    {SkillAnimalTraining,
     "The character can train animals to obey commands and to perform\r\n"
     "simple tasks. Only one kind of animal is covered: dogs, hawks,\r\n"
     "horses, monkeys and parrots each need their own skill.\r\n"
     "\r\n"
     "Training needs a trainer with this skill, a suitable young animal\r\n"
     "and at least 2 hours a day. At the end of each period the trainer\r\n"
     "makes an Intelligence test; on a success the animal learns the\r\n"
     "lesson, on a failure the period must be repeated.\r\n"
     "\r\n"
     "Weeks needed for each kind of training:\r\n"
     "\r\n"
     "Basic obedience (come, stay, follow): 2 weeks\r\n"
     "Guard a place or a person: 4 weeks\r\n"
     "Fetch and carry a named object: 4 weeks\r\n"
     "Attack on command: 6 weeks\r\n"
     "Perform a trick before an audience: 3 weeks for each trick\r\n"
     "Carry a message to a known place: 8 weeks\r\n"
     "\r\n"
     "A trainer may train up to three animals at once, but each extra\r\n"
     "animal gives -10% to every test. A trained animal only obeys the\r\n"
     "trainer and those the trainer has introduced to it.\r\n"
     "\r\n"
     "A trained animal tested for Cool in combat uses the trainer's Cool\r\n"
     "when the trainer is within 4 yards. An animal left untrained for a\r\n"
     "year forgets its last lesson. Once trained, an animal keeps its\r\n"
     "lessons if the trainer spends at least one day a week with it.\r\n"
     "\r\n"
     "Training through violence is possible but gives -20% to every test,\r\n"
     "and the animal may one day turn on its trainer."},
    {SkillAnimalTrainingDog,
     "The character can train dogs to obey commands and to guard, hunt\r\n"
     "or fight.\r\n"
     "\r\n"
     "Training follows the rules for Animal Training, with +10% to every\r\n"
     "test because dogs learn readily. Weeks needed:\r\n"
     "\r\n"
     "Basic obedience: 1 week\r\n"
     "Guard a place or a person: 3 weeks\r\n"
     "Track a scent: 4 weeks\r\n"
     "Attack on command: 4 weeks\r\n"
     "Hunt and retrieve game: 6 weeks\r\n"
     "\r\n"
     "A war dog trained to attack fights with WS 41 and 1 attack; a\r\n"
     "hunting dog gives its master +10% to Follow Trail tests. A pack of\r\n"
     "up to 6 dogs may be handled by one trainer in the field.\r\n"
     "\r\n"
     "Pit dogs fight with WS 45 and 2 attacks, but they cannot be\r\n"
     "trusted near strangers. A well trained dog may be sold for 1D6\r\n"
     "crowns, and a war dog for twice that."},
    {SkillAnimalTrainingHawk,
     "The character can train hawks and falcons to hunt and to return to\r\n"
     "the glove.\r\n"
     "\r\n"
     "Training follows the rules for Animal Training. The bird must be\r\n"
     "taken young, and the trainer must spend at least 4 hours a day\r\n"
     "with it. Weeks needed:\r\n"
     "\r\n"
     "Return to the glove: 3 weeks\r\n"
     "Hunt small game and birds: 6 weeks\r\n"
     "Hunt larger game, such as hares: 8 weeks\r\n"
     "Attack a person on command: 10 weeks\r\n"
     "\r\n"
     "A trained hawk adds 1D4 meals a day to the party's supplies in open\r\n"
     "country. A hawk that attacks a person has WS 33, 1 attack and\r\n"
     "causes damage as a dagger. Hawks are prized by nobles; a trained\r\n"
     "bird may be sold for 2D6 crowns.\r\n"
     "\r\n"
     "A hawk must be flown at least three times a week, or every test to\r\n"
     "hunt with it is made at -10%. A hawk will not hunt in heavy rain or\r\n"
     "snow."},
    {SkillAnimalTrainingMonkey,
     "The character can train monkeys to obey simple commands and to\r\n"
     "perform tricks.\r\n"
     "\r\n"
     "Training follows the rules for Animal Training. Monkeys learn\r\n"
     "quickly but are wilful, and every test is made at -10%. Weeks\r\n"
     "needed:\r\n"
     "\r\n"
     "Basic obedience: 2 weeks\r\n"
     "Perform a trick: 2 weeks for each trick\r\n"
     "Fetch a named object: 4 weeks\r\n"
     "Steal a small object from a person: 6 weeks\r\n"
     "\r\n"
     "A monkey trained to steal may attempt to snatch a purse or a ring,\r\n"
     "using the trainer's Pick Pocket skill at -10%. Sailors and\r\n"
     "entertainers often keep monkeys; they are rarer inland.\r\n"
     "\r\n"
     "A monkey that fails a Cool test in a crowd panics and flees to the\r\n"
     "highest point nearby, returning 1D6 turns later."},
    {SkillAnimalTrainingParrot,
     "The character can train parrots to speak and to perform simple\r\n"
     "tricks.\r\n"
     "\r\n"
     "Training follows the rules for Animal Training. Parrots learn\r\n"
     "slowly and the trainer must repeat each lesson many times. Weeks\r\n"
     "needed:\r\n"
     "\r\n"
     "Speak a word or short phrase: 2 weeks for each phrase\r\n"
     "Answer to its name and come: 3 weeks\r\n"
     "Perform a trick: 4 weeks for each trick\r\n"
     "Carry a small object: 6 weeks\r\n"
     "\r\n"
     "A parrot only repeats what it has heard; it does not understand\r\n"
     "the words. A talking parrot may be sold for 1D6 crowns in a port,\r\n"
     "and a trained bird gives +10% to an owner's Mimic test.\r\n"
     "\r\n"
     "A parrot kept in a cold land sickens; each winter it must pass a\r\n"
     "Toughness test."},
};

// Skills whose rule text is still to be written show this.
constexpr std::string_view PendingDescription = "TBD";

// Picks the codes whose Description stays empty instead of showing the pending text. SkillNone
// matters beyond its own row: SkillDescription sends a code outside the table to that row, so an
// unknown code also yields an empty text and not "TBD". The test only governs the pending text. A
// rule text entered for one of these codes would still be copied into its row, because the second
// pass of MakeSkillTable does not ask this function.
bool ShowsNoDescription(Byte code) {
  return code == SkillNone || code == SkillChoice || code == SkillArcaneLanguageMagickNecromantic ||
         code == SkillCharmAnimalWolf;
}

// Works in two passes: the first gives each row its code, name and default description, the second
// lays the written rule texts over the defaults. SkillActing, for example, first receives "TBD"
// and then its own text, while "Art", code 20, has no entry among the rule texts and keeps "TBD".
// Writing a rule text for a further skill therefore needs only a new entry in SkillRuleTexts and
// no change here.
SkillTableRows MakeSkillTable() {
  SkillTableRows rows;
  // The counter is an int rather than a Byte because a Byte wraps from 255 to 0: with a table of
  // 256 skills a Byte counter would never reach the limit and the loop would not end.
  for (int code = 0; code < SkillCount; ++code) {
    // A reference, so that the assignments below reach the table itself; with a copy they would be
    // lost at the end of each turn.
    TSkillRecord& row = rows[code];
    // Row index and Code are kept equal, which is what lets SkillDescription find a row by plain
    // indexing instead of a search. The cast loses nothing while codes stay at 255 or below. This
    // assignment has to come before the description is chosen, because that test reads row.Code.
    row.Code = static_cast<Byte>(code);
    row.Name = SkillNames[code];
    // Description is a std::string and starts out empty, so the rows skipped here need no
    // assignment of their own. The negation is easy to misread: "TBD" goes to the rows for which
    // ShowsNoDescription is false.
    if (!ShowsNoDescription(row.Code)) row.Description = PendingDescription;
  }
  // Must run after the loop above, which would otherwise overwrite the rule texts with "TBD". It
  // touches only Description, so the code and name set in the first pass remain. The index is not
  // checked, hence the need for valid codes in SkillRuleTexts.
  for (const SkillRuleText& rule : SkillRuleTexts) rows[rule.Code].Description = rule.Text;
  return rows;
}

}  // namespace

// Gives the one shared table, always by const reference. SkillDescription in turn returns a
// reference to a string inside it, so the rows must stay in place and unchanged after they are
// built; a caller may then keep such a reference until the static objects are destroyed at program
// end. Replacing the reference by a returned value would copy all the descriptions on each call
// and leave SkillDescription referring to a temporary.
const SkillTableRows& SkillTable() {
  // The rows are made on the first call, not at program start, so code that runs during the
  // start-up of another source file also finds them complete. The language lets one thread run
  // this initialiser while others wait for it, and later calls only read. Should making the rows
  // throw, for instance for lack of memory, nothing is kept and the next call tries again.
  static const SkillTableRows rows = MakeSkillTable();
  return rows;
}

}  // namespace kilnmark
