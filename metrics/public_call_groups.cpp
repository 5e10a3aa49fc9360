// Grouping of the public procedures by name.
#include "metrics/public_call_groups.h"

#include <algorithm>
#include <map>

#include "metrics/reference_index.h"

namespace qorvex {

// Gathers registry positions under their shared name so that one count can stand for many entries.
// Build starts from an empty state, forms the groups, moves those with differing counts to the
// per-entry list and last records the count and generation that BuiltFor compares. StoreUsed and
// LoadUsed then carry counts between the groups and the registry entries.
void PublicCallGroups::Clear() {
  built_ = false;
  by_name_.Clear();
  groups_.clear();
  per_entry_.clear();
}

void PublicCallGroups::Build(const RegistryList& list, int64_t count, uint64_t generation) {
  Clear();
  for (int64_t k = 1; k <= count; ++k) {
    const ProcNamesType& e = NameRegistry::At(list, k);
    if (!IsPlainName(e.Name)) {
      per_entry_.push_back(k);
      continue;
    }
    // A known name yields its stored index, so the index equals the group count only for a new
    // name: Load, Save, Load get 0, 1, 0.
    const size_t index = by_name_.Insert(e.Name, HashName(e.Name), groups_.size());
    if (index == groups_.size()) groups_.emplace_back();
    groups_[index].positions.push_back(k);
  }
  // A group whose entries differ in their counts (registered while a run
  // measured) cannot share one; the table keeps the groups that can.
  const std::vector<NameHashMap<size_t>::Entry> all = by_name_.Entries();
  by_name_.Clear();
  for (const auto& named : all) {
    PublicCallGroup& group = groups_[named.value];
    const int16_t used = NameRegistry::At(list, group.positions.front()).used;
    const bool shared = std::all_of(group.positions.begin(), group.positions.end(), [&](int64_t k) {
      return NameRegistry::At(list, k).used == used;
    });
    group.used = used;
    if (shared) {
      by_name_.Insert(named.name, named.hash, named.value);
    } else {
      per_entry_.insert(per_entry_.end(), group.positions.begin(), group.positions.end());
      // The emptied group stays in the vector, because removing it would shift the indices that
      // the name table holds.
      group.positions.clear();
    }
  }
  // Split groups were appended behind the names that are not plain, for example 5, 2, 7, so the
  // ascending order has to be restored.
  std::sort(per_entry_.begin(), per_entry_.end());
  for (PublicCallGroup& group : groups_) {
    // Entries in modules 2, 2, 5 become the pairs (2, 2) and (5, 1), ascending by module, with 2
    // as the largest number.
    std::map<int16_t, int32_t> per_module;
    for (const int64_t k : group.positions) ++per_module[NameRegistry::At(list, k).Module];
    auto modules =
        std::make_shared<CouplingMatrix::ColumnWeights>(per_module.begin(), per_module.end());
    group.modules = modules;
    for (const auto& [module, entries] : *modules) {
      group.most_entries_in_a_module = std::max(group.most_entries_in_a_module, entries);
    }
  }
  built_ = true;
  count_ = count;
  generation_ = generation;
}

void PublicCallGroups::StoreUsed(const RegistryList& list) const {
  for (const PublicCallGroup& group : groups_) {
    for (const int64_t k : group.positions) {
      NameRegistry::At(list, k).used = static_cast<int16_t>(group.used);
    }
  }
}

void PublicCallGroups::LoadUsed(const RegistryList& list) {
  for (PublicCallGroup& group : groups_) {
    if (!group.positions.empty()) group.used = NameRegistry::At(list, group.positions.front()).used;
  }
}

}  // namespace qorvex
