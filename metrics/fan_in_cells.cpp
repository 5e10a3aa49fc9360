// The fan-in and fan-out cells of a run's end, by module name groups.
#include "metrics/fan_in_cells.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "source/checked_int.h"
#include "source/decimal.h"
#include "source/lower_case.h"
#include "source/parallel_chunks.h"

namespace qorvex {
namespace {

// Rows are read in chunks of this many by a thread at a time.
constexpr size_t kRowChunk = 4096;
// A group with at most this many rows times entries is searched row by row;
// a larger one gets an index of its rows' names.
constexpr size_t kSearchedGroup = 256;

}  // namespace

// Groups are numbered from 0 in the order their names first appear: modules named A, B, A get the
// groups 0, 1, 0, so that names_.Size() is also the number of groups.
ModuleNameGroups::ModuleNameGroups(const VBComponents& components) {
  const int64_t n = components.Count();
  names_.Reserve(static_cast<size_t>(n));
  group_of_.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= n; ++i) {
    const std::u16string& name = components.Item(i)->Name();
    // Taken before the insertion; Insert gives back the number a name already has, so this one is
    // used up only by a new name and the numbers stay without gaps.
    const auto next = static_cast<int32_t>(names_.Size());
    group_of_.push_back(names_.Insert(name, HashName(name), next));
  }
}

int32_t ModuleNameGroups::Find(std::u16string_view text) const {
  const int32_t* group = names_.Find(text, HashName(text));
  return group == nullptr ? -1 : *group;
}

// A counting sort of the rows by group. With two groups and rows of the groups 1, -1, 0, 1, begin_
// becomes 0, 1, 3 and rows_ becomes 3, 1, 4; row 2, which names no module, is left out.
RowsByModuleName::RowsByModuleName(const ListView& table, const ModuleNameGroups& groups,
                                   int64_t threads) {
  const auto count = static_cast<size_t>(table.RowCount());
  // The group of each row; a row of the same text as the one before it
  // (the rows of one module follow each other) needs no look-up.
  std::vector<int32_t> group_of(count);
  // Each chunk writes only its own slots of group_of, so the threads share nothing they change.
  ForEachChunk(threads, count, kRowChunk, [&](size_t begin, size_t end, size_t) {
    std::u16string_view before;
    int32_t group = -1;
    for (size_t r = begin; r < end; ++r) {
      const std::u16string_view text = table.Row(static_cast<int64_t>(r) + 1).Text();
      // At the start of a chunk `before` holds no row yet, so the first row is looked up whatever
      // its text.
      if (r == begin || !SameName(text, before)) group = groups.Find(text);
      group_of[r] = group;
      before = text;
    }
  });
  // Counted, then placed in row order.
  begin_.assign(static_cast<size_t>(groups.Groups()) + 1, 0);
  // Counted one slot to the right, so that the running sum below turns begin_[g] into the start of
  // group g and begin_[g + 1] into its end.
  for (const int32_t g : group_of) {
    if (g >= 0) ++begin_[static_cast<size_t>(g) + 1];
  }
  for (size_t g = 1; g < begin_.size(); ++g) begin_[g] += begin_[g - 1];
  rows_.resize(static_cast<size_t>(begin_.back()));
  // The next free place of each group; a copy, because begin_ must keep the bounds that Rows
  // reads.
  std::vector<int64_t> placed(begin_.begin(), begin_.end() - 1);
  // Going up through the rows keeps each group's rows ascending, which makes front() of a group
  // its first row in the table.
  for (size_t r = 0; r < count; ++r) {
    const int32_t g = group_of[r];
    if (g >= 0)
      rows_[static_cast<size_t>(placed[static_cast<size_t>(g)]++)] = static_cast<int64_t>(r) + 1;
  }
}

// `group` must be a real group, not the -1 of a failed Find. The span looks into rows_ and lasts
// no longer than this object; a group without rows gives an empty one.
std::span<const int64_t> RowsByModuleName::Rows(int32_t group) const {
  const auto g = static_cast<size_t>(group);
  return std::span<const int64_t>(rows_).subspan(static_cast<size_t>(begin_[g]),
                                                 static_cast<size_t>(begin_[g + 1] - begin_[g]));
}

