#pragma once
// The scaling of the window's image onto the printer's page.

namespace kilnmark {

struct PixelSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The image scaled to fit the page with its proportions kept: full page height when the width
// then fits, otherwise full page width. Empty for an empty image.
PixelSize ScaledPrintSize(PixelSize image, PixelSize page);

}  // namespace kilnmark
