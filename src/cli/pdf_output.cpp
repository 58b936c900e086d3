#include "pdf_output.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string_view>

#include "dice_prompts.h"
#include "message_tally.h"
#include "model/app_state.h"
#include "model/dice.h"
#include "model/file_io.h"
#include "model/options.h"
#include "npc_command.h"
#include "output/display.h"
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
  if (!output || *output == "-")
    return "pdf needs --output FILE.pdf; a PDF document is not written to standard output";
  std::error_code error;
  if (fs::is_directory(*output, error))
    return "with pdf, --output names the PDF file, and " + output->string() + " is a folder";
  return std::nullopt;
}

int WritePdfBatch(const PdfBatch& batch, std::ostream& err) {
  const std::unique_ptr<QGuiApplication> qt = StartQt();
  MessageTally messages;
  PaperSheetPdf document(PaperLayout{}, static_cast<std::size_t>(batch.count));
  for (long number = batch.first; number < batch.first + batch.count; ++number) {
    SplitMix64Dice dice(SplitMix64::NthOutput(batch.seed, static_cast<std::uint64_t>(number)));
    DicePrompts prompts(dice, messages);
    AppState app(dice, prompts);
    messages.NextCharacter();
    GenerateRandomNpc(app, batch.fixed);
    document.Add(app.Character);
  }
  const std::optional<QByteArray> pdf = document.Finish();
  const bool written =
      pdf && WriteFileAtomically(batch.output.string(),
                                 std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
  messages.Report(err, batch.count > 1);
  if (written) return CliOk;
  if (!pdf) {
    err << "kilnmark-cli: cannot make the PDF document\n";
  } else {
    err << "kilnmark-cli: cannot write to " << batch.output.string() << '\n';
  }
  return CliFailed;
}

}  // namespace kilnmark
