#pragma once
// Reads a PDF file back with the poppler tools (pdfinfo, pdftotext, pdffonts), as a reader of the
// file would see it.

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kilnmark::testing {

// What the command printed on standard output; nothing when it could not run or failed.
inline std::optional<std::string> CommandOutput(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, read);
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

inline std::string Quoted(const std::string& path) {
  std::string quoted = "'";
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The text after "<field>:" in pdfinfo's report, without the blanks around it; empty when absent.
inline std::string PdfInfoField(const std::string& path, const std::string& field) {
  std::istringstream report(CommandOutput("pdfinfo " + Quoted(path) + " 2>/dev/null").value_or(""));
  for (std::string line; std::getline(report, line);) {
    if (!line.starts_with(field + ":")) continue;
    const std::size_t start = line.find_first_not_of(' ', field.size() + 1);
    return start == std::string::npos ? "" : line.substr(start);
  }
  return "";
}

inline int PdfPageCount(const std::string& path) {
  const std::string pages = PdfInfoField(path, "Pages");
  return pages.empty() ? -1 : std::stoi(pages);
}

// The text of one page (from 1), every run of blanks and line ends made one space, so that a text
// the layout wrapped still reads as one.
inline std::string PdfPageText(const std::string& path, int page) {
  const std::string number = std::to_string(page);
  const std::string text =
      CommandOutput("pdftotext -f " + number + " -l " + number + " " + Quoted(path) + " - 2>/dev/null").value_or("");
  std::string flat;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    if (!blank) flat += c;
    else if (!flat.empty() && flat.back() != ' ') flat += ' ';
  }
  return flat;
}

// The lines of one page with the page's layout kept: a table row stays on one line.
inline std::vector<std::string> PdfPageLines(const std::string& path, int page) {
  const std::string number = std::to_string(page);
  std::istringstream text(
      CommandOutput("pdftotext -layout -f " + number + " -l " + number + " " + Quoted(path) + " - 2>/dev/null")
          .value_or(""));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// Each font of the document as pdffonts lists it: its name and whether it is embedded.
struct PdfFont {
  std::string name;
  bool embedded = false;
};

inline std::vector<PdfFont> PdfFonts(const std::string& path) {
  std::istringstream report(CommandOutput("pdffonts " + Quoted(path) + " 2>/dev/null").value_or(""));
  std::vector<PdfFont> fonts;
  std::string line;
  std::getline(report, line);  // the column names
  std::getline(report, line);  // the rule under them
  while (std::getline(report, line)) {
    // name type encoding emb sub uni object ID: "emb" is the fourth column from the right end.
    std::istringstream words(line);
    std::vector<std::string> columns;
    for (std::string word; words >> word;) columns.push_back(word);
    if (columns.size() < 7) continue;
    fonts.push_back({columns.front(), columns[columns.size() - 5] == "yes"});
  }
  return fonts;
}

}  // namespace kilnmark::testing
