#include "paper/paper_render.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <string_view>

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
const QColor FooterColour(0x40, 0x40, 0x40);

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Without ligatures, so that a reader's search and copy find "fi" as the two letters typed.
QFont SheetFont(double points) {
  QFont font(QString::fromLatin1(SheetFontFamily));
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

QPageLayout ToPageLayout(const PaperLayout& layout) {
  const QPageSize size(layout.Size == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
  const QPageLayout::Orientation orientation =
      layout.Orientation == PaperOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(size, orientation, QMarginsF(layout.LeftMm, layout.TopMm, layout.RightMm, layout.BottomMm),
                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

PaperLayout FromPageLayout(const QPageLayout& layout) {
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  const auto margin = [](double mm) { return std::clamp(mm, 0.0, MaximumMarginMm); };
  PaperLayout paper;
  paper.Size = layout.pageSize().id() == QPageSize::Letter ? PaperSize::Letter : PaperSize::A4;
  paper.Orientation =
      layout.orientation() == QPageLayout::Landscape ? PaperOrientation::Landscape : PaperOrientation::Portrait;
  paper.LeftMm = margin(margins.left());
  paper.TopMm = margin(margins.top());
  paper.RightMm = margin(margins.right());
  paper.BottomMm = margin(margins.bottom());
  return paper;
}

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

  // The text is laid out in the device's own units, so that what is measured is what is drawn.
  const QFont footerFont = SheetFont(FooterFontPoints);
  const QFontMetricsF footerMetrics(footerFont, &device);
  const double pointsToDevice = device.logicalDpiY() / 72.0;
  const double footerHeight = footerMetrics.height() + FooterGapPoints * pointsToDevice;
  const QSizeF area(device.width(), device.height());
  const QSizeF body(area.width(), area.height() - footerHeight);

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&device);
  document.setDefaultFont(SheetFont(SheetFontPoints));
  document.setDocumentMargin(0);
  document.setPageSize(body);
  document.setHtml(FromUtf8(PaperSheetHtml(character)));
  const int pages = document.pageCount();

  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  const QString name = FromUtf8(character.Name);
  for (int page = 0; page < pages; ++page) {
    if (impl_->anyPage) device.newPage();
    impl_->anyPage = true;

    const QRectF pageOfText(0, page * body.height(), body.width(), body.height());
    painter.save();
    painter.translate(0, -pageOfText.top());
    // A sheet of several pages shows each page's part alone; one page needs no clip, which costs
    // the PDF writer more than the drawing itself.
    if (pages > 1) {
      painter.setClipRect(pageOfText);
      context.clip = pageOfText;
    }
    document.documentLayout()->draw(&painter, context);
    painter.restore();

    // The program at the left; a sheet of several pages numbers them at the right.
    painter.save();
    painter.setFont(footerFont);
    painter.setPen(FooterColour);
    const QRectF footer(0, area.height() - footerMetrics.height(), area.width(), footerMetrics.height());
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, impl_->footer);
    if (pages > 1) {
      QString number = QStringLiteral("page %1 of %2").arg(page + 1).arg(pages);
      if (!name.isEmpty()) number = name + QStringLiteral(", ") + number;
      painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, number);
    }
    painter.restore();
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

struct PaperSheetPdf::Impl {
  Impl(const PaperLayout& layout, std::size_t characters) : characters(characters) {
    buffer.open(QIODevice::WriteOnly);
    writer.setPageLayout(ToPageLayout(layout));
    writer.setCreator(FromUtf8(PaperSheetFooter()));
    writer.setTitle(QStringLiteral("Kilnmark character sheets"));
  }

  std::size_t characters;
  QByteArray bytes;
  QBuffer buffer{&bytes};
  QPdfWriter writer{&buffer};
  std::optional<PaperSheetPainter> painter;
  bool spent = false;
};

PaperSheetPdf::PaperSheetPdf(const PaperLayout& layout, std::size_t characters)
    : impl_(std::make_unique<Impl>(layout, characters)) {}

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
  return std::move(impl_->bytes);
}

WriteResult PaperSheetPdf::WriteTo(const std::string& path) {
  const std::optional<QByteArray> pdf = Finish();
  if (!pdf || !WriteFileAtomically(path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size()))))
    return {false, "Unable to write to " + path};
  return {};
}

std::optional<QByteArray> PaperSheetsPdf(std::span<const TCharacter> characters, const PaperLayout& layout) {
  if (characters.empty()) return std::nullopt;
  PaperSheetPdf pdf(layout, characters.size());
  for (const TCharacter& character : characters) pdf.Add(character);
  return pdf.Finish();
}

WriteResult SavePaperSheetPdf(const TCharacter& character, const PaperLayout& layout, const std::string& path) {
  PaperSheetPdf pdf(layout, 1);
  pdf.Add(character);
  return pdf.WriteTo(path);
}

}  // namespace kilnmark

