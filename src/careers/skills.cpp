/*
 * Turns skill codes into names and descriptions; an unknown code gives an empty name or
 * SkillNone's description.
 */
#include "careers/skills.h"

namespace kilnmark {

std::string_view SkillName(Byte code) { return code < SkillCount ? SkillNames[code] : std::string_view(); }

const std::string& SkillDescription(Byte code) {
  return SkillTable()[code < SkillCount ? code : Byte{SkillNone}].Description;
}

}  // namespace kilnmark
