// The indexed reference scans and cell updates against the plain algorithms,
// on one thread and on several: on generated projects of several shapes and
// on the example project, every table cell, every registry count, every
// coupling cell and every failure message must agree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/project_generator.h"
#include "platform/vbfiles/loader.h"
#include "tests/support/test_files.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// The registry's entries with their `used`, and every coupling cell.
void ExpectSameCounts(const Session& literal, const Session& indexed, const std::string& what) {
  const auto& a = literal.doc->registry;
  const auto& b = indexed.doc->registry;
  ASSERT_EQ(a.ProcNames.size(), b.ProcNames.size()) << what;
  for (size_t k = 0; k < a.ProcNames.size(); ++k) {
    EXPECT_EQ(a.ProcNames[k]->Name, b.ProcNames[k]->Name) << what;
    EXPECT_EQ(a.ProcNames[k]->used, b.ProcNames[k]->used) << what << ", entry " << k + 1;
  }
  ASSERT_EQ(a.GlobalNames.size(), b.GlobalNames.size()) << what;
  const int64_t n = literal.doc->couplingMatrix.Size();
  ASSERT_EQ(n, indexed.doc->couplingMatrix.Size());
  for (int64_t i = 1; i <= n; ++i) {
    EXPECT_EQ(literal.doc->couplingMatrix.RowCells(i), indexed.doc->couplingMatrix.RowCells(i))
        << what << ", matrix row " << i;
  }
}

// The numbers of threads every comparison measures with: one, and more
// threads than some projects have modules.
constexpr int64_t kJobs[] = {1, 2, 8};

// A run of the indexed scans with `jobs` threads, or of the literal ones on
// one thread, with the references noted.
std::unique_ptr<Session> Measured(const std::shared_ptr<VBE>& vbe, const std::u16string& module,
                                  bool literal, int64_t jobs) {
  auto s = std::make_unique<Session>(vbe);
  s->doc->SetLiteralScans(literal);
  s->doc->SetJobs(jobs);
  s->doc->RecordReferences(true);
  s->Analyse(module);
  return s;
}

// The notes of two runs, field for field.
void ExpectSameNotes(const Session& a, const Session& b, const std::string& what) {
  const auto& pa = a.doc->RecordedProcedures();
  const auto& pb = b.doc->RecordedProcedures();
  ASSERT_EQ(pa.size(), pb.size()) << what;
  for (size_t k = 0; k < pa.size(); ++k) {
    EXPECT_EQ(std::tie(pa[k].module, pa[k].name, pa[k].kind, pa[k].header_line,
                       pa[k].function_result, pa[k].calls, pa[k].data_in, pa[k].data_out),
              std::tie(pb[k].module, pb[k].name, pb[k].kind, pb[k].header_line,
                       pb[k].function_result, pb[k].calls, pb[k].data_in, pb[k].data_out))
        << what << ", procedure " << k;
  }
  const auto& ra = a.doc->References();
  const auto& rb = b.doc->References();
  ASSERT_EQ(ra.size(), rb.size()) << what;
  for (size_t k = 0; k < ra.size(); ++k) {
    const RecordedReference x = ra[k], y = rb[k];
    EXPECT_EQ(std::tie(x.procedure, x.module, x.target_module, x.line, x.name, x.kind, x.scope,
                       x.couples, x.counts_flow),
              std::tie(y.procedure, y.module, y.target_module, y.line, y.name, y.kind, y.scope,
                       y.couples, y.counts_flow))
        << what << ", reference " << k;
  }
}

// The literal scans on one thread against the indexed ones on 1, 2 and 8
// threads: the same rows, counts and cells, and on every number of threads
// the notes of one.
void ExpectSameResults(const std::shared_ptr<VBE>& vbe, const std::u16string& module,
                       const std::string& what) {
  const auto literal = Measured(vbe, module, true, 1);
  ASSERT_FALSE(literal->doc->LastFailure().has_value()) << what;
  ASSERT_GT(literal->Rows(1).size(), 0u) << what;
  std::unique_ptr<Session> one_thread;
  for (const int64_t jobs : kJobs) {
    const std::string run = what + ", " + std::to_string(jobs) + " threads";
    auto indexed = Measured(vbe, module, false, jobs);
    ASSERT_FALSE(indexed->doc->LastFailure().has_value()) << run;
    for (int t = 1; t <= 3; ++t)
      EXPECT_EQ(literal->Rows(t), indexed->Rows(t)) << run << ", table " << t;
    ExpectSameCounts(*literal, *indexed, run);
    if (one_thread == nullptr) {
      one_thread = std::move(indexed);
    } else {
      ExpectSameNotes(*one_thread, *indexed, run);
    }
  }
}

