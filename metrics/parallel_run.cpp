// Step 2 of a run of all modules on several threads. Once step 1 has
// registered the public names, a module's measurement depends on nothing
// that another module's changes: its private names, its rows, its row of the
// coupling matrix and its summary are its own. Only the fan-in of the public
// procedures is shared, and each worker counts it on copies from 0. The
// workers take modules largest first; the run then takes each module's
// results over in module order, so the tables, the registry, the matrix, the
// notes and the totals are those of a run on one thread.
//
// A failure depends on the order of everything before it (a fan-in reaches
// its limit in the module whose calls carry it over), so when a worker fails
// or a fan-in sum exceeds the limit nothing is taken over, and the run
// measures the modules again one after another: the failure then happens
// where it happens on one thread, with the same message.
//
// Step 1 goes the same way: each module's public names are collected on
// their own and appended in module order.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>

#include "metrics/analysis_document.h"
#include "metrics/counter_overflow.h"
#include "metrics/module_worker.h"
#include "source/parallel_chunks.h"

namespace qorvex {
namespace {

// The components in their order, taken out of the collection once, so that
// the workers read a plain vector.
std::vector<std::shared_ptr<VBComponent>> ComponentsOf(VBComponents& components) {
  std::vector<std::shared_ptr<VBComponent>> comps;
  comps.reserve(static_cast<size_t>(components.Count()));
  for (int64_t i = 1; i <= components.Count(); ++i) comps.push_back(components.Item(i));
  return comps;
}

// How often the run's thread lets events run and moves the progress bar
// while the workers measure.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Module indices, the largest module first, so that the last modules to be
// taken are small ones and the threads finish together.
std::vector<int64_t> LargestFirst(const std::vector<std::shared_ptr<VBComponent>>& comps) {
  std::vector<int64_t> lines(comps.size());
  for (size_t k = 0; k < comps.size(); ++k) lines[k] = comps[k]->CodeModule().CountOfLines();
  std::vector<int64_t> order(comps.size());
  std::iota(order.begin(), order.end(), int64_t{0});
  std::stable_sort(order.begin(), order.end(), [&](int64_t a, int64_t b) {
    return lines[static_cast<size_t>(a)] > lines[static_cast<size_t>(b)];
  });
  return order;
}

// A reset clears a summary's sums, not its bounds: a module without
// procedures keeps the bounds of the module measured before it, and they
// join the totals. On one thread that module is the one before it in module
// order, which is what `before` holds.
void KeepBoundsOf(const ModuleSummary& before, ModuleSummary& s) {
  for (MetricStat ModuleSummary::*stat :
       {&ModuleSummary::Par, &ModuleSummary::McCabe, &ModuleSummary::Stmts, &ModuleSummary::LOC,
        &ModuleSummary::CommentPct, &ModuleSummary::EmptyPct, &ModuleSummary::Indent}) {
    (s.*stat).Min = (before.*stat).Min;
    (s.*stat).Max = (before.*stat).Max;
  }
}

}  // namespace

bool AnalysisDocument::WorkWhilePolling(int64_t threads, const std::function<void(int64_t)>& work,
                                        std::atomic<bool>& stop,
                                        const std::function<void()>& progress) {
  std::mutex mutex;
  std::condition_variable done_cv;
  int64_t done = 0;  // guarded by mutex
  auto run = [&](int64_t w) {
    if (place_) place_(w);
    work(w);
    const std::lock_guard<std::mutex> lock(mutex);
    ++done;
    done_cv.notify_one();
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(threads));
  try {
    for (int64_t w = 0; w < threads; ++w) pool.emplace_back(run, w);
  } catch (const std::system_error&) {
    // Fewer threads than asked for: those started do everything.
  }
  if (pool.empty()) return false;
  const auto started = static_cast<int64_t>(pool.size());
  // Events and the progress bar on this thread while the workers work.
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex);
      if (done_cv.wait_for(lock, kPollInterval, [&] { return done == started; })) break;
    }
    progress();
    DoEvents();
    if (StopRequested()) stop = true;
  }
  for (std::thread& t : pool) t.join();
  return true;
}

