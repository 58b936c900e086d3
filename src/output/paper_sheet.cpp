/*
 * Turns a character record into a description of its printed sheet: bands of weighted columns,
 * which hold blocks such as headings, texts and tables. Nothing is drawn or written to a file
 * here. DescribePaperSheet calls one function for each band, and these only read the record and do
 * not depend on each other. Record text is cleaned on its way into a cell or block, while fixed
 * wording goes in as it stands.
 */
#include "output/paper_sheet.h"

#include <algorithm>
#include <utility>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/control_characters.h"
#include "origins/homeland.h"
#include "output/display.h"
#include "output/movement.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

// Skills are listed in this many columns, filled top to bottom, then left to right: two, so that
// the longest skill name stands on one line.
constexpr std::size_t SkillColumns = 2;

// The share of a two-column table's width its labels take.
constexpr double LabelWeight = 22;
// With LabelWeight this makes 100, so the two read as percentages; change them together.
constexpr double ValueWeight = 78;

// A record text as a cell or block holds it: well-formed UTF-8, control characters made spaces.
std::string Clean(std::string_view text) {
  // The result is copied into a string of its own, so it does not depend on the scratch buffer or
  // the caller's text after the return.
  std::string scratch;
  std::string clean(WellFormedUtf8(text, scratch));
  // Each control byte becomes one space, so the length stays the same. The cast matters where char
  // is signed: bytes beyond ASCII would otherwise be negative.
  std::replace_if(
      clean.begin(), clean.end(), [](char byte) { return IsControlCharacter(static_cast<unsigned char>(byte)); }, ' ');
  return clean;
}

// The record texts, each cleaned, joined by the separator.
std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
  // The pieces are cleaned before they are joined, not after, so that a newline used as the
  // separator survives while one inside a piece becomes a space. An empty list gives an empty
  // string.
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += Clean(texts[i]);
  }
  return joined;
}

// Label and NumberLabel take their text as it is; Value and Number clean theirs. Text from a
// record must go through Clean before it is made a label.
PaperCell Label(std::string text) { return {std::move(text), PaperCellStyle::Label}; }
PaperCell Value(std::string_view text) { return {Clean(text), PaperCellStyle::Value}; }
PaperCell NumberLabel(std::string text) { return {std::move(text), PaperCellStyle::NumberLabel}; }
PaperCell Number(std::string_view text) { return {Clean(text), PaperCellStyle::Number}; }

// None of these three cleans its text. Text in particular must not, because the languages reach it
// joined by newlines that have to stay.
PaperBlock Heading(std::string text) { return {PaperBlockKind::Heading, std::move(text), {}}; }
PaperBlock Text(std::string text) { return {PaperBlockKind::Text, std::move(text), {}}; }
PaperBlock Table(PaperTable table) { return {PaperBlockKind::Table, {}, std::move(table)}; }

// A table of a heading and a value on each row.
PaperTable LabelledRows(const std::vector<std::pair<std::string, std::string>>& rows) {
  PaperTable table{{LabelWeight, ValueWeight}, true, {}};
  for (const auto& [label, value] : rows) table.Rows.push_back({Label(Clean(label)), Value(value)});
  return table;
}

// A single column has the whole width whatever its weight, so 1 will do.
PaperBand Across(std::vector<PaperBlock> blocks) { return {{PaperColumn{1, std::move(blocks)}}}; }

PaperBand TitleBand(const TCharacter& c) {
  // The two empty rows must exist before the loops below index them. Headings and values are
  // matched by position alone, so a new heading needs its value at the same place in the second
  // list, and the weight count raised from 5.
  PaperTable table{std::vector<double>(5, 1), true, {{}, {}}};
  for (const char* heading : {"Race", "Gender", "Career Class", "Alignment", "Current Career"})
    table.Rows[0].push_back(Label(heading));
  for (const std::string& value : {RaceText(c.Race), GenderText(c.Gender), CareerClassName(c.CareerClass),
                                   AlignmentText(c.Alignment), CareerName(c.Career)})
    table.Rows[1].push_back(Value(value));
  return Across({{PaperBlockKind::Title, Clean(c.Name), {}}, Table(std::move(table))});
}

