// The notes of a run: names kept once, a procedure's references sorted when
// it is done.
#include "metrics/reference_recorder.h"

#include <algorithm>

#include "source/object_model.h"

namespace qorvex {

// Stores the references of a run compactly and hands them back as full records. BeginProcedure
// opens a procedure record, and EndProcedure sorts the references pending for it and passes them
// to Store, which keeps a name id and a line offset in place of text and line number; Read
// reverses that. Another recorder's notes come in through TakeNotes and Append, and Keep then
// takes over the names they view. ProcedureKindSuffix tells Get, Let and Set procedures of one
// name apart.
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
  pending_.clear();
  interned_.Clear();
  names_.clear();
  name_views_.clear();
  last_text_ = nullptr;
  last_size_ = 0;
  wide_lines_.clear();
  appended_names_.clear();
  kept_names_.clear();
}

// An id is the name's index in name_views_. The table and the views refer to the copy in names_,
// not to the caller's text, which may be gone later.
uint32_t ReferenceRecorder::InternId(std::u16string_view name) {
  const uint64_t hash = HashName(name);
  if (const uint32_t* id = interned_.Find(name, hash)) return *id;
  const auto id = static_cast<uint32_t>(name_views_.size());
  const std::u16string_view kept = names_.emplace_back(name);
  name_views_.push_back(kept);
  interned_.Insert(kept, hash, id);
  return id;
}

std::u16string_view ReferenceRecorder::Intern(std::u16string_view name) {
  const uint32_t id = InternId(name);
  const std::u16string_view kept = name_views_[id];
  last_text_ = kept.data();
  last_size_ = kept.size();
  last_id_ = id;
  return kept;
}

uint32_t ReferenceRecorder::NameId(std::u16string_view interned) { return InternId(interned); }

void ReferenceRecorder::Store(uint32_t procedure, uint32_t name, int64_t line,
                              int16_t target_module, uint8_t flags) {
  const int64_t offset = line - procedures_[procedure].header_line;
  const bool narrow = offset >= 0 && offset < static_cast<int64_t>(kWideLine);
  if (!narrow) wide_lines_.emplace(references_.size(), line);
  references_.push_back({procedure, name, narrow ? static_cast<uint32_t>(offset) : kWideLine,
                         target_module, flags});
}

RecordedReference ReferenceRecorder::Read(size_t k) const {
  const Stored& stored = references_[k];
  const RecordedProcedure& procedure = procedures_[stored.procedure];
  RecordedReference r;
  r.procedure = static_cast<int32_t>(stored.procedure);
  r.module = procedure.module;
  r.target_module = stored.target_module;
  r.line = stored.line != kWideLine ? procedure.header_line + stored.line : wide_lines_.at(k);
  r.name = name_views_[stored.name];
  // Bits 0-1 hold the kind, bits 2-3 the scope, bit 4 couples and bit 5 counts_flow: flags 37 (32
  // + 4 + 1) read as kind 1, scope 1, not coupling, counting flow.
  r.kind = static_cast<ReferenceKind>(stored.flags & 3u);
  r.scope = static_cast<ReferenceScope>(stored.flags >> 2 & 3u);
  r.couples = (stored.flags & 16u) != 0;
  r.counts_flow = (stored.flags & 32u) != 0;
  return r;
}

// Returns the half-open index range of one procedure's references. The binary search relies on
// references_ being ascending by procedure, which holds because EndProcedure stores under the
// newest index and Append shifts behind the existing ones.
std::pair<size_t, size_t> RecordedReferences::OfProcedure(int32_t procedure) const {
  if (recorder_ == nullptr) return {0, 0};
  const auto& stored = recorder_->references_;
  const auto p = static_cast<uint32_t>(procedure);
  const auto by_procedure = [](const auto& r, uint32_t q) { return r.procedure < q; };
  const auto first = std::lower_bound(stored.begin(), stored.end(), p, by_procedure);
  const auto last = std::lower_bound(first, stored.end(), p + 1, by_procedure);
  return {static_cast<size_t>(first - stored.begin()), static_cast<size_t>(last - stored.begin())};
}

