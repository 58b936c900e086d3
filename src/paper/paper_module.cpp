// The paper library's entry point for the command line: it starts Qt on the offscreen platform,
// so that no display is needed, and writes the batch's PDF.
#include "paper/paper_module.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

#include "paper/paper_render.h"

namespace kilnmark {
namespace {

// The application object the text layout and the fonts need; none is made when the program
// already has one.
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

WriteResult WritePdf(std::span<const TCharacter> characters, std::size_t jobs, bool seeded, const std::string& path) {
  const std::unique_ptr<QGuiApplication> qt = StartQt();
  return WritePaperSheetsPdf(characters, jobs, PdfCreationDateFromEnvironment(seeded), path);
}

constexpr PaperModule Module{PaperModuleInterface, &WritePdf};

}  // namespace
}  // namespace kilnmark

extern "C" __attribute__((visibility("default"))) const kilnmark::PaperModule* kilnmark_paper_module() {
  return &kilnmark::Module;
}
