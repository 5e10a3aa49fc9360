// Message boxes shown with Qt Widgets.
#include "apps/QorvexAddIn/screen_message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/window_frame_hints.h"
#include "source/utf.h"

namespace qorvex::add_in {
namespace {

QString ToQString(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon IconOf(int32_t style) {
  switch (style & 0x70) {
    case kVbCritical:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case kVbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

ScreenMessageBox::ScreenMessageBox(int& argc, char** argv) : argc_(argc), argv_(argv) {}

ScreenMessageBox::~ScreenMessageBox() = default;

bool ScreenMessageBox::OnScreen() {
  if (tried_) return application_ != nullptr;
  tried_ = true;
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (!x11 && !wayland) return false;
  // A display that cannot be opened must not end the program, as it would
  // without a platform to fall back on: the offscreen one comes last, and
  // landing there means there is no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb;offscreen" : "xcb;offscreen");
  }
  // Qt's complaints about the platforms it could not open would only say
  // the same.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  application_ = std::make_unique<QApplication>(argc_, argv_);
  qInstallMessageHandler(previous);
  const QString platform = QGuiApplication::platformName();
  if (platform == u"offscreen" || platform == u"minimal") application_.reset();
  // Framed as the host frames its message boxes.
  if (application_ != nullptr) qt::FrameMessageBoxes();
  return application_ != nullptr;
}

void ScreenMessageBox::Show(const std::u16string& text, int32_t style,
                            const std::u16string& title) {
  if (!OnScreen()) {
    terminal_.Show(text, style, title);
    return;
  }
  QMessageBox box(IconOf(style), ToQString(title), ToQString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace qorvex::add_in
