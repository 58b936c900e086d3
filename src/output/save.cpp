/*
 * Builds a character's sheet as plain text or HTML and saves sheets and roll logs to disk. Both
 * sheets grow in a SheetBuilder, whose Add overloads pick by a piece's type how it is padded or
 * escaped, while Line joins pieces and ends the line. The finished UTF-8 passes through
 * ToWindows1252 as the last step, so padding is counted and markup escaped before characters are
 * converted. The save functions have all bytes ready before WriteFile is called. A roll log uses
 * neither the builder nor the conversion and stays in UTF-8.
 */
#include "output/save.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "model/decimal.h"
#include "model/file_io.h"
#include "origins/homeland.h"
#include "output/cp1252.h"
#include "output/display.h"
#include "output/html_escape.h"
#include "output/movement.h"
#include "output/roll_log_text.h"

namespace kilnmark {
namespace {

// Room for the longest sheets the rules make, so a sheet is built without growing its buffer.
constexpr std::size_t TextSheetBytes = 4096;
// A reservation, not a limit: a longer page still grows the buffer.
constexpr std::size_t HtmlSheetBytes = 8192;

// Field widths of the profile columns in the text sheet, in profile order.
constexpr std::array<std::size_t, ProfileSize> ProfileWidths = {1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2, 2, 2, 2};

// Characters, not bytes: the speed texts hold ½, ¼ and ¾, which are single sheet characters.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. ½ is C2 BD in UTF-8: C2
    // counts, BD & C0 gives 80 and does not, so the result is 1.
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The pieces a sheet line is made of, besides plain texts and numbers.
struct Spaces {
  std::size_t count;
};
// In at least `width` characters; a longer text takes the room it needs.
struct RightAligned {
  // Only a view, so the piece must be added in the same expression that makes it: a std::to_string
  // result passed here is gone once that statement ends.
  std::string_view text;
  std::size_t width;
};
// The padding goes after the text, so whatever is added next starts in a fixed column as long as
// the text fits its width.
struct LeftAligned {
  std::string_view text;
  std::size_t width;
};
// Record texts go into the page as text, never as markup.
struct Html {
  std::string_view text;
};
// Inside a double-quoted attribute value the quote must not end the value either.
struct HtmlAttribute {
  std::string_view text;
};
// An empty cell holds a non-breaking space, so the browser still draws its border.
struct HtmlCell {
  std::string_view text;
};
// The items escaped, with the separator between them.
struct HtmlList {
  // Borrowed like the views above. A vector returned by a call lasts until the Line call it is
  // written in has ended, which is long enough; an HtmlList kept in a variable would outlive it.
  std::span<const std::string> items;
  std::string_view separator;
};

// The whole sheet in one UTF-8 buffer, line by line. A record text may carry control characters
// (a pasted name with a line break); each one becomes a space as the text is added, so the line
// ends are the sheet's own. The literals never carry one and are copied as they stand.
class SheetBuilder {
 public:
  explicit SheetBuilder(std::size_t expectedBytes) { text_.reserve(expectedBytes); }

  // The pieces are added strictly from left to right, each by the Add overload for its type. With
  // no pieces this writes just the line end, which is how the text sheet gets its blank lines.
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    (Add(pieces), ...);
    EndLine();
  }

