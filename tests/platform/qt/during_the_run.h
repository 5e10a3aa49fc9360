// What the tests of runs in the desktop host share: an action performed from
// inside a run, at one of its polls, and the tables as `qorvex analyse
// --format tsv` prints them.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "platform/qt/addin/ide_session.h"

namespace qorvex::qt::testing {

// Runs `action` at the first poll of a run at which the progress form is
// shown in that step (1 or 2), in step 2 once the procedure table holds rows.
// It stands between the run and the host's event pump for its lifetime, so
// that the action comes at a poll of the run itself, after the host's own
// event processing there: how long a step takes on a loaded machine makes
// no difference.
class DuringTheRun : public EventPump {
 public:
  DuringTheRun(IdeSession& session, std::function<void(FormDialog&)> action, int step = 2);
  ~DuringTheRun() override;
  DuringTheRun(const DuringTheRun&) = delete;
  DuringTheRun& operator=(const DuringTheRun&) = delete;
  bool Done() const { return done_; }
  // Whether the tool window's tables, and only they, had their repainting
  // suspended when the action came.
  bool RepaintSuspendedAtTheAction() const { return repaint_suspended_; }
  // The progress form's step caption and maximum at the run's last poll.
  const std::u16string& LastCaption() const { return last_caption_; }
  float LastMaximum() const { return last_maximum_; }
  void DoEvents() override;

 private:
  IdeSession& session_;
  std::function<void(FormDialog&)> action_;
  int step_;
  EventPump* host_pump_;
  bool done_ = false;
  bool repaint_suspended_ = false;
  std::u16string last_caption_;
  float last_maximum_ = 0;
};

// A table as text: the caption, the column titles, then one line a row,
// cells joined by tabs, as `qorvex analyse --format tsv` prints it (without
// the last line's end).
std::string ModelText(const QString& caption, const QAbstractItemModel& model);
// What `qorvex analyse --format tsv` prints for the project, split at the
// empty lines: the project line, then the three tables.
QStringList PrintedTables(const std::string& project, const std::string& scratch_folder);

}  // namespace qorvex::qt::testing
