// What the tests of runs in the desktop host share: an action performed from
// inside a run, at one of its polls, and the tables as `qorvex analyse
// --format tsv` prints them.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/qt/addin/ide_session.h"

namespace qorvex::qt::testing {

// Runs `action` at the first poll of a run at which the progress form is
// shown in that step (1 or 2), in step 2 once the procedure table holds rows.
class DuringTheRun {
 public:
  DuringTheRun(IdeSession& session, std::function<void(FormDialog&)> action, int step = 2);
  bool Done() const { return done_; }

 private:
  void Poll();
  IdeSession& session_;
  std::function<void(FormDialog&)> action_;
  int step_;
  QTimer timer_;
  bool done_ = false;
};

// A table as text: the caption, the column titles, then one line a row,
// cells joined by tabs, as `qorvex analyse --format tsv` prints it (without
// the last line's end).
std::string ModelText(const QString& caption, const QAbstractItemModel& model);
// What `qorvex analyse --format tsv` prints for the project, split at the
// empty lines: the project line, then the three tables.
QStringList PrintedTables(const std::string& project, const std::string& scratch_folder);

}  // namespace qorvex::qt::testing
