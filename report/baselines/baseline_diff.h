// Two baselines side by side (`qorvex diff`): per procedure and module, the
// entries added, removed, and those whose values changed, with the deltas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/baselines/baseline.h"

namespace qorvex::cli {

struct ValueChange {
  std::string column;  // "McCabe", "Proc+"
  std::optional<int64_t> old_value;
  std::optional<int64_t> new_value;
  // new minus old; none unless both are numbers.
  std::optional<int64_t> Delta() const;
};

struct EntryChange {
  enum class Kind { kChanged, kAdded, kRemoved };
  Kind kind = Kind::kChanged;
  std::string project;
  bool module = false;  // an entry of the module table
  BaselineEntry entry;  // the new one; the old one when removed
  // Changed: the values that differ; added and removed: all of them.
  std::vector<ValueChange> values;
};

// Changed and added entries in the order of `now`, then the removed ones in
// the order of `old`; procedures before modules.
std::vector<EntryChange> DiffBaselines(const Baseline& old, const Baseline& now);

// Whether the baselines hold several projects between them: then each
// entry's name in the text begins with its project, also where only one
// project's entries changed.
bool SeveralProjects(const Baseline& old, const Baseline& now);

std::string DiffText(const std::vector<EntryChange>& changes, bool with_project);
std::string DiffTsv(const std::vector<EntryChange>& changes);
std::string DiffJson(const std::vector<EntryChange>& changes, const std::string& old_file,
                     const std::string& new_file);

}  // namespace qorvex::cli
