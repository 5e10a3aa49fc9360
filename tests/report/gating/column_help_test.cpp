// Every column a limit may name says how to lower its value.
#include "report/gating/column_help.h"

#include <gtest/gtest.h>

#include <set>

#include "source/utf.h"

namespace qorvex::cli {
namespace {

TEST(ColumnHelpTest, EveryLimitableColumnHasAdvice) {
  std::set<std::string_view> distinct;
  for (const std::u16string& name : LimitColumnNames()) {
    const std::optional<ColumnLimit> column = FindLimitColumn(ToUtf8(name));
    ASSERT_TRUE(column) << ToUtf8(name);
    const std::string_view advice = HowToLower(*column);
    EXPECT_GT(advice.size(), 20u) << column->name;
    distinct.insert(advice);
  }
  // 22 names; a procedure's LOC, Stmts and Statements share theirs, and so
  // do a module's LOC and Stmts.
  EXPECT_EQ(distinct.size(), 19u);
}

}  // namespace
}  // namespace qorvex::cli
