#pragma once
// The paper sheet: one character laid out for printing, as an HTML document with simple CSS in the
// subset Qt's rich-text engine reads (tables, cell padding, background colours, font sizes). The
// Qt side (src/paper) lays it out on pages and draws it to a PDF or a printer; nothing here
// knows Qt. Unlike the Save As sheets the document is UTF-8 and keeps every character as itself.

#include <string>
#include <string_view>

#include "model/character.h"

namespace kilnmark {

// The whole document. Every record text is escaped, a control character in it becomes a space,
// and a broken UTF-8 sequence becomes U+FFFD. Black text on white, headings on light grey.
std::string PaperSheetHtml(const TCharacter& character);

// "Kilnmark <version>", printed at the foot of every page.
std::string PaperSheetFooter(std::string_view version);
std::string PaperSheetFooter();

}  // namespace kilnmark
