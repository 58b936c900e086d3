/*
 * Turns a character record into one JSON object and that object into a line of text. CharacterJson
 * copies the stored values under their field names, then adds "Display", where DisplayJson puts
 * the same codes into readable words, and a version. The ordered JSON type keeps keys in the order
 * they are added, so the order of the statements is the order in the output.
 */
#include "character_json.h"

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "output/display.h"

namespace kilnmark {
namespace {

using Json = nlohmann::ordered_json;

Json RelationJson(const TRelation& relation) {
  return Json{{"Sex", relation.Sex}, {"Name", relation.Name}, {"Age", relation.Age}};
}

template <std::size_t N>
Json RelationsJson(const std::array<TRelation, N>& relations) {
  // Starts as an array so that it can never come out as null. Each of the N slots is written,
  // unused ones too, so the list's length is fixed and a relation keeps its position.
  Json list = Json::array();
  for (const TRelation& relation : relations) list.push_back(RelationJson(relation));
  return list;
}

Json DisplayJson(const TCharacter& c) {
  // A career without exits must give [], where a default-made value would give null.
  Json exits = Json::array();
  for (const PickerEntry& exit : CareerExitEntries(c)) exits.push_back(exit.Text);
  return Json{
      {"TitleLine", TitleLine(c)},
      {"RaceText", RaceText(c.Race)},
      {"GenderText", GenderText(c.Gender)},
      {"CareerClassName", CareerClassName(c.CareerClass)},
      {"AlignmentText", AlignmentText(c.Alignment)},
      {"CareerName", CareerName(c.Career)},
      {"CareerExits", exits},
      {"BirthplaceText", BirthplaceText(c.Birthplace)},
      {"Languages", CodeTexts(c.Languages, LanguageText)},
      {"Skills", CodeTexts(c.Skills, SkillName)},
      {"CareerSkills", CodeTexts(c.CareerSkills, SkillName)},
      {"ParentsText", ParentsText(c)},
      {"SiblingsText", SiblingsText(c)},
      {"SpouseAndChildrenText", SpouseAndChildrenText(c)},
      {"SocialLevel", SocialLevelText(c)},
      {"GodText", GodText(c.Religion)},
  };
}

}  // namespace

Json CharacterJson(const TCharacter& c) {
  Json json;
  json["Generated"] = c.Generated;
  json["IsNPC"] = c.IsNPC;
  json["Name"] = c.Name;
  json["Race"] = c.Race;
  json["Gender"] = c.Gender;
  json["CareerClass"] = c.CareerClass;
  json["Alignment"] = c.Alignment;
  json["Age"] = c.Age;
  json["Height"] = c.Height;
  json["Weight"] = c.Weight;
  json["Hair"] = c.Hair;
  json["Eyes"] = c.Eyes;
  json["Description"] = c.Description;
  json["Career"] = c.Career;
  json["CareerPath"] = c.CareerPath;
  json["CareerPathText"] = c.CareerPathText;
  json["StarterProfile"] = c.StarterProfile;
  json["AdvanceScheme"] = c.AdvanceScheme;
  json["AdvancesTaken"] = c.AdvancesTaken;
  json["CurrentProfile"] = c.CurrentProfile;
  json["ProfileModified"] = c.ProfileModified;
  json["FatePoints"] = c.FatePoints;
  json["Birthplace"] = c.Birthplace;
  json["Birthday"] = c.Birthday;
  json["Mother"] = RelationJson(c.Mother);
  json["Father"] = RelationJson(c.Father);
  json["Siblings"] = RelationsJson(c.Siblings);
  json["Spouse"] = RelationJson(c.Spouse);
  json["Children"] = RelationsJson(c.Children);
  json["Languages"] = c.Languages;
  json["Psychology"] = c.Psychology;
  json["SocialClass"] = c.SocialClass;
  json["SocialLevel"] = c.SocialLevel;
  json["Religion"] = c.Religion;
  json["Skills"] = c.Skills;
  json["CareerSkills"] = c.CareerSkills;
  // Nested under its own key because names such as "SocialLevel", "Skills" and "Languages" occur
  // in both: the stored value outside, the text for readers inside.
  json["Display"] = DisplayJson(c);
  json["Version"] = VersionText();
  return json;
}

std::string CharacterJsonLine(const TCharacter& character) {
  // Indent -1 puts everything on one line, and line breaks inside strings are escaped, so the
  // added "\n" is the only one and ends the record. The false leaves non-ASCII letters as UTF-8.
  // With replace, invalid UTF-8 in a name becomes U+FFFD; the default handler would throw and end
  // the batch.
  return CharacterJson(character).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace kilnmark