ModuleFans CountModuleFans(const CouplingMatrix& matrix, int64_t n, int64_t threads) {
  const auto size = static_cast<size_t>(n) + 1;
  ModuleFans fans{std::vector<int16_t>(size, 0), std::vector<int16_t>(size, 0)};
  // Each worker counts fan-in on its own; a row's fan-out is its own.
  std::vector<std::vector<int32_t>> fan_in(ChunkWorkers(threads));
  // The overload without marks would have all workers write the matrix's one mutable marks_, so
  // each worker brings its own.
  std::vector<CouplingMatrix::ColumnMarks> marks(fan_in.size());
  ForEachChunk(threads, static_cast<size_t>(n), 256, [&](size_t begin, size_t end, size_t worker) {
    std::vector<int32_t>& in = fan_in[worker];
    // Set up at a worker's first chunk; a worker that gets none keeps an empty vector, which the
    // sum below takes as 0.
    if (in.empty()) in.assign(size, 0);
    for (size_t k = begin; k < end; ++k) {
      const auto i = static_cast<int64_t>(k) + 1;
      int32_t out = 0;
      matrix.ForEachNonZeroColumn(i, marks[worker], [&](int64_t j) {
        // The matrix may have more modules than n, while `in` has slots only up to n.
        if (j > n) return;
        ++out;
        ++in[static_cast<size_t>(j)];
      });
      // A row lies in one chunk, so no two workers write the same fan_out slot.
      fans.fan_out[static_cast<size_t>(i)] = CheckedCast<int16_t>(out, "module fan-out");
    }
  });
  for (size_t j = 1; j < size; ++j) {
    int64_t sum = 0;
    for (const std::vector<int32_t>& in : fan_in) sum += in.empty() ? 0 : in[j];
    fans.fan_in[j] = CheckedCast<int16_t>(sum, "module fan-in");
  }
  return fans;
}

// The work goes by group, not by module: a row belongs to at most one group, so threads never
// write the same row. If modules 2 and 5 share a name, last_module holds 5 and the group's first
// row gets the counts of module 5.
void SetModuleFans(ListView& modules, const ModuleNameGroups& groups, const ModuleFans& fans,
                   bool all_modules, int64_t threads) {
  const RowsByModuleName rows(modules, groups, threads);
  const int64_t fan_in_column = modules.ColumnTitled(u"FanIn");
  const int64_t fan_out_column = modules.ColumnTitled(u"FanOut");
  // The last module of each name is the one whose counts stay.
  std::vector<int64_t> last_module(static_cast<size_t>(groups.Groups()), 0);
  for (int64_t i = 1; i <= groups.Modules(); ++i) {
    last_module[static_cast<size_t>(groups.GroupOf(i))] = i;
  }
  std::vector<std::u16string> values(ChunkWorkers(threads));
  ForEachChunk(threads, last_module.size(), 1024, [&](size_t from, size_t to, size_t worker) {
    std::u16string& value = values[worker];
    for (size_t g = from; g < to; ++g) {
      const std::span<const int64_t> group_rows = rows.Rows(static_cast<int32_t>(g));
      const auto i = static_cast<size_t>(last_module[g]);
      // The table may have no row for a module's name; nothing is set then.
      if (group_rows.empty() || i == 0) continue;
      ListItem& row = modules.Row(group_rows.front());
      if (fan_in_column != 0) {
        // Fan-in adds up references from every module's row, so it means little while some are
        // unmeasured; fan-out needs the module's own row alone and is written in either case.
        value = all_modules ? u"" : u"???";
        if (all_modules) AppendDecimal(value, fans.fan_in[i]);
        row.SetCell(fan_in_column, value);
      }
      if (fan_out_column != 0) {
        value.clear();
        AppendDecimal(value, fans.fan_out[i]);
        row.SetCell(fan_out_column, value);
      }
    }
  });
}

