#include "platform/qt/twips.h"

#include <cmath>

#include "platform/controls/control.h"

namespace qorvex::qt {

int TwipsToPixels(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

QRect PixelRect(const Control& control, double dpi_x, double dpi_y) {
  // Both edges rounded, so that neighbours that meet in twips meet in pixels.
  const int left = TwipsToPixels(control.Left(), dpi_x);
  const int top = TwipsToPixels(control.Top(), dpi_y);
  const int right = TwipsToPixels(control.Left() + control.Width(), dpi_x);
  const int bottom = TwipsToPixels(control.Top() + control.Height(), dpi_y);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace qorvex::qt
