#include "output/paper_sheet.h"

#include <algorithm>
#include <vector>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "origins/homeland.h"
#include "output/display.h"
#include "output/html_escape.h"
#include "output/movement.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

// Room for the document of a character with every list full, so it is built without regrowing.
constexpr std::size_t UsualDocumentBytes = 16384;

// Skills are listed in this many columns, filled top to bottom, then left to right: two, so that
// the longest skill name stands on one line.
constexpr std::size_t SkillColumns = 2;

// Greys only, so the sheet reads the same on a black-and-white printer. The looks are attributes
// and inline styles rather than a style sheet: matching a sheet's selectors against every node
// took Qt's layout half its time. Lengths in px are 1/96 inch; the renderer sets the font.
constexpr const char* Heading1 = "<p style=\"font-size: 17pt; font-weight: bold; margin-bottom: 2px\">";
constexpr const char* Heading2 =
    "<p style=\"font-size: 10.5pt; font-weight: bold; margin-top: 7px; margin-bottom: 2px\">";
constexpr const char* LabelCell = "<th bgcolor=\"#e0e0e0\" align=\"left\">";
constexpr const char* RowLabelCell = "<th bgcolor=\"#e0e0e0\" align=\"left\" nowrap>";
constexpr const char* NumberHeadingCell = "<th bgcolor=\"#e0e0e0\" nowrap>";
constexpr const char* NumberCell = "<td align=\"center\">";

// The document, piece by piece: literals are markup, Text() is a record text.
class Document {
 public:
  Document() { html_.reserve(UsualDocumentBytes); }

  Document& operator<<(std::string_view markup) {
    html_ += markup;
    return *this;
  }

  // A record text: well-formed UTF-8 without control characters, escaped; an empty text keeps
  // its cell open with a non-breaking space.
  Document& Text(std::string_view text) {
    const std::string_view utf8 = WellFormedUtf8(text, scratch_);
    if (utf8.empty()) {
      html_ += "&nbsp;";
      return *this;
    }
    const std::size_t start = html_.size();
    AppendHtmlEscaped(html_, utf8, HtmlPlace::Text);
    for (auto byte = html_.begin() + static_cast<std::ptrdiff_t>(start); byte != html_.end(); ++byte) {
      if (IsControlCharacter(static_cast<unsigned char>(*byte))) *byte = ' ';
    }
    return *this;
  }

  // The texts, separated by the markup; a non-breaking space when there are none.
  Document& Texts(const std::vector<std::string>& texts, std::string_view separator) {
    if (texts.empty()) return Text("");
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) html_ += separator;
      Text(texts[i]);
    }
    return *this;
  }

  // One table row of heading and value cells: the heading for the row, then its value.
  Document& LabelledRow(std::string_view heading, std::string_view value) {
    *this << "<tr><th bgcolor=\"#e0e0e0\" align=\"left\" width=\"22%\">";
    Text(heading) << "</th><td>";
    Text(value);
    return *this << "</td></tr>\n";
  }

  std::string Finished() { return std::move(html_); }

 private:
  std::string html_;
  std::string scratch_;
};

constexpr const char* GridTable =
    "<table width=\"100%\" border=\"1\" bordercolor=\"#808080\" cellspacing=\"0\" cellpadding=\"2\" "
    "style=\"border-style: solid\">\n";

void AddTitle(Document& doc, const TCharacter& c) {
  doc << Heading1;
  doc.Text(c.Name);
  doc << "</p>\n" << GridTable;
  doc << "<tr>";
  for (const char* heading : {"Race", "Gender", "Career Class", "Alignment", "Current Career"})
    doc << LabelCell << heading << "</th>";
  doc << "</tr>\n<tr>";
  for (const std::string& value :
       {RaceText(c.Race), GenderText(c.Gender), CareerClassName(c.CareerClass), AlignmentText(c.Alignment),
        CareerName(c.Career)}) {
    doc << "<td>";
    doc.Text(value);
    doc << "</td>";
  }
  doc << "</tr>\n</table>\n";
}

void AddProfileRow(Document& doc, std::string_view heading, const Profile& values) {
  doc << "<tr>" << RowLabelCell << heading << "</th>";
  for (const int value : values) doc << NumberCell << std::to_string(value) << "</td>";
  doc << "</tr>\n";
}

void AddProfile(Document& doc, const TCharacter& c) {
  doc << Heading2 << "Profile</p>\n" << GridTable << "<tr>" << RowLabelCell << "&nbsp;</th>";
  for (const char* name : ProfileNames) doc << NumberHeadingCell << name << "</th>";
  doc << "</tr>\n<tr>" << RowLabelCell << "Starter Profile</th>";
  for (int i = 0; i < ProfileSize; ++i) {
    doc << NumberCell;
    doc.Text(StarterProfileText(c, i));
    doc << "</td>";
  }
  doc << "</tr>\n";
  AddProfileRow(doc, "Advance Scheme", c.AdvanceScheme);
  AddProfileRow(doc, "Advances Taken", c.AdvancesTaken);
  AddProfileRow(doc, "Current Profile", c.CurrentProfile);
  doc << "</table>\n";
  if (std::find(c.ProfileModified.begin(), c.ProfileModified.end(), true) != c.ProfileModified.end())
    doc << "<p style=\"font-size: 7.5pt; color: #404040; margin-top: 2px\">"
           "* starting value changed by a distinguishing characteristic</p>\n";
}

