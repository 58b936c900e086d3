// The paper library's entry point for the command line: the batch's PDF, typeset with Qt on the
// offscreen platform, so that no display is needed.
#include "paper/paper_module.h"

#include "paper/paper_batch.h"

namespace kilnmark {
namespace {

WriteResult WritePdf(std::span<const TCharacter> characters, std::size_t jobs, bool seeded, const std::string& path) {
  return WritePaperSheetsPdf(characters, jobs, PdfCreationDateFromEnvironment(seeded), path);
}

constexpr PaperModule Module{PaperModuleInterface, &WritePdf};

}  // namespace
}  // namespace kilnmark

extern "C" __attribute__((visibility("default"))) const kilnmark::PaperModule* kilnmark_paper_module() {
  return &kilnmark::Module;
}