bool AnalysisDocument::RegisteredInParallel(VBComponents& components, int32_t& total) {
  const int64_t n = components.Count();
  const int64_t threads = std::min(jobs_, n);
  if (threads < 2) return false;
  const std::vector<std::shared_ptr<VBComponent>> comps = ComponentsOf(components);
  struct Registered {
    RegistryList procedures, names;
    int32_t count = 0;
  };
  std::vector<Registered> parts(static_cast<size_t>(n));
  const int64_t selected = ComboModul.ListIndex();
  // Modules are taken a few at a time: most are small.
  constexpr size_t kModulesPerTake = 16;
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> failed{false};
  std::atomic<int64_t> registered{0};
  const std::function<bool()> stopped = [&] { return stop.load(std::memory_order_relaxed); };
  auto work = [&](int64_t) {
    try {
      for (size_t first = next.fetch_add(kModulesPerTake); first < parts.size() && !stop.load();
           first = next.fetch_add(kModulesPerTake)) {
        const size_t last = std::min(parts.size(), first + kModulesPerTake);
        for (size_t k = first; k < last; ++k) {
          const auto i = static_cast<int64_t>(k) + 1;
          Registered& part = parts[k];
          part.count = NameRegistry::CollectModuleNames(*comps[k], static_cast<int16_t>(i),
                                                        ToVbBool(selected == 0 || selected == i),
                                                        part.procedures, part.names, stopped);
        }
        registered.fetch_add(static_cast<int64_t>(last - first), std::memory_order_relaxed);
      }
    } catch (...) {
      failed = true;
      stop = true;
    }
  };
  ProgressBar& bar = frmAnalyse_->ProgressBar1;
  const auto progress = [&] { bar.SetValue(static_cast<float>(std::min(n, registered.load()))); };
  if (!WorkWhilePolling(threads, work, stop, progress)) return false;
  // Stopped: the run ends as a cancel.
  if (StopRequested()) return true;
  if (failed) return false;
  // In module order, as one thread registers them; the total fails where it
  // fails there.
  for (size_t k = 0; k < parts.size(); ++k) {
    Registered& part = parts[k];
    current_module_ = comps[k]->Name();
    total = CheckedAdd<int32_t>(total, part.count, "procedure total");
    const auto append = [](RegistryList& to, RegistryList& from) {
      to.insert(to.end(), std::make_move_iterator(from.begin()),
                std::make_move_iterator(from.end()));
    };
    append(registry.ProcNames, part.procedures);
    append(registry.GlobalNames, part.names);
  }
  bar.SetValue(static_cast<float>(n));
  return true;
}

