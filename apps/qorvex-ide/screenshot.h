// The picture of --screenshot. Nobody is there to answer a message box in
// that mode: the first one that comes up is taken into the picture over the
// window, its text goes to standard error, and the program ends with status
// 1; later ones are only printed and closed.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace qorvex::ide {

class Screenshot : public QObject {
 public:
  Screenshot(QWidget& window, QString path);
  // Saves the picture of the window, with `box` in its middle when given;
  // false, with the reason on standard error, when the file cannot be written.
  bool Save(QWidget* box = nullptr);
  // Whether a message box came up: the program ends with status 1.
  bool BoxShown() const { return box_shown_; }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  QWidget& window_;
  QString path_;
  bool box_shown_ = false;
};

}  // namespace qorvex::ide