// One label cell and then one cell for each profile value, which matches the 1 + ProfileSize
// weights in ProfileBand.
std::vector<PaperCell> ProfileRow(std::string heading, const Profile& values) {
  std::vector<PaperCell> row = {Label(std::move(heading))};
  for (const int value : values) row.push_back(Number(std::to_string(value)));
  return row;
}

PaperBand ProfileBand(const TCharacter& c) {
  std::vector<double> weights(1 + ProfileSize, 1);
  // The label column is four times as wide as a number column, to hold names such as "Advance
  // Scheme".
  weights[0] = 4;
  PaperTable table{std::move(weights), true, {{Label("")}, {Label("Starter Profile")}}};
  for (const char* name : ProfileNames) table.Rows[0].push_back(NumberLabel(name));
  for (int i = 0; i < ProfileSize; ++i) table.Rows[1].push_back(Number(StarterProfileText(c, i)));
  table.Rows.push_back(ProfileRow("Advance Scheme", c.AdvanceScheme));
  table.Rows.push_back(ProfileRow("Advances Taken", c.AdvancesTaken));
  table.Rows.push_back(ProfileRow("Current Profile", c.CurrentProfile));
  std::vector<PaperBlock> blocks = {Heading("Profile"), Table(std::move(table))};
  // The footnote is added only when at least one starting value is flagged as modified; otherwise
  // the band ends with the table.
  if (std::find(c.ProfileModified.begin(), c.ProfileModified.end(), true) != c.ProfileModified.end())
    blocks.push_back({PaperBlockKind::Note, "* starting value changed by a distinguishing characteristic", {}});
  return Across(std::move(blocks));
}

PaperBand CareerBand(const TCharacter& c) {
  PaperTable table = LabelledRows({{"Career Path", c.CareerPathText}});
  // Built directly instead of with Value, since Joined has already cleaned each exit.
  table.Rows.push_back({Label("Career Exits"), {Joined(CareerExitNames(c), ", "), PaperCellStyle::Value}});
  return Across({Heading("Career"), Table(std::move(table))});
}

// In columns read downwards, so that the list keeps the order the character learnt them in.
PaperBand SkillsBand(const TCharacter& c) {
  const std::vector<std::string> skills = CodeTexts(c.Skills, SkillName);
  if (skills.empty()) return Across({Heading("Skills"), Text("None")});
  // Rounded up, so that an odd skill still gets a row: 7 skills in 2 columns give (7 + 1) / 2 = 4
  // rows.
  const std::size_t rows = (skills.size() + SkillColumns - 1) / SkillColumns;
  PaperTable table{std::vector<double>(SkillColumns, 1), false, {}};
  for (std::size_t row = 0; row < rows; ++row) {
    std::vector<PaperCell>& cells = table.Rows.emplace_back();
    for (std::size_t column = 0; column < SkillColumns; ++column) {
      // With 7 skills in 4 rows, the first column takes indexes 0 to 3 and the second 4 to 6. Its
      // last cell would be index 7, past the end, and is filled with an empty text so that each
      // row has the same number of cells.
      const std::size_t index = column * rows + row;
      cells.push_back(Value(index < skills.size() ? std::string_view(skills[index]) : std::string_view()));
    }
  }
  return Across({Heading("Skills"), Table(std::move(table))});
}

