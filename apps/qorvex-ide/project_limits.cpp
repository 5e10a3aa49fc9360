/*
 * Looks up the limits nearest above a project file and keeps those of the procedure table, as a
 * map from column title to maximum.
 */
#include "apps/qorvex-ide/project_limits.h"

#include <optional>
#include <vector>

#include "platform/files/named_files.h"
#include "platform/qt/qt_text.h"
#include "report/gating/limits_file_lookup.h"

namespace qorvex::ide {

qt::ProcedureLimits ReadProjectLimits(const std::string& project_file) {
  qt::ProcedureLimits limits;
  cli::ProjectLimits read;
  std::string problem;
  const cli::FileAccess files{files::NearestAbove, files::ReadNamedFile};
  if (!cli::NearestProjectLimits(files, project_file, read, problem)) {
    limits.problem = QString::fromStdString(problem);
    return limits;
  }
  if (!read.limits) return limits;
  for (const cli::ColumnLimit& limit : *read.limits) {
    // Limits of other tables are skipped; of two limits with the same title, the later one wins.
    if (limit.table == kProcedureTable) limits.max[qt::ToQString(limit.title)] = limit.max;
  }
  return limits;
}

}  // namespace qorvex::ide
