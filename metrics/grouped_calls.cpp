// Calls to public procedures counted per name group. A procedure's
// references to a name add the same amount to every entry of that name, to
// the procedure's Calls and to the coupling of its module to each module
// that declares the name. While no counter can overflow, those amounts are
// added once per group, and the coupling cells and the entries' counts are
// brought up to date when the module is done. When a counter might overflow,
// the module goes on entry by entry in registry order, so that an overflow is
// reported exactly where the plain scan reports it.
#include <algorithm>
#include <limits>

#include "metrics/indexed_scanner.h"

namespace qorvex {
namespace {

constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

}  // namespace

void IndexedScanner::StartRun() {
  public_groups_.Clear();
  recorded_group_names_.clear();
  pending_groups_.clear();
  pending_module_ = 0;
  coupling_bound_ = 0;
  per_entry_module_ = 0;
}

void IndexedScanner::FlushGroupedCalls() {
  for (const size_t g : pending_groups_) {
    int64_t& pending = public_groups_.Pending(g);
    matrix_.AddTerm(pending_module_, public_groups_.Group(g).modules, pending);
    pending = 0;
  }
  pending_groups_.clear();
}

void IndexedScanner::FinishRun() {
  FlushGroupedCalls();
  if (per_entry_module_ == 0) public_groups_.StoreUsed(registry_.ProcNames);
}

void IndexedScanner::SwitchPendingModule(int16_t module) {
  FlushGroupedCalls();
  if (per_entry_module_ != 0) {
    // The entries were counted one by one; the groups take their counts again.
    public_groups_.LoadUsed(registry_.ProcNames);
    per_entry_module_ = 0;
  }
  pending_module_ = module;
  coupling_bound_ = 0;
  if (module >= 1 && module <= matrix_.Size()) {
    for (const auto& [column, cell] : matrix_.RowCells(module)) {
      coupling_bound_ = std::max<int64_t>(coupling_bound_, cell);
    }
  }
}

void IndexedScanner::CountPerEntryInThisModule() {
  FlushGroupedCalls();
  if (pending_module_ >= 1 && pending_module_ <= matrix_.Size()) {
    matrix_.MaterialiseTerms(pending_module_);
  }
  public_groups_.StoreUsed(registry_.ProcNames);
  per_entry_module_ = pending_module_;
}

void IndexedScanner::Couple(int16_t from, int16_t to) {
  if (from != pending_module_) SwitchPendingModule(from);
  if (per_entry_module_ != from) {
    // Group references may still be pending in this row: before a cell
    // could reach the limit, every cell is made exact.
    if (coupling_bound_ + 1 > kInt16Max) {
      CountPerEntryInThisModule();
    } else {
      ++coupling_bound_;
    }
  }
  matrix_.Increment(from, to);
}

void IndexedScanner::CountPublicCallsPerEntry(const std::u16string& text, int16_t currentmodule) {
  if (!public_procs_.BuiltFor(1, registry_.PublicProcCount, registry_.generation)) {
    public_procs_.Build(registry_.ProcNames, 1, registry_.PublicProcCount, registry_.generation);
  }
  CountCalls(public_procs_, text, currentmodule);
}

bool IndexedScanner::EnsurePublicGroups() {
  if (public_groups_.BuiltFor(registry_.PublicProcCount, registry_.generation)) return false;
  FlushGroupedCalls();
  public_groups_.Build(registry_.ProcNames, registry_.PublicProcCount, registry_.generation);
  recorded_group_names_.clear();
  return true;
}

void IndexedScanner::ShareWith(const ReferenceScanner& prepared) {
  public_groups_.ShareGroupsOf(static_cast<const IndexedScanner&>(prepared).public_groups_);
  recorded_group_names_.clear();
}

void IndexedScanner::CountPublicCalls(const std::u16string& text, int16_t currentmodule) {
  EnsurePublicGroups();
  if (currentmodule != pending_module_) SwitchPendingModule(currentmodule);
  if (per_entry_module_ == currentmodule) {
    CountPublicCallsPerEntry(text, currentmodule);
    return;
  }

  struct GroupHit {
    size_t group;
    std::span<const TextPos> at;  // in the identifier index
  };
  std::vector<GroupHit> group_hits;
  const NameHashMap<size_t>& by_name = public_groups_.ByName();
  if (identifiers_.Size() < by_name.Size()) {
    identifiers_.ForEach([&](std::u16string_view name, uint64_t hash, std::span<const TextPos> at) {
      const size_t* group = by_name.Find(name, hash);
      if (group != nullptr && name != own_name_) {
        group_hits.push_back({*group, at});
      }
    });
  } else {
    for (const auto& e : by_name.Entries()) {
      const std::span<const TextPos> at = identifiers_.Find(e.name, e.hash);
      if (!at.empty() && e.name != own_name_) {
        group_hits.push_back({e.value, at});
      }
    }
  }
  struct EntryHit {
    int64_t position;
    std::vector<TextPos> occurrences;
  };
  std::vector<EntryHit> entry_hits;
  for (const int64_t k : public_groups_.PerEntry()) {
    const ProcNamesType& e = NameRegistry::At(registry_.ProcNames, k);
    if (e.Name == own_name_) continue;
    const std::span<const TextPos> at = Occurrences(Candidate(k, e), e, text);
    if (!at.empty()) entry_hits.push_back({k, {at.begin(), at.end()}});
  }

  // Whether any counter could overflow in this procedure.
  bool fits = true;
  int64_t calls = stats_.Calls;
  int64_t bound = coupling_bound_;
  for (const GroupHit& hit : group_hits) {
    const PublicCallGroup& group = public_groups_.Group(hit.group);
    const auto count = static_cast<int64_t>(hit.at.size());
    fits = fits && public_groups_.Used(hit.group) + count <= kInt16Max;
    calls += count * static_cast<int64_t>(group.positions.size());
    bound += count * group.most_entries_in_a_module;
  }
  for (const EntryHit& hit : entry_hits) {
    const ProcNamesType& e = NameRegistry::At(registry_.ProcNames, hit.position);
    const auto count = static_cast<int64_t>(hit.occurrences.size());
    fits = fits && e.used + count <= kInt16Max;
    calls += count;
    if (e.Module != currentmodule) bound += count;
  }
  if (!fits || calls > kInt32Max || bound > kInt16Max) {
    CountPerEntryInThisModule();
    CountPublicCallsPerEntry(text, currentmodule);
    return;
  }

  for (const GroupHit& hit : group_hits) {
    const PublicCallGroup& group = public_groups_.Group(hit.group);
    const auto count = static_cast<int64_t>(hit.at.size());
    public_groups_.Used(hit.group) += static_cast<int32_t>(count);
    int64_t& pending = public_groups_.Pending(hit.group);
    if (pending == 0) pending_groups_.push_back(hit.group);
    pending += count;
    coupling_bound_ += count * group.most_entries_in_a_module;
    stats_.Calls += static_cast<int32_t>(count * static_cast<int64_t>(group.positions.size()));
    // Each occurrence is a call of every entry of the name.
    if (recorder_ != nullptr) {
      if (recorded_group_names_.size() <= hit.group) recorded_group_names_.resize(hit.group + 1);
      std::u16string_view& name = recorded_group_names_[hit.group];
      if (name.empty()) {
        name =
            recorder_->Intern(NameRegistry::At(registry_.ProcNames, group.positions.front()).Name);
      }
      RecordGroupCalls(name, group.positions, currentmodule, hit.at);
    }
  }
  for (const EntryHit& hit : entry_hits) {
    AddCalls(NameRegistry::At(registry_.ProcNames, hit.position), currentmodule, hit.occurrences);
  }
}

}  // namespace qorvex
