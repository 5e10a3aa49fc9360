// What `qorvex analyse` prints for people: the text tables.
#include <gtest/gtest.h>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// Columns are padded by the width a terminal gives the names: two columns
// for each CJK character, none for a combining mark.
TEST(TextOutputTest, PadsCellsByTheirDisplayWidth) {
  TempProject project({{"Module", "\xe6\xa8\xa1\xe5\x9d\x97", "Public Sub P()\nEnd Sub\n"},  // 模块
                       {"Module", "Ae\xcc\x81", "Public Sub Q()\nEnd Sub\n"},                // Aé
                       {"Module", "Abc", "Public Sub R()\nEnd Sub\n"}});
  const ProcessRun run =
      RunQorvexProcess({"analyse", "--table", "modules", project.Vbp().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(
      run.out.find(
          "Module\n"
          "Modul     LOC  Stmts  Glob.Var   Const    Proc  FanIn  FanOut\n"
          "\xe6\xa8\xa1\xe5\x9d\x97        2      0    0 (+0)  0 (+0)  1 (+0)      0       0\n"
          "Ae\xcc\x81          2      0    0 (+0)  0 (+0)  1 (+0)      0       0\n"
          "Abc         2      0    0 (+0)  0 (+0)  1 (+0)      0       0\n"
          "(gesamt)    6      0    0 (+0)  0 (+0)  3 (+0)\n"),
      std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace qorvex::testing
