// Grouping of the public procedures by name.
#include "metrics/public_call_groups.h"

#include <algorithm>
#include <vector>

#include "metrics/reference_index.h"

namespace qorvex {

void PublicCallGroups::Clear() {
  layout_.reset();
  used_.clear();
  pending_.clear();
}

void PublicCallGroups::Build(const RegistryList& list, int64_t count, uint64_t generation) {
  Clear();
  auto layout = std::make_shared<Layout>();
  NameHashMap<size_t>& by_name = layout->by_name;
  std::vector<PublicCallGroup>& groups = layout->groups;
  for (int64_t k = 1; k <= count; ++k) {
    const ProcNamesType& e = NameRegistry::At(list, k);
    if (!IsPlainName(e.Name)) {
      layout->per_entry.push_back(k);
      continue;
    }
    const size_t index = by_name.Insert(e.Name, HashName(e.Name), groups.size());
    if (index == groups.size()) groups.emplace_back();
    groups[index].positions.push_back(k);
  }
  // A group whose entries differ in their counts (registered while a run
  // measured) cannot share one; the table keeps the groups that can.
  used_.assign(groups.size(), 0);
  const std::vector<NameHashMap<size_t>::Entry> all = by_name.Entries();
  by_name.Clear();
  for (const auto& named : all) {
    PublicCallGroup& group = groups[named.value];
    const int16_t used = NameRegistry::At(list, group.positions.front()).used;
    const bool shared = std::all_of(group.positions.begin(), group.positions.end(), [&](int64_t k) {
      return NameRegistry::At(list, k).used == used;
    });
    used_[named.value] = used;
    if (shared) {
      by_name.Insert(named.name, named.hash, named.value);
    } else {
      layout->per_entry.insert(layout->per_entry.end(), group.positions.begin(),
                               group.positions.end());
      group.positions.clear();
    }
  }
  std::sort(layout->per_entry.begin(), layout->per_entry.end());
  // Each group's modules with their numbers of entries, by module. Step 1
  // registers module after module, so the modules come in order and are
  // counted in one pass; they are sorted first only where they do not.
  std::vector<int16_t> modules_of;
  for (PublicCallGroup& group : groups) {
    modules_of.clear();
    for (const int64_t k : group.positions) modules_of.push_back(NameRegistry::At(list, k).Module);
    if (!std::is_sorted(modules_of.begin(), modules_of.end())) {
      std::sort(modules_of.begin(), modules_of.end());
    }
    auto modules = std::make_shared<CouplingMatrix::ColumnWeights>();
    for (const int16_t module : modules_of) {
      if (modules->empty() || modules->back().first != module) modules->emplace_back(module, 0);
      ++modules->back().second;
    }
    group.modules = modules;
    for (const auto& [module, entries] : *modules) {
      group.most_entries_in_a_module = std::max(group.most_entries_in_a_module, entries);
    }
  }
  pending_.assign(groups.size(), 0);
  layout_ = std::move(layout);
  count_ = count;
  generation_ = generation;
}

void PublicCallGroups::ShareGroupsOf(const PublicCallGroups& built) {
  layout_ = built.layout_;
  count_ = built.count_;
  generation_ = built.generation_;
  used_.assign(Size(), 0);
  pending_.assign(Size(), 0);
}

void PublicCallGroups::StoreUsed(const RegistryList& list) const {
  for (size_t g = 0; g < Size(); ++g) {
    for (const int64_t k : Group(g).positions) {
      NameRegistry::At(list, k).used = static_cast<int16_t>(used_[g]);
    }
  }
}

void PublicCallGroups::LoadUsed(const RegistryList& list) {
  for (size_t g = 0; g < Size(); ++g) {
    const std::vector<int64_t>& positions = Group(g).positions;
    if (!positions.empty()) used_[g] = NameRegistry::At(list, positions.front()).used;
  }
}

}  // namespace qorvex
