#pragma once
// The parts of a batch's PDF (paper_batch.h) joined into one document by qpdf. Its own source is
// built as C++17: qpdf's headers do not compile as C++20 with every compiler we use.

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <optional>

namespace kilnmark {

// The parts' pages in order in one document, which keeps the first part's information (title,
// creator, date); a part is added as soon as it and those before it are there. Every object is
// copied as it stands, its streams still compressed; the document's identifier is made from its
// content, so the same parts give the same bytes.
class PdfPartJoiner {
 public:
  explicit PdfPartJoiner(std::size_t parts);
  ~PdfPartJoiner();
  PdfPartJoiner(const PdfPartJoiner&) = delete;
  PdfPartJoiner& operator=(const PdfPartJoiner&) = delete;

  // Takes the bytes of part `part`; false when a part cannot be read as a PDF.
  bool Add(std::size_t part, QByteArray bytes);

  // The document once every part is added; nothing when one is missing or it cannot be written.
  std::optional<QByteArray> Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kilnmark
