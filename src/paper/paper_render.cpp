#include "paper/paper_render.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "output/display.h"
#include "output/paper_sheet.h"

namespace kilnmark {
namespace {

// The face the sheet is set in: installed with the program's dependencies, with the Latin, Greek
// and Cyrillic letters names may hold, and embedded in every PDF.
constexpr const char* SheetFontFamily = "DejaVu Sans";
constexpr double SheetFontPoints = 9;
constexpr double FooterFontPoints = 7.5;
// Between the last line of a page's text and the footer, in points.
constexpr double FooterGapPoints = 6;
// Between the two columns of a landscape page, in points.
constexpr double ColumnGapPoints = 18;
// The footer and the notes under tables, in a dark grey.
const QColor FooterColour(0x40, 0x40, 0x40);

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Without ligatures, so that a reader's search and copy find "fi" as the two letters typed.
QFont SheetFont(double points) {
  QFont font(QString::fromLatin1(SheetFontFamily));
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

namespace {

// The standard size of that name; A4 for a name no page setup gives.
QPageSize::PageSizeId PageSizeOfName(const std::string& name) {
  const QString key = QString::fromStdString(name);
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const auto size = static_cast<QPageSize::PageSizeId>(id);
    if (size != QPageSize::Custom && QPageSize::key(size) == key) return size;
  }
  return QPageSize::A4;
}

}  // namespace

QPageLayout ToPageLayout(const PaperLayout& layout) {
  const QPageSize size(PageSizeOfName(layout.Size));
  const QPageLayout::Orientation orientation =
      layout.Orientation == PaperOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(size, orientation, QMarginsF(layout.LeftMm, layout.TopMm, layout.RightMm, layout.BottomMm),
                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

PaperLayout FromPageLayout(const QPageLayout& layout) {
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  const auto margin = [](double mm) { return std::clamp(mm, 0.0, MaximumMarginMm); };
  PaperLayout paper;
  // A size of the user's own has no standard name and is kept as A4.
  const QPageSize::PageSizeId id = layout.pageSize().id();
  paper.Size = id == QPageSize::Custom ? std::string(PaperSize::A4) : QPageSize::key(id).toStdString();
  paper.Orientation =
      layout.orientation() == QPageLayout::Landscape ? PaperOrientation::Landscape : PaperOrientation::Portrait;
  paper.LeftMm = margin(margins.left());
  paper.TopMm = margin(margins.top());
  paper.RightMm = margin(margins.right());
  paper.BottomMm = margin(margins.bottom());
  return paper;
}

namespace {

// The sheet's looks, in points. Greys only, so that it reads the same on a black-and-white printer.
constexpr double TitleFontPoints = 17;
constexpr double HeadingFontPoints = 10.5;
constexpr double NoteFontPoints = 7.5;
constexpr double Pixel = 0.75;  // a screen pixel, 1/96 inch
constexpr double TitleSpaceAfter = 2 * Pixel;
constexpr double HeadingSpaceBefore = 7 * Pixel;
constexpr double HeadingSpaceAfter = 2 * Pixel;
constexpr double NoteSpaceBefore = 2 * Pixel;
constexpr double RuleWidth = Pixel;
// Between a cell's edge and its text: a ruled table's cells have room for the lines round them.
constexpr double RuledCellPadding = 3 * Pixel;
constexpr double OpenCellPadding = Pixel;
const QColor LabelShade(0xe0, 0xe0, 0xe0);
const QColor RuleColour(0x80, 0x80, 0x80);

// One line of a typeset text, drawn with the origin of its text's layout at `at`.
struct Line {
  const QTextLayout* layout;
  int index;
  QPointF at;
  const QColor* colour;
};

// A piece of the sheet that is never split across pages: a line of text or a table's row (a row
// taller than a page is first cut between its lines). Its contents are placed from its own top.
struct Piece {
  double before = 0;  // space above it, dropped at the top of a page
  double height = 0;
  bool keepWithNext = false;
  std::vector<QRectF> shades;
  std::vector<QRectF> rules;
  std::vector<Line> lines;

  // Adds the other's contents moved down by `down`.
  void Take(const Piece& other, double down) {
    for (const QRectF& shade : other.shades) shades.push_back(shade.translated(0, down));
    for (const QRectF& rule : other.rules) rules.push_back(rule.translated(0, down));
    for (Line line : other.lines) {
      line.at.ry() += down;
      lines.push_back(line);
    }
  }
};

QString SheetText(const std::string& text) {
  QString typed = FromUtf8(text);
  typed.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return typed;
}

// Measures the sheet's texts on the device and lays the sheet out as pieces, top to bottom, for
// a column of the given width. The pieces point into the layout's typeset texts.
class SheetLayout {
 public:
  SheetLayout(QPagedPaintDevice& device, const PaperSheet& sheet, double width, double bodyHeight)
      : device_(device), toDevice_(device.logicalDpiY() / 72.0), width_(width), bodyHeight_(bodyHeight) {
    plain_ = SheetFont(SheetFontPoints);
    bold_ = plain_;
    bold_.setBold(true);
    title_ = SheetFont(TitleFontPoints);
    title_.setBold(true);
    heading_ = SheetFont(HeadingFontPoints);
    heading_.setBold(true);
    note_ = SheetFont(NoteFontPoints);
    for (const PaperBand& band : sheet.Bands) AddBand(band);
  }

  std::vector<Piece>& Pieces() { return pieces_; }

 private:
  double Points(double points) const { return points * toDevice_; }

  void AddBand(const PaperBand& band) {
    const double width = width_;
    if (band.Columns.size() == 1) {
      AddColumn(band.Columns.front().Blocks, 0, width, pieces_);
      return;
    }
    // Side by side as one piece, unless that is taller than a page: then one column after another.
    double total = 0;
    for (const PaperColumn& column : band.Columns) total += column.Weight;
    Piece side;
    double left = 0;
    bool first = true;
    for (const PaperColumn& column : band.Columns) {
      const double columnWidth = width * column.Weight / total;
      std::vector<Piece> pieces;
      AddColumn(column.Blocks, left, columnWidth, pieces);
      left += columnWidth;
      double y = 0;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == 0) {
          side.before = first ? pieces[i].before : std::max(side.before, pieces[i].before);
          first = false;
        } else {
          y += pieces[i].before;
        }
        side.Take(pieces[i], y);
        y += pieces[i].height;
      }
      side.height = std::max(side.height, y);
    }
    if (side.height <= bodyHeight_) {
      pieces_.push_back(std::move(side));
      return;
    }
    for (const PaperColumn& column : band.Columns) AddColumn(column.Blocks, 0, width, pieces_);
  }

  void AddColumn(const std::vector<PaperBlock>& blocks, double left, double width, std::vector<Piece>& pieces) {
    for (const PaperBlock& block : blocks) {
      switch (block.Kind) {
        case PaperBlockKind::Title: AddLines(block.Text, title_, 0, TitleSpaceAfter, true, left, width, pieces); break;
        case PaperBlockKind::Heading:
          AddLines(block.Text, heading_, HeadingSpaceBefore, HeadingSpaceAfter, true, left, width, pieces);
          break;
        case PaperBlockKind::Text: AddLines(block.Text, plain_, 0, 0, false, left, width, pieces); break;
        case PaperBlockKind::Note:
          AddLines(block.Text, note_, NoteSpaceBefore, 0, false, left, width, pieces, &FooterColour);
          break;
        case PaperBlockKind::Table: AddTable(block.Table, left, width, pieces); break;
      }
    }
  }

  // The text wrapped to the width, its lines from y 0; its height.
  const QTextLayout& Typeset(const std::string& text, const QFont& font, Qt::Alignment alignment, double width,
                             double& height) {
    QTextLayout& layout = typeset_.emplace_back(SheetText(text), font, &device_);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    return layout;
  }

  // A text outside tables, a piece for each of its lines so that a long one goes on over pages;
  // the first line takes the space before, the last the space after.
  void AddLines(const std::string& text, const QFont& font, double before, double after, bool keepWithNext, double left,
                double width, std::vector<Piece>& pieces, const QColor* colour = &BodyColour) {
    double height = 0;
    const QTextLayout& layout = Typeset(text, font, Qt::AlignLeft, width, height);
    const int count = layout.lineCount();
    for (int i = 0; i < count; ++i) {
      const QTextLine line = layout.lineAt(i);
      Piece& piece = pieces.emplace_back();
      piece.before = i == 0 ? Points(before) : 0;
      piece.height = line.height() + (i + 1 == count ? Points(after) : 0);
      piece.keepWithNext = keepWithNext;
      piece.lines.push_back({&layout, i, QPointF(left, -line.y()), colour});
    }
  }

  void AddTable(const PaperTable& table, double left, double width, std::vector<Piece>& pieces) {
    double total = 0;
    for (double weight : table.ColumnWeights) total += weight;
    std::vector<double> edges = {left};
    for (double weight : table.ColumnWeights) edges.push_back(edges.back() + width * weight / total);
    const double padding = Points(table.Ruled ? RuledCellPadding : OpenCellPadding);
    for (const std::vector<PaperCell>& cells : table.Rows) {
      Piece row;
      std::size_t column = 0;
      struct Placed {
        QRectF cell;
        bool shaded;
      };
      std::vector<Placed> placed;
      for (const PaperCell& cell : cells) {
        const std::size_t end = std::min(edges.size() - 1, column + static_cast<std::size_t>(std::max(1, cell.Span)));
        const double x = edges[column];
        const double cellWidth = edges[end] - x;
        column = end;
        const bool label = cell.Style == PaperCellStyle::Label || cell.Style == PaperCellStyle::NumberLabel;
        const bool centred = cell.Style == PaperCellStyle::Number || cell.Style == PaperCellStyle::NumberLabel;
        double height = 0;
        const QTextLayout& layout =
            Typeset(cell.Text, label ? bold_ : plain_, centred ? Qt::AlignHCenter : Qt::AlignLeft,
                    std::max(0.0, cellWidth - 2 * padding), height);
        for (int i = 0; i < layout.lineCount(); ++i)
          row.lines.push_back({&layout, i, QPointF(x + padding, padding), &BodyColour});
        row.height = std::max(row.height, height + 2 * padding);
        placed.push_back({QRectF(x, 0, cellWidth, 0), label && table.Ruled});
      }
      for (Placed& cell : placed) {
        cell.cell.setHeight(row.height);
        if (cell.shaded) row.shades.push_back(cell.cell);
        if (table.Ruled) row.rules.push_back(cell.cell);
      }
      if (row.height <= bodyHeight_) {
        pieces.push_back(std::move(row));
      } else {
        Slice(row, pieces);
      }
    }
  }

  // A row taller than a page, cut between its lines of text into pieces that fit.
  void Slice(const Piece& row, std::vector<Piece>& pieces) const {
    std::vector<Line> lines = row.lines;
    const auto top = [](const Line& line) { return line.at.y() + line.layout->lineAt(line.index).y(); };
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) { return top(a) < top(b); });
    double start = 0;
    Piece slice;
    const auto finish = [&](double end) {
      const QRectF band(-1e9, start, 2e9, end - start);
      for (const QRectF& shade : row.shades) slice.shades.push_back(shade.intersected(band).translated(0, -start));
      for (const QRectF& rule : row.rules) slice.rules.push_back(rule.intersected(band).translated(0, -start));
      slice.height = end - start;
      pieces.push_back(std::move(slice));
      slice = Piece();
      start = end;
    };
    for (Line line : lines) {
      const double lineTop = top(line);
      const double lineBottom = lineTop + line.layout->lineAt(line.index).height();
      if (lineBottom - start > bodyHeight_ && lineTop > start) finish(lineTop);
      line.at.ry() -= start;
      slice.lines.push_back(line);
    }
    finish(std::max(start, row.height));
  }

