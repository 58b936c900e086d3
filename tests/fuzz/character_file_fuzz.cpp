// Feeds arbitrary bytes to the character file reader. Whatever it accepts must save again and
// read back to the same bytes and render both sheets; whatever it refuses must leave the record
// as it was. Sanitizer findings and broken promises stop the run.
//
// Built only on request, with clang:
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -DKILNMARK_BUILD_FUZZ=ON -DKILNMARK_BUILD_UI=OFF \
//     -DKILNMARK_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build/fuzz --target character_file_fuzz
//   mkdir -p build/fuzz/corpus
//   build/fuzz/tests/fuzz/character_file_fuzz build/fuzz/corpus tests/fuzz/corpus -max_total_time=300
// New inputs go to build/fuzz/corpus; the seeds in tests/fuzz/corpus stay small.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/character_file.h"
#include "output/character_json.h"
#include "output/save.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kilnmark;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TCharacter character;
  character.Name = "Unchanged";
  const std::string before = CharacterFileText(character);
  if (ReadCharacterFile(bytes, character)) {
    Require(CharacterFileText(character) == before);
    return 0;
  }
  const std::string saved = CharacterFileText(character);
  TCharacter reread;
  Require(!ReadCharacterFile(saved, reread));
  Require(CharacterFileText(reread) == saved);
  Require(CharacterSheetText(reread) == CharacterSheetText(character));
  Require(CharacterSheetHtml(reread) == CharacterSheetHtml(character));
  Require(!CharacterJsonLine(character).empty());
  return 0;
}
