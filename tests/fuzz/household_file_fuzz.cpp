// Feeds arbitrary bytes to the reader of character and household files, as sheet and File > Open
// read a .kilnmark file. Whatever it accepts as a household must save again and read back to the
// same bytes; whatever it refuses must leave the household it was read into as it was. Sanitizer
// findings and broken promises stop the run.
//
// Built only on request, with clang, as character_file_fuzz.cpp says; scripts/fuzz runs it from
// its seeds in tests/fuzz/corpus/household_file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/character_file.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kilnmark;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Household household(1);
  household[0].Character.Name = "Unchanged";
  const std::string before = HouseholdFileText(household);
  bool isHousehold = false;
  if (ReadCharacterOrHouseholdFile(bytes, household, &isHousehold)) {
    Require(HouseholdFileText(household) == before);
    return 0;
  }
  Require(!household.empty() && household[0].Relation == HouseholdRelation::Self);
  const std::string saved = HouseholdFileText(household);
  Household reread;
  Require(!ReadHouseholdFile(saved, reread));
  Require(HouseholdFileText(reread) == saved);
  // A household's members read as a household file's, one by one.
  if (isHousehold) Require(!ReadHouseholdFile(bytes, reread) && HouseholdFileText(reread) == saved);
  return 0;
}
