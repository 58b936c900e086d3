#include "careers/skills.h"

namespace kilnmark {

std::string SkillName(Byte code) { return code < SkillCount ? std::string(SkillNames[code]) : std::string(); }

const std::string& SkillDescription(Byte code) { return SkillTable()[code < SkillCount ? code : Byte{SkillNone}].Description; }

}  // namespace kilnmark