// A run cancelled at the same poll leaves the same counts behind: what was
// counted so far stays in the registry and the matrix.
void ExpectSameCountsAfterCancel(const std::shared_ptr<VBE>& vbe, int64_t poll,
                                 const std::string& what) {
  Session literal(vbe);
  literal.doc->SetLiteralScans(true);
  Session indexed(vbe);
  for (Session* s : {&literal, &indexed}) {
    s->events.At(poll, [s] { s->doc->ProgressForm()->C_Abbrechen.Press(); });
    s->Analyse();
    ASSERT_EQ(s->doc->ListViewResult(1).RowCount(), 0) << what;
  }
  ExpectSameCounts(literal, indexed, what);
}

// The same failure, named alike, on 1, 2 and 8 threads as with the literal
// scans.
void ExpectSameFailure(const std::shared_ptr<VBE>& vbe, const std::string& what) {
  const auto literal = Measured(vbe, u"(alle Module)", true, 1);
  ASSERT_TRUE(literal->doc->LastFailure().has_value()) << what;
  ASSERT_EQ(literal->messages.messages.size(), 1u) << what;
  for (const int64_t jobs : kJobs) {
    const std::string run = what + ", " + std::to_string(jobs) + " threads";
    const auto indexed = Measured(vbe, u"(alle Module)", false, jobs);
    ASSERT_TRUE(indexed->doc->LastFailure().has_value()) << run;
    EXPECT_EQ(literal->doc->LastFailure()->what, indexed->doc->LastFailure()->what) << run;
    EXPECT_EQ(literal->doc->LastFailure()->module, indexed->doc->LastFailure()->module) << run;
    EXPECT_EQ(literal->doc->LastFailure()->procedure, indexed->doc->LastFailure()->procedure)
        << run;
    ASSERT_EQ(indexed->messages.messages.size(), 1u) << run;
    EXPECT_EQ(literal->messages.messages[0].text, indexed->messages.messages[0].text) << run;
    EXPECT_EQ(indexed->Rows(1).size(), 0u) << run;
  }
}

TEST(ScanEquivalenceTest, CountsNearTheSixteenBitLimit) {
  const std::string shared = "Public Sub Shared()\nEnd Sub\n";
  const std::string other = "Public Sub Other()\nEnd Sub\n";
  // A module whose references could reach the limit of a coupling cell is
  // counted entry by entry; the modules after it are grouped again.
  TempProject near({{"Module", "A", shared},
                    {"Module", "B", other},
                    {"Module", "C", CallingProcedure("P1", {"Shared", "Other"}, 20000)},
                    {"Module", "D", CallingProcedure("P2", {"Shared"}, 3000)},
                    {"Module", "E", CallingProcedure("P3", {"Other"}, 5)}});
  ExpectSameResults(near.Load(), u"(alle Module)", "near the limit");

  // A cell overflows: every call from C to Shared counts twice for module A.
  TempProject cell(
      {{"Module", "A", shared + shared},
       {"Module", "B", shared},
       {"Module", "C",
        CallingProcedure("P1", {"Shared"}, 10000) + CallingProcedure("P2", {"Shared"}, 10000)}});
  ExpectSameFailure(cell.Load(), "coupling cell");

  // `used` overflows: the calls of two modules add up beyond 32,767.
  TempProject used({{"Module", "A", shared},
                    {"Module", "B", shared},
                    {"Module", "C", CallingProcedure("P1", {"Shared"}, 17000)},
                    {"Module", "D", CallingProcedure("P2", {"Shared"}, 17000)}});
  ExpectSameFailure(used.Load(), "used");
}

TEST(ScanEquivalenceTest, GeneratedProjectsOfSeveralShapes) {
  struct Shape {
    int64_t lines;
    uint64_t seed;
    int64_t modules;
  } shapes[] = {{4000, 1, 0}, {6000, 7, 4}, {3000, 42, 30}};
  for (const Shape& shape : shapes) {
    const ScratchDir dir;
    bench::WriteProject({.lines = shape.lines, .seed = shape.seed, .modules = shape.modules},
                        dir.path());
    const auto vbe = LoadVbp(dir.path() + "/Generated.vbp");
    const std::string what = "seed " + std::to_string(shape.seed);
    ExpectSameResults(vbe, u"(alle Module)", what);
    // One module selected: the second component's entry.
    Session probe(vbe);
    ExpectSameResults(vbe, probe.doc->ComboModul.List(2), what + ", one module");
    // Cancelled in step 2, after some of the modules.
    probe.Analyse();
    ExpectSameCountsAfterCancel(vbe, probe.events.Polls() * 3 / 4, what + ", cancelled");
  }
}

