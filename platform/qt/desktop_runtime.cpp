/*
 * Points the UI runtime at the Qt services this object owns and sizes its screen from the primary
 * screen, converting pixels to twips by each axis's own resolution; without a screen the size
 * stays untouched.
 */
#include "platform/qt/desktop_runtime.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/twips.h"

namespace qorvex::qt {

DesktopRuntime::DesktopRuntime() {
  runtime_.events = &events_;
  runtime_.messages = &messages_;
  runtime_.repaint = &repaint_;
  runtime_.forms = &forms_;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->size();
    runtime_.screen.Move(0, 0, PixelsToTwips(size.width(), screen->logicalDotsPerInchX()),
                         PixelsToTwips(size.height(), screen->logicalDotsPerInchY()));
  }
}

}  // namespace qorvex::qt