  // Chosen for string literals, whose length is known from the array; N - 1 leaves out the
  // terminating zero. A char buffer passed here would be copied at its full size, so wrap such a
  // text in a string_view first.
  template <std::size_t N>
  void Add(const char (&literal)[N]) {
    text_.append(literal, N - 1);
  }
  void Add(std::string_view text) {
    // Only what is added from here on may be cleaned: the text before it holds the CR LF of
    // earlier lines, which would turn into spaces too.
    const std::size_t start = text_.size();
    text_ += text;
    ControlCharactersToSpaces(start);
  }
  void Add(int number) { AppendDecimal(text_, number); }
  void Add(Spaces spaces) { text_.append(spaces.count, ' '); }
  void Add(RightAligned field) {
    // Taking the smaller of width and count keeps the unsigned subtraction from wrapping. In a
    // width of 3, "4½" counts 2 and gets one space before it; a text of 5 characters gets none and
    // pushes the rest of the line to the right.
    Add(Spaces{field.width - std::min(field.width, CharacterCount(field.text))});
    Add(field.text);
  }
  void Add(LeftAligned field) {
    Add(field.text);
    Add(Spaces{field.width - std::min(field.width, CharacterCount(field.text))});
  }
  void Add(Html html) {
    const std::size_t start = text_.size();
    // Escaping comes first and appends straight to the buffer, so the cleaning pass has to run
    // over the escaped text afterwards.
    AppendHtmlEscaped(text_, html.text, HtmlPlace::Text);
    ControlCharactersToSpaces(start);
  }
  void Add(HtmlAttribute html) {
    const std::size_t start = text_.size();
    AppendHtmlEscaped(text_, html.text, HtmlPlace::Attribute);
    ControlCharactersToSpaces(start);
  }
  void Add(HtmlCell cell) {
    // Only an empty text counts as empty; one made of spaces is written as it is. The entity goes
    // in as a literal, since Html would escape its ampersand.
    if (cell.text.empty()) {
      Add("&nbsp;");
    } else {
      Add(Html{cell.text});
    }
  }
  void Add(HtmlList list) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      // The separator is not escaped, unlike the items, so it may be markup such as "<BR>". It
      // stands only between items, and an empty list writes nothing at all.
      if (i > 0) Add(list.separator);
      Add(Html{list.items[i]});
    }
  }

  // Appended directly to the buffer, past the pass that turns control characters into spaces.
  void EndLine() { text_ += "\r\n"; }

  // The sheet in UTF-8, CR LF after every line; the builder is spent.
  std::string Finished() { return std::move(text_); }

 private:
  // One byte gives way to one space, so a cleaned text keeps the width that CharacterCount found
  // for it and the columns still line up.
  void ControlCharactersToSpaces(std::size_t start) {
    for (char& byte : std::span(text_).subspan(start)) {
      if (IsControlCharacter(static_cast<unsigned char>(byte))) byte = ' ';
    }
  }

  // Grows only at its end; Finished moves it out, so nothing should be added after that call.
  std::string text_;
};

// ---- Plain text ----

// The label on the first item's line, the label's width in spaces before every later item;
// with no items the label stands alone when `labelWhenEmpty`, else nothing is written.
void AddListLines(SheetBuilder& sheet, std::string_view label, std::size_t width, const std::vector<std::string>& items,
                  bool labelWhenEmpty) {
  if (items.empty()) {
    if (labelWhenEmpty) sheet.Line(LeftAligned{label, width});
    return;
  }
  // Label and later items share one width, so all items start in the same column: "Skills:" padded
  // to 8 puts the first skill at column 8, and the following lines begin with 8 spaces.
  sheet.Line(LeftAligned{label, width}, items.front());
  for (std::size_t i = 1; i < items.size(); ++i) sheet.Line(Spaces{width}, items[i]);
}

void AddStarterRow(SheetBuilder& sheet, const TCharacter& character) {
  // This label is 17 characters with its trailing space, the same width AddProfileRow pads its
  // labels to, so the starter values stand over those of the other rows.
  sheet.Add("Starter Profile: ");
  for (int i = 0; i < ProfileSize; ++i) {
    const int value = character.StarterProfile[i];
    // A value of 0 or less leaves its field blank at full width, so later columns stay in place.
    sheet.Add(RightAligned{value > 0 ? std::to_string(value) : "", ProfileWidths[i]});
    // The mark takes the first of the two characters between columns, so a modified value does not
    // shift the ones after it.
    sheet.Add(character.ProfileModified[i] ? "* " : "  ");
  }
  sheet.EndLine();
}

// A profile row after its 17-character label: each value right-aligned in its width, two spaces
// between fields.
void AddProfileRow(SheetBuilder& sheet, std::string_view label, const Profile& values) {
  sheet.Add(LeftAligned{label, 17});
  for (int i = 0; i < ProfileSize; ++i) {
    if (i > 0) sheet.Add("  ");
    // Values of 0 are printed here, unlike in the starter row and in the HTML profile cells, which
    // leave them blank.
    sheet.Add(RightAligned{std::to_string(values[i]), ProfileWidths[i]});
  }
  sheet.EndLine();
}

