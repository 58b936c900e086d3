#pragma once
// The paper sheet: one character laid out for printing, described as data - bands down the page,
// each of columns side by side holding headings, texts and tables of cells. The Qt side
// (src/paper) measures, lays it out on pages and draws it to a PDF or a printer; nothing here
// knows Qt. Unlike the Save As sheets the texts are UTF-8 and keep every character as itself.

#include <string>
#include <string_view>
#include <vector>

#include "model/character.h"

namespace kilnmark {

// How a cell looks: a label is bold on light grey, a value plain on white; a number and its
// label are centred, the others start at the left.
enum class PaperCellStyle { Label, Value, NumberLabel, Number };

// A cell's text is well-formed UTF-8 without control characters except '\n', which starts a new
// line; an empty text still takes a line.
struct PaperCell {
  std::string Text;
  PaperCellStyle Style = PaperCellStyle::Value;
  // The columns it covers, from its own.
  int Span = 1;

  bool operator==(const PaperCell&) const = default;
};

// The columns' widths are shares of the table's width. A ruled table has grey grid lines round
// every cell; an open one has neither lines nor shading.
struct PaperTable {
  std::vector<double> ColumnWeights;
  bool Ruled = true;
  std::vector<std::vector<PaperCell>> Rows;
};

enum class PaperBlockKind {
  Title,  // the name, large and bold
  Heading,  // a section's heading, bold
  Text,  // plain lines ('\n' between them), wrapped to the column
  Note,  // a small grey remark under a table
  Table,
};

struct PaperBlock {
  PaperBlockKind Kind = PaperBlockKind::Text;
  std::string Text;  // for every kind but Table
  PaperTable Table;  // for a Table
};

// A column takes its share of the band's width; one without blocks is a gap.
struct PaperColumn {
  double Weight = 1;
  std::vector<PaperBlock> Blocks;
};

// The bands go down the page one under another; most have one column.
struct PaperBand {
  std::vector<PaperColumn> Columns;
};

struct PaperSheet {
  std::vector<PaperBand> Bands;
};

// The character's sheet: name, profile, career, skills, languages beside the movement rates and
// psychology, appearance, background. Every record text is kept as itself except that a control
// character becomes a space and a broken UTF-8 sequence U+FFFD.
PaperSheet DescribePaperSheet(const TCharacter& character);

// "Kilnmark <version>", printed at the foot of every page.
std::string PaperSheetFooter(std::string_view version);
std::string PaperSheetFooter();

}  // namespace kilnmark
