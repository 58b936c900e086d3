#pragma once
// Characters the sheet tests lay out: each shows a few of the rules a sheet must keep.

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "model/character.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "output/display.h"

namespace kilnmark::testing {

// A human soldier: accented name, Description entry 0 empty, S modified, M 4, exits, a full family.
inline TCharacter Soldier() {
  TCharacter c;
  ResetCharacter(c);
  c.Generated = true;
  c.Name = "Sæmund Vádór ½-Hand";
  c.Race = Human;
  c.Gender = Male;
  c.CareerClass = Warrior;
  c.Alignment = Neutral;
  c.Age = 22;
  c.Height = "5' 10\"";
  c.Weight = "160lbs";
  c.Hair = "Brown";
  c.Eyes = "Grey";
  c.Description = {"", "Scar on left cheek", "", ""};
  c.Career = CareerSoldier;
  c.CareerPath[0] = CareerSoldier;
  c.CareerPathText = "Soldier";
  c.StarterProfile = {4, 31, 29, 3, 3, 7, 35, 1, 30, 29, 28, 33, 31, 30};
  c.ProfileModified[S] = true;
  c.AdvanceScheme = {1, 20, 10, 1, 1, 3, 10, 0, 0, 10, 0, 10, 10, 0};
  c.AdvancesTaken = {0, 10, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  c.CurrentProfile = {4, 41, 29, 3, 4, 7, 35, 1, 30, 29, 28, 33, 31, 30};
  c.FatePoints = 3;
  c.Birthplace = 3;  // Teufelfeuer, Rural Altdorf
  c.Birthday = "12th Nachexen";
  c.Father = {Male, "Otto Vádór", 48};
  c.Mother = {Female, "Greta", 0};
  c.Siblings[0] = {Female, "Anna", 19};
  c.Siblings[1] = {Male, "Karl", 25};
  c.Siblings[2] = {Male, "", 12};
  c.Spouse = {Female, "Ilse", 21};
  c.Children[0] = {Male, "Jan", 2};
  c.Languages[0] = 5;  // Reikspiel
  c.Languages[1] = 11;  // Tar-Elthárin
  c.Psychology = "Hates Goblinoids.";
  c.SocialClass = "C";
  c.SocialLevel = 2;
  c.Religion = 19;  // Sigmar
  c.Skills[0] = SkillDodgeBlow;
  c.Skills[1] = SkillStrikeMightyBlow;
  c.Skills[2] = SkillReadWrite;
  return c;
}

// A dwarf giant slayer: markup in the name, an end career, no class, alignment, skills, languages,
// psychology, religion, spouse or children, Dex 100 modified, M 1, description 0, 1 and 3.
inline TCharacter Slayer() {
  TCharacter c;
  ResetCharacter(c);
  c.Generated = true;
  c.Name = "Gunna \"Axe\" & <Bolt>";
  c.Race = Dwarf;
  c.Gender = Female;
  c.Age = 57;
  c.Height = "4' 6\"";
  c.Weight = "170lbs";
  c.Hair = "Red";
  c.Eyes = "Black";
  c.Description = {"Missing ear", "Tattooed", "", "Limps"};
  c.Career = CareerGiantSlayer;
  c.CareerPath[0] = CareerTrollSlayer;
  c.CareerPath[1] = CareerGiantSlayer;
  c.CareerPathText = "Troll Slayer -> Giant Slayer";
  c.StarterProfile = {1, 45, 22, 4, 5, 9, 28, 2, 100, 40, 30, 60, 55, 20};
  c.ProfileModified[Dex] = true;
  c.AdvanceScheme = {0, 30, 0, 1, 1, 5, 20, 1, 0, 0, 0, 20, 20, 0};
  c.AdvancesTaken = {0, 10, 0, 1, 0, 2, 0, 0, 0, 0, 0, 10, 0, 0};
  c.CurrentProfile = {1, 55, 22, 5, 5, 11, 28, 2, 100, 40, 30, 70, 55, 20};
  c.FatePoints = 1;
  c.Birthplace = 155;  // Karaz-a-Karak
  c.Birthday = "1st Jahrdrung";
  c.SocialClass = "D";
  c.SocialLevel = 1;
  return c;
}

// An unnamed human without career or profile (M 0, outside the movement table), born in Norsca
// without languages, a psychology note with a character the sheets' code page lacks, description
// entries 0 and 2, a spouse of age 0 with a daughter.
inline TCharacter Outsider() {
  TCharacter c;
  ResetCharacter(c);
  c.Race = Human;
  c.Gender = Female;
  c.Alignment = Good;
  c.Height = "5' 4\"";
  c.Weight = "120lbs";
  c.Hair = "Blond";
  c.Eyes = "Green";
  c.Description = {"Freckles", "", "Stutters", ""};
  c.FatePoints = 0;
  c.Birthplace = 142;  // Norsca
  c.Birthday = "33rd Vorgeheim";
  c.Father = {Male, "Olaf", 60};
  c.Mother = {Female, "Sigrid", 55};
  c.Siblings[0] = {Female, "", 7};
  c.Spouse = {Male, "", 0};
  c.Children[0] = {Female, "Liv", 4};
  c.Psychology = "Fears the dark → always carries a lantern";
  c.Religion = 13;  // Mórr
  c.Skills[0] = SkillCharm;
  return c;
}

// The most a sheet can hold: the soldier with a full list of 74 skills, the longest names first,
// in the career whose exits make the longest list.
inline TCharacter Crowded() {
  TCharacter c = Soldier();
  std::vector<Byte> codes(SkillCount - 1);
  std::iota(codes.begin(), codes.end(), Byte{1});
  std::stable_sort(codes.begin(), codes.end(),
                   [](Byte a, Byte b) { return SkillName(a).size() > SkillName(b).size(); });
  c.Skills = {};
  for (Byte code : codes) AddCode(code, c.Skills, SkillListCapacity);
  std::size_t longest = 0;
  Byte widest = c.Career;
  for (Byte career = 1; career <= LastCareerCode; ++career) {
    c.Career = career;
    std::size_t length = 0;
    for (const std::string& exit : CareerExitNames(c)) length += exit.size() + 2;
    if (length > longest) {
      longest = length;
      widest = career;
    }
  }
  c.Career = widest;
  c.CareerPath = {};
  c.CareerPath[0] = widest;
  c.CareerPathText = std::string(CareerName(widest));
  return c;
}

}  // namespace kilnmark::testing
