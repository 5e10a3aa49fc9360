// The recorded references against the counts of the same run: they add up to
// every coupling cell, every procedure's FanOut, fan-in and data flows, for
// both scanners, on the fixtures, the example and generated projects.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bench/project_generator.h"
#include "platform/vbfiles/loader.h"
#include "source/decimal.h"
#include "source/utf.h"
#include "tests/support/test_files.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// The procedure rows. columns, 1-based.
constexpr int64_t kFanInColumn = 11, kFanOutColumn = 12, kInfoFlowColumn = 13;

void ExpectNotesAddUp(const Session& s, const std::string& what) {
  const AnalysisDocument& doc = *s.doc;
  ASSERT_FALSE(doc.LastFailure().has_value()) << what;
  const auto& procedures = doc.RecordedProcedures();
  const auto& references = doc.References();
  const VBComponents& components = doc.VBInst->VBProjects().Item(1)->VBComponents();

  // Per procedure: calls and the counted reads and writes of each scope.
  struct Sums {
    int64_t calls = 0;
    std::array<int64_t, 4> in{}, out{};
  };
  std::vector<Sums> sums(procedures.size());
  std::map<std::pair<int64_t, int64_t>, int64_t> cells;
  std::map<std::pair<int64_t, std::u16string>, int64_t> calls_of;
  for (const RecordedReference& r : references) {
    ASSERT_LT(static_cast<size_t>(r.procedure), procedures.size()) << what;
    EXPECT_EQ(r.module, procedures[static_cast<size_t>(r.procedure)].module) << what;
    EXPECT_GE(r.line, procedures[static_cast<size_t>(r.procedure)].header_line) << what;
    Sums& p = sums[static_cast<size_t>(r.procedure)];
    if (r.kind == ReferenceKind::kCall) {
      ++p.calls;
      ++calls_of[{r.target_module, std::u16string(r.name)}];
    } else if (r.counts_flow) {
      ++(r.kind == ReferenceKind::kRead ? p.in : p.out)[static_cast<size_t>(r.scope)];
    }
    if (r.couples) ++cells[{r.module, r.target_module}];
  }

  // Coupling: every cell of the matrix, and no note outside one.
  std::map<std::pair<int64_t, int64_t>, int64_t> matrix;
  for (int64_t i = 1; i <= doc.couplingMatrix.Size(); ++i) {
    for (const auto& [j, cell] : doc.couplingMatrix.RowCells(i)) matrix[{i, j}] = cell;
  }
  EXPECT_EQ(cells, matrix) << what;

  // Each row, in the order the procedures were measured.
  const ListView& rows = doc.ListViewResult(kProcedureTable);
  ASSERT_EQ(static_cast<size_t>(rows.RowCount()), procedures.size()) << what;
  for (size_t k = 0; k < procedures.size(); ++k) {
    const RecordedProcedure& p = procedures[k];
    const ListItem& row = rows.Row(static_cast<int64_t>(k) + 1);
    const std::string where = what + ", " + ToUtf8(p.name);
    ASSERT_EQ(row.Text(), components.Item(p.module)->Name()) << where;
    ASSERT_EQ(row.SubItem(1), p.RowName()) << where;
    EXPECT_EQ(Decimal(p.header_line), row.Tag()) << where;
    EXPECT_EQ(sums[k].calls, p.calls) << where;
    EXPECT_EQ(Decimal(sums[k].calls), row.Cell(kFanOutColumn)) << where;
    int64_t in = 0, out = p.function_result ? 1 : 0;
    for (size_t scope = 1; scope <= 3; ++scope) {
      EXPECT_EQ(sums[k].in[scope], p.data_in[scope]) << where << ", scope " << scope;
      EXPECT_EQ(sums[k].out[scope] + (scope == 3 && p.function_result ? 1 : 0), p.data_out[scope])
          << where << ", scope " << scope;
      in += sums[k].in[scope];
      out += sums[k].out[scope];
    }
    EXPECT_EQ(Decimal(in * out), row.Cell(kInfoFlowColumn)) << where;
  }

  // Fan-in: the calls noted of each entry, as the entry counted them and as
  // the row of a procedure with a FanIn cell shows them.
  std::map<std::pair<int64_t, std::u16string>, int64_t> used;
  for (const auto& entry : doc.registry.ProcNames) {
    if (entry->used != 0) used[{entry->Module, entry->Name}] += entry->used;
  }
  EXPECT_EQ(calls_of, used) << what;
  for (int64_t r = 1; r <= rows.RowCount(); ++r) {
    const ListItem& row = rows.Row(r);
    if (row.Cell(kFanInColumn).empty()) continue;
    const RecordedProcedure& p = procedures[static_cast<size_t>(r - 1)];
    std::u16string lower(p.name);
    for (char16_t& c : lower) c = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    const auto found = calls_of.find({p.module, lower});
    EXPECT_EQ(row.Cell(kFanInColumn), Decimal(found == calls_of.end() ? 0 : found->second))
        << what << ", " << ToUtf8(p.name);
  }
}