// The three values fill columns 16 to 18, 23 to 25 and 30 to 32, under headings that begin at 15,
// 22 and 29. Changing a width or gap here means moving the two heading lines in TextSheetUtf8 as
// well.
void AddMovementLine(SheetBuilder& sheet, std::string_view pace, const MovementPaceTexts& texts) {
  sheet.Line(LeftAligned{pace, 16}, RightAligned{texts.YardsPer10Seconds, 3}, "    ",
             RightAligned{texts.YardsPerMinute, 3}, "    ", RightAligned{texts.MilesPerHour, 3});
}

std::string TextSheetUtf8(const TCharacter& character, std::string_view version) {
  SheetBuilder sheet(TextSheetBytes);
  sheet.Line(TitleLine(character));
  sheet.Line();
  // The labels in this block are all padded to 14 characters by hand; the description's
  // continuation lines rely on that width.
  sheet.Line("Name:         ", character.Name);
  sheet.Line("Race:         ", RaceText(character.Race));
  sheet.Line("Gender:       ", GenderText(character.Gender));
  sheet.Line("Career Class: ", CareerClassName(character.CareerClass));
  sheet.Line("Alignment:    ", AlignmentText(character.Alignment));
  sheet.Line("Age:          ", character.Age);
  sheet.Line("Height:       ", character.Height);
  sheet.Line("Weight:       ", character.Weight);
  sheet.Line("Hair:         ", character.Hair);
  sheet.Line("Eyes:         ", character.Eyes);
  // Each entry keeps its own line; only entry 0 carries the label.
  for (std::size_t i = 0; i < character.Description.size(); ++i) {
    if (character.Description[i].empty()) continue;
    if (i == 0) {
      sheet.Line("Description:  ", character.Description[i]);
    } else {
      // Indented by the width of the label, so the text lines up with entry 0. If entry 0 is
      // empty, these lines stand without a label.
      sheet.Line(Spaces{14}, character.Description[i]);
    }
  }
  sheet.Line();
  sheet.Line("Current Career: ", CareerName(character.Career));
  sheet.Line("Career Path:    ", character.CareerPathText);
  // With no exits the whole line is dropped, whereas Skills and Languages further down keep their
  // label even when empty.
  AddListLines(sheet, "Career Exits:", 16, CareerExitNames(character), false);
  sheet.Line();
  // Laid out by hand to match ProfileWidths with two spaces between fields: counted after the 17
  // spaces, the fields start at 0, 3, 7, 11, 14 and so on. One-letter headings over two-character
  // fields stand at the right edge, where the digits end.
  sheet.Line(Spaces{17}, "M  WS  BS  S  T   W   I  A  Dex Ld  Int Cl  WP  Fel");
  AddStarterRow(sheet, character);
  AddProfileRow(sheet, "Advance Scheme:", character.AdvanceScheme);
  AddProfileRow(sheet, "Advances Taken:", character.AdvancesTaken);
  AddProfileRow(sheet, "Current Profile:", character.CurrentProfile);
  sheet.Line();
  AddListLines(sheet, "Skills:", 8, CodeTexts(character.Skills, SkillName), true);
  sheet.Line();
  sheet.Line("Fate Points: ", character.FatePoints);
  sheet.Line();
  // The speeds are looked up from the current profile, not from the starter profile.
  const MovementRowTexts movement = MovementTextsFor(character.CurrentProfile[M]);
  sheet.Line("Movement Rate  Yds./  Yds./  M.P.H.");
  sheet.Line("              10 Secs Min.");
  AddMovementLine(sheet, "Cautious", movement.Cautious);
  AddMovementLine(sheet, "Standard", movement.Standard);
  AddMovementLine(sheet, "Running", movement.Running);
  sheet.Line();
  AddListLines(sheet, "Languages:", 11, CodeTexts(character.Languages, LanguageText), true);
  sheet.Line();
  sheet.Line("Psychology & Health:");
  // With no text the heading is followed directly by the blank line.
  if (!character.Psychology.empty()) sheet.Line("  ", character.Psychology);
  sheet.Line();
  sheet.Line("Background");
  // Each text after its label and a colon, in a column 19 characters in.
  for (const auto& [label, text] : BackgroundTexts(character))
    sheet.Line(LeftAligned{std::string(label) + ":", 19}, text);
  sheet.Line();
  sheet.Line("Character generated by Valdrun Character Kilnmark v", version);
  return sheet.Finished();
}