TEST(ScanEquivalenceTest, ExampleProject) {
  ExpectSameResults(
      LoadVbp(std::string(QORVEX_SOURCE_DIR) + "/examples/Haushaltsbuch/Haushaltsbuch.vbp"),
      u"(alle Module)", "example");
}

TEST(ScanEquivalenceTest, ModulesWithoutProcedures) {
  // A module without procedures keeps the bounds of the one measured before
  // it, which join the totals: on several threads that must still be the
  // module before it in module order, not the one its thread measured last.
  const std::string procedures =
      "Public Sub Long1()\n    a = 1\n    a = 2\n    a = 3\n    a = 4\nEnd Sub\n"
      "Public Sub Long2()\n    b = 1\n    b = 2\n    b = 3\nEnd Sub\n";
  TempProject project({{"Module", "A", procedures},
                       {"Module", "B", "Public gB As Long\n"},
                       {"Module", "C", "Sub Short()\n    Long1\nEnd Sub\n" + procedures},
                       {"Module", "D", "Const kD = 1\n"}});
  ExpectSameResults(project.Load(), u"(alle Module)", "modules without procedures");
}

TEST(ScanEquivalenceTest, NamesThatAreNotPlainIdentifiers) {
  // Non-ASCII letters in names, a name inside a longer one, literals with
  // doubled quotes, and the same name public in two modules.
  TempProject project({{"Module", "M\xc3\xa4",
                        "Public gr\xc3\xb6\xc3\x9f"
                        "e As Long\n"
                        "Public Sub Z\xc3\xa4hle()\n    gr\xc3\xb6\xc3\x9f"
                        "e = 1\nEnd Sub\n"},
                       {"Module", "N", "Public Sub Shared()\nEnd Sub\n"},
                       {"Module", "O",
                        "Public Sub Shared()\nEnd Sub\n"
                        "Sub Use()\n    x = \"Shared \"\" Shared\" & Shared: Z\xc3\xa4hle\n"
                        "    gr\xc3\xb6\xc3\x9f"
                        "e = gr\xc3\xb6\xc3\x9f"
                        "e + 1: xShared\nEnd Sub\n"}});
  ExpectSameResults(project.Load(), u"(alle Module)", "non-plain names");
}

TEST(ScanEquivalenceTest, DeclarationsOfOneName) {
  // `Dim a, a` declares two entries of one name; reads only, writes first,
  // reads first, and the global of another module that couples.
  TempProject project({{"Module", "A",
                        "Dim a, b, a\nPublic g, g\nDim a\n"
                        "Sub ReadOnly()\n    x = a + a: y = b\nEnd Sub\n"
                        "Sub WriteFirst()\n    a = 1: x = a: g = a\nEnd Sub\n"
                        "Sub ReadFirst()\n    x = g: g = 2: b = a\nEnd Sub\n"},
                       {"Module", "B",
                        "Dim g\nSub Other(ByVal a)\n    a = g: g = 1: x = a\nEnd Sub\n"
                        "Sub Uses()\n    x = g\nEnd Sub\n"}});
  ExpectSameResults(project.Load(), u"(alle Module)", "one name");
}

TEST(ScanEquivalenceTest, ModulesAndProceduresOfOneName) {
  // The fan-in cells go to the first row of a module's name and procedure:
  // a module and a class both named A, with procedures of the same names,
  // properties (whose rows carry a kind), and a module of many procedures,
  // whose rows are found through an index of their names. The class refers
  // to more modules than the module does: the module row of the name shows
  // the counts of the last module of that name.
  const std::string shared =
      "Public Sub Foo()\n    Bar\nEnd Sub\nPrivate Sub Bar()\nEnd Sub\n"
      "Public Property Get X()\n    X = 1\nEnd Property\n"
      "Public Property Let X(v)\n    Foo\nEnd Property\n";
  std::string many, calls;
  for (int k = 1; k <= 40; ++k) {
    many += "Public Sub P" + std::to_string(k) + "()\nEnd Sub\n";
    for (int c = 0; c < k % 5; ++c) calls += "    P" + std::to_string(k) + "\n";
  }
  TempProject project({{"Module", "A", shared},
                       {"Class", "A", shared + "Sub UseFoo()\n    Foo: Foo: P1: CallAll\nEnd Sub\n"},
                       {"Module", "Many", many},
                       {"Module", "Caller", "Sub CallAll()\n" + calls + "    Foo\n    x = X\nEnd Sub\n"}});
  ExpectSameResults(project.Load(), u"(alle Module)", "names of one module");
}

}  // namespace
}  // namespace qorvex::testing
