/*
 * Parts may arrive in any order: Add stores the bytes in their slot, then moves along the unbroken
 * run of filled slots, parsing each and appending its pages to the first document. Finish writes
 * that first document, and only once the run has reached the last slot. Exceptions thrown by qpdf
 * become false or an empty result.
 */
#include "paper/pdf_join.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <vector>

namespace kilnmark {

struct PdfPartJoiner::Impl {
  // Declared before the documents, so destroyed after them.
  std::vector<QByteArray> parts;  // read by the documents until the end
  std::vector<std::unique_ptr<QPDF>> documents;
  // The next slot to join: with parts 0 and 2 of three present it is 1, and adding part 1 takes it
  // to 3.
  std::size_t joined = 0;
};

PdfPartJoiner::PdfPartJoiner(std::size_t parts) : impl_(std::make_unique<Impl>()) { impl_->parts.resize(parts); }

PdfPartJoiner::~PdfPartJoiner() = default;

bool PdfPartJoiner::Add(std::size_t part, QByteArray bytes) {
  Impl& joiner = *impl_;
  // Empty bytes are refused because an empty slot means a part still awaited.
  if (part >= joiner.parts.size() || bytes.isEmpty()) return false;
  joiner.parts[part] = std::move(bytes);
  try {
    for (; joiner.joined < joiner.parts.size() && !joiner.parts[joiner.joined].isEmpty(); ++joiner.joined) {
      const QByteArray& pdf = joiner.parts[joiner.joined];
      auto& document = joiner.documents.emplace_back(std::make_unique<QPDF>());
      document->setSuppressWarnings(true);
      document->processMemoryFile("part", pdf.constData(), static_cast<std::size_t>(pdf.size()));
      if (joiner.joined == 0) continue;
      QPDFPageDocumentHelper first(*joiner.documents.front());
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*document).getAllPages()) first.addPage(page, false);
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::optional<QByteArray> PdfPartJoiner::Finish() {
  Impl& joiner = *impl_;
  if (joiner.parts.empty() || joiner.joined != joiner.parts.size()) return std::nullopt;
  try {
    QPDFWriter writer(*joiner.documents.front());
    writer.setOutputMemory();
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setDeterministicID(true);
    writer.write();
    const std::unique_ptr<Buffer> bytes(writer.getBuffer());
    return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qsizetype>(bytes->getSize()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace kilnmark