// ---- HTML ----

// An entry is followed by ", " only when the very next entry is filled too.
void AddDescriptionCell(SheetBuilder& sheet, const TCharacter& character) {
  const auto& entries = character.Description;
  // Also true when there are no entries at all, so the cell is filled in that case as well.
  if (std::all_of(entries.begin(), entries.end(), [](const std::string& entry) { return entry.empty(); })) {
    sheet.Add(HtmlCell{""});
    return;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    sheet.Add(Html{entries[i]});
    // The bounds test has to come first: for the last entry, i + 1 is already past the end.
    if (i + 1 < entries.size() && !entries[i + 1].empty()) sheet.Add(", ");
  }
}

void AddStarterCell(SheetBuilder& sheet, const TCharacter& character, int i) {
  sheet.Line("          <TD>", StarterProfileText(character, i), "</TD>");
}

void AddProfileCells(SheetBuilder& sheet, std::string_view heading, const Profile& values) {
  sheet.Line("          <TD BGCOLOR=#999999>", heading, "</TD>");
  for (const int value : values) {
    // A value of 0 or less shows as an empty cell, with a non-breaking space to keep its border.
    if (value < 1) {
      sheet.Line("          <TD>&nbsp;</TD>");
    } else {
      sheet.Line("          <TD>", value, "</TD>");
    }
  }
}

void AddMovementCells(SheetBuilder& sheet, std::string_view pace, const MovementPaceTexts& texts) {
  sheet.Line("          <TD COLSPAN=2 BGCOLOR=#999999>", pace, "</TD>");
  // Pointers avoid copying the strings; their order must follow the headings of the movement table
  // in HtmlSheetUtf8.
  for (const std::string* value : {&texts.YardsPer10Seconds, &texts.YardsPerMinute, &texts.MilesPerHour}) {
    sheet.Line("          <TD>", Html{*value}, "</TD>");
  }
}

