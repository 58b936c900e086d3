#pragma once
// What the command line finds in the paper library it opens only for --format pdf, so that every
// other command starts without Qt: one entry point, looked up by name, gives a table of the
// library's functions. The program and the library are built together from the same sources;
// the interface number guards against a library left over from another build.

#include <cstddef>
#include <span>
#include <string>

#include "model/character.h"
#include "model/options.h"

namespace kilnmark {

inline constexpr int PaperModuleInterface = 1;

// Characters a batch's PDF typesets into one part (paper_batch.h): enough that a part's fixed cost
// (its fonts, its document) stays small beside its pages, few enough that a batch of some hundred
// sheets keeps every core busy.
inline constexpr std::size_t CharactersPerPdfPart = 40;
inline constexpr const char* PaperModuleEntryName = "kilnmark_paper_module";

struct PaperModule {
  int Interface;
  // The characters' sheets as one PDF file at the path, typeset on up to `jobs` threads; a seeded
  // batch's document carries no date unless SOURCE_DATE_EPOCH sets one.
  WriteResult (*WritePdf)(std::span<const TCharacter> characters, std::size_t jobs, bool seeded,
                          const std::string& path);
};

}  // namespace kilnmark

extern "C" const kilnmark::PaperModule* kilnmark_paper_module();