  static inline const QColor BodyColour{Qt::black};

  QPagedPaintDevice& device_;
  double toDevice_;
  double width_;
  double bodyHeight_;
  QFont plain_, bold_, title_, heading_, note_;
  std::deque<QTextLayout> typeset_;
  std::vector<Piece> pieces_;
};

// The pieces on each page, with the top of each.
using Placement = std::vector<std::pair<const Piece*, double>>;

// `heightOf` gives the height of the n-th page (or column) to fill.
std::vector<Placement> Paginate(const std::vector<Piece>& pieces, const std::function<double(std::size_t)>& heightOf) {
  std::vector<Placement> pages(1);
  double y = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    double needed = piece.height;
    if (piece.keepWithNext && i + 1 < pieces.size()) needed += pieces[i + 1].before + pieces[i + 1].height;
    double before = pages.back().empty() ? 0 : piece.before;
    if (!pages.back().empty() && y + before + needed > heightOf(pages.size() - 1)) {
      pages.emplace_back();
      y = 0;
      before = 0;
    }
    y += before;
    pages.back().emplace_back(&piece, y);
    y += piece.height;
  }
  return pages;
}

// How many bands from the top go across a landscape page: up to the last that holds a table of
// ten columns or more, which two columns could not hold; none when there is no such table.
std::size_t WideBandsAtTheTop(const PaperSheet& sheet) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < sheet.Bands.size(); ++i)
    for (const PaperColumn& column : sheet.Bands[i].Columns)
      for (const PaperBlock& block : column.Blocks)
        if (block.Kind == PaperBlockKind::Table && block.Table.ColumnWeights.size() >= 10) count = i + 1;
  return count;
}

