/*
 * Copies text into HTML output in alternating steps, a run of plain characters and then the entity
 * for the markup character that ended it, until a run reaches the end.
 */
#include "output/html_escape.h"

#include <algorithm>

namespace kilnmark {

// The characters between markup characters are copied in one piece.
void AppendHtmlEscaped(std::string& out, std::string_view text, HtmlPlace place) {
  const bool inAttribute = place == HtmlPlace::Attribute;
  const auto isMarkup = [inAttribute](char c) { return c == '&' || c == '<' || c == '>' || (inAttribute && c == '"'); };
  for (auto start = text.begin();;) {
    const auto markup = std::find_if(start, text.end(), isMarkup);
    out.append(start, markup);
    if (markup == text.end()) return;
    switch (*markup) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // Only the double quote gets here, and only in an attribute, because isMarkup stops at no
      // other character.
      default: out += "&quot;";
    }
    start = markup + 1;
  }
}

}  // namespace kilnmark
