#pragma once
// The character sheets: plain text and HTML, in Windows-1252 with CR LF after every line. A control
// character in a record text is written as a space, so the line ends are the sheet's own.

#include <string>
#include <string_view>

#include "model/character.h"
#include "model/options.h"
#include "model/roll_log.h"

namespace kilnmark {

// The sheets as the bytes of the file, stamped with the given program version.
std::string CharacterSheetText(const TCharacter& character, std::string_view version);
std::string CharacterSheetHtml(const TCharacter& character, std::string_view version);

// The same, stamped with this program's VersionText.
std::string CharacterSheetText(const TCharacter& character);
std::string CharacterSheetHtml(const TCharacter& character);
// The text sheet's lines as they are before encoding, in UTF-8, for a window to show.
std::string CharacterSheetTextUtf8(const TCharacter& character);

// Writes the sheet through a temporary file renamed over the path, so a failed write leaves
// whatever stood there untouched and gives a failure with the message to show.
WriteResult SaveCharacterAsText(const TCharacter& character, const std::string& path);
WriteResult SaveCharacterAsHtml(const TCharacter& character, const std::string& path);
// The readable roll log with the title line (RollLogDocument) as a UTF-8 text file.
WriteResult SaveRollLogAsText(const TCharacter& character, const RollLog& log, const std::string& path);

}  // namespace kilnmark