// The page's shading under its grid lines under its text.
void DrawPage(QPainter& painter, const Placement& page, double ruleWidth) {
  std::vector<QRectF> rects;
  for (const auto& [piece, top] : page)
    for (const QRectF& shade : piece->shades) rects.push_back(shade.translated(0, top));
  if (!rects.empty()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(LabelShade);
    painter.drawRects(rects.data(), static_cast<int>(rects.size()));
  }
  rects.clear();
  for (const auto& [piece, top] : page)
    for (const QRectF& rule : piece->rules) rects.push_back(rule.translated(0, top));
  if (!rects.empty()) {
    painter.setPen(QPen(RuleColour, ruleWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(rects.data(), static_cast<int>(rects.size()));
  }
  const QColor* colour = nullptr;
  for (const auto& [piece, top] : page) {
    for (const Line& line : piece->lines) {
      if (line.colour != colour) {
        colour = line.colour;
        painter.setPen(*colour);
      }
      line.layout->lineAt(line.index).draw(&painter, line.at + QPointF(0, top));
    }
  }
}

}  // namespace

struct PaperSheetPainter::Impl {
  explicit Impl(QPagedPaintDevice& device) : device(device) {}

  QPagedPaintDevice& device;
  QPainter painter;
  QString footer = FromUtf8(PaperSheetFooter());
  bool anyPage = false;
};

PaperSheetPainter::PaperSheetPainter(QPagedPaintDevice& device) : impl_(std::make_unique<Impl>(device)) {
  impl_->painter.begin(&device);
}

PaperSheetPainter::~PaperSheetPainter() { Finish(); }

bool PaperSheetPainter::IsActive() const { return impl_->painter.isActive(); }

int PaperSheetPainter::Draw(const TCharacter& character) {
  QPainter& painter = impl_->painter;
  if (!painter.isActive()) return 0;
  QPagedPaintDevice& device = impl_->device;

  // The text is measured in the device's own units, so that what is measured is what is drawn.
  const QFont footerFont = SheetFont(FooterFontPoints);
  const QFontMetricsF footerMetrics(footerFont, &device);
  const double pointsToDevice = device.logicalDpiY() / 72.0;
  const double footerHeight = footerMetrics.height() + FooterGapPoints * pointsToDevice;
  const QSizeF area(device.width(), device.height());
  const double bodyHeight = area.height() - footerHeight;
  // A landscape page is too short for the sheet as one column: the bands of wide tables (the
  // profile) go across the top of the first page, and the rest runs in two columns under them.
  PaperSheet rest = DescribePaperSheet(character);
  PaperSheet across;
  const std::size_t wide = WideBandsAtTheTop(rest);
  const int columns = area.width() > area.height() && wide > 0 ? 2 : 1;
  if (columns == 2) {
    across.Bands.assign(rest.Bands.begin(), rest.Bands.begin() + static_cast<std::ptrdiff_t>(wide));
    rest.Bands.erase(rest.Bands.begin(), rest.Bands.begin() + static_cast<std::ptrdiff_t>(wide));
  }
  const double gap = ColumnGapPoints * pointsToDevice;
  const double columnWidth = (area.width() - gap * (columns - 1)) / columns;

  SheetLayout top(device, across, area.width(), bodyHeight);
  const std::vector<Placement> topPlaced = Paginate(top.Pieces(), [bodyHeight](std::size_t) { return bodyHeight; });
  double topHeight = 0;
  if (!top.Pieces().empty()) topHeight = topPlaced.front().back().second + topPlaced.front().back().first->height + gap;
  SheetLayout layout(device, rest, columnWidth, bodyHeight);
  const std::vector<Placement> placed = Paginate(
      layout.Pieces(), [&](std::size_t n) { return n < std::size_t(columns) ? bodyHeight - topHeight : bodyHeight; });
  const int pages = static_cast<int>((placed.size() + columns - 1) / columns);

  const QString name = FromUtf8(character.Name);
  for (int page = 0; page < pages; ++page) {
    if (impl_->anyPage) device.newPage();
    impl_->anyPage = true;
    if (page == 0 && !top.Pieces().empty()) DrawPage(painter, topPlaced.front(), RuleWidth * pointsToDevice);
    for (int column = 0; column < columns; ++column) {
      const std::size_t placement =
          static_cast<std::size_t>(page) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
      if (placement >= placed.size()) break;
      const QPointF origin(column * (columnWidth + gap), page == 0 ? topHeight : 0);
      // A page of one column is drawn as it always was, without a moved origin in its drawing.
      if (origin.isNull()) {
        DrawPage(painter, placed[placement], RuleWidth * pointsToDevice);
        continue;
      }
      painter.save();
      painter.translate(origin);
      DrawPage(painter, placed[placement], RuleWidth * pointsToDevice);
      painter.restore();
    }

    // The program at the left; a sheet of several pages numbers them at the right.
    painter.setFont(footerFont);
    painter.setPen(FooterColour);
    const QRectF footer(0, area.height() - footerMetrics.height(), area.width(), footerMetrics.height());
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, impl_->footer);
    if (pages > 1) {
      QString number = QStringLiteral("page %1 of %2").arg(page + 1).arg(pages);
      if (!name.isEmpty()) number = name + QStringLiteral(", ") + number;
      painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, number);
    }
  }
  return pages;
}

