/*
 * Fills the character's language list from Race and then Birthplace, so both must be set before
 * SetLanguages runs.
 */
#include "origins/languages.h"

#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

constexpr Byte NoLanguage = 0;

Byte RealmLanguage(Byte realm) {
  switch (realm) {
    case RealmEmpire:
    case RealmWasteland: return OldWorlderReikspiel;
    case RealmBretonnia: return OldWorlderBreton;
    case RealmAlbion: return OldWorlderAlbion;
    case RealmKislev: return OldWorlderSlavic;
    case RealmTilea: return OldWorlderTilean;
    case RealmEstalia: return OldWorlderEstalian;
    default: return NoLanguage;
  }
}

}  // namespace

void SetLanguages(AppState& app) {
  auto& languages = app.Character.Languages;
  const auto add = [&](Byte language) { AddCode(language, languages, LanguageSlots); };
  switch (app.Character.Race) {
    case WoodElf:
      add(FanEltharin);
      add(OldWorlderWoodElvish);
      break;
    case Dwarf:
      add(Khazalid);
      add(OldWorlderDwarven);
      break;
    case Halfling: add(OldWorlderHalfling); break;
    // Humans have no racial language and take what their realm gives.
    default: break;
  }
  // A realm without a case in RealmLanguage, such as RealmNorsca, still reaches AddCode, with code
  // 0.
  add(RealmLanguage(RealmOf(app.Character.Birthplace)));
}

}  // namespace kilnmark