bool AnalysisDocument::MeasuredInParallel(VBComponents& components) {
  const int64_t n = components.Count();
  const int64_t threads = std::min(jobs_, n);
  if (threads < 2) return false;
  const std::vector<std::shared_ptr<VBComponent>> comps = ComponentsOf(components);
  const std::vector<int64_t> order = LargestFirst(comps);

  std::vector<MeasuredModule> parts(static_cast<size_t>(n));
  std::vector<std::unique_ptr<ModuleWorker>> workers(static_cast<size_t>(threads));
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> failed{false};
  std::atomic<int64_t> measured{0};

  const bool record = recorder_ != nullptr;
  scanner_->PrepareSharing();
  auto work = [&](int64_t w) {
    try {
      auto worker = std::make_unique<ModuleWorker>(registry, *scanner_, n, literal_scans_, record,
                                                   stop, measured);
      for (size_t k = next++; k < order.size() && !stop.load(); k = next++) {
        const auto i = order[k];
        MeasuredModule& part = parts[static_cast<size_t>(i)];
        worker->Measure(*comps[static_cast<size_t>(i)], static_cast<int16_t>(i + 1), part, w);
        // Each module's notes apart, so that the merge frees them one by one.
        if (record) part.notes = static_cast<AnalysisDocument&>(*worker).recorder_->TakeNotes();
        if (worker->CancelRequested != kVbFalse) break;
      }
      worker->Finish();
      workers[static_cast<size_t>(w)] = std::move(worker);
    } catch (...) {
      failed = true;
      stop = true;
    }
  };
  ProgressBar& bar = frmAnalyse_->ProgressBar1;
  if (!WorkWhilePolling(threads, work, stop, [&] {
        bar.SetValue(std::min(bar.Max(), static_cast<float>(measured.load())));
      })) {
    return false;
  }
  // Stopped: the run ends as a cancel, with nothing taken over.
  if (StopRequested()) return true;
  if (failed) return false;

  // A fan-in beyond its limit fails in the module whose calls carry it over:
  // the run on one thread finds it there.
  const auto publics = static_cast<size_t>(registry.PublicProcCount);
  std::vector<int64_t> fan_in(publics, 0);
  std::atomic<bool> over_limit{false};
  // Summed on the run's threads: each entry is a read of every worker's copy.
  ForEachChunk(jobs_, publics, 4096, [&](size_t from, size_t to, size_t) {
    for (const auto& worker : workers) {
      if (worker == nullptr) continue;  // its thread could not be started
      for (size_t k = from; k < to; ++k) fan_in[k] += worker->registry.ProcNames[k]->used;
    }
    for (size_t k = from; k < to; ++k) {
      if (fan_in[k] > kCounterLimit) over_limit = true;
    }
  });
  if (over_limit) return false;

  ForEachChunk(jobs_, publics, 4096, [&](size_t from, size_t to, size_t) {
    for (size_t k = from; k < to; ++k)
      registry.ProcNames[k]->used = static_cast<int16_t>(fan_in[k]);
  });
  scanner_->TakeCounts();
  std::array<std::vector<ListView::RowsOf>, kResultTableCount> rows;
  for (auto& table : rows) table.reserve(static_cast<size_t>(n));
  if (recorder_ != nullptr) {
    size_t notes = 0;
    for (const MeasuredModule& part : parts) notes += part.notes.references.size();
    recorder_->Reserve(notes);
  }
  for (int64_t i = 1; i <= n; ++i) {
    MeasuredModule& part = parts[static_cast<size_t>(i - 1)];
    AnalysisDocument& worker = *workers[static_cast<size_t>(part.worker)];
    for (int64_t t = 1; t <= kResultTableCount; ++t) {
      const auto k = static_cast<size_t>(t - 1);
      rows[k].push_back({&worker.ListViewResult(t), part.first_row[k], part.rows[k]});
    }
    const auto take = [](RegistryList& to, RegistryList& from, size_t first, size_t count) {
      const auto begin = from.begin() + static_cast<std::ptrdiff_t>(first);
      to.insert(to.end(), std::make_move_iterator(begin),
                std::make_move_iterator(begin + static_cast<std::ptrdiff_t>(count)));
    };
    registry.PrivateProcFirst = static_cast<int64_t>(registry.ProcNames.size()) + 1;
    take(registry.ProcNames, worker.registry.ProcNames, part.first_procedure_entry,
         part.procedure_entries);
    registry.PrivateProcLast = static_cast<int64_t>(registry.ProcNames.size());
    registry.LocalNameFirst = static_cast<int64_t>(registry.GlobalNames.size()) + 1;
    take(registry.GlobalNames, worker.registry.GlobalNames, part.first_name_entry,
         part.name_entries);
    registry.LocalNameLast = static_cast<int64_t>(registry.GlobalNames.size());
    if (part.last_parameters >= 0)
      registry.ParamLast = registry.LocalNameLast + part.last_parameters;
    couplingMatrix.TakeRow(i, worker.couplingMatrix);
    if (recorder_ != nullptr) {
      recorder_->Append(*worker.recorder_, std::move(part.notes));
    }
    // Where the run on one thread adds the module to the totals.
    current_module_ = comps[static_cast<size_t>(i - 1)]->Name();
    const ModuleSummary before = ModuleStats;
    ModuleStats = part.summary;
    if (ModuleStats.ProcCount == 0) KeepBoundsOf(before, ModuleStats);
    MergeSummary(TotalStats, ModuleStats);
  }
  current_module_.clear();
  for (int64_t t = 1; t <= kResultTableCount; ++t) {
    ListViewResult(t).TakeRows(rows[static_cast<size_t>(t - 1)], jobs_);
  }
  if (recorder_ != nullptr) {
    for (auto& worker : workers) {
      if (worker != nullptr)
        recorder_->Keep(std::move(static_cast<AnalysisDocument&>(*worker).recorder_));
    }
  }
  bar.SetValue(std::min(bar.Max(), static_cast<float>(measured.load())));
  // What the workers still hold (their copies, tables and pages) is freed
  // side by side while the run completes: one after another it takes a tenth
  // of a large run.
  released_workers_.ReleaseEach(workers);
  return true;
}

}  // namespace qorvex
