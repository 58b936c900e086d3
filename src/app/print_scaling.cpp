#include "app/print_scaling.h"

#include <cstdint>

namespace kilnmark {
namespace {

// a * b / c to the nearest integer, halves away from zero; all three are non-negative sizes.
int MulDivRounded(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return static_cast<int>((product + c / 2) / c);
}

}  // namespace

PixelSize ScaledPrintSize(PixelSize image, PixelSize page) {
  if (image.Width <= 0 || image.Height <= 0 || page.Width <= 0 || page.Height <= 0) return {};
  const int widthAtFullHeight = MulDivRounded(image.Width, page.Height, image.Height);
  if (widthAtFullHeight < page.Width) return {widthAtFullHeight, page.Height};
  return {page.Width, MulDivRounded(image.Height, page.Width, image.Width)};
}

}  // namespace kilnmark
