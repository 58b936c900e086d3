// The names and rule texts of the skill table.

#include "careers/skills.h"

namespace kilnmark {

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
  Byte Code;
  std::string_view Text;
};
const SkillRuleText SkillRuleTexts[] = {
    {SkillAcrobatics, "TBD"},
};

// Skills whose rule text is still to be written show this.
constexpr std::string_view PendingDescription = "TBD";

bool ShowsNoDescription(Byte code) {
  return code == SkillNone || code == SkillChoice || code == SkillArcaneLanguageMagickNecromantic ||
         code == SkillCharmAnimalWolf;
}

SkillTableRows MakeSkillTable() {
  SkillTableRows rows;
  for (int code = 0; code < SkillCount; ++code) {
    TSkillRecord& row = rows[code];
    row.Code = static_cast<Byte>(code);
    row.Name = SkillNames[code];
    if (!ShowsNoDescription(row.Code)) row.Description = PendingDescription;
  }
  for (const SkillRuleText& rule : SkillRuleTexts) rows[rule.Code].Description = rule.Text;
  return rows;
}

}  // namespace

void BuildSkillTable() { SkillTable(); }

const SkillTableRows& SkillTable() {
  static const SkillTableRows rows = MakeSkillTable();
  return rows;
}

}  // namespace kilnmark
