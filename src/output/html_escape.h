#pragma once
// Record texts go into HTML as text, never as markup.

#include <string>
#include <string_view>

namespace kilnmark {

enum class HtmlPlace {
  Text,  // between tags: &, < and > are escaped
  Attribute,  // inside a double-quoted attribute value: the quote as well
};

// Appends the text with its markup characters escaped; everything else is copied as it stands.
void AppendHtmlEscaped(std::string& out, std::string_view text, HtmlPlace place);

}  // namespace kilnmark
