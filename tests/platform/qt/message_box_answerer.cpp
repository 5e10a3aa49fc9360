/*
 * Polls every 5 ms for an active modal message box; the timer also fires inside the box's own
 * event loop, so a call blocked in exec() returns after the click.
 */
#include "tests/platform/qt/message_box_answerer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace qorvex::qt::testing {

MessageBoxAnswerer::MessageBoxAnswerer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerShownBox(); });
  timer_.start(5);
}

void MessageBoxAnswerer::AnswerShownBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  answered_.push_back({box->windowTitle(), box->text(), box->icon()});
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

}  // namespace qorvex::qt::testing