void AddCareer(Document& doc, const TCharacter& c) {
  doc << Heading2 << "Career</p>\n" << GridTable;
  doc.LabelledRow("Career Path", c.CareerPathText);
  doc << "<tr>" << LabelCell << "Career Exits</th><td>";
  doc.Texts(CareerExitNames(c), ", ");
  doc << "</td></tr>\n</table>\n";
}

// In columns read downwards, so that the list keeps the order the character learnt them in.
void AddSkills(Document& doc, const TCharacter& c) {
  const std::vector<std::string> skills = CodeTexts(c.Skills, SkillName);
  doc << Heading2 << "Skills</p>\n";
  if (skills.empty()) {
    doc << "<div>None</div>\n";
    return;
  }
  const std::size_t rows = (skills.size() + SkillColumns - 1) / SkillColumns;
  doc << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n";
  for (std::size_t row = 0; row < rows; ++row) {
    doc << "<tr>";
    for (std::size_t column = 0; column < SkillColumns; ++column) {
      const std::size_t index = column * rows + row;
      doc << "<td width=\"50%\">";
      if (index < skills.size()) doc.Text(skills[index]);
      doc << "</td>";
    }
    doc << "</tr>\n";
  }
  doc << "</table>\n";
}

void AddMovement(Document& doc, const TCharacter& c) {
  const MovementRowTexts movement = MovementTextsFor(c.CurrentProfile[M]);
  doc << Heading2 << "Movement Rates</p>\n" << GridTable << "<tr>" << LabelCell << "&nbsp;</th>";
  for (const char* heading : {"Yds./ 10 Secs", "Yds./ Min.", "M.P.H."}) doc << NumberHeadingCell << heading << "</th>";
  doc << "</tr>\n";
  const std::pair<const char*, const MovementPaceTexts*> paces[] = {
      {"Cautious", &movement.Cautious}, {"Standard", &movement.Standard}, {"Running", &movement.Running}};
  for (const auto& [pace, texts] : paces) {
    doc << "<tr>" << RowLabelCell << pace << "</th>";
    for (const std::string* value : {&texts->YardsPer10Seconds, &texts->YardsPerMinute, &texts->MilesPerHour}) {
      doc << NumberCell;
      doc.Text(*value);
      doc << "</td>";
    }
    doc << "</tr>\n";
  }
  doc << "</table>\n";
}

// Languages beside the movement rates and psychology, which are short.
void AddLanguagesMovementAndPsychology(Document& doc, const TCharacter& c) {
  doc << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top: 7px\"><tr>\n<td width=\"32%\">"
      << Heading2 << "Languages</p>\n<div>";
  const std::vector<std::string> languages = CodeTexts(c.Languages, LanguageText);
  if (languages.empty()) {
    doc << "None";
  } else {
    doc.Texts(languages, "<br>");
  }
  doc << "</div>\n</td>\n<td width=\"4%\">&nbsp;</td>\n<td width=\"64%\">";
  AddMovement(doc, c);
  doc << Heading2 << "Psychology &amp; Health</p>\n<div>";
  doc.Text(c.Psychology);
  doc << "</div>\n</td>\n</tr></table>\n";
}

void AddAppearance(Document& doc, const TCharacter& c) {
  doc << Heading2 << "Appearance</p>\n" << GridTable << "<tr>";
  for (const char* heading : {"Age", "Height", "Weight", "Hair", "Eyes"}) doc << LabelCell << heading << "</th>";
  doc << "</tr>\n<tr>";
  doc << "<td>" << std::to_string(c.Age) << "</td>";
  for (const std::string* value : {&c.Height, &c.Weight, &c.Hair, &c.Eyes}) {
    doc << "<td>";
    doc.Text(*value);
    doc << "</td>";
  }
  doc << "</tr>\n<tr><th bgcolor=\"#e0e0e0\" align=\"left\" colspan=\"5\">Description</th></tr>\n<tr><td colspan=\"5\">";
  std::vector<std::string> entries;
  std::copy_if(c.Description.begin(), c.Description.end(), std::back_inserter(entries),
               [](const std::string& entry) { return !entry.empty(); });
  doc.Texts(entries, "<br>");
  doc << "</td></tr>\n</table>\n";
}

void AddBackground(Document& doc, const TCharacter& c) {
  doc << Heading2 << "Background</p>\n" << GridTable;
  for (const auto& [label, text] : BackgroundTexts(c)) doc.LabelledRow(label, text);
  doc.LabelledRow("Fate Points", std::to_string(c.FatePoints));
  doc << "</table>\n";
}

}  // namespace

std::string PaperSheetHtml(const TCharacter& character) {
  Document doc;
  doc << "<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
  doc.Text(TitleLine(character));
  doc << "</title>\n</head>\n<body>\n";
  AddTitle(doc, character);
  AddProfile(doc, character);
  AddCareer(doc, character);
  AddSkills(doc, character);
  AddLanguagesMovementAndPsychology(doc, character);
  AddAppearance(doc, character);
  AddBackground(doc, character);
  doc << "</body>\n</html>\n";
  return doc.Finished();
}

std::string PaperSheetFooter(std::string_view version) { return "Kilnmark " + std::string(version); }

std::string PaperSheetFooter() { return PaperSheetFooter(VersionText()); }

}  // namespace kilnmark
