// Twips and pixels: 1440 twips to the logical inch, so 15 twips a pixel at
// 96 dpi; a screen of another logical dpi scales them.
#pragma once

#include <QRect>

namespace qorvex {
class Control;
}

namespace qorvex::qt {

inline constexpr double kTwipsPerInch = 1440.0;

// Rounded to the nearest pixel.
int TwipsToPixels(double twips, double dpi);
double PixelsToTwips(int pixels, double dpi);
// The control's place and size in pixels, at these dpi across and down.
QRect PixelRect(const Control& control, double dpi_x, double dpi_y);

}  // namespace qorvex::qt
