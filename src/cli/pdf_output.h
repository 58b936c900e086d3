#pragma once
// `--format pdf`: a batch as one PDF document of paper sheets, each character starting on a page
// of its own. The sheets are typeset by the paper library, which needs Qt; it is opened only here,
// so that the other formats start without it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/character.h"

namespace kilnmark {

// One document holds every sheet of the batch in memory until it is written.
constexpr long MaximumPdfCharacters = 10000;

// A message for the user when a pdf request cannot be made: too many characters, no file named
// (a PDF never goes to standard output), or a folder named instead of the file.
std::optional<std::string> PdfRequestProblem(long count, const std::optional<std::filesystem::path>& output);

// The document's characters, kept until it is written, on the default page layout. Dated by
// SOURCE_DATE_EPOCH when it is set; a seeded batch's document otherwise carries no date.
class PdfBatch {
 public:
  explicit PdfBatch(std::size_t characters, bool seeded = false);

  void Add(TCharacter character);

  // Typesets the sheets on up to `jobs` threads and writes the document through a file that
  // takes its name once complete; the message when it cannot.
  std::optional<std::string> WriteTo(const std::filesystem::path& file, std::size_t jobs);

 private:
  std::vector<TCharacter> characters_;
  bool seeded_;
};

}  // namespace kilnmark