PaperTable MovementTable(const TCharacter& c) {
  // The rates follow the current profile, so advances count. A value outside the table gives empty
  // texts: the labels still stand, with blank cells beside them.
  const MovementRowTexts movement = MovementTextsFor(c.CurrentProfile[M]);
  PaperTable table{{1, 1.2, 1.1, 0.8}, true, {{Label("")}}};
  for (const char* heading : {"Yds./ 10 Secs", "Yds./ Min.", "M.P.H."}) table.Rows[0].push_back(NumberLabel(heading));
  // These point into the local movement above, which outlives the loop that reads them.
  const std::pair<const char*, const MovementPaceTexts*> paces[] = {
      {"Cautious", &movement.Cautious}, {"Standard", &movement.Standard}, {"Running", &movement.Running}};
  for (const auto& [pace, texts] : paces) {
    std::vector<PaperCell>& row = table.Rows.emplace_back();
    row.push_back(Label(pace));
    for (const std::string* value : {&texts->YardsPer10Seconds, &texts->YardsPerMinute, &texts->MilesPerHour})
      row.push_back(Number(*value));
  }
  return table;
}

// Languages beside the movement rates and psychology, which are short.
PaperBand LanguagesMovementAndPsychologyBand(const TCharacter& c) {
  const std::vector<std::string> languages = CodeTexts(c.Languages, LanguageText);
  PaperBand band;
  band.Columns.push_back({32, {Heading("Languages"), Text(languages.empty() ? "None" : Joined(languages, "\n"))}});
  // An empty column that serves as a gap: 32 + 4 + 64 make 100.
  band.Columns.push_back({4, {}});
  band.Columns.push_back({64,
                          {Heading("Movement Rates"), Table(MovementTable(c)), Heading("Psychology & Health"),
                           Text(Clean(c.Psychology))}});
  return band;
}

PaperBand AppearanceBand(const TCharacter& c) {
  // The second row starts with the age, which is a number and needs converting; the loop below
  // adds the four texts after it, under their headings.
  PaperTable table{std::vector<double>(5, 1), true, {{}, {Value(std::to_string(c.Age))}}};
  for (const char* heading : {"Age", "Height", "Weight", "Hair", "Eyes"}) table.Rows[0].push_back(Label(heading));
  for (const std::string* value : {&c.Height, &c.Weight, &c.Hair, &c.Eyes}) table.Rows[1].push_back(Value(*value));
  // Empty entries are dropped first, as each would leave a blank line in the joined text. If none
  // remain, the description row is still there with an empty cell.
  std::vector<std::string> entries;
  std::copy_if(c.Description.begin(), c.Description.end(), std::back_inserter(entries),
               [](const std::string& entry) { return !entry.empty(); });
  // These rows hold a single cell carrying 5, the number of columns set by the weights above; keep
  // the two equal.
  table.Rows.push_back({{"Description", PaperCellStyle::Label, 5}});
  // Value would clean the joined text again and turn its line breaks into spaces, so the cell is
  // built directly.
  table.Rows.push_back({{Joined(entries, "\n"), PaperCellStyle::Value, 5}});
  return Across({Heading("Appearance"), Table(std::move(table))});
}

PaperBand BackgroundBand(const TCharacter& c) {
  // Gathered as pairs so that the fate points, a number, can join the texts as the last row.
  // LabelledRows does the cleaning.
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [label, text] : BackgroundTexts(c)) rows.emplace_back(label, text);
  rows.emplace_back("Fate Points", std::to_string(c.FatePoints));
  return Across({Heading("Background"), Table(LabelledRows(rows))});
}

}  // namespace

// The order of this list is the order of the bands in the sheet.
PaperSheet DescribePaperSheet(const TCharacter& character) {
  return {{TitleBand(character), ProfileBand(character), CareerBand(character), SkillsBand(character),
           LanguagesMovementAndPsychologyBand(character), AppearanceBand(character), BackgroundBand(character)}};
}

std::string PaperSheetFooter(std::string_view version) { return "Kilnmark " + std::string(version); }

std::string PaperSheetFooter() { return PaperSheetFooter(VersionText()); }

}  // namespace kilnmark
