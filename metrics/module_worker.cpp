// A worker's registry, made from step 1's, and the record of each module it
// measures.
#include "metrics/module_worker.h"

#include <vector>

namespace qorvex {

ModuleWorker::ModuleWorker(const NameRegistry& registered, const ReferenceScanner& shared,
                           int64_t modules, bool literal_scans, bool record,
                           const std::atomic<bool>& stop, std::atomic<int64_t>& measured)
    : AnalysisDocument(runtime), stop_signal_(stop, CancelRequested), measured_(measured) {
  runtime.events = &stop_signal_;
  SetLiteralScans(literal_scans);
  RecordReferences(record);
  StartScans(shared);
  // The public procedures are counted here from 0: each worker holds its own
  // copies. Variables and constants are only read, so they are shared.
  // They stand in one block, which every entry's pointer shares, instead of
  // one allocation each: a large project has hundreds of thousands.
  const auto publics = static_cast<size_t>(registered.PublicProcCount);
  auto copies = std::make_shared<std::vector<ProcNamesType>>(publics);
  registry.ProcNames.reserve(publics);
  for (size_t k = 0; k < publics; ++k) {
    ProcNamesType& copy = (*copies)[k];
    copy = *registered.ProcNames[k];
    copy.used = 0;
    registry.ProcNames.emplace_back(copies, &copy);
  }
  registry.GlobalNames.assign(
      registered.GlobalNames.begin(),
      registered.GlobalNames.begin() + static_cast<std::ptrdiff_t>(registered.PublicGlobalCount));
  registry.PublicProcCount = registered.PublicProcCount;
  registry.PublicGlobalCount = registered.PublicGlobalCount;
  registry.generation = registered.generation;
  couplingMatrix.Recreate(modules);
}

void ModuleWorker::Measure(VBComponent& comp, int16_t index, MeasuredModule& part,
                           int64_t worker) {
  for (int64_t t = 1; t <= kResultTableCount; ++t) {
    part.first_row[static_cast<size_t>(t - 1)] = ListViewResult(t).RowCount() + 1;
  }
  part.first_procedure_entry = registry.ProcNames.size();
  part.first_name_entry = registry.GlobalNames.size();
  Analyse_Module(comp, index);

  for (int64_t t = 1; t <= kResultTableCount; ++t) {
    const auto k = static_cast<size_t>(t - 1);
    part.rows[k] = ListViewResult(t).RowCount() + 1 - part.first_row[k];
  }
  part.procedure_entries = registry.ProcNames.size() - part.first_procedure_entry;
  part.name_entries = registry.GlobalNames.size() - part.first_name_entry;
  part.last_parameters = ModuleStats.Procs[0] + ModuleStats.Procs[1] > 0
                             ? registry.ParamLast - registry.LocalNameLast
                             : -1;
  part.summary = ModuleStats;
  part.worker = worker;
}

}  // namespace qorvex
