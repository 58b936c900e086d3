#pragma once
// `kilnmark-cli npc --format pdf`: the batch as one PDF document of paper sheets, each character
// starting on a page of its own. Qt starts only here, on the offscreen platform, so that no
// display is needed and the other formats never start it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "generation/driver.h"

namespace kilnmark {

// One document holds every character of the batch in memory until it is written.
constexpr long MaximumPdfCharacters = 10000;

// A message for the user when a pdf request cannot be made: too many characters, no file named
// (a PDF never goes to standard output), or a folder named instead of the file.
std::optional<std::string> PdfRequestProblem(long count, const std::optional<std::filesystem::path>& output);

struct PdfBatch {
  long first = 1;  // the number of the first character, counting from 1
  long count = 1;
  std::uint32_t seed = 0;
  NpcChoice fixed;
  std::filesystem::path output;  // the PDF file
};

// Makes the batch's characters, each on the dice of its number as the other formats do, and
// writes the document through a temporary file renamed into place. The rules' messages go to
// `err` once the file is written; returns the program's exit status.
int WritePdfBatch(const PdfBatch& batch, std::ostream& err);

}  // namespace kilnmark
