#pragma once
// Printing the window's image: scaled to fit one page with its proportions kept, drawn at the
// page's top left corner.

#include <QImage>
#include <QString>
#include <memory>
#include <string>

class QPrinter;

namespace kilnmark {

inline constexpr const char* NoPrinterMessage =
    "No printer is available.\rInstall a printer and make it the default printer to print the character.";

struct PrintResult {
  bool Ok = true;
  std::string Error;
};

// The system's default printer, ready for a job without a print dialog; nullptr when there is
// none.
std::unique_ptr<QPrinter> DefaultPrinter();

// One job of one page on the printer. Fails with a message when the printer cannot start the job
// or the image is empty.
PrintResult PrintImageOnOnePage(const QImage& image, QPrinter& printer);

}  // namespace kilnmark
