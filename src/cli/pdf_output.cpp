/*
 * Writes a batch as one PDF through a paper library loaded at run time. PdfRequestProblem checks a
 * request beforehand; PdfBatch then gathers the characters, and WriteTo opens the library on its
 * first call and passes them all to it at once. Failures come back as messages for the caller to
 * report.
 */
#include "pdf_output.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

#include "paper/paper_module.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// The folder of the running program, by the kernel's own link to it.
fs::path ProgramFolder() {
  std::array<char, 4096> path{};
  // readlink adds no terminating zero, so the string below is built from the returned length.
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  return fs::path(std::string(path.data(), static_cast<std::size_t>(length))).parent_path();
}

// The paper library installed where the program's own folder leads (KILNMARK_PAPER_MODULE_PATH,
// relative to it), else beside the program, as in the build folder; opened once and kept.
struct OpenedPaperModule {
  const PaperModule* module = nullptr;
  std::string problem;
};

OpenedPaperModule OpenPaperModule() {
  const fs::path folder = ProgramFolder();
  std::string problems;
  for (const fs::path& candidate : {folder / KILNMARK_PAPER_MODULE_PATH, folder / KILNMARK_PAPER_MODULE_NAME}) {
    std::error_code error;
    // With an error code the test does not throw: a candidate that is missing or cannot be
    // examined is passed over for the next one.
    if (!fs::is_regular_file(candidate, error)) continue;
    // RTLD_NOW resolves the library's functions here, so an undefined one fails the load with a
    // message instead of stopping the program during typesetting.
    void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A library that is found but fails to load ends the search; the second place is tried only
    // when the first has no such file.
    if (library == nullptr) return {nullptr, "cannot load the paper library: " + std::string(::dlerror())};
    const auto entry = reinterpret_cast<const PaperModule* (*)()>(::dlsym(library, PaperModuleEntryName));
    const PaperModule* module = entry != nullptr ? entry() : nullptr;
    // The interface value must match before WritePdf is called through the module's table.
    if (module == nullptr || module->Interface != PaperModuleInterface)
      return {nullptr, "the paper library " + candidate.string() + " belongs to another version of kilnmark-cli"};
    return {module, {}};
  }
  return {nullptr, "cannot find the paper library " KILNMARK_PAPER_MODULE_NAME " that writes PDF"};
}

}  // namespace

// A count of 0 passes the limit, so callers can check the output path before the characters are
// counted. 10000 is accepted, 10001 refused.
std::optional<std::string> PdfRequestProblem(long count, const std::optional<fs::path>& output) {
  if (count > MaximumPdfCharacters)
    return "pdf holds at most " + std::to_string(MaximumPdfCharacters) + " characters in one document, not " +
           std::to_string(count);
  if (!output || *output == "-") return "pdf needs --output FILE.pdf; a PDF document is not written to standard output";
  std::error_code error;
  if (fs::is_directory(*output, error))
    return "with pdf, --output names the PDF file, and " + output->string() + " is a folder";
  return std::nullopt;
}

PdfBatch::PdfBatch(std::size_t characters, bool seeded) : seeded_(seeded) { characters_.reserve(characters); }

void PdfBatch::Add(TCharacter character) { characters_.push_back(std::move(character)); }

std::optional<std::string> PdfBatch::WriteTo(const fs::path& file, std::size_t jobs) {
  // Being static, this is set up once, even with several threads calling, and a failure is kept
  // too: later calls return the same problem without searching again.
  static const OpenedPaperModule paper = OpenPaperModule();
  if (paper.module == nullptr) return paper.problem;
  const WriteResult result = paper.module->WritePdf(characters_, jobs, seeded_, file.string());
  if (result.Ok) return std::nullopt;
  return result.Error;
}

}  // namespace kilnmark