bool PaperSheetPainter::Finish() {
  if (!impl_->painter.isActive()) return false;
  return impl_->painter.end();
}

bool DrawPaperSheets(std::span<const TCharacter> characters, QPagedPaintDevice& device) {
  PaperSheetPainter painter(device);
  if (!painter.IsActive()) return false;
  for (const TCharacter& character : characters) painter.Draw(character);
  return painter.Finish();
}

namespace {

// The writer stamps its document info with the time it finished. The entry is the first
// " (D:" of the document: a text string written before it has every "(" escaped. It is rewritten
// in place, padded with spaces, so that no offset after it moves.
void SetCreationDate(QByteArray& pdf, const PdfCreationDate& date) {
  if (date.kind == PdfCreationDate::Kind::Now) return;
  static constexpr std::string_view key = "/CreationDate (D:";
  const qsizetype start = pdf.indexOf(QByteArrayView(key.data(), static_cast<qsizetype>(key.size())));
  if (start < 0) return;
  const qsizetype close = pdf.indexOf(')', start);
  if (close < 0) return;
  QByteArray entry;
  if (date.kind == PdfCreationDate::Kind::At)
    entry = "/CreationDate (D:" +
            QDateTime::fromSecsSinceEpoch(date.secondsSinceEpoch, Qt::UTC)
                .toString(QStringLiteral("yyyyMMddHHmmss"))
                .toLatin1() +
            "Z)";
  const qsizetype length = close + 1 - start;
  if (entry.size() > length) return;
  entry.append(length - entry.size(), ' ');
  pdf.replace(start, length, entry);
}

}  // namespace

