#include "model/control_characters.h"

#include <algorithm>

namespace kilnmark {

bool HasControlCharacter(std::string_view utf8) {
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char byte) { return IsControlCharacter(static_cast<unsigned char>(byte)); });
}

std::string ReplaceControlCharacters(std::string_view utf8, char replacement) {
  std::string out(utf8);
  for (char& byte : out) {
    if (IsControlCharacter(static_cast<unsigned char>(byte))) byte = replacement;
  }
  return out;
}

}  // namespace kilnmark