ReferenceRecorder::Notes ReferenceRecorder::TakeNotes() {
  Notes notes{std::move(references_), std::move(procedures_), std::move(wide_lines_)};
  // A moved-from container has no guaranteed content, so each is cleared before reuse. The names
  // stay, since the notes carry only their ids.
  references_.clear();
  procedures_.clear();
  wide_lines_.clear();
  return notes;
}

void ReferenceRecorder::Append(const ReferenceRecorder& from, Notes notes) {
  // Taken before the insert: with 3 procedures already here, procedure 2 of the notes becomes 5.
  const size_t offset = procedures_.size();
  procedures_.insert(procedures_.end(), notes.procedures.begin(), notes.procedures.end());
  // The names stay where `from` keeps them (Keep keeps them): each gets an
  // id here when its first note comes, without looking it up.
  std::vector<uint32_t>& ids = appended_names_[&from];
  // The source may have gained names since its last Append; resizing keeps the ids already given.
  ids.resize(from.name_views_.size(), kNoName);
  for (size_t k = 0; k < notes.references.size(); ++k) {
    const Stored& stored = notes.references[k];
    uint32_t& id = ids[stored.name];
    if (id == kNoName) {
      id = static_cast<uint32_t>(name_views_.size());
      name_views_.push_back(from.name_views_[stored.name]);
    }
    const auto procedure = static_cast<uint32_t>(stored.procedure + offset);
    if (stored.line == kWideLine) {
      // The wide line is keyed by its index in the notes; Store files it again under the new one.
      Store(procedure, id, notes.wide_lines.at(k), stored.target_module, stored.flags);
    } else {
      references_.push_back({procedure, id, stored.line, stored.target_module, stored.flags});
    }
  }
}

void ReferenceRecorder::Keep(std::unique_ptr<ReferenceRecorder> from) {
  // The map is keyed by address, which a later recorder could reuse and then find stale ids.
  appended_names_.erase(from.get());
  kept_names_.push_back(std::move(from->names_));
}

void ReferenceRecorder::BeginProcedure(int16_t module, std::u16string_view name, int16_t kind,
                                       int64_t header_line) {
  RecordedProcedure& procedure = procedures_.emplace_back();
  procedure.module = module;
  procedure.name = Intern(name);
  procedure.kind = kind;
  procedure.header_line = header_line;
  pending_.clear();
}

void ReferenceRecorder::EndProcedure(const ProcMetrics& counted) {
  RecordedProcedure& procedure = procedures_.back();
  procedure.calls = counted.Calls;
  procedure.data_in = counted.DataIn;
  procedure.data_out = counted.DataOut;
  // The scans visit names in the order of their tables, which differs
  // between the scanners; positions, then kind and module, give one order.
  // References of the same position, kind and module are the same.
  const auto key = [](const Pending& r) {
    // The cast to 16 bits keeps a negative module from spilling its sign into the scope, kind and
    // position bits.
    return static_cast<uint64_t>(r.position) << 20 | static_cast<uint64_t>(r.flags & 3u) << 18 |
           static_cast<uint64_t>(r.flags >> 2 & 3u) << 16 | static_cast<uint16_t>(r.target_module);
  };
  const auto before = [&](const Pending& a, const Pending& b) { return key(a) < key(b); };
  if (!std::is_sorted(pending_.begin(), pending_.end(), before)) {
    std::sort(pending_.begin(), pending_.end(), before);
  }
  const auto index = static_cast<uint32_t>(procedures_.size() - 1);
  for (const Pending& r : pending_) Store(index, r.name, r.line, r.target_module, r.flags);
  pending_.clear();
}

}  // namespace qorvex
