// The limits the desktop host's histogram draws in: the procedure columns'
// limits of the limits file beside the project file, by their titles; none
// without a file, and why when it cannot be read.
#include "apps/qorvex-ide/project_limits.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace qorvex::ide {
namespace {

TEST(ProjectLimitsTest, ReadsTheProcedureLimitsBesideTheProjectFile) {
  const struct {
    const char* file;  // null: none
    std::map<QString, int64_t> max;
    const char* problem;  // what the problem holds
  } kCases[] = {
      {nullptr, {}, ""},
      // Module limits are no procedure column's; "Statements" is Stmts.
      {"# limits\nMcCabe = 10\nmodule.LOC = 150\nStatements=40\nproc.LOC = 30\n",
       {{"McCabe", 10}, {"Stmts", 40}, {"LOC", 30}},
       ""},
      {"McCabe = 10\nMcCab = 3\n", {}, ".qorvex-limits:2: no column 'McCab'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file != nullptr ? c.file : "no file");
    testing::ScratchDir scratch;
    const std::string project = scratch.Write("p/Projekt.vbp", "Type=Exe\r\n");
    if (c.file != nullptr) scratch.Write("p/.qorvex-limits", c.file);
    const qt::ProcedureLimits limits = ReadProjectLimits(project);
    EXPECT_EQ(limits.max, c.max);
    EXPECT_TRUE(limits.problem.contains(c.problem)) << limits.problem.toStdString();
    EXPECT_EQ(limits.problem.isEmpty(), *c.problem == '\0');
  }
}

}  // namespace
}  // namespace qorvex::ide
