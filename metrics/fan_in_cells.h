// The cells that the end of a run fills: the module fan-in and fan-out from
// the coupling matrix, and each registered procedure's fan-in in its row.
//
// A cell belongs to the first row whose text is its module's name (and, in
// the procedure table, whose lower-cased second column is the procedure's
// name). Rows are grouped by the module name they begin with, once, in row
// order; each group's cells are then found among its own rows, so the work
// is linear in the rows and entries, and groups are independent of each
// other: they are filled on several threads where the run has them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "metrics/name_registry.h"
#include "platform/controls/list_view.h"
#include "source/name_hash_map.h"
#include "source/object_model.h"

namespace qorvex {

// The distinct names of a project's modules, each a group; modules of the
// same name share one. Views of the components' names, which must stay.
class ModuleNameGroups {
 public:
  explicit ModuleNameGroups(const VBComponents& components);
  int64_t Modules() const { return static_cast<int64_t>(group_of_.size()); }
  int64_t Groups() const { return static_cast<int64_t>(names_.Size()); }
  // The group of module `module` (1-based).
  int32_t GroupOf(int64_t module) const { return group_of_[static_cast<size_t>(module - 1)]; }
  // The group of the module name `text`, or -1 when no module has it.
  int32_t Find(std::u16string_view text) const;

 private:
  NameHashMap<int32_t> names_;
  std::vector<int32_t> group_of_;
};

// The rows of a table by group: the 1-based indices, in row order, of the
// rows whose text is the group's module name.
class RowsByModuleName {
 public:
  RowsByModuleName(const ListView& table, const ModuleNameGroups& groups, int64_t threads);
  std::span<const int64_t> Rows(int32_t group) const;

 private:
  std::vector<int64_t> begin_;  // per group, and one past the last
  std::vector<int64_t> rows_;
};

// Fan-out of module i: the modules j <= n it refers to; fan-in of module j:
// the modules referring to it. Index 0 is unused.
struct ModuleFans {
  std::vector<int16_t> fan_in, fan_out;
};
ModuleFans CountModuleFans(const CouplingMatrix& matrix, int64_t n, int64_t threads);

// Sets the FanIn and FanOut cells of the first row of each module's name in
// the module table, as one pass over the modules in their order would: of
// modules of the same name, the last one's counts stay. FanIn reads "???"
// unless `all_modules` were measured.
void SetModuleFans(ListView& modules, const ModuleNameGroups& groups, const ModuleFans& fans,
                   bool all_modules, int64_t threads);

// Sets column `column` (1-based; 0 sets nothing) of the first row of each
// entry's module and lower-cased name to the entry's `used`, as one pass
// over the entries in their order would: of entries with the same row, the
// last one's count stays. `progress` hears of the entries done, on the
// calling thread.
void SetProcedureFanIn(ListView& table, int64_t column, const ModuleNameGroups& groups,
                       const RegistryList& entries, int64_t threads,
                       const std::function<void(int64_t entries)>& progress);

}  // namespace qorvex
