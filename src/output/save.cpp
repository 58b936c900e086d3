#include "output/save.h"

#include <array>
#include <vector>

#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "model/file_io.h"
#include "origins/homeland.h"
#include "output/cp1252.h"
#include "output/display.h"
#include "output/movement.h"

namespace kilnmark {
namespace {

using Lines = std::vector<std::string>;

// Field widths of the profile columns in the text sheet, in profile order.
constexpr std::array<std::size_t, ProfileSize> ProfileWidths = {1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2, 2, 2, 2};

// Characters, not bytes: the speed texts hold ½, ¼ and ¾, which are single sheet characters.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Right-aligns in at least `width` characters; a longer text takes the room it needs.
std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t length = CharacterCount(text);
  return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
  const std::size_t length = CharacterCount(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

// The exits the window offers for the current career.
std::vector<std::string> ExitNamesOf(const TCharacter& character) {
  std::vector<std::string> names;
  for (const PickerEntry& exit : CareerExitEntries(character)) names.push_back(exit.Text);
  return names;
}

std::string Joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += items[i];
  }
  return text;
}

// The lines as the file holds them, each ended by CR LF. A record text may carry control
// characters (a pasted name with a line break); the literals never do, so every one in a line came
// from the record and becomes a space before the sheet's own line end is added.
std::string WithLineEnds(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += ReplaceControlCharacters(line, ' ') + "\r\n";
  return text;
}

// ---- Plain text ----

// The label on the first item's line, the label's width in spaces before every later item;
// with no items the label stands alone when `labelWhenEmpty`, else nothing is written.
void AppendListLines(Lines& lines, const std::string& label, std::size_t width,
                     const std::vector<std::string>& items, bool labelWhenEmpty) {
  if (items.empty()) {
    if (labelWhenEmpty) lines.push_back(PadRight(label, width));
    return;
  }
  lines.push_back(PadRight(label, width) + items.front());
  for (std::size_t i = 1; i < items.size(); ++i) lines.push_back(std::string(width, ' ') + items[i]);
}

std::string StarterRow(const TCharacter& character) {
  std::string row = "Starter Profile: ";
  for (int i = 0; i < ProfileSize; ++i) {
    const int value = character.StarterProfile[i];
    // A value of 0 or less leaves its field blank at full width, so later columns stay in place.
    row += PadLeft(value > 0 ? std::to_string(value) : "", ProfileWidths[i]);
    row += character.ProfileModified[i] ? "* " : "  ";
  }
  return row;
}

// A profile row after its 17-character label: each value right-aligned in its width, two spaces
// between fields.
std::string ProfileRow(const char* label, const Profile& values) {
  std::string row = PadRight(label, 17);
  for (int i = 0; i < ProfileSize; ++i) {
    if (i > 0) row += "  ";
    row += PadLeft(std::to_string(values[i]), ProfileWidths[i]);
  }
  return row;
}

std::string MovementLine(const char* pace, const MovementPaceTexts& texts) {
  return PadRight(pace, 16) + PadLeft(texts.YardsPer10Seconds, 3) + "    " + PadLeft(texts.YardsPerMinute, 3) +
         "    " + PadLeft(texts.MilesPerHour, 3);
}

Lines TextSheetLines(const TCharacter& character, std::string_view version) {
  Lines lines;
  lines.push_back(TitleLine(character));
  lines.push_back("");
  lines.push_back("Name:         " + character.Name);
  lines.push_back("Race:         " + RaceText(character.Race));
  lines.push_back("Gender:       " + GenderText(character.Gender));
  lines.push_back("Career Class: " + CareerClassName(character.CareerClass));
  lines.push_back("Alignment:    " + AlignmentText(character.Alignment));
  lines.push_back("Age:          " + std::to_string(character.Age));
  lines.push_back("Height:       " + character.Height);
  lines.push_back("Weight:       " + character.Weight);
  lines.push_back("Hair:         " + character.Hair);
  lines.push_back("Eyes:         " + character.Eyes);
  // Each entry keeps its own line; only entry 0 carries the label.
  for (std::size_t i = 0; i < character.Description.size(); ++i) {
    if (character.Description[i].empty()) continue;
    lines.push_back((i == 0 ? "Description:  " : std::string(14, ' ')) + character.Description[i]);
  }
  lines.push_back("");
  lines.push_back("Current Career: " + CareerName(character.Career));
  lines.push_back("Career Path:    " + character.CareerPathText);
  AppendListLines(lines, "Career Exits:", 16, ExitNamesOf(character), false);
  lines.push_back("");
  lines.push_back(std::string(17, ' ') + "M  WS  BS  S  T   W   I  A  Dex Ld  Int Cl  WP  Fel");
  lines.push_back(StarterRow(character));
  lines.push_back(ProfileRow("Advance Scheme:", character.AdvanceScheme));
  lines.push_back(ProfileRow("Advances Taken:", character.AdvancesTaken));
  lines.push_back(ProfileRow("Current Profile:", character.CurrentProfile));
  lines.push_back("");
  AppendListLines(lines, "Skills:", 8, CodeTexts(character.Skills, SkillName), true);
  lines.push_back("");
  lines.push_back("Fate Points: " + std::to_string(character.FatePoints));
  lines.push_back("");
  const MovementRowTexts movement = MovementTextsFor(character.CurrentProfile[M]);
  lines.push_back("Movement Rate  Yds./  Yds./  M.P.H.");
  lines.push_back("              10 Secs Min.");
  lines.push_back(MovementLine("Cautious", movement.Cautious));
  lines.push_back(MovementLine("Standard", movement.Standard));
  lines.push_back(MovementLine("Running", movement.Running));
  lines.push_back("");
  AppendListLines(lines, "Languages:", 11, CodeTexts(character.Languages, LanguageText), true);
  lines.push_back("");
  lines.push_back("Psychology & Health:");
  if (!character.Psychology.empty()) lines.push_back("  " + character.Psychology);
  lines.push_back("");
  lines.push_back("Background");
  lines.push_back("Place of Birth:    " + BirthplaceText(character.Birthplace));
  lines.push_back("Birthday:          " + character.Birthday);
  lines.push_back("Parents:           " + ParentsText(character));
  lines.push_back("Siblings:          " + SiblingsText(character));
  lines.push_back("Spouse & Children: " + SpouseAndChildrenText(character));
  lines.push_back("Social Level:      " + SocialLevelText(character));
  lines.push_back("Religion:          " + GodText(character.Religion));
  lines.push_back("");
  lines.push_back("Character generated by Valdrun Character Kilnmark v" + std::string(version));
  return lines;
}

// ---- HTML ----

// Record texts go into the page as text, never as markup.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Inside a double-quoted attribute value the quote must not end the value either.
std::string EscapedAttribute(std::string_view text) {
  std::string out;
  for (const char c : Escaped(text)) {
    if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> EscapedAll(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& text : texts) out.push_back(Escaped(text));
  return out;
}

std::string OrNonBreakingSpace(const std::string& html) { return html.empty() ? "&nbsp;" : html; }

// An entry is followed by ", " only when the very next entry is filled too.
std::string DescriptionCell(const TCharacter& character) {
  const auto& entries = character.Description;
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    text += Escaped(entries[i]);
    if (i + 1 < entries.size() && !entries[i + 1].empty()) text += ", ";
  }
  return OrNonBreakingSpace(text);
}

std::string StarterCell(const TCharacter& character, int i) {
  const int value = character.StarterProfile[i];
  std::string cell = value > 0 ? std::to_string(value) : "";
  if (character.ProfileModified[i]) cell += "*";
  return cell;
}

void AppendProfileRow(Lines& lines, const char* heading, const Profile& values) {
  lines.push_back(std::string("          <TD BGCOLOR=#999999>") + heading + "</TD>");
  for (const int value : values) {
    lines.push_back("          <TD>" + (value < 1 ? std::string("&nbsp;") : std::to_string(value)) + "</TD>");
  }
}

void AppendMovementRow(Lines& lines, const char* pace, const MovementPaceTexts& texts) {
  lines.push_back(std::string("          <TD COLSPAN=2 BGCOLOR=#999999>") + pace + "</TD>");
  for (const std::string* value : {&texts.YardsPer10Seconds, &texts.YardsPerMinute, &texts.MilesPerHour}) {
    lines.push_back("          <TD>" + Escaped(*value) + "</TD>");
  }
}

Lines HtmlSheetLines(const TCharacter& character, std::string_view version) {
  const std::string title = TitleLine(character);
  Lines lines;
  lines.push_back("<HTML>");
  lines.push_back("<HEAD>");
  lines.push_back("<META NAME=\"Author\" CONTENT=\"Valdrun Character Kilnmark v" + EscapedAttribute(version) + "\">");
  lines.push_back("<META NAME=\"Description\" CONTENT=\"" + EscapedAttribute(title) + "\">");
  lines.push_back("<TITLE>" + Escaped(title) + "</TITLE>");
  lines.push_back("</HEAD>");
  lines.push_back("<BODY BGCOLOR=#FFFFFF TEXT=#000000 MARGINWIDTH=5 LEFTMARGIN=5>");
  lines.push_back("<TABLE BORDER=1 WIDTH=95%>");

  lines.push_back("  <TR BGCOLOR=#999999>");
  lines.push_back("    <TD COLSPAN=3>Name</TD>");
  lines.push_back("    <TD>Race</TD>");
  lines.push_back("    <TD>Gender</TD>");
  lines.push_back("    <TD COLSPAN=2>Career Class</TD>");
  lines.push_back("    <TD>Alignment</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=3>" + Escaped(character.Name) + "</TD>");
  lines.push_back("    <TD>" + Escaped(RaceText(character.Race)) + "</TD>");
  lines.push_back("    <TD>" + Escaped(GenderText(character.Gender)) + "</TD>");
  lines.push_back("    <TD COLSPAN=2>" + Escaped(CareerClassName(character.CareerClass)) + "</TD>");
  lines.push_back("    <TD>" + Escaped(AlignmentText(character.Alignment)) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR BGCOLOR=#999999>");
  lines.push_back("    <TD>Age</TD>");
  lines.push_back("    <TD>Height</TD>");
  lines.push_back("    <TD>Weight</TD>");
  lines.push_back("    <TD>Hair</TD>");
  lines.push_back("    <TD>Eyes</TD>");
  lines.push_back("    <TD COLSPAN=3>Description</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD>" + std::to_string(character.Age) + "</TD>");
  for (const std::string* value : {&character.Height, &character.Weight, &character.Hair, &character.Eyes}) {
    lines.push_back("    <TD>" + Escaped(*value) + "</TD>");
  }
  lines.push_back("    <TD COLSPAN=3>" + DescriptionCell(character) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR BGCOLOR=#999999>");
  lines.push_back("    <TD COLSPAN=2>Current Career</TD>");
  lines.push_back("    <TD COLSPAN=3>Career Path</TD>");
  lines.push_back("    <TD COLSPAN=3>Career Exits</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=2>" + Escaped(CareerName(character.Career)) + "</TD>");
  lines.push_back("    <TD COLSPAN=3>" + Escaped(character.CareerPathText) + "</TD>");
  lines.push_back("    <TD COLSPAN=3>" + Joined(EscapedAll(ExitNamesOf(character)), ", ") + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");

  lines.push_back("    <TD COLSPAN=8>");
  lines.push_back("      <TABLE BORDER=1 WIDTH=100%>");
  lines.push_back("        <TR BGCOLOR=#999999>");
  lines.push_back("          <TD WIDTH=12%>&nbsp;</TD>");
  for (const char* heading : ProfileNames) lines.push_back(std::string("          <TD WIDTH=6%>") + heading + "</TD>");
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  lines.push_back("          <TD BGCOLOR=#999999>Starter Profile</TD>");
  for (int i = 0; i < ProfileSize; ++i) lines.push_back("          <TD>" + StarterCell(character, i) + "</TD>");
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  AppendProfileRow(lines, "Advance Scheme", character.AdvanceScheme);
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  AppendProfileRow(lines, "Advances Taken", character.AdvancesTaken);
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  AppendProfileRow(lines, "Current Profile", character.CurrentProfile);
  lines.push_back("        </TR>");
  lines.push_back("      </TABLE>");
  lines.push_back("    </TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");

  lines.push_back("    <TD COLSPAN=6 BGCOLOR=#999999>Skills</TD>");
  lines.push_back("    <TD COLSPAN=2 BGCOLOR=#999999>Languages</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=6>" + Joined(EscapedAll(CodeTexts(character.Skills, SkillName)), ", ") + "</TD>");
  lines.push_back("    <TD COLSPAN=2>" + Joined(EscapedAll(CodeTexts(character.Languages, LanguageText)), "<BR>") +
                  "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");

  const MovementRowTexts movement = MovementTextsFor(character.CurrentProfile[M]);
  lines.push_back("    <TD COLSPAN=4 ROWSPAN=2>");
  lines.push_back("      <TABLE BORDER=1 WIDTH=100%>");
  lines.push_back("        <TR BGCOLOR=#999999>");
  lines.push_back("          <TD COLSPAN=2>Movement Rate</TD>");
  lines.push_back("          <TD>Yds./ 10 Secs</TD>");
  lines.push_back("          <TD>Yds./ Min.</TD>");
  lines.push_back("          <TD>M.P.H.</TD>");
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  AppendMovementRow(lines, "Cautious", movement.Cautious);
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  AppendMovementRow(lines, "Standard", movement.Standard);
  lines.push_back("        </TR>");
  lines.push_back("        <TR>");
  AppendMovementRow(lines, "Running", movement.Running);
  lines.push_back("        </TR>");
  lines.push_back("      </TABLE>");
  lines.push_back("    </TD>");
  lines.push_back("    <TD COLSPAN=4 BGCOLOR=#999999>Psychology &amp; Health</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=4>" + OrNonBreakingSpace(Escaped(character.Psychology)) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");

  lines.push_back("    <TD COLSPAN=8 BGCOLOR=#999999>Background</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=2 BGCOLOR=#999999>Place of Birth</TD>");
  lines.push_back("    <TD COLSPAN=4>" + Escaped(BirthplaceText(character.Birthplace)) + "</TD>");
  lines.push_back("    <TD BGCOLOR=#999999>Birthday</TD>");
  lines.push_back("    <TD>" + Escaped(character.Birthday) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=2 BGCOLOR=#999999>Parents</TD>");
  lines.push_back("    <TD COLSPAN=6>" + Escaped(ParentsText(character)) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=2 BGCOLOR=#999999>Siblings</TD>");
  lines.push_back("    <TD COLSPAN=6>" + Escaped(SiblingsText(character)) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD COLSPAN=2 BGCOLOR=#999999>Spouse &amp; Children</TD>");
  lines.push_back("    <TD COLSPAN=6>" + OrNonBreakingSpace(Escaped(SpouseAndChildrenText(character))) + "</TD>");
  lines.push_back("  </TR>");
  lines.push_back("  <TR>");
  lines.push_back("    <TD BGCOLOR=#999999>Fate Points</TD>");
  lines.push_back("    <TD>" + std::to_string(character.FatePoints) + "</TD>");
  lines.push_back("    <TD BGCOLOR=#999999>Social Level</TD>");
  lines.push_back("    <TD>" + Escaped(SocialLevelText(character)) + "</TD>");
  lines.push_back("    <TD BGCOLOR=#999999>Religion</TD>");
  const std::string religion = character.Religion == NoReligion ? "&nbsp;" : Escaped(GodText(character.Religion));
  lines.push_back("    <TD COLSPAN=3>" + religion + "</TD>");
  lines.push_back("  </TR>");

  lines.push_back("</TABLE>");
  lines.push_back("</BODY>");
  lines.push_back("</HTML>");
  return lines;
}

WriteResult WriteFile(const std::string& path, const std::string& bytes) {
  if (!WriteFileAtomically(path, bytes)) return {false, "Unable to write to " + path};
  return {};
}

}  // namespace

std::string CharacterSheetText(const TCharacter& character, std::string_view version) {
  return ToWindows1252(WithLineEnds(TextSheetLines(character, version)), UnencodableAs::QuestionMark);
}

std::string CharacterSheetHtml(const TCharacter& character, std::string_view version) {
  return ToWindows1252(WithLineEnds(HtmlSheetLines(character, version)), UnencodableAs::CharacterReference);
}

std::string CharacterSheetText(const TCharacter& character) { return CharacterSheetText(character, VersionText()); }

std::string CharacterSheetHtml(const TCharacter& character) { return CharacterSheetHtml(character, VersionText()); }

WriteResult SaveCharacterAsText(const TCharacter& character, const std::string& path) {
  return WriteFile(path, CharacterSheetText(character));
}

WriteResult SaveCharacterAsHtml(const TCharacter& character, const std::string& path) {
  return WriteFile(path, CharacterSheetHtml(character));
}

}  // namespace kilnmark
