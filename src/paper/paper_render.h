#pragma once
// The paper sheets drawn with Qt: each character's sheet as the core describes it
// (output/paper_sheet), measured and drawn with a QPainter on the pages of a PDF or a printer,
// starting on a page of its own and flowing onto further pages when it is longer than one (a
// table's row stays whole unless it is taller than a page; then, like any text, it is cut between
// lines), with "Kilnmark <version>" at the foot of every page. On a landscape page the profile goes
// across the top and the rest runs in two columns under it. Needs a QGuiApplication.

#include <QByteArray>
#include <QPageLayout>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "model/character.h"
#include "model/options.h"

class QPagedPaintDevice;

namespace kilnmark {

// The stored layout as Qt's page layout, margins in millimetres.
QPageLayout ToPageLayout(const PaperLayout& layout);
// The page layout a page setup chose, as it is stored: its standard size by name (A4 for a size of
// the user's own), margins in millimetres kept within 0 to MaximumMarginMm.
PaperLayout FromPageLayout(const QPageLayout& layout);

// Draws sheets one after another on a paged device (a PDF writer, a printer, a print preview's
// printer) with the device's own page layout. Painting starts when it is made and ends with
// Finish or when it goes.
class PaperSheetPainter {
 public:
  explicit PaperSheetPainter(QPagedPaintDevice& device);
  ~PaperSheetPainter();
  PaperSheetPainter(const PaperSheetPainter&) = delete;
  PaperSheetPainter& operator=(const PaperSheetPainter&) = delete;

  // False when the device cannot be painted on (a printer that is not ready, a full buffer).
  bool IsActive() const;

  // Draws the character's sheet, from a new page unless nothing is drawn yet; the pages it took.
  int Draw(const TCharacter& character);

  // Ends the painting; false when the device failed on the way.
  bool Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Draws every character's sheet onto the device, as for printing or a print preview; false when
// the device could not be painted on.
bool DrawPaperSheets(std::span<const TCharacter> characters, QPagedPaintDevice& device);

// When a PDF document says it was made. A document without the date holds only what it shows, so
// a seeded batch gives the same bytes on every run.
struct PdfCreationDate {
  enum class Kind { Now, At, LeftOut };
  Kind kind = Kind::Now;
  std::int64_t secondsSinceEpoch = 0;  // with At
};

// SOURCE_DATE_EPOCH when it holds a whole number of seconds; else left out for a seeded batch,
// or now.
PdfCreationDate PdfCreationDateFromEnvironment(bool seeded);

// A PDF document in memory, written a character at a time: the bytes grow, the characters do not
// stay. Made for `characters` sheets: with one, the document's title is its title line, else
// "Kilnmark character sheets"; the creator is "Kilnmark <version>". The embedded fonts are written
// in the same order on every run.
class PaperSheetPdf {
 public:
  PaperSheetPdf(const PaperLayout& layout, std::size_t characters, PdfCreationDate date = {});
  ~PaperSheetPdf();
  PaperSheetPdf(const PaperSheetPdf&) = delete;
  PaperSheetPdf& operator=(const PaperSheetPdf&) = delete;

  // The pages the character's sheet took.
  int Add(const TCharacter& character);

  // The finished document; nothing when the writer failed. The object is spent.
  std::optional<QByteArray> Finish();

  // Finishes the document and writes it through a temporary file renamed into place;
  // "Unable to write to <path>" when either fails. The object is spent.
  WriteResult WriteTo(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The sheets of all the characters as one PDF document; nothing when there is no character or the
// writer failed.
std::optional<QByteArray> PaperSheetsPdf(std::span<const TCharacter> characters, const PaperLayout& layout,
                                         PdfCreationDate date = {});

// One character's sheet as a PDF file, as File > Save As > PDF writes it, dated by
// SOURCE_DATE_EPOCH when it is set.
WriteResult SavePaperSheetPdf(const TCharacter& character, const PaperLayout& layout, const std::string& path);
// Several characters' sheets as one PDF file in the same way, each starting on a page of its own
// (the Household window's Save As PDF).
WriteResult SavePaperSheetsPdf(std::span<const TCharacter> characters, const PaperLayout& layout,
                               const std::string& path);

}  // namespace kilnmark
