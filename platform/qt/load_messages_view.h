// The "Meldungen" list: what loading projects reported (missing component
// files, projects that could not be read), one entry a message, kept until
// the user clears the list.
#pragma once

#include <QListWidget>
#include <vector>

#include "platform/vbfiles/loader.h"

namespace qorvex::qt {

// "Warnung: FILE:LINE: what" (the line only when there is one), in German.
QString MessageText(const LoadMessage& message);

class LoadMessagesView : public QListWidget {
  Q_OBJECT

 public:
  explicit LoadMessagesView(QWidget* parent = nullptr);
  void Append(const std::vector<LoadMessage>& messages);
};

}  // namespace qorvex::qt
