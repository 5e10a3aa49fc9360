// The analysis state of the tool window's document and the controls that the
// engine writes to. QorvexDoc (the presentation layer) derives from it; the
// engine's routines live in the file of their part and work on this state.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "metrics/metric_records.h"
#include "metrics/name_registry.h"
#include "metrics/progress_form.h"
#include "metrics/reference_recorder.h"
#include "metrics/reference_scanner.h"
#include "metrics/result_tables.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_view.h"
#include "platform/controls/runtime.h"
#include "platform/controls/simple_controls.h"
#include "platform/controls/tab_strip.h"
#include "source/background_release.h"
#include "source/checked_int.h"
#include "source/object_model.h"

namespace qorvex {

class CompletionProgress;

class AnalysisDocument : public Control {
 public:
  explicit AnalysisDocument(UiRuntime& runtime);
  virtual ~AnalysisDocument() = default;

  // Controls (places and captions are set by the presentation layer).
  CommandButton C_Analyse;
  Label Label1;
  ComboBox ComboProjekt;
  Label Label2;
  ComboBox ComboModul;
  TabStrip TabStrip1;
  // The control array ListViewResult(1..3).
  ListView& ListViewResult(int64_t index);
  const ListView& ListViewResult(int64_t index) const;

  // Environment root, set when the document receives it.
  std::shared_ptr<VBE> VBInst;

  // Empties the three result tables and sets their enabled state.
  virtual void Init(VbBool b) = 0;

  // Procedure and module analysis.
  void Analyse_Module(VBComponent& comp, int16_t currentmodule);
  void Analyse_Proc(VBComponent& comp, int16_t currentmodule, const std::u16string& PName,
                    int16_t typ, int16_t i);
  // The analysis run behind the "Analyse" button.
  void C_Analyse_Click();

  // Registry operations.
  VbBool isExisting(VBComponent& comp, const std::u16string& PName, int16_t typ) {
    return ToVbBool(ExistingProcedure(comp, PName, typ) != nullptr);
  }
  std::shared_ptr<ProcNamesType> FindProcNamesType(int16_t currentmodule,
                                                   const std::u16string& PName) {
    return registry.Find(currentmodule, PName);
  }
  std::u16string RemoveTypeEtc(std::u16string& p, VbBool& isByVal);

  // What ended the last run with a failure, or nothing: what went wrong, and
  // the module and procedure being measured (empty where there was none).
  struct RunFailure {
    std::string what;
    std::u16string module;
    std::u16string procedure;
    // One line: "WHAT while measuring P (module M)", "WHAT in module M", or
    // WHAT alone.
    std::string Describe() const;
  };
  const std::optional<RunFailure>& LastFailure() const { return last_failure_; }
  bool Running() const { return running_; }

  UiRuntime& Runtime() { return runtime_; }
  // The progress form of the run in progress, or null between runs.
  FrmAnalyse* ProgressForm() { return frmAnalyse_.get(); }

  // Analysis state, owned by the document and kept between runs.
  NameRegistry registry;
  CouplingMatrix couplingMatrix;
  ProcMetrics ProcStats;
  ModuleSummary ModuleStats;
  ModuleSummary TotalStats;
  VbBool CancelRequested = kVbFalse;

  // Measures with the plain algorithms: every visible name searched in every
  // procedure, every cell update a search of its table. Slow on big
  // projects; kept as the reference that the indexed scans must match.
  void SetLiteralScans(bool literal);

  // Threads that measure the modules of a run of all modules; 1 (the
  // default) measures them one after another on the calling thread, with
  // its event processing after every member. More threads give the same
  // rows, cells, counts and failure messages, byte for byte.
  void SetJobs(int64_t jobs) { jobs_ = jobs < 1 ? 1 : jobs; }
  int64_t Jobs() const { return jobs_; }
  // Called first on each of those threads with its number (0-based): the
  // host places them on cores of their own.
  void SetThreadPlacement(std::function<void(int64_t thread)> place) { place_ = std::move(place); }

