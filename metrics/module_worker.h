// A document that measures modules on a thread of its own while a run
// measures all modules on several threads. It starts from the names that
// step 1 registered, with its own copies of the public procedures (whose
// `used` it counts from 0), its own coupling matrix, scanner, notes and
// tables, and keeps what each module gave apart, so that the run can take
// the modules over in their order.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "metrics/analysis_document.h"

namespace qorvex {

// What one module gave on a worker: where its rows, registry entries and
// notes stand there, its summary, and the registry's ranges after it.
struct MeasuredModule {
  int64_t worker = -1;  // -1 while not measured
  std::array<int64_t, kResultTableCount> first_row{};  // 1-based, per table
  std::array<int64_t, kResultTableCount> rows{};
  size_t first_procedure_entry = 0;  // 0-based in ProcNames: its private procedures
  size_t procedure_entries = 0;
  size_t first_name_entry = 0;  // 0-based in GlobalNames: its module-level names
  size_t name_entries = 0;
  // Its notes, taken out of the worker's recorder once it is measured.
  ReferenceRecorder::Notes notes;
  // Parameters of its last measured procedure, or -1 when it measured none.
  int64_t last_parameters = -1;
  ModuleSummary summary;
};

// The event processing of a worker: it has no user interface, but sees a
// stop that the run's thread asks for, as a cancel.
class StopSignal : public EventPump {
 public:
  StopSignal(const std::atomic<bool>& stop, VbBool& cancel) : stop_(stop), cancel_(cancel) {}
  void DoEvents() override {
    if (stop_.load(std::memory_order_relaxed)) cancel_ = kVbTrue;
  }

 private:
  const std::atomic<bool>& stop_;
  VbBool& cancel_;
};

// The runtime a worker document is built on, made before it.
struct WorkerRuntime {
  UiRuntime runtime;
};

class ModuleWorker final : private WorkerRuntime, public AnalysisDocument {
 public:
  // `measured` counts the procedures measured on every worker, for the
  // progress bar. Called on the worker's own thread: the copies are made
  // there.
  // `shared` is the run's scanner, prepared for sharing.
  ModuleWorker(const NameRegistry& registered, const ReferenceScanner& shared, int64_t modules,
               bool literal_scans, bool record, const std::atomic<bool>& stop,
               std::atomic<int64_t>& measured);

  void Init(VbBool) override {}
  // Measures component `comp`, module `index`, into `part`.
  void Measure(VBComponent& comp, int16_t index, MeasuredModule& part, int64_t worker);
  // The modules are done: every entry's `used` holds what was counted here.
  void Finish() { FinishScans(); }

 protected:
  void ProcedureMeasured() override { measured_.fetch_add(1, std::memory_order_relaxed); }

 private:
  StopSignal stop_signal_;
  std::atomic<int64_t>& measured_;
};

}  // namespace qorvex
