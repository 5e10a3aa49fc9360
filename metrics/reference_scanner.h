// The scanner: how the engine finds what a procedure's text refers to. It
// counts a procedure's references to the registered names visible to it into
// the procedure's record, the entries' `used` and the coupling matrix, and it
// holds the memory that serves every procedure.
//
// Two kinds do the same: the literal one keeps the plain algorithms, every
// visible name searched in the whole text; the indexed one reads each text
// once, and is what a run uses. The literal one is the reference that the
// indexed one must match, count for count. (The run's fan-in and fan-out
// cells are set likewise: row by row with the literal scans, through groups
// of rows otherwise; see fan_in_cells.h.)
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "metrics/metric_records.h"
#include "metrics/name_registry.h"
#include "metrics/procedure_text.h"
#include "metrics/reference_recorder.h"
#include "platform/controls/list_view.h"
#include "source/text_primitives.h"

namespace qorvex {

class ReferenceScanner {
 public:
  // What the scans count into: the document's registry, coupling matrix and
  // the record of the procedure being measured.
  ReferenceScanner(NameRegistry& registry, CouplingMatrix& matrix, ProcMetrics& stats)
      : registry_(registry), matrix_(matrix), stats_(stats) {}
  virtual ~ReferenceScanner() = default;
  ReferenceScanner(const ReferenceScanner&) = delete;
  ReferenceScanner& operator=(const ReferenceScanner&) = delete;

  // The text of the procedure being measured; the procedure analysis builds
  // it line by line.
  ProcedureText& Text() { return text_; }

  // Where the references counted from now on are noted, or null for none.
  // With a recorder the text must map its lines (ProcedureText::MapLines).
  void SetRecorder(ReferenceRecorder* recorder) { recorder_ = recorder; }

  // A run begins: the registry is about to be emptied.
  virtual void StartRun() {}
  // Counts the references of a procedure's lower-cased text to the names
  // visible to procedure `PName` of module `currentmodule`: the private
  // procedures of its module, the public procedures, the global names, the
  // module-level names of its module and its parameters, in this order.
  virtual void CountReferences(const std::u16string& text, const std::u16string& PName,
                               int16_t currentmodule) = 0;
  // A run is to measure on several threads, each with a scanner of its own
  // of the same kind over a copy of the registry: builds, from the registry
  // as step 1 left it, what they can share.
  virtual void PrepareSharing() {}
  // Takes what `prepared`, which PrepareSharing prepared, shares; called
  // after StartRun.
  virtual void ShareWith(const ReferenceScanner& prepared) { (void)prepared; }
  // The entries' `used` were set from elsewhere (the sums of the threads):
  // what the scanner holds of them follows.
  virtual void TakeCounts() {}
  // The module being measured is done: its coupling cells are complete.
  virtual void FinishModule() {}
  // The modules are done, or the run stopped: every entry's `used` holds
  // all that was counted.
  virtual void FinishRun() {}

 protected:
  // What the occurrences of entry `e` found at `positions` count.
  //
  // Calls: every occurrence, not every distinct callee, raises `used` and
  // Calls, and couples the module to a callee in another module.
  void AddCalls(ProcNamesType& e, int16_t currentmodule, std::span<const TextPos> positions);
  // Data accesses of name kind `kind`: each name adds at most one read and
  // one write; a ByVal parameter is never counted as written; every use of
  // another module's global couples the two modules.
  void AddAccesses(const std::u16string& text, ProcNamesType& e, int16_t currentmodule,
                   int16_t kind, std::span<const TextPos> positions);
  // Where the first assignment and the first read stand among a name's
  // occurrences (npos: none): all that AddAccesses needs of them when no
  // occurrence couples and none is noted.
  struct AccessOrder {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t first_write = kNone;
    size_t first_read = kNone;
  };
  AccessOrder OrderOfAccesses(const std::u16string& text, size_t name_length,
                              std::span<const TextPos> positions) const;
  // AddAccesses with the order of the occurrences taken from `order`, when
  // that is all it needs; entries of one name then share the pass over them.
  void AddAccesses(const std::u16string& text, ProcNamesType& e, int16_t currentmodule,
                   int16_t kind, std::span<const TextPos> positions, const AccessOrder& order);
  // Whether AddAccesses of `e` reads no more of its occurrences than their
  // AccessOrder.
  bool NeedsOnlyTheOrder(const ProcNamesType& e, int16_t currentmodule, int16_t kind) const;
  // Adds one to the coupling of module `from` to module `to`.
  virtual void Couple(int16_t from, int16_t to) { matrix_.Increment(from, to); }

  // Notes the calls of entry `e` at `positions`, as AddCalls counts them.
  void RecordCalls(const ProcNamesType& e, int16_t currentmodule,
                   std::span<const TextPos> positions);
  // Notes the calls at `positions` of every entry of a group of public
  // procedures, all named `name`, a copy made by the recorder's Intern.
  void RecordGroupCalls(std::u16string_view name, std::span<const int64_t> entries,
                        int16_t currentmodule, std::span<const TextPos> positions);

  NameRegistry& registry_;
  CouplingMatrix& matrix_;
  ProcMetrics& stats_;
  ReferenceRecorder* recorder_ = nullptr;

 private:
  // AddAccesses, with or without noting each counted occurrence.
  template <bool kRecord>
  void CountAccesses(const std::u16string& text, ProcNamesType& e, int16_t currentmodule,
                     int16_t kind, std::span<const TextPos> positions);

  ProcedureText text_;
  std::vector<int64_t> lines_;  // scratch of RecordGroupCalls
};

// The scanner a run uses, or with `literal` the reference one.
std::unique_ptr<ReferenceScanner> MakeReferenceScanner(bool literal, NameRegistry& registry,
                                                       CouplingMatrix& matrix, ProcMetrics& stats);

}  // namespace qorvex
