// Answers the message boxes that come up while it lives, as a user would:
// it notes what each showed and clicks its OK button. A box that shows
// and is never answered would block a test for good.
#pragma once

#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace qorvex::qt::testing {

class MessageBoxAnswerer {
 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
  };
  MessageBoxAnswerer();
  const std::vector<Box>& Answered() const { return answered_; }

 private:
  void AnswerShownBox();
  QTimer timer_;
  std::vector<Box> answered_;
};

}  // namespace qorvex::qt::testing
