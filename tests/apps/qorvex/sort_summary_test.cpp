// --sort, --top and the summary through the real binary: the orders (by
// number, by text, stable, ascending), the totals row, the rows of every
// format kept parallel, the findings' order and the summary's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Runs `qorvex analyse` on the example project, or on two small projects in a scratch folder, and
// reads back what it prints as tsv, json or text. For the sort tests Table() makes a run and
// TsvRows() splits it into cells, so that a sorted table can be held against the same table
// unsorted. The json tests check that arrays which share an index still agree after sorting and
// cutting. The summary tests fix the counts and the place of the time. The counts and names
// expected of the example depend on its sources: a change there must be carried over here.
const std::string kExample = QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/Haushaltsbuch.vbp";

using Rows = std::vector<std::vector<std::string>>;

// The tsv records after the title line.
Rows TsvRows(const std::string& tsv) {
  Rows rows;
  std::istringstream lines(tsv);
  std::string line;
  // The title line is read and dropped, so row 0 is the first record and a table without records
  // gives no rows.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    size_t begin = 0;
    // Empty cells are kept: "a\t\tb" gives "a", "" and "b". The tests address columns by index,
    // and a skipped cell would shift all those after it.
    for (size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1) {
      cells.push_back(line.substr(begin, tab - begin));
    }
    // What follows the last tab is a cell even when empty, so a line with n tabs gives n + 1
    // cells.
    cells.push_back(line.substr(begin));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// The rows of one table of the example, run with the caller's options and the fixed ones after
// them.
Rows Table(const std::string& table, std::vector<std::string> options) {
  options.insert(options.end(), {"--no-limits", "--format", "tsv", "--table", table});
  const ProcessRun run = AnalyseQuietly(options, kExample);
  // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, which a function
  // returning rows cannot do.
  EXPECT_EQ(run.status, 0) << run.err;
  return TsvRows(run.out);
}

// The number a cell begins with; none for an empty one.
std::optional<long> Number(const std::string& cell) {
  // The cast matters: std::isdigit is undefined for a negative char, which a byte outside ASCII
  // can be.
  if (cell.empty() || !std::isdigit(static_cast<unsigned char>(cell[0]))) return std::nullopt;
  // std::stol stops at the first character that is not part of the number, so "1 (+7)" gives 1.
  return std::stol(cell);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Each case compares neighbouring rows of the sorted table. If every pair is in order, so is the
// whole column. The unsorted run of the same table is the measure for ties and for the totals row.
TEST(SortTest, RowsComeInTheColumnsOrderStablyWithTheTotalsLast) {
  struct Case {
    std::string table, sort;
    size_t column;  // 0-based
    bool numeric, ascending;
  } const cases[] = {
      // 100 before 95: by number, not by text.
      {"procedures", "LineLen", 9, true, false},
      {"procedures", "McCabe:asc", 3, true, true},
      {"procedures", "Comment", 7, true, false},  // percentages
      // Property procedures have no FanIn: last in either direction.
      {"procedures", "FanIn:asc", 10, true, true},
      {"procedures", "FanIn:desc", 10, true, false},
      {"procedures", "proc.Proc:desc", 1, false, false},
      {"procedures", "proc.Proc", 1, false, true},  // a text column: A to Z
      {"procedures", "Modul", 0, false, true},
      {"modules", "module.LOC:asc", 1, true, true},
      {"modules", "Proc", 5, true, false},
      {"modules", "module.modul:asc", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    const Rows run_order = Table(c.table, {});
    const Rows sorted = Table(c.table, {"--sort", c.sort});
    ASSERT_EQ(sorted.size(), run_order.size());
    const bool totals = c.table == "modules";
    if (totals) {
      EXPECT_EQ(sorted.back(), run_order.back());
    }
    // The module table ends in its totals row, which takes no part in the order and is left out of
    // the pairs.
    const size_t sortable = sorted.size() - (totals ? 1 : 0);
    // The position of a row in the unsorted run, found by comparing all its cells. Two rows alike
    // in every cell would get the same position and fail the tie check below, so the example must
    // have none.
    const auto place = [&](const std::vector<std::string>& row) {
      return std::find(run_order.begin(), run_order.end(), row) - run_order.begin();
    };
    for (size_t k = 0; k + 1 < sortable; ++k) {
      SCOPED_TRACE(sorted[k][0] + " " + sorted[k][1]);
      const std::string& a = sorted[k][c.column];
      const std::string& b = sorted[k + 1][c.column];
      bool tie;
      if (c.numeric) {
        const std::optional<long> x = Number(a), y = Number(b);
        // An empty cell may follow a number or another empty cell, but not come before a number,
        // whichever the direction.
        ASSERT_FALSE(!x && y) << "an empty cell before a number";
        // Two empty cells compare equal here, so rows without a value must keep their order as
        // well.
        tie = x == y;
        if (x && y && !tie) {
          // One check for both directions: for 100 then 95, 100 < 95 is false, which is right just
          // when ascending is false.
          EXPECT_EQ(*x < *y, c.ascending) << a << " then " << b;
        }
      } else {
        // Names that differ only in case count as equal, so they too must stay in the order of the
        // unsorted run.
        tie = Lower(a) == Lower(b);
        if (!tie) {
          EXPECT_EQ(Lower(a) < Lower(b), c.ascending) << a << " then " << b;
        }
      }
      if (tie) {
        EXPECT_LT(place(sorted[k]), place(sorted[k + 1])) << "equal values keep their order";
      }
    }
  }
}

TEST(SortTest, TopKeepsTheFirstRowsAndTheTotals) {
  // Proc+ sorts by the number in brackets: +21 comes before +7, though the numbers in front of
  // them are 0 and 1. The totals row is not counted by --top, hence three rows for two.
  const Rows modules = Table("modules", {"--sort", "Proc+", "--top", "2"});
  ASSERT_EQ(modules.size(), 3u);
  EXPECT_EQ(modules[0][0], "frmMain");     // 0 (+21)
  EXPECT_EQ(modules[1][0], "frmBuchung");  // 1 (+7): ties with none
  EXPECT_EQ(modules[2][0], "(gesamt)");
  // Without --sort, the run's first rows.
  const Rows procedures = Table("procedures", {"--top", "3"});
  ASSERT_EQ(procedures.size(), 3u);
  const Rows all = Table("procedures", {});
  // Has to stop the test when it fails, since begin() + 3 below would run past the end of a
  // shorter table.
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(procedures, Rows(all.begin(), all.begin() + 3));
  // Zero is a valid number of rows and leaves just the title line, which TsvRows() drops.
  EXPECT_EQ(Table("procedures", {"--top", "0"}).size(), 0u);
}

// A json table holds rows (texts), values (typed) and locations (file and line) side by side, tied
// together by index alone. Sorting or cutting one without the others would give a procedure the
// numbers or the place of another.
TEST(SortTest, JsonRowsValuesAndLocationsStayParallel) {
  const ProcessRun run =
      AnalyseQuietly({"--no-limits", "--format", "json", "--sort", "McCabe", "--top", "4"}, kExample);
  ASSERT_EQ(run.status, 0) << run.err;
  const JsonValue document = Parsed(run.out);
  const JsonValue& procedures = document["tables"].Array().at(0);
  const JsonArray& rows = procedures["rows"].Array();
  // These sizes are asserted because the loop below indexes all three arrays with the same k.
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_EQ(procedures["values"].Array().size(), 4u);
  ASSERT_EQ(procedures["locations"].Array().size(), 4u);
  const char* const expected[] = {"MonatsName", "FelderTrennen", "cmdOK_Click", "DateiLaden"};
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(expected[k]);
    EXPECT_EQ(rows[k].Array().at(1).String(), expected[k]);
    const JsonArray& values = procedures["values"].Array()[k].Array();
    EXPECT_EQ(values.at(1).String(), expected[k]);
    // The value is a json number and the row holds its text, so 12.0 has to become "12" before the
    // two can be compared.
    EXPECT_EQ(std::to_string(static_cast<int>(values.at(3).Number())),
              rows[k].Array().at(3).String());
    // The location is the header of that very procedure.
    const JsonValue& at = procedures["locations"].Array()[k];
    std::istringstream file(
        ReadFile(QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/" + at["file"].String()));
    std::string line;
    // Lines count from 1: after n reads, `line` holds line n of the source file.
    for (int n = 0; n < static_cast<int>(at["line"].Number()); ++n) std::getline(file, line);
    // The bracket after the name keeps a longer name that merely begins the same from matching.
    EXPECT_NE(line.find(std::string(expected[k]) + "("), std::string::npos) << line;
  }
  // The averages table keeps all its rows; the module table is cut too.
  EXPECT_EQ(document["tables"].Array().at(1)["rows"].Array().size(), 9u);
  // Four modules and the totals row.
  EXPECT_EQ(document["tables"].Array().at(2)["rows"].Array().size(), 5u);
}

// With --top 1 the findings of all four procedures over the limit are still listed, in the order
// --sort gives.
TEST(SortTest, FindingsFollowTheSortAndTopShortensNone) {
  const ProcessRun run = AnalyseQuietly(
      {"--format", "warnings", "--limit", "McCabe=5", "--sort", "McCabe", "--top", "1"}, kExample);
  EXPECT_EQ(run.status, 3);
  std::vector<std::string> procedures;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // Takes the name between the last "(" and the ")" that ends the line. With "(" at 10 in a line
    // of 20 characters, it copies the 8 from 11 to 18 and leaves out the bracket at 19.
    procedures.push_back(line.substr(line.rfind('(') + 1, line.size() - line.rfind('(') - 2));
  }
  EXPECT_EQ(procedures,
            (std::vector<std::string>{"MonatsName", "FelderTrennen", "cmdOK_Click", "DateiLaden"}));
}

TEST(SortTest, WrongSortsAndTopsAreWrongUsage) {
  struct Case {
    std::vector<std::string> options;
    std::string message;
  } const cases[] = {
      {{"--sort", "McCabbe"},
       "qorvex: --sort: no column 'McCabbe' to sort by (did you mean McCabe?)"},
      {{"--sort", "module.Proc+:up"}, "COLUMN, COLUMN:asc or COLUMN:desc, not 'module.Proc+:up'"},
      {{"--top", "-1"}, "--top takes a whole number of rows, not '-1'"},
      {{"--top", "3x"}, "--top takes a whole number of rows, not '3x'"},
      {{"--coupling", "modDatei", "--sort", "LOC"},
       "--coupling prints no tables: it takes no --sort"},
  };
  // The message is looked for anywhere in the error text, so a case need only hold the part that
  // matters to it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ProcessRun run = AnalyseQuietly(c.options, kExample);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(SummaryTest, TextEndsWithTheCountsAndTheTime) {
  const ProcessRun timed = AnalyseQuietly({"--limit", "McCabe=10,module.LOC=150"}, kExample);
  EXPECT_EQ(timed.status, 3);
  // Both runs below share these counts: the timed one goes on with ", " and the seconds, the
  // untimed one ends the line there.
  const std::string counts =
      "\nSummary\n1 project, 8 modules, 93 procedures, 904 lines of code, 0 warnings, 2 findings "
      "(0 suppressed)";
  EXPECT_TRUE(std::regex_search(timed.out, std::regex(", [0-9]+\\.[0-9]{2} s\n$"))) << timed.out;
  EXPECT_NE(timed.out.find(counts + ", "), std::string::npos) << timed.out;
  // --sort and --top cut the tables, not what the summary counts.
  const ProcessRun untimed = AnalyseQuietly(
      {"--no-timing", "--limit", "McCabe=10,module.LOC=150", "--top", "1"}, kExample);
  // Without this, a shorter output would make the subtraction below wrap around and substr throw.
  ASSERT_GE(untimed.out.size(), counts.size() + 1);
  EXPECT_EQ(untimed.out.substr(untimed.out.size() - counts.size() - 1), counts + "\n");
  // With --table the text is the table alone.
  EXPECT_EQ(AnalyseQuietly({"--table", "modules"}, kExample).out.find("Summary"),
            std::string::npos);
}

TEST(SummaryTest, TextSumsAllProjectsJsonCountsEach) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // modGone names a file that is not written. It adds one warning and is not counted as a module:
  // P's two and modT make the three expected below.
  dir.Write("two/T.vbp",
            "Type=Exe\r\nModule=modT; T.bas\r\nModule=modGone; gone.bas\r\nName=\"T\"\r\n");
  dir.Write("two/T.bas", "Attribute VB_Name = \"modT\"\r\nSub A()\r\nEnd Sub\r\n");
  const ProcessRun text = AnalyseQuietly({"--all-projects", "--no-timing"}, dir.path());
  EXPECT_EQ(text.status, 0) << text.err;
  // P: modA's four procedures and frmB's one; T: one, and one missing file.
  const std::string summary = "\nSummary\n2 projects, 3 modules, 6 procedures, ";
  EXPECT_NE(text.out.find(summary), std::string::npos) << text.out;
  // The first and the last "Summary" are the same one: a single summary for both projects, not one
  // each.
  EXPECT_EQ(text.out.find("Summary"), text.out.rfind("Summary"));
  EXPECT_NE(text.out.find(", 1 warning, 0 findings (0 suppressed)\n"), std::string::npos);

  const ProcessRun json =
      AnalyseQuietly({"--all-projects", "--format", "json", "--limit", "McCabe=2"}, dir.path());
  EXPECT_EQ(json.status, 3);
  const JsonValue projects = Parsed(json.out);
  ASSERT_EQ(projects.Array().size(), 2u);
  // Keyed by project name, so the checks below do not depend on the order of the projects in the
  // array.
  std::map<std::string, std::vector<double>> counts;
  for (const JsonValue& project : projects.Array()) {
    const JsonValue& s = project["summary"];
    EXPECT_TRUE(s["seconds"].IsNumber());
    // The order of the numbers expected below: projects, modules, procedures, warnings, findings,
    // suppressed.
    counts[project["project"].String()] = {s["projects"].Number(),   s["modules"].Number(),
                                           s["procedures"].Number(), s["warnings"].Number(),
                                           s["findings"].Number(),   s["suppressed"].Number()};
    EXPECT_FALSE(s.Object().contains("known"));
  }
  // Loud and Quiet are exempt from McCabe; frmB's Form_Load has McCabe 4.
  EXPECT_EQ(counts["P"], (std::vector<double>{1, 2, 5, 0, 5, 2}));
  EXPECT_EQ(counts["T"], (std::vector<double>{1, 1, 1, 1, 0, 0}));
  const ProcessRun untimed =
      AnalyseQuietly({"--format", "json", "--no-timing"}, dir.path() + "/P.vbp");
  // With --no-timing the key is left out altogether, not written as zero.
  EXPECT_FALSE(Parsed(untimed.out)["summary"].Object().contains("seconds"));
}

}  // namespace
}  // namespace qorvex::testing