std::string HtmlSheetUtf8(const TCharacter& character, std::string_view version) {
  // Used twice below with different escaping: as an attribute value, where a quote would end it,
  // and as the text of the title element.
  const std::string title = TitleLine(character);
  SheetBuilder sheet(HtmlSheetBytes);
  sheet.Line("<HTML>");
  sheet.Line("<HEAD>");
  sheet.Line("<META NAME=\"Author\" CONTENT=\"Valdrun Character Kilnmark v", HtmlAttribute{version}, "\">");
  sheet.Line("<META NAME=\"Description\" CONTENT=\"", HtmlAttribute{title}, "\">");
  sheet.Line("<TITLE>", Html{title}, "</TITLE>");
  sheet.Line("</HEAD>");
  sheet.Line("<BODY BGCOLOR=#FFFFFF TEXT=#000000 MARGINWIDTH=5 LEFTMARGIN=5>");
  sheet.Line("<TABLE BORDER=1 WIDTH=95%>");

  // The outer table is eight columns wide, and the spans of each row add up to that: here 3 + 1 +
  // 1 + 2 + 1. A cell added or widened in one row needs its neighbours adjusted to match.
  sheet.Line("  <TR BGCOLOR=#999999>");
  sheet.Line("    <TD COLSPAN=3>Name</TD>");
  sheet.Line("    <TD>Race</TD>");
  sheet.Line("    <TD>Gender</TD>");
  sheet.Line("    <TD COLSPAN=2>Career Class</TD>");
  sheet.Line("    <TD>Alignment</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=3>", Html{character.Name}, "</TD>");
  sheet.Line("    <TD>", Html{RaceText(character.Race)}, "</TD>");
  sheet.Line("    <TD>", Html{GenderText(character.Gender)}, "</TD>");
  sheet.Line("    <TD COLSPAN=2>", Html{CareerClassName(character.CareerClass)}, "</TD>");
  sheet.Line("    <TD>", Html{AlignmentText(character.Alignment)}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR BGCOLOR=#999999>");
  sheet.Line("    <TD>Age</TD>");
  sheet.Line("    <TD>Height</TD>");
  sheet.Line("    <TD>Weight</TD>");
  sheet.Line("    <TD>Hair</TD>");
  sheet.Line("    <TD>Eyes</TD>");
  sheet.Line("    <TD COLSPAN=3>Description</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD>", character.Age, "</TD>");
  // In the order of the headings Height, Weight, Hair and Eyes above.
  for (const std::string* value : {&character.Height, &character.Weight, &character.Hair, &character.Eyes}) {
    sheet.Line("    <TD>", Html{*value}, "</TD>");
  }
  // Add leaves the line open, so the cell's start, its content and its end come out as one line.
  sheet.Add("    <TD COLSPAN=3>");
  AddDescriptionCell(sheet, character);
  sheet.Line("</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR BGCOLOR=#999999>");
  sheet.Line("    <TD COLSPAN=2>Current Career</TD>");
  sheet.Line("    <TD COLSPAN=3>Career Path</TD>");
  sheet.Line("    <TD COLSPAN=3>Career Exits</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=2>", Html{CareerName(character.Career)}, "</TD>");
  sheet.Line("    <TD COLSPAN=3>", Html{character.CareerPathText}, "</TD>");
  sheet.Line("    <TD COLSPAN=3>", HtmlList{CareerExitNames(character), ", "}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");

  // The profile is a table of its own inside a cell across all eight columns, because it needs
  // more columns than the outer table has.
  sheet.Line("    <TD COLSPAN=8>");
  sheet.Line("      <TABLE BORDER=1 WIDTH=100%>");
  sheet.Line("        <TR BGCOLOR=#999999>");
  sheet.Line("          <TD WIDTH=12%>&nbsp;</TD>");
  // Each row below must give one cell for each of these headings, after a first cell with the
  // row's name.
  for (const char* heading : ProfileNames) sheet.Line("          <TD WIDTH=6%>", heading, "</TD>");
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  sheet.Line("          <TD BGCOLOR=#999999>Starter Profile</TD>");
  for (int i = 0; i < ProfileSize; ++i) AddStarterCell(sheet, character, i);
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  AddProfileCells(sheet, "Advance Scheme", character.AdvanceScheme);
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  AddProfileCells(sheet, "Advances Taken", character.AdvancesTaken);
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  AddProfileCells(sheet, "Current Profile", character.CurrentProfile);
  sheet.Line("        </TR>");
  sheet.Line("      </TABLE>");
  sheet.Line("    </TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");

  sheet.Line("    <TD COLSPAN=6 BGCOLOR=#999999>Skills</TD>");
  sheet.Line("    <TD COLSPAN=2 BGCOLOR=#999999>Languages</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=6>", HtmlList{CodeTexts(character.Skills, SkillName), ", "}, "</TD>");
  // The break puts each language on its own line within the cell.
  sheet.Line("    <TD COLSPAN=2>", HtmlList{CodeTexts(character.Languages, LanguageText), "<BR>"}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");

  const MovementRowTexts movement = MovementTextsFor(character.CurrentProfile[M]);
  // Spans two rows and half the width: beside it stand the Psychology heading in this row and the
  // Psychology text in the next.
  sheet.Line("    <TD COLSPAN=4 ROWSPAN=2>");
  sheet.Line("      <TABLE BORDER=1 WIDTH=100%>");
  sheet.Line("        <TR BGCOLOR=#999999>");
  sheet.Line("          <TD COLSPAN=2>Movement Rate</TD>");
  sheet.Line("          <TD>Yds./ 10 Secs</TD>");
  sheet.Line("          <TD>Yds./ Min.</TD>");
  sheet.Line("          <TD>M.P.H.</TD>");
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  AddMovementCells(sheet, "Cautious", movement.Cautious);
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  AddMovementCells(sheet, "Standard", movement.Standard);
  sheet.Line("        </TR>");
  sheet.Line("        <TR>");
  AddMovementCells(sheet, "Running", movement.Running);
  sheet.Line("        </TR>");
  sheet.Line("      </TABLE>");
  sheet.Line("    </TD>");
  sheet.Line("    <TD COLSPAN=4 BGCOLOR=#999999>Psychology &amp; Health</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  // The only cell of its row, as the movement cell from the row above still fills the first four
  // columns.
  sheet.Line("    <TD COLSPAN=4>", HtmlCell{character.Psychology}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");

  sheet.Line("    <TD COLSPAN=8 BGCOLOR=#999999>Background</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=2 BGCOLOR=#999999>Place of Birth</TD>");
  sheet.Line("    <TD COLSPAN=4>", Html{BirthplaceText(character.Birthplace)}, "</TD>");
  sheet.Line("    <TD BGCOLOR=#999999>Birthday</TD>");
  sheet.Line("    <TD>", Html{character.Birthday}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=2 BGCOLOR=#999999>Parents</TD>");
  sheet.Line("    <TD COLSPAN=6>", Html{ParentsText(character)}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=2 BGCOLOR=#999999>Siblings</TD>");
  sheet.Line("    <TD COLSPAN=6>", Html{SiblingsText(character)}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD COLSPAN=2 BGCOLOR=#999999>Spouse &amp; Children</TD>");
  // HtmlCell rather than Html, because this text may be empty and the cell should keep its border.
  sheet.Line("    <TD COLSPAN=6>", HtmlCell{SpouseAndChildrenText(character)}, "</TD>");
  sheet.Line("  </TR>");
  sheet.Line("  <TR>");
  sheet.Line("    <TD BGCOLOR=#999999>Fate Points</TD>");
  sheet.Line("    <TD>", character.FatePoints, "</TD>");
  sheet.Line("    <TD BGCOLOR=#999999>Social Level</TD>");
  sheet.Line("    <TD>", Html{SocialLevelText(character)}, "</TD>");
  sheet.Line("    <TD BGCOLOR=#999999>Religion</TD>");
  // Tested before GodText is asked, so a character without a religion gets a blank cell.
  if (character.Religion == NoReligion) {
    sheet.Line("    <TD COLSPAN=3>&nbsp;</TD>");
  } else {
    sheet.Line("    <TD COLSPAN=3>", Html{GodText(character.Religion)}, "</TD>");
  }
  sheet.Line("  </TR>");

  sheet.Line("</TABLE>");
  sheet.Line("</BODY>");
  sheet.Line("</HTML>");
  return sheet.Finished();
}

// Turns the yes or no of the atomic write into a result with a message that names the path; a
// default WriteResult stands for success.
WriteResult WriteFile(const std::string& path, const std::string& bytes) {
  if (!WriteFileAtomically(path, bytes)) return {false, "Unable to write to " + path};
  return {};
}

}  // namespace

// A character that Windows-1252 lacks becomes a question mark, as plain text has no other way to
// show it.
std::string CharacterSheetText(const TCharacter& character, std::string_view version) {
  return ToWindows1252(TextSheetUtf8(character, version), UnencodableAs::QuestionMark);
}

// Here such a character becomes a numeric reference, which a browser shows as the character
// itself. That has to happen after escaping, or the reference's own ampersand would be escaped.
std::string CharacterSheetHtml(const TCharacter& character, std::string_view version) {
  return ToWindows1252(HtmlSheetUtf8(character, version), UnencodableAs::CharacterReference);
}

std::string CharacterSheetText(const TCharacter& character) { return CharacterSheetText(character, VersionText()); }

// Skips the Windows-1252 step, so characters that the saved file would show as question marks are
// still there.
std::string CharacterSheetTextUtf8(const TCharacter& character) { return TextSheetUtf8(character, VersionText()); }

std::string CharacterSheetHtml(const TCharacter& character) { return CharacterSheetHtml(character, VersionText()); }

WriteResult SaveCharacterAsText(const TCharacter& character, const std::string& path) {
  return WriteFile(path, CharacterSheetText(character));
}

WriteResult SaveCharacterAsHtml(const TCharacter& character, const std::string& path) {
  return WriteFile(path, CharacterSheetHtml(character));
}

// The log is passed by address and so is never null here, but an empty one still yields the line
// saying there is no log. Lines end in a plain line feed, not CR LF as in the sheets.
WriteResult SaveRollLogAsText(const TCharacter& character, const RollLog& log, const std::string& path) {
  return WriteFile(path, RollLogDocument(character, &log));
}

}  // namespace kilnmark
