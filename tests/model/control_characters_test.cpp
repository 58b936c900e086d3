#include "model/control_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace kilnmark {
namespace {

// What would make a file name read as another goes; every other character, and broken UTF-8,
// stays as it is.
TEST(ReplaceHiddenFormatCharacters, ReplacesTheCharactersThatReorderOrHideAName) {
  const std::pair<std::string, std::string> cases[] = {
      {"Eva\u202Etxt.exe", "Eva_txt.exe"},
      {"A\u202AB\u202BC\u202CD\u202DE", "A_B_C_D_E"},
      {"F\u2066G\u2067H\u2068I\u2069J", "F_G_H_I_J"},
      {"K\u200EL\u200FM\u061CN", "K_L_M_N"},
      {"O\u0085P\u009FQ\u2028R\u2029S", "O_P_Q_R_S"},
      {"J\u00FCrgen \u20AC \U0001F600", "J\u00FCrgen \u20AC \U0001F600"},
      {"\xE2\x80", "\xE2\x80"},
      {"\xE2\x80\xAE", "_"},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ReplaceHiddenFormatCharacters(name, '_'), expected) << name;
}

}  // namespace
}  // namespace kilnmark
