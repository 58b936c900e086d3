#include "pdf_output.h"

#include <QGuiApplication>

#include <cstdio>

#include "model/options.h"
#include "paper/paper_render.h"

namespace kilnmark {
namespace {

namespace fs = std::filesystem;

// The application object the text layout and the fonts need, on the offscreen platform; none is
// made when the program already has one.
std::unique_ptr<QGuiApplication> StartQt() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The toolkit's own notes (a missing runtime folder, say) are no business of the user's; the
  // program reports what went wrong itself.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "kilnmark-cli: %s\n", qPrintable(message));
  });
  static int argc = 1;
  static char name[] = "kilnmark-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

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

struct PdfBatch::Impl {
  Impl(std::size_t characters, bool seeded)
      : qt(StartQt()), pdf(PaperLayout{}, characters, PdfCreationDateFromEnvironment(seeded)) {}

  std::unique_ptr<QGuiApplication> qt;  // made before the document and gone after it
  PaperSheetPdf pdf;
};

PdfBatch::PdfBatch(std::size_t characters, bool seeded) : impl_(std::make_unique<Impl>(characters, seeded)) {}

PdfBatch::~PdfBatch() = default;

void PdfBatch::Add(const TCharacter& character) { impl_->pdf.Add(character); }

std::optional<std::string> PdfBatch::WriteTo(const fs::path& file) {
  const WriteResult result = impl_->pdf.WriteTo(file.string());
  if (result.Ok) return std::nullopt;
  return result.Error;
}

}  // namespace kilnmark
