/*
 * Opens the default printer at high resolution and draws one image on one page, reporting a
 * failure as a message in the result.
 */
#include "ui/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/print_scaling.h"

namespace kilnmark {

std::unique_ptr<QPrinter> DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  // A printer that is listed but not usable gives the same null as having none.
  if (!printer->isValid()) return nullptr;
  return printer;
}

PrintResult PrintImageOnOnePage(const QImage& image, QPrinter& printer) {
  if (image.isNull()) return {false, "There is nothing to print."};
  printer.setDocName(QStringLiteral("Valdrun Character Kilnmark"));
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString name = printer.printerName();
    return {false, name.isEmpty() ? std::string("The printer could not start the print job.")
                                  : "The printer " + name.toStdString() + " could not start the print job."};
  }
  // The page is the printable area in the printer's own pixels.
  const PixelSize page{painter.device()->width(), painter.device()->height()};
  // Both sizes are in pixels, the page's being the printer's, so the result can be drawn directly.
  const PixelSize scaled = ScaledPrintSize({image.width(), image.height()}, page);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, scaled.Width, scaled.Height), image);
  // Ended here rather than by the painter's destructor, which could not report a failure.
  if (!painter.end()) return {false, "The print job could not be completed."};
  return {};
}

}  // namespace kilnmark
