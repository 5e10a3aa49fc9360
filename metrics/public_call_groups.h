// The public procedures of the registry grouped by name. All of them are
// registered before the first procedure is measured, and every reference to
// a name counts once for each entry of that name, so the entries of one name
// always hold the same `used`. A group keeps that count once; references are
// counted per group instead of per entry, which keeps a project whose classes
// share method names (Load, Save, Init in hundreds of classes) linear.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "source/name_hash_map.h"
#include "metrics/name_registry.h"

namespace qorvex {

// How the entries of one name are grouped; shared, once built, by the
// scanners of every thread of a run.
struct PublicCallGroup {
  std::vector<int64_t> positions;  // registry positions, ascending
  // Each declaring module with its number of entries.
  std::shared_ptr<const CouplingMatrix::ColumnWeights> modules;
  int32_t most_entries_in_a_module = 0;
};

class PublicCallGroups {
 public:
  // Groups positions 1..count of `list` by name. Entries whose name is not
  // plain, or whose group does not share one count, are left to be counted
  // one by one.
  void Build(const RegistryList& list, int64_t count, uint64_t generation);
  // Takes the grouping of `built` (whose registry this one's copies) with
  // every count 0: the threads of a run group alike, and build it once.
  void ShareGroupsOf(const PublicCallGroups& built);
  bool BuiltFor(int64_t count, uint64_t generation) const {
    return layout_ != nullptr && count == count_ && generation == generation_;
  }
  void Clear();

  size_t Size() const { return layout_ == nullptr ? 0 : layout_->groups.size(); }
  const NameHashMap<size_t>& ByName() const { return layout_->by_name; }
  const PublicCallGroup& Group(size_t index) const { return layout_->groups[index]; }
  const std::vector<int64_t>& PerEntry() const { return layout_->per_entry; }
  // The `used` of every entry of group `index`.
  int32_t& Used(size_t index) { return used_[index]; }
  int32_t Used(size_t index) const { return used_[index]; }
  // References to group `index` from the module being measured that are
  // not yet in the coupling matrix.
  int64_t& Pending(size_t index) { return pending_[index]; }

  // Writes each group's count into its entries.
  void StoreUsed(const RegistryList& list) const;
  // Takes every group's count from its first entry again.
  void LoadUsed(const RegistryList& list);

 private:
  struct Layout {
    NameHashMap<size_t> by_name;  // views of the names of the registry built from
    std::vector<PublicCallGroup> groups;
    std::vector<int64_t> per_entry;  // ascending
  };
  std::shared_ptr<const Layout> layout_;
  int64_t count_ = 0;
  uint64_t generation_ = 0;
  std::vector<int32_t> used_;
  std::vector<int64_t> pending_;
};

}  // namespace qorvex
