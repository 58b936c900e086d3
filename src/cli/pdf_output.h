#pragma once
// `--format pdf`: a batch as one PDF document of paper sheets, each character starting on a page
// of its own. Qt starts only here, on the offscreen platform, so that no display is needed and
// the other formats never start it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "model/character.h"

namespace kilnmark {

// One document holds every sheet of the batch in memory until it is written.
constexpr long MaximumPdfCharacters = 10000;

// A message for the user when a pdf request cannot be made: too many characters, no file named
// (a PDF never goes to standard output), or a folder named instead of the file.
std::optional<std::string> PdfRequestProblem(long count, const std::optional<std::filesystem::path>& output);

// The document, a character at a time, on the default page layout. Dated by SOURCE_DATE_EPOCH
// when it is set; a seeded batch's document otherwise carries no date.
class PdfBatch {
 public:
  explicit PdfBatch(std::size_t characters, bool seeded = false);
  ~PdfBatch();
  PdfBatch(const PdfBatch&) = delete;
  PdfBatch& operator=(const PdfBatch&) = delete;

  void Add(const TCharacter& character);

  // Writes the document through a temporary file renamed into place; the message when it cannot.
  std::optional<std::string> WriteTo(const std::filesystem::path& file);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kilnmark
