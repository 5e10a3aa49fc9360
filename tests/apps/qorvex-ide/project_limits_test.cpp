// The limits the desktop host's histogram draws in: the procedure columns'
// limits of the nearest limits file, in the project file's folder or above
// it, by their titles; none without a file, and why when it cannot be read.
#include "apps/qorvex-ide/project_limits.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace qorvex::ide {
namespace {

TEST(ProjectLimitsTest, ReadsTheProcedureLimitsOfTheNearestLimitsFile) {
  const struct {
    const char* where;  // the folder of the file, below the scratch folder
    const char* file;   // null: none
    std::map<QString, int64_t> max;
    const char* problem;  // what the problem holds
  } kCases[] = {
      {"", nullptr, {}, ""},
      // Module limits are no procedure column's; "Statements" is Stmts.
      {"p/",
       "# limits\nMcCabe = 10\nmodule.LOC = 150\nStatements=40\nproc.LOC = 30\n",
       {{"McCabe", 10}, {"Stmts", 40}, {"LOC", 30}},
       ""},
      // A parent's, as written on Windows.
      {"", "\xEF\xBB\xBFMcCabe = 12\r\nIndent = 3\r\n", {{"McCabe", 12}, {"Indent", 3}}, ""},
      {"p/", "McCabe = 10\nMcCab = 3\n", {}, ".qorvex-limits:2: no column 'McCab'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file != nullptr ? c.file : "no file");
    testing::ScratchDir scratch;
    const std::string project = scratch.Write("p/Projekt.vbp", "Type=Exe\r\n");
    if (c.file != nullptr) scratch.Write(std::string(c.where) + ".qorvex-limits", c.file);
    const qt::ProcedureLimits limits = ReadProjectLimits(project);
    EXPECT_EQ(limits.max, c.max);
    EXPECT_TRUE(limits.problem.contains(c.problem)) << limits.problem.toStdString();
    EXPECT_EQ(limits.problem.isEmpty(), *c.problem == '\0');
  }
}

TEST(ProjectLimitsTest, ALimitsFileThatIsNoRegularFileIsAMessageAndNoLimits) {
  testing::ScratchDir scratch;
  const std::string project = scratch.Write("p/Projekt.vbp", "Type=Exe\r\n");
  scratch.Write(".qorvex-limits", "McCabe = 10\n");
  scratch.Write("p/.qorvex-limits/.keep", "");  // nearer, and a folder
  const qt::ProcedureLimits limits = ReadProjectLimits(project);
  EXPECT_TRUE(limits.max.empty());
  EXPECT_TRUE(limits.problem.endsWith("p/.qorvex-limits: it is a directory"))
      << limits.problem.toStdString();
}

}  // namespace
}  // namespace qorvex::ide