PdfCreationDate PdfCreationDateFromEnvironment(bool seeded) {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    std::int64_t seconds = 0;
    const char* end = epoch + std::strlen(epoch);
    // Up to the year 9999, so that the date keeps its four digits.
    if (const auto [rest, error] = std::from_chars(epoch, end, seconds);
        error == std::errc{} && rest == end && seconds >= 0 && seconds <= 253402300799)
      return {PdfCreationDate::Kind::At, seconds};
  }
  return {seeded ? PdfCreationDate::Kind::LeftOut : PdfCreationDate::Kind::Now, 0};
}

struct PaperSheetPdf::Impl {
  Impl(const PaperLayout& layout, std::size_t characters, PdfCreationDate date) : characters(characters), date(date) {
    // The writer keeps its fonts in a hash and writes them in its order; a fixed seed keeps that
    // order from one run to the next.
    QHashSeed::setDeterministicGlobalSeed();
    buffer.open(QIODevice::WriteOnly);
    writer.setPageLayout(ToPageLayout(layout));
    writer.setCreator(FromUtf8(PaperSheetFooter()));
    writer.setTitle(QStringLiteral("Kilnmark character sheets"));
  }

  std::size_t characters;
  PdfCreationDate date;
  QByteArray bytes;
  QBuffer buffer{&bytes};
  QPdfWriter writer{&buffer};
  std::optional<PaperSheetPainter> painter;
  bool spent = false;
};

