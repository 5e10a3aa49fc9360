// The public procedures of the registry grouped by name. All of them are
// registered before the first procedure is measured, and every reference to
// a name counts once for each entry of that name, so the entries of one name
// always hold the same `used`. A group keeps that count once; references are
// counted per group instead of per entry, which keeps a project whose classes
// share method names (Load, Save, Init in hundreds of classes) linear.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "source/name_hash_map.h"
#include "metrics/name_registry.h"

namespace qorvex {

struct PublicCallGroup {
  std::vector<int64_t> positions;  // registry positions, ascending
  // Each declaring module with its number of entries.
  std::shared_ptr<const CouplingMatrix::ColumnWeights> modules;
  int32_t most_entries_in_a_module = 0;
  int32_t used = 0;  // the `used` of every entry in the group
  // References from the module being measured that are not yet in the
  // coupling matrix.
  int64_t pending = 0;
};

class PublicCallGroups {
 public:
  // Groups positions 1..count of `list` by name. Entries whose name is not
  // plain, or whose group does not share one count, are left to be counted
  // one by one.
  void Build(const RegistryList& list, int64_t count, uint64_t generation);
  bool BuiltFor(int64_t count, uint64_t generation) const {
    return built_ && count == count_ && generation == generation_;
  }
  void Clear();

  const NameHashMap<size_t>& ByName() const { return by_name_; }
  PublicCallGroup& Group(size_t index) { return groups_[index]; }
  const PublicCallGroup& Group(size_t index) const { return groups_[index]; }
  const std::vector<int64_t>& PerEntry() const { return per_entry_; }

  // Writes each group's count into its entries.
  void StoreUsed(const RegistryList& list) const;
  // Takes every group's count from its first entry again.
  void LoadUsed(const RegistryList& list);

 private:
  bool built_ = false;
  int64_t count_ = 0;
  uint64_t generation_ = 0;
  NameHashMap<size_t> by_name_;
  std::vector<PublicCallGroup> groups_;
  std::vector<int64_t> per_entry_;  // ascending
};

}  // namespace qorvex
