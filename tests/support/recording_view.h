#pragma once
// A CharacterView that records every call, for command tests.

#include <string>
#include <vector>

#include "app/character_view.h"

namespace kilnmark::testing {

class RecordingView : public CharacterView {
 public:
  bool acceptOptions = true;  // the answer of the next options dialog
  std::vector<std::string> calls;  // e.g. "Clear", "Select 2 1", "Options 2", "Display"

  void ClearCharacterDisplay() override { calls.push_back("Clear"); }
  void DisplayCharacter() override { calls.push_back("Display"); }
  void SelectRaceAndGender(int race, int gender) override {
    calls.push_back("Select " + std::to_string(race) + " " + std::to_string(gender));
  }
  bool ShowOptionsDialog(Byte ageLimitRace) override {
    calls.push_back("Options " + std::to_string(ageLimitRace));
    return acceptOptions;
  }
};

}  // namespace kilnmark::testing