PaperSheetPdf::PaperSheetPdf(const PaperLayout& layout, std::size_t characters, PdfCreationDate date)
    : impl_(std::make_unique<Impl>(layout, characters, date)) {}

PaperSheetPdf::~PaperSheetPdf() = default;

int PaperSheetPdf::Add(const TCharacter& character) {
  if (impl_->spent) return 0;
  // The title and the layout must be set before painting begins, with the first page.
  if (!impl_->painter) {
    if (impl_->characters == 1) impl_->writer.setTitle(FromUtf8(TitleLine(character)));
    impl_->painter.emplace(impl_->writer);
  }
  return impl_->painter->Draw(character);
}

std::optional<QByteArray> PaperSheetPdf::Finish() {
  if (impl_->spent || !impl_->painter) return std::nullopt;
  impl_->spent = true;
  if (!impl_->painter->Finish()) return std::nullopt;
  impl_->buffer.close();
  SetCreationDate(impl_->bytes, impl_->date);
  return std::move(impl_->bytes);
}

WriteResult PaperSheetPdf::WriteTo(const std::string& path) {
  const std::optional<QByteArray> pdf = Finish();
  if (!pdf || !WriteFileAtomically(path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size()))))
    return {false, "Unable to write to " + path};
  return {};
}

std::optional<QByteArray> PaperSheetsPdf(std::span<const TCharacter> characters, const PaperLayout& layout,
                                         PdfCreationDate date) {
  if (characters.empty()) return std::nullopt;
  PaperSheetPdf pdf(layout, characters.size(), date);
  for (const TCharacter& character : characters) pdf.Add(character);
  return pdf.Finish();
}

WriteResult SavePaperSheetPdf(const TCharacter& character, const PaperLayout& layout, const std::string& path) {
  return SavePaperSheetsPdf(std::span(&character, 1), layout, path);
}

WriteResult SavePaperSheetsPdf(std::span<const TCharacter> characters, const PaperLayout& layout,
                               const std::string& path) {
  PaperSheetPdf pdf(layout, characters.size(), PdfCreationDateFromEnvironment(false));
  for (const TCharacter& character : characters) pdf.Add(character);
  return pdf.WriteTo(path);
}

}  // namespace kilnmark