  // Notes, from the next run on, where each counted reference comes from;
  // each run starts the notes afresh. Off, nothing is noted and the last
  // notes go.
  void RecordReferences(bool on);
  bool RecordsReferences() const { return recorder_ != nullptr; }
  // The notes of the last run, empty when none were taken or the run was
  // cancelled or failed; valid until the next run starts or recording is
  // switched off.
  RecordedReferences References() const;
  const std::vector<RecordedProcedure>& RecordedProcedures() const;

  // Returns once what emptied tables and the last registry held is freed
  // (that goes on on threads of its own): before the process ends without
  // tearing the document down, so that no thread is still freeing then.
  void WaitForReleases();

 protected:
  // Lets pending events run (DoEvents).
  void DoEvents() { runtime_.events->DoEvents(); }
  // A change of projects or components while a run lets events run: the
  // run's results would no longer match, so it stops at its next poll.
  void NoteEnvironmentChanged();
  // What the poll points test: "Abbrechen", or such a change.
  bool StopRequested() const { return CancelRequested != kVbFalse || run_invalidated_; }
  // A procedure's row is written: the progress bar moves on.
  virtual void ProcedureMeasured();
  // A worker's run: its scans begin and end without the progress form,
  // sharing what the scanner `shared` of the run's thread prepared.
  void StartScans(const ReferenceScanner& shared);
  void FinishScans();
  const ReferenceRecorder* Recorder() const { return recorder_.get(); }

 private:
  void ParseProcedureHeader(std::u16string_view header);
  bool Run();  // false when cancelled
  // Measures every module on several threads and takes their results over
  // in module order; true when done, or when the run stopped meanwhile.
  // False leaves everything as it was, for the modules to be measured one
  // after another: with one job, and when a thread failed or a fan-in would
  // exceed its limit, so that the failure is found where it happens.
  bool MeasuredInParallel(VBComponents& components);
  // Step 1 on several threads, each module's names collected on its own and
  // appended in module order to the registry, `total` counting their
  // procedures; true when done or stopped. False leaves the registry as it
  // was, for the modules to be registered one after another.
  bool RegisteredInParallel(VBComponents& components, int32_t& total);
  // Step 1 on this thread, with its events after every member; returns
  // early when the run stops.
  void RegisterOneAfterAnother(VBComponents& components, int32_t& total);
  // Runs work(0..threads-1) on threads of their own while this one lets
  // events run and calls `progress` every poll interval; a stop the events
  // ask for sets `stop`. False when no thread could be started.
  bool WorkWhilePolling(int64_t threads, const std::function<void(int64_t)>& work,
                        std::atomic<bool>& stop, const std::function<void()>& progress);
  void CompleteRun(VBComponents& components);
  void CompleteLiterally(VBComponents& components, CompletionProgress& progress);
  void EndRun();
  void FailRun(const std::string& what);
  // The failure of an overflow, naming the owner of the counter.
  std::string OverflowText(const std::exception& error) const;

  UiRuntime& runtime_;
  std::array<ListView, kResultTableCount> list_views_;
  std::unique_ptr<FrmAnalyse> frmAnalyse_;
  // Finds the references of every procedure and the cells of the fan-in and
  // fan-out; it holds the indexes and the memory that make the run fast.
  std::unique_ptr<ReferenceScanner> scanner_;
  std::unique_ptr<ReferenceRecorder> recorder_;  // null unless references are recorded
  BackgroundRelease released_names_;    // the last run's registry entries
  BackgroundRelease released_workers_;  // the workers of a run on several threads
  bool literal_scans_ = false;
  int64_t jobs_ = 1;
  std::function<void(int64_t)> place_;
  bool running_ = false;
  bool run_invalidated_ = false;
  std::optional<RunFailure> last_failure_;
  // The project being measured, whose modules an overflow message names.
  std::shared_ptr<VBProject> run_project_;
  // Where the run is, for the failure message.
  std::u16string current_module_;
  std::u16string current_procedure_;
};

}  // namespace qorvex
