// Compares the result tables of a run with the limits: the findings, each
// with where it is on disk and whether a comment exempts it.
#pragma once

#include <string>
#include <vector>

#include "report/gating/column_limits.h"
#include "report/gating/finding.h"
#include "source/object_model.h"
#include "ui/qorvex_doc.h"

namespace qorvex::cli {

// The values of the procedure and module tables above their limits, in
// the order of the limits and then of the rows; `project` is the one the
// run measured. The "(gesamt)" rows are totals, no module's own.
// Components that `excludes` names (component_exclusion.h) raise none.
std::vector<Finding> FindingsOfRun(QorvexDoc& doc, VBProject& project,
                                   const std::vector<ColumnLimit>& limits,
                                   const std::vector<std::string>& excludes = {});

// An ignore comment that names no column: it exempts from nothing.
struct UnknownIgnore {
  std::string file;  // the component's file, relative to the current folder
  int64_t line = 0;  // in the file
  std::string problem;  // which name, and the nearest names
};

// The ignore comments of the project's code that name a column no limit
// may name.
std::vector<UnknownIgnore> UnknownIgnores(VBProject& project,
                                          const std::vector<std::string>& excludes = {});

// The `count` rows of the limit's table with the largest values in its
// column, largest first (of equal ones the upper), as findings whether above
// the limit or not: what a report lists as a limit's worst.
std::vector<Finding> LargestOfRun(QorvexDoc& doc, VBProject& project, const ColumnLimit& limit,
                                  size_t count, const std::vector<std::string>& excludes = {});

// How many of the project's components `excludes` names.
int64_t ExcludedComponents(VBProject& project, const std::vector<std::string>& excludes);

}  // namespace qorvex::cli
