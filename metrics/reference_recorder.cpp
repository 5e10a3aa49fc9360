// The notes of a run: names kept once, a procedure's references sorted when
// it is done.
#include "metrics/reference_recorder.h"

#include <algorithm>
#include <tuple>

namespace qorvex {

void ReferenceRecorder::Clear() {
  references_.clear();
  procedures_.clear();
  procedure_begin_ = 0;
  interned_.Clear();
  names_.clear();
}

std::u16string_view ReferenceRecorder::Intern(std::u16string_view name) {
  const uint64_t hash = HashName(name);
  if (const std::u16string_view* kept = interned_.Find(name, hash)) return *kept;
  const std::u16string_view kept = names_.emplace_back(name);
  return interned_.Insert(kept, hash, kept);
}

void ReferenceRecorder::BeginProcedure(int16_t module, std::u16string_view name, int16_t kind,
                                       int64_t header_line) {
  procedures_.push_back({module, Intern(name), kind, header_line, false});
  procedure_begin_ = references_.size();
  module_ = module;
}

void ReferenceRecorder::Note(std::u16string_view name, ReferenceKind kind, ReferenceScope scope,
                             int16_t target_module, TextPos position, int64_t line, bool couples,
                             bool counts_flow) {
  RecordedReference& r = references_.emplace_back();
  r.procedure = static_cast<int32_t>(procedures_.size()) - 1;
  r.module = module_;
  r.target_module = target_module;
  r.line = line;
  r.position = position;
  r.name = name;
  r.kind = kind;
  r.scope = scope;
  r.couples = couples;
  r.counts_flow = counts_flow;
}

void ReferenceRecorder::EndProcedure() {
  // The scans visit names in the order of their tables, which differs
  // between the scanners; positions, then kind and module, give one order.
  const auto key = [](const RecordedReference& r) {
    return std::tuple(r.position, r.kind, r.scope, r.target_module);
  };
  std::stable_sort(
      references_.begin() + static_cast<std::ptrdiff_t>(procedure_begin_), references_.end(),
      [&](const RecordedReference& a, const RecordedReference& b) { return key(a) < key(b); });
}

}  // namespace qorvex
