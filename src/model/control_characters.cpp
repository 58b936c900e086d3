#include "model/control_characters.h"

namespace kilnmark {

std::string ReplaceControlCharacters(std::string_view utf8, char replacement) {
  std::string out(utf8);
  for (char& byte : out) {
    if (IsControlCharacter(static_cast<unsigned char>(byte))) byte = replacement;
  }
  return out;
}

}  // namespace kilnmark