// Measures with each scanner, recording; both must add up and note the same.
void ExpectNotesAddUpForBothScanners(const std::shared_ptr<VBE>& vbe, const std::string& what,
                                     const std::u16string& module = u"(alle Module)") {
  std::vector<std::tuple<int32_t, int64_t, std::u16string, int, int, int16_t, bool, bool>> notes[2];
  for (const bool literal : {true, false}) {
    Session s(vbe);
    s.doc->SetLiteralScans(literal);
    s.doc->RecordReferences(true);
    s.Analyse(module);
    const std::string which = what + (literal ? " (literal)" : " (indexed)");
    ASSERT_GT(s.doc->References().size(), 0u) << which;
    ExpectNotesAddUp(s, which);
    for (const RecordedReference& r : s.doc->References()) {
      notes[literal].emplace_back(r.procedure, r.line, std::u16string(r.name),
                                  static_cast<int>(r.kind), static_cast<int>(r.scope),
                                  r.target_module, r.couples, r.counts_flow);
    }
  }
  EXPECT_EQ(notes[0], notes[1]) << what;
}

TEST(ReferenceSumsTest, FixturesAndExample) {
  ExpectNotesAddUpForBothScanners(LoadVbp(Fixture("basic/Basic.vbp")), "basic fixture");
  ExpectNotesAddUpForBothScanners(
      LoadVbp(std::string(QORVEX_SOURCE_DIR) + "/examples/Haushaltsbuch/Haushaltsbuch.vbp"),
      "example");
}

TEST(ReferenceSumsTest, GeneratedProjects) {
  struct Shape {
    int64_t lines;
    uint64_t seed;
    int64_t modules;
  } shapes[] = {{5000, 3, 0}, {3000, 42, 30}};
  for (const Shape& shape : shapes) {
    const ScratchDir dir;
    bench::WriteProject({.lines = shape.lines, .seed = shape.seed, .modules = shape.modules},
                        dir.path());
    const auto vbe = LoadVbp(dir.path() + "/Generated.vbp");
    const std::string what = "seed " + std::to_string(shape.seed);
    ExpectNotesAddUpForBothScanners(vbe, what);
    // One module selected: only its references are noted.
    Session probe(vbe);
    ExpectNotesAddUpForBothScanners(vbe, what + ", one module", probe.doc->ComboModul.List(2));
  }
}

TEST(ReferenceSumsTest, SharedNamesAndCountsNearTheLimit) {
  // A name public in two modules is a call of both; a module whose cells
  // could reach the 16-bit limit is counted entry by entry.
  const std::string shared = "Public Sub Shared()\nEnd Sub\n";
  TempProject project(
      {{"Module", "A", shared + "Public G As Long\n"},
       {"Class", "B", shared + "Public Sub Other()\n  Shared: G = 1\nEnd Sub\n"},
       {"Module", "C", CallingProcedure("P1", {"Shared", "Other", "G"}, 12000)},
       {"Module", "D",
        CallingProcedure("P2", {"Shared"}, 300) + CallingProcedure("P3", {"G"}, 3)}});
  ExpectNotesAddUpForBothScanners(project.Load(), "near the limit");
}

}  // namespace
}  // namespace qorvex::testing
