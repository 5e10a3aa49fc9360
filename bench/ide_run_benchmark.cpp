// The run of a project in the desktop host, offscreen: how long loading and
// the "Analyse" click take, how often the progress form repaints meanwhile,
// and how soon "Abbrechen" stops a second run. The click on "Abbrechen"
// comes from another thread at a moment the run does not choose, and waits
// in the event queue like a user's: the time from posting it to the run's
// end is what a user waits. Usage:
//   qorvex_ide_benchmark PROJECT [--cancel-after SECONDS]
#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/addin/ide_session.h"

namespace {

using Clock = std::chrono::steady_clock;
using qorvex::qt::FormDialog;
using qorvex::qt::IdeSession;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Notes when a widget of a form's dialog paints: one frame a turn, however
// many of its widgets paint in it.
class FramesOfForms : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget != nullptr && dynamic_cast<FormDialog*>(widget->window()) != nullptr) {
        const auto now = Clock::now();
        if (frames.empty() || now - frames.back() > std::chrono::milliseconds(1)) {
          frames.push_back(now);
        }
      }
    }
    return false;
  }
  std::vector<Clock::time_point> frames;
};

// Notes when the pump it wraps lets events run.
class NotingPump : public qorvex::EventPump {
 public:
  explicit NotingPump(qorvex::EventPump& pump) : pump_(pump) {}
  void DoEvents() override {
    const auto before = Clock::now();
    pump_.DoEvents();
    // The host's pump processes events at most once an interval; a call
    // that took a while did.
    if (Clock::now() - before > std::chrono::microseconds(2) || processed.empty()) {
      processed.push_back(before);
    }
  }
  std::vector<Clock::time_point> processed;

 private:
  qorvex::EventPump& pump_;
};

// The dialog of the run's progress form, once it is shown.
QPushButton* CancelButton(IdeSession& session) {
  qorvex::QorvexDoc* doc = session.Document();
  qorvex::FrmAnalyse* form = doc != nullptr ? doc->ProgressForm() : nullptr;
  FormDialog* dialog = form != nullptr ? session.Runtime().Forms().DialogOf(*form) : nullptr;
  return dialog != nullptr && dialog->isVisible() ? dialog->findChild<QPushButton*>() : nullptr;
}

QPushButton& AnalyseButton(IdeSession& session) {
  return *static_cast<QPushButton*>(session.DocumentView()->ViewOf(session.Document()->C_Analyse));
}

// How many of the moments fall between start and end, and the longest
// wait for one, start and end counting as such moments.
void ReportMoments(const char* what, const std::vector<Clock::time_point>& frames,
                   Clock::time_point start, Clock::time_point end) {
  std::vector<Clock::time_point> during;
  for (auto t : frames) {
    if (t >= start && t <= end) during.push_back(t);
  }
  // The longest wait for a frame, the run's start and end counting as frames.
  Clock::duration longest = during.empty() ? end - start : during.front() - start;
  for (size_t i = 1; i < during.size(); ++i) longest = std::max(longest, during[i] - during[i - 1]);
  if (!during.empty()) longest = std::max(longest, end - during.back());
  std::printf("%s: %zu in %.3f s = %.1f a second; longest gap %.3f s; after the last %.3f s\n",
              what, during.size(), Seconds(end - start), during.size() / Seconds(end - start),
              Seconds(longest), Seconds(during.empty() ? end - start : end - during.back()));
  // The three longest gaps, with the moment each one began.
  std::vector<std::pair<Clock::duration, Clock::time_point>> gaps;
  Clock::time_point previous = start;
  for (auto t : during) {
    gaps.emplace_back(t - previous, previous);
    previous = t;
  }
  gaps.emplace_back(end - previous, previous);
  std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("  longest gaps:");
  for (size_t i = 0; i < gaps.size() && i < 3; ++i) {
    std::printf(" %.3f s from %.3f s", Seconds(gaps[i].first), Seconds(gaps[i].second - start));
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;  // the user's settings stay untouched
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: qorvex_ide_benchmark PROJECT [--cancel-after SECONDS]\n");
    return 2;
  }
  const double cancel_after = args.indexOf("--cancel-after") > 0
                                  ? args.at(args.indexOf("--cancel-after") + 1).toDouble()
                                  : 0.25;
  FramesOfForms frames;
  app.installEventFilter(&frames);

  const auto start = Clock::now();
  IdeSession session;
  session.Start({args.at(1).toStdString()});
  QCoreApplication::processEvents();
  const auto loaded = Clock::now();
  if (session.Document() == nullptr) return 1;
  NotingPump pump(*session.Runtime().Runtime().events);
  session.Runtime().Runtime().events = &pump;
  AnalyseButton(session).click();
  const auto run_end = Clock::now();
  std::printf("load and connect: %.3f s; run: %.3f s; together %.3f s; %lld procedure rows\n",
              Seconds(loaded - start), Seconds(run_end - loaded), Seconds(run_end - start),
              static_cast<long long>(
                  session.Document()->ListViewResult(qorvex::kProcedureTable).RowCount()));
  ReportMoments("progress form repaints", frames.frames, loaded, run_end);
  ReportMoments("events processed", pump.processed, loaded, run_end);

  // The second run, cancelled from another thread.
  std::atomic<QPushButton*> cancel{nullptr};
  std::atomic<int64_t> clicked_at{0};
  QTimer find_button;
  QObject::connect(&find_button, &QTimer::timeout, [&] {
    if (cancel.load() == nullptr) cancel = CancelButton(session);
  });
  find_button.start(0);
  const auto second_start = Clock::now();
  std::thread user([&] {
    std::this_thread::sleep_until(second_start + std::chrono::duration<double>(cancel_after));
    while (cancel.load() == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clicked_at = Clock::now().time_since_epoch().count();
    QPushButton* button = cancel.load();
    QMetaObject::invokeMethod(
        button, [button] { button->click(); }, Qt::QueuedConnection);
  });
  AnalyseButton(session).click();
  const auto second_end = Clock::now();
  user.join();
  find_button.stop();
  const Clock::time_point click{Clock::duration(clicked_at.load())};
  const bool cancelled = session.Document()->CancelRequested != qorvex::kVbFalse;
  std::printf("second run %s after %.3f s; from the click on \"Abbrechen\" to its end: %.3f s\n",
              cancelled ? "cancelled" : "NOT cancelled", Seconds(click - second_start),
              Seconds(second_end - click));
  ReportMoments("progress form repaints", frames.frames, second_start, second_end);
  ReportMoments("events processed", pump.processed, second_start, second_end);
  std::fflush(stdout);
  // The objects of a large project take long to destroy one by one; the
  // operating system takes the memory back whole.
  std::_Exit(0);
}
