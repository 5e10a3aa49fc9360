#include "ui/reference_explanation.h"

#include <algorithm>

namespace qorvex {

std::vector<const RecordedReference*> CellReferences(std::span<const RecordedReference> references,
                                                     int64_t from, int64_t to) {
  std::vector<const RecordedReference*> cell;
  for (const RecordedReference& reference : references) {
    if (reference.couples && reference.module == from && reference.target_module == to) {
      cell.push_back(&reference);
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
    case ReferenceScope::kProcedure:
      break;
  }
  return name;
}

FlowExplanation ExplainFlow(std::span<const RecordedReference> references,
                            std::span<const RecordedProcedure> procedures, int32_t procedure) {
  FlowExplanation flow;
  flow.function_result = procedures[static_cast<size_t>(procedure)].function_result;
  // The references are noted procedure by procedure, in measuring order.
  const auto first =
      std::lower_bound(references.begin(), references.end(), procedure,
                       [](const RecordedReference& r, int32_t p) { return r.procedure < p; });
  for (auto it = first; it != references.end() && it->procedure == procedure; ++it) {
    if (it->kind == ReferenceKind::kCall) {
      flow.calls.push_back(&*it);
    } else if (it->counts_flow) {
      (it->kind == ReferenceKind::kRead ? flow.reads : flow.writes).push_back(&*it);
    }
  }
  return flow;
}

}  // namespace qorvex
