/*
 * Answers questions about a finished run by filtering its records, changing nothing and returning
 * copies. A coupling cell needs a scan of all references, while a procedure's flow reads just that
 * procedure's index range. The index RecordedProcedureAt finds is the one ExplainFlow takes.
 */
#include "ui/reference_explanation.h"

#include <algorithm>

namespace qorvex {

std::vector<RecordedReference> CellReferences(const RecordedReferences& references, int64_t from,
                                              int64_t to) {
  std::vector<RecordedReference> cell;
  for (const RecordedReference& reference : references) {
    // Matching modules are not enough: a reference without `couples` is left out.
    if (reference.couples && reference.module == from && reference.target_module == to) {
      cell.push_back(reference);
    }
  }
  return cell;
}

std::optional<int32_t> RecordedProcedureAt(std::span<const RecordedProcedure> procedures,
                                           int64_t module, int64_t header_line) {
  for (size_t k = 0; k < procedures.size(); ++k) {
    if (procedures[k].module == module && procedures[k].header_line == header_line) {
      return static_cast<int32_t>(k);
    }
  }
  return std::nullopt;
}

std::u16string ReferenceKindName(const RecordedReference& reference) {
  if (reference.kind == ReferenceKind::kCall) return u"Aufruf";
  std::u16string name = reference.kind == ReferenceKind::kRead ? u"liest" : u"schreibt";
  switch (reference.scope) {
    case ReferenceScope::kGlobal:
      return name + u" global";
    case ReferenceScope::kModule:
      return name + u" Modul";
    case ReferenceScope::kParameter:
      return name + u" Parameter";
    // A procedure's own scope adds no suffix, so a read gives plain "liest".
    case ReferenceScope::kProcedure:
      break;
  }
  return name;
}

FlowExplanation ExplainFlow(const RecordedReferences& references,
                            std::span<const RecordedProcedure> procedures, int32_t procedure) {
  FlowExplanation flow;
  // The index is not checked here, so `procedure` must lie within `procedures`.
  flow.function_result = procedures[static_cast<size_t>(procedure)].function_result;
  const auto [first, last] = references.OfProcedure(procedure);
  for (size_t k = first; k < last; ++k) {
    const RecordedReference r = references[k];
    // Calls are kept whatever `counts_flow` says; reads and writes need it. Two such reads, one
    // write and a function result give InfoFlow 2 * (1 + 1) = 4.
    if (r.kind == ReferenceKind::kCall) {
      flow.calls.push_back(r);
    } else if (r.counts_flow) {
      (r.kind == ReferenceKind::kRead ? flow.reads : flow.writes).push_back(r);
    }
  }
  return flow;
}

}  // namespace qorvex
