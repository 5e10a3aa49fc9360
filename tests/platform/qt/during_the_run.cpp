/*
 * Puts an event pump in front of the session's own: a poll first runs the host's events, then
 * notes the progress form's caption and maximum, and once hands the visible dialog to the action.
 * The two functions below bring a table model and the command line's TSV output into the same text
 * form, so that a test can compare them.
 */
#include "tests/platform/qt/during_the_run.h"

#include "apps/qorvex/commands.h"
#include "source/decimal.h"
#include "tests/platform/qt/host_fixture.h"
#include "tests/support/test_files.h"

namespace qorvex::qt::testing {

DuringTheRun::DuringTheRun(IdeSession& session, std::function<void(FormDialog&)> action, int step)
    : session_(session),
      action_(std::move(action)),
      step_(step),
      host_pump_(session.Runtime().Runtime().events) {
  session_.Runtime().Runtime().events = this;
}

DuringTheRun::~DuringTheRun() { session_.Runtime().Runtime().events = host_pump_; }

void DuringTheRun::DoEvents() {
  host_pump_->DoEvents();
  QorvexDoc* doc = session_.Document();
  FrmAnalyse* form = doc != nullptr ? doc->ProgressForm() : nullptr;
  if (form == nullptr) return;
  last_caption_ = form->LabelProgressBar1.Caption();
  last_maximum_ = form->ProgressBar1.Max();
  if (done_) return;
  const std::u16string caption = u"Schritt " + Decimal(step_) + u" von 2";
  if (form->LabelProgressBar1.Caption() != caption) return;
  if (step_ == 2 && doc->ListViewResult(kProcedureTable).RowCount() == 0) return;
  FormDialog* dialog = session_.Runtime().Forms().DialogOf(*form);
  if (dialog == nullptr || !dialog->isVisible()) return;
  // Set before the action runs: if the action itself leads to another poll, the nested call
  // returns at the check of done_ and the action does not run twice.
  done_ = true;
  // The tables' repainting, while the button and the lists around them
  // keep painting.
  QorvexDocView& view = *session_.DocumentView();
  // Starts from the view itself, since a widget with updates disabled disables its children too;
  // after that, one table still updating makes the result false.
  repaint_suspended_ = view.updatesEnabled();
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    repaint_suspended_ = repaint_suspended_ && !view.Table(i).updatesEnabled();
  }
  action_(*dialog);
}

std::string ModelText(const QString& caption, const QAbstractItemModel& model) {
  QStringList lines{"# " + caption};
  QStringList titles;
  for (int c = 0; c < model.columnCount(); ++c) {
    titles << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  lines << titles.join('\t') << RowTexts(model, "\t");
  return lines.join('\n').toStdString();
}

QStringList PrintedTables(const std::string& project, const std::string& scratch_folder) {
  const std::string tsv = scratch_folder + "/analyse.tsv";
  // A failed run gives an empty list.
  if (cli::RunAnalyse({"--format", "tsv", "-q", "--no-limits", "-o", tsv, project}) != 0) return {};
  QString text = QString::fromStdString(qorvex::testing::ReadFile(tsv));
  text.chop(1);  // the last line's end
  return text.split("\n\n");
}

}  // namespace qorvex::qt::testing
