// The notes of a run: names kept once, a procedure's references sorted when
// it is done.
#include "metrics/reference_recorder.h"

#include <algorithm>

#include "source/object_model.h"

namespace qorvex {

const char16_t* ProcedureKindSuffix(int16_t kind) {
  switch (kind) {
    case kProcGet:
      return u"(Get)";
    case kProcLet:
      return u"(Let)";
    case kProcSet:
      return u"(Set)";
    default:
      return u"";
  }
}

void ReferenceRecorder::Clear() {
  references_.clear();
  procedures_.clear();
  procedure_begin_ = 0;
  interned_.Clear();
  names_.clear();
  kept_.clear();
}

void ReferenceRecorder::Append(const ReferenceRecorder& from, size_t first_procedure,
                               size_t procedures, size_t first_reference, size_t references) {
  const auto offset = static_cast<int32_t>(procedures_.size()) - static_cast<int32_t>(first_procedure);
  procedures_.insert(procedures_.end(), from.procedures_.begin() + static_cast<std::ptrdiff_t>(first_procedure),
                     from.procedures_.begin() + static_cast<std::ptrdiff_t>(first_procedure + procedures));
  const size_t begin = references_.size();
  references_.insert(references_.end(), from.references_.begin() + static_cast<std::ptrdiff_t>(first_reference),
                     from.references_.begin() + static_cast<std::ptrdiff_t>(first_reference + references));
  for (size_t k = begin; k < references_.size(); ++k) references_[k].procedure += offset;
  procedure_begin_ = references_.size();
  if (!procedures_.empty()) module_ = procedures_.back().module;
}

std::u16string_view ReferenceRecorder::Intern(std::u16string_view name) {
  const uint64_t hash = HashName(name);
  if (const std::u16string_view* kept = interned_.Find(name, hash)) return *kept;
  const std::u16string_view kept = names_.emplace_back(name);
  return interned_.Insert(kept, hash, kept);
}

void ReferenceRecorder::BeginProcedure(int16_t module, std::u16string_view name, int16_t kind,
                                       int64_t header_line) {
  RecordedProcedure& procedure = procedures_.emplace_back();
  procedure.module = module;
  procedure.name = Intern(name);
  procedure.kind = kind;
  procedure.header_line = header_line;
  procedure_begin_ = references_.size();
  module_ = module;
}

void ReferenceRecorder::EndProcedure(const ProcMetrics& counted) {
  RecordedProcedure& procedure = procedures_.back();
  procedure.calls = counted.Calls;
  procedure.data_in = counted.DataIn;
  procedure.data_out = counted.DataOut;
  // The scans visit names in the order of their tables, which differs
  // between the scanners; positions, then kind and module, give one order.
  // References of the same position, kind and module are the same.
  const auto first = references_.begin() + static_cast<std::ptrdiff_t>(procedure_begin_);
  const auto key = [](const RecordedReference& r) {
    return static_cast<uint64_t>(r.position) << 20 | static_cast<uint64_t>(r.kind) << 18 |
           static_cast<uint64_t>(r.scope) << 16 | static_cast<uint16_t>(r.target_module);
  };
  const auto before = [&](const RecordedReference& a, const RecordedReference& b) {
    return key(a) < key(b);
  };
  if (!std::is_sorted(first, references_.end(), before)) {
    std::sort(first, references_.end(), before);
  }
}

}  // namespace qorvex
