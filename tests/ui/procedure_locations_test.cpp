// Tests of the procedures-table rows' look-up: each row of a run, also after
// a sort, leads to its component and the header of that very procedure;
// rows whose module or tag is foreign lead nowhere.
#include "ui/procedure_locations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metrics/result_tables.h"
#include "source/utf.h"
#include "tests/support/vb_project.h"
#include "tests/ui/located_procedures.h"

namespace qorvex {
namespace {

using testing::Session;
using testing::TempProject;

using testing::kLocatedModules;
using testing::kLocatedProcedures;
using testing::LocatedProcedure;

// Every row of the procedures table as it stands, checked against
// kLocatedProcedures.
void ExpectEveryRowLocated(Session& session) {
  ListView& table = session.doc->ListViewResult(kProcedureTable);
  ASSERT_EQ(table.RowCount(), static_cast<int64_t>(std::size(kLocatedProcedures)));
  const ProcedureLocations locations(*session.vbe->VBProjects().Item(1));
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ListItem& row = table.Row(r);
    const std::string module = ToUtf8(row.Text());
    const std::string procedure = ToUtf8(row.Cell(2));
    SCOPED_TRACE(module + "." + procedure);
    const LocatedProcedure* expected = nullptr;
    for (const LocatedProcedure& e : kLocatedProcedures) {
      if (e.module == module && e.procedure == procedure) expected = &e;
    }
    ASSERT_NE(expected, nullptr);
    const ProcedureLocation at = locations.Of(row);
    ASSERT_NE(at.component, nullptr);
    EXPECT_EQ(ToUtf8(at.component->Name()), module);
    EXPECT_EQ(at.line, expected->line);
  }
}

TEST(ProcedureLocationsTest, EveryRowLeadsToItsOwnHeaderAlsoAfterASort) {
  TempProject project(kLocatedModules);
  Session session(project.Load());
  session.Analyse();
  ExpectEveryRowLocated(session);

  // By "Proc", descending on the second click: the rows move, their places
  // go with them.
  const std::vector<std::string> before = session.Rows(kProcedureTable);
  session.doc->ListViewResult_ColumnClick(kProcedureTable, 2);
  session.doc->ListViewResult_ColumnClick(kProcedureTable, 2);
  ASSERT_NE(session.Rows(kProcedureTable), before);
  ExpectEveryRowLocated(session);
}

TEST(ProcedureLocationsTest, RowsOfOtherModulesOrWithoutALineLeadNowhere) {
  TempProject project(kLocatedModules);
  Session session(project.Load());
  const ProcedureLocations locations(*session.vbe->VBProjects().Item(1));
  ListView table;
  const struct {
    std::u16string module;
    std::u16string tag;
    bool found;
    int64_t line;
  } kCases[] = {
      {u"A", u"3", true, 3},
      {u"A", u" 10", true, 10},  // leading blanks skipped
      {u"B", u"5x", true, 5},    // the digits before the first other character
      {u"B", u"", true, 0},      // no tag, no line
      {u"B", u"x5", true, 0},
      {u"B", u"99999999999999999999", true, 0},  // no line lies that far
      {u"a", u"3", false, 0},                    // names are compared exactly
      {u"(gesamt)", u"3", false, 0},
      {u"", u"", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToUtf8(c.module) + " / " + ToUtf8(c.tag));
    ListItem& row = table.AddRow(c.module);
    row.SetTag(c.tag);
    const ProcedureLocation at = locations.Of(row);
    EXPECT_EQ(at.component != nullptr, c.found);
    if (c.found) {
      EXPECT_EQ(at.component->Name(), c.module);
    }
    EXPECT_EQ(at.line, c.line);
  }
}

}  // namespace
}  // namespace qorvex
