// Feeds arbitrary bytes to the character file reader. Whatever it accepts must save again, with
// its roll log, and read back to the same bytes, render both sheets and the readable log, and
// write its JSON line; whatever it refuses must leave the record and the log as they were.
// Sanitizer findings and broken promises stop the run.
//
// Built only on request, with clang (scripts/fuzz builds and runs every harness for a while):
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -DKILNMARK_BUILD_FUZZ=ON -DKILNMARK_BUILD_UI=OFF \
//     -DKILNMARK_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build/fuzz --target character_file_fuzz
//   mkdir -p build/fuzz/corpus/character_file
//   build/fuzz/tests/fuzz/character_file_fuzz build/fuzz/corpus/character_file tests/fuzz/corpus/character_file \
//     -max_total_time=300
// New inputs go to build/fuzz/corpus/character_file; the seeds in tests/fuzz/corpus/character_file
// stay small.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/character_file.h"
#include "output/character_json.h"
#include "output/roll_log_text.h"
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
  RollLog rolls;
  rolls.BeginStep("Unchanged");
  rolls.EndStep();
  const std::string before = CharacterFileText(character, &rolls);
  if (ReadCharacterFile(bytes, character, &rolls)) {
    Require(CharacterFileText(character, &rolls) == before);
    return 0;
  }
  const std::string saved = CharacterFileText(character, &rolls);
  TCharacter reread;
  RollLog rereadRolls;
  Require(!ReadCharacterFile(saved, reread, &rereadRolls));
  Require(CharacterFileText(reread, &rereadRolls) == saved);
  Require(rereadRolls == rolls);
  Require(RollLogText(rereadRolls) == RollLogText(rolls));
  Require(CharacterSheetText(reread) == CharacterSheetText(character));
  Require(CharacterSheetHtml(reread) == CharacterSheetHtml(character));
  std::string line;
  AppendCharacterJsonLine(character, line, &rolls);
  TCharacter fromLine;
  RollLog lineRolls;
  Require(!ReadCharacterJsonLine(line, fromLine, &lineRolls) && lineRolls == rolls);
  return 0;
}
