/*
 * Fits the text, HTML, character file and roll log producers to the one OutputWriter signature,
 * and checks the OutputFormats table at build time. A row that breaks a check stops the build
 * instead of misleading a lookup at run time. The writers append to the caller's buffer and leave
 * what it already holds.
 */
#include "output/output_formats.h"

#include <algorithm>
#include <iterator>

#include "output/display.h"
#include "output/roll_log_text.h"
#include "output/save.h"

namespace kilnmark {
namespace {

// FormatRow looks a row up by its place.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < std::size(OutputFormats); ++i)
    if (static_cast<std::size_t>(OutputFormats[i].Format) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "OutputFormats must follow the order of OutputFormat");

constexpr bool NamesDistinct() {
  for (std::size_t i = 0; i < std::size(OutputFormats); ++i)
    for (std::size_t j = i + 1; j < std::size(OutputFormats); ++j)
      if (OutputFormats[i].Name == OutputFormats[j].Name) return false;
  return true;
}
static_assert(NamesDistinct(), "two formats share a name on the command line");

// The equality works both ways: a dialog without InSaveAs fails, and so does InSaveAs without a
// dialog. The json row has neither, so it passes.
static_assert(std::ranges::all_of(OutputFormats,
                                  [](const OutputFormatRow& row) {
                                    return row.Dialog.has_value() == ((row.Offered & InSaveAs) != 0);
                                  }),
              "a format the window saves needs its dialog, and only those");

// The dialog's pattern and the command line's files name character files alike.
constexpr const OutputFormatRow& CharacterFileRow = FormatRow(OutputFormat::Kilnmark);
// The pattern must be one star and then exactly the extension; a second pattern after a space
// would fail here.
static_assert(CharacterFileRow.Dialog->Patterns.substr(0, 1) == "*" &&
              CharacterFileRow.Dialog->Patterns.substr(1) == CharacterFileRow.Extension);

}  // namespace

// The roll log is left unnamed because this format has no place for it.
void AppendTextSheet(const TCharacter& character, std::string& out, const RollLog*) {
  out += CharacterSheetText(character);
}

void AppendHtmlSheet(const TCharacter& character, std::string& out, const RollLog*) {
  out += CharacterSheetHtml(character);
}

// The log is handed on as it came, null included.
void AppendCharacterFile(const TCharacter& character, std::string& out, const RollLog* rolls) {
  out += CharacterFileText(character, rolls);
}

void AppendRollLogText(const TCharacter& character, std::string& out, const RollLog* rolls) {
  out += RollLogDocument(character, rolls);
}

}  // namespace kilnmark
