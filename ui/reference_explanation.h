// The recorded references of the last run, read back for the views: those
// behind one coupling cell, and those that make a procedure's FanOut and the
// two factors of its InfoFlow.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "metrics/reference_recorder.h"

namespace qorvex {

// The references that add up to coupling cell (from, to), in the order of
// measurement.
std::vector<RecordedReference> CellReferences(const RecordedReferences& references, int64_t from,
                                              int64_t to);

// The recorded procedure of module `module` whose header is on `header_line`
// (a procedure row's tag), as an index into `procedures`; none when the run
// recorded no such procedure.
std::optional<int32_t> RecordedProcedureAt(std::span<const RecordedProcedure> procedures,
                                           int64_t module, int64_t header_line);

// How a procedure's FanOut and InfoFlow come about: its calls (FanOut), the
// reads that count in DataIn and the writes that count in DataOut, each in
// text order, and whether its Function result is one more write.
struct FlowExplanation {
  std::vector<RecordedReference> calls;
  std::vector<RecordedReference> reads;
  std::vector<RecordedReference> writes;
  bool function_result = false;

  int64_t FanOut() const { return static_cast<int64_t>(calls.size()); }
  int64_t DataIn() const { return static_cast<int64_t>(reads.size()); }
  int64_t DataOut() const {
    return static_cast<int64_t>(writes.size()) + (function_result ? 1 : 0);
  }
  int64_t InfoFlow() const { return DataIn() * DataOut(); }
};

// What a reference is, as the views name it: "Aufruf", "liest global",
// "schreibt Modul", "liest Parameter", ...
std::u16string ReferenceKindName(const RecordedReference& reference);

FlowExplanation ExplainFlow(const RecordedReferences& references,
                            std::span<const RecordedProcedure> procedures, int32_t procedure);

}  // namespace qorvex