void SetProcedureFanIn(ListView& table, int64_t column, const ModuleNameGroups& groups,
                       const RegistryList& entries, int64_t threads,
                       const std::function<void(int64_t entries)>& progress) {
  if (column == 0) {
    // The entries are still reported as done, so that the caller's total comes out the same as
    // with a column.
    progress(static_cast<int64_t>(entries.size()));
    return;
  }
  // The entries by group, each group's in their order.
  const size_t count = entries.size();
  std::vector<int32_t> group_of(count);
  ForEachChunk(threads, count, kRowChunk, [&](size_t begin, size_t end, size_t) {
    for (size_t e = begin; e < end; ++e) {
      const int64_t module = entries[e]->Module;
      // Checked here because GroupOf indexes its vector without a check.
      if (module < 1 || module > groups.Modules()) throw ObjectModelError("subscript out of range");
      group_of[e] = groups.GroupOf(module);
    }
  });
  const RowsByModuleName rows(table, groups, threads);
  const auto group_count = static_cast<size_t>(groups.Groups());
  std::vector<size_t> begin(group_count + 1, 0);
  for (const int32_t g : group_of) ++begin[static_cast<size_t>(g) + 1];
  for (size_t g = 1; g <= group_count; ++g) begin[g] += begin[g - 1];
  std::vector<size_t> by_group(count);
  {
    std::vector<size_t> placed(begin.begin(), begin.end() - 1);
    // Entries are placed in ascending order, so within a group they keep the registry's order and
    // a later entry for the same row overwrites an earlier one.
    for (size_t e = 0; e < count; ++e) by_group[placed[static_cast<size_t>(group_of[e])]++] = e;
  }

  // A worker's memory, kept from group to group.
  struct Scratch {
    std::u16string names;        // the group's rows' lower-cased second columns
    std::vector<size_t> ends;    // where each ends in `names`
    NameHashMap<int64_t> index;  // name -> first row, for a large group
    std::u16string lowered, value;
  };
  std::vector<Scratch> scratch(ChunkWorkers(threads));
  // Fills the cells of one group. It writes only to that group's rows and to `s`, so different
  // groups can run at once as long as each worker passes its own Scratch.
  const auto fill = [&](size_t group, Scratch& s) {
    const std::span<const int64_t> group_rows = rows.Rows(static_cast<int32_t>(group));
    const size_t first = begin[group], last = begin[group + 1];
    if (first == last || group_rows.empty()) return;
    s.names.clear();
    s.ends.clear();
    for (const int64_t r : group_rows) {
      LowerCaseInto(table.Row(r).SubItem(1), s.lowered);
      s.names += s.lowered;
      s.ends.push_back(s.names.size());
    }
    // With the names "run" and "stop", `names` is "runstop" and `ends` is 3, 7; name_of(1) starts
    // at 3 and is 4 long. The views hold only while `names` is unchanged, so the index is filled
    // after the last name is appended.
    const auto name_of = [&](size_t k) {
      const size_t from = k == 0 ? 0 : s.ends[k - 1];
      return std::u16string_view(s.names).substr(from, s.ends[k] - from);
    };
    // 16 rows and 16 entries make 256 and are searched; 17 rows and 16 entries make 272 and get
    // the index.
    const bool indexed = group_rows.size() * (last - first) > kSearchedGroup;
    if (indexed) {
      s.index.Clear();
      s.index.Reserve(group_rows.size());
      for (size_t k = 0; k < group_rows.size(); ++k) {
        const std::u16string_view name = name_of(k);
        s.index.Insert(name, HashName(name), group_rows[k]);  // keeps a name's first row
      }
    }
    for (size_t at = first; at < last; ++at) {
      const ProcNamesType& entry = *entries[by_group[at]];
      int64_t row = 0;
      if (indexed) {
        const int64_t* found = s.index.Find(entry.Name, HashName(entry.Name));
        if (found != nullptr) row = *found;
      } else {
        // Rows count from 1, so 0 stands for "not found" and the loop ends at the first match, the
        // same row the index would give.
        for (size_t k = 0; k < group_rows.size() && row == 0; ++k) {
          if (SameName(name_of(k), entry.Name)) row = group_rows[k];
        }
      }
      if (row == 0) continue;
      s.value.clear();
      AppendDecimal(s.value, entry.used);
      // Sub-items count from 0 at the row's text, so column 3 is sub-item 2.
      table.Row(row).SetSubItem(column - 1, s.value);
    }
  };
  // With one worker everything runs on the calling thread, so progress can be told after each
  // group; the counts add up to `count`, as the single report after the threaded loop does.
  if (ChunkWorkers(threads) == 1) {
    for (size_t g = 0; g < group_count; ++g) {
      fill(g, scratch[0]);
      progress(static_cast<int64_t>(begin[g + 1] - begin[g]));
    }
    return;
  }
  ForEachChunk(threads, group_count, 16, [&](size_t from, size_t to, size_t worker) {
    for (size_t g = from; g < to; ++g) fill(g, scratch[worker]);
  });
  progress(static_cast<int64_t>(count));
}

}  // namespace qorvex
