// Saving the window's picture, and answering message boxes in its place.
#include "apps/qorvex-ide/screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <string>

#include "platform/files/atomic_file.h"

namespace qorvex::ide {

Screenshot::Screenshot(QWidget& window, QString path) : window_(window), path_(std::move(path)) {
  // On the application, the filter sees the events of every widget, so a box is noticed whichever
  // code opens it.
  qApp->installEventFilter(this);
}

bool Screenshot::Save(QWidget* box) {
  QPixmap picture = window_.grab();
  if (box != nullptr) {
    QPainter painter(&picture);
    // The box is a window of its own, so grabbing the main window leaves it out. A picture 800
    // wide and a box 300 wide put it at x = 250.
    const QPixmap shown = box->grab();
    painter.drawPixmap((picture.width() - shown.width()) / 2,
                       (picture.height() - shown.height()) / 2, shown);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Stays as the reason when the PNG encoding fails, since the file is then not tried.
  std::string error = "the picture cannot be made";
  if (picture.save(&buffer, "PNG") &&
      files::WriteFileAtomically(path_.toStdString(), std::string_view(png.data(), png.size()),
                                 error)) {
    return true;
  }
  std::fprintf(stderr, "qorvex-ide: cannot write %s: %s\n", path_.toLocal8Bit().constData(),
               error.c_str());
  return false;
}

bool Screenshot::eventFilter(QObject* target, QEvent* event) {
  auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(target) : nullptr;
  if (box == nullptr) return false;
  std::fprintf(stderr, "qorvex-ide: %s\n", box->text().toLocal8Bit().constData());
  // Read before the flag is set: when the timer fires, box_shown_ is already true.
  const bool first = !box_shown_;
  box_shown_ = true;
  // Once the box is laid out and painted, inside its own event loop.
  QTimer::singleShot(0, box, [this, box, first] {
    if (first) Save(box);
    // Ends the box's own loop. The exit below reaches only loops already running, so main also
    // asks BoxShown after Start.
    box->done(QMessageBox::Ok);
    QApplication::exit(1);
  });
  return false;
}

}  // namespace qorvex::ide
