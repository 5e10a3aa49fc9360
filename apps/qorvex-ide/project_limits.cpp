#include "apps/qorvex-ide/project_limits.h"

#include <filesystem>
#include <vector>

#include "platform/qt/qt_text.h"
#include "report/gating/column_limits.h"

namespace qorvex::ide {

qt::ProcedureLimits ReadProjectLimits(const std::string& project_file) {
  qt::ProcedureLimits limits;
  const std::filesystem::path file =
      std::filesystem::path(project_file).parent_path() / cli::kDefaultLimitFile;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return limits;
  std::vector<cli::ColumnLimit> read;
  std::string problem;
  if (!cli::AddLimitFile(file.string(), read, problem)) {
    limits.problem = QString::fromStdString(problem);
    return limits;
  }
  for (const cli::ColumnLimit& limit : read) {
    if (limit.table == kProcedureTable) limits.max[qt::ToQString(limit.title)] = limit.max;
  }
  return limits;
}

}  // namespace qorvex::ide
