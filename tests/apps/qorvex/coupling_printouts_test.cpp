// `qorvex analyse --coupling-matrix`, `--references` and `--coupling-graph`:
// the matrix, the references behind it and the modules' graph, in their
// formats, drawn by Graphviz when it is there, and the option combinations
// they refuse.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <sstream>

#include "report/coupling/coupling_graph.h"
#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// A and B use each other (a cycle), A uses the class C, D uses nothing. B's
// use of A's global stands on the continuation of a line; D writes its own
// parameter.
const std::vector<VbModule> kModules = {
    {"Module", "A",
     "Public Total As Long\nPublic Sub PA()\n    PB\n    PB: Total = 1\n    PC\nEnd Sub\n"},
    {"Module", "B", "Public Sub PB()\n    PA: x = _\n      Total\nEnd Sub\n"},
    {"Class", "C", "Public Sub PC()\nEnd Sub\n"},
    {"Module", "D", "Public Sub PD(n As Long)\n    n = 1\nEnd Sub\n"},
};

// The non-empty cells, by row and column.
const char kMatrixTsv[] =
    "module\ttarget\treferences\n"
    "A\tB\t2\n"
    "A\tC\t1\n"
    "B\tA\t2\n";

// The row is the module that refers, the column the one referred to: A calls into C, so the 1
// stands in row A, and row C is all zeros. The diagonal stays 0 although A writes its own Total,
// since a reference within one module is no coupling.
const char kDenseMatrixTsv[] =
    "module\tA\tB\tC\tD\n"
    "A\t0\t2\t1\t0\n"
    "B\t2\t0\t0\t0\n"
    "C\t0\t0\t0\t0\n"
    "D\t0\t0\t0\t0\n";

// The graph of the same project. A and B are filled red, as are the edges between them, because
// they form a cycle; the edge to C is plain. Each edge carries its matrix cell as label and
// weight, and D is drawn though no edge touches it. Nodes are numbered from m1 in the order of
// kModules.
const char kDot[] =
    "digraph \"Cyc\" {\n"
    "  node [shape=box];\n"
    "  m1 [label=\"A\", style=filled, fillcolor=\"#f8cfcf\", color=\"#b22222\"];\n"
    "  m2 [label=\"B\", style=filled, fillcolor=\"#f8cfcf\", color=\"#b22222\"];\n"
    "  m3 [label=\"C\"];\n"
    "  m4 [label=\"D\"];\n"
    "  m1 -> m2 [label=\"2\", weight=2, color=\"#b22222\", fontcolor=\"#b22222\"];\n"
    "  m1 -> m3 [label=\"1\", weight=1];\n"
    "  m2 -> m1 [label=\"2\", weight=2, color=\"#b22222\", fontcolor=\"#b22222\"];\n"
    "}\n";

// Gives each test a project built from kModules and a scratch folder of its own, so files written
// by one test cannot be seen by another.
class CouplingPrintoutsTest : public ::testing::Test {
 protected:
  // Puts the project's path behind the options, so an option that takes its value as a separate
  // argument must bring that value along, or it would swallow the path.
  ProcessRun Analyse(const std::vector<std::string>& options, const ProcessSetup& setup = {}) {
    std::vector<std::string> args = {"analyse", "-q"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(project_.Vbp().string());
    return RunQorvexProcess(args, setup);
  }
  // A program `dot` in a folder of its own, which PATH then names alone.
  std::string FakeDot(const std::string& script) {
    // The file is named anew by each call at the same path, so a later script replaces an earlier
    // one within a test.
    const std::string path = folder_.Write("bin/dot", "#!/bin/sh\n" + script);
    // Without the execute bit the script could not be started as a program.
    chmod(path.c_str(), 0755);
    // PATH holds this folder and nothing else, which keeps an installed Graphviz out of the test.
    // It is also why the scripts call cat and sleep by their full paths.
    return "PATH=" + folder_.path() + "/bin";
  }
  TempProject project_{kModules, "Cyc"};
  ScratchDir folder_;
};

// Runs the same matrix through the text, tsv, csv and json formats, first as the list of non-empty
// cells and then dense. The numbers must agree throughout: A to B 2, A to C 1, B to A 2.
TEST_F(CouplingPrintoutsTest, TheMatrixInEachFormat) {
  ProcessRun run = Analyse({"--format=tsv", "--coupling-matrix"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kMatrixTsv);
  run = Analyse({"--coupling-matrix"});
  EXPECT_EQ(run.out,
            "module  target  references\n"
            "A       B                2\n"
            "A       C                1\n"
            "B       A                2\n");
  run = Analyse({"--format=csv", "--coupling-matrix"});
  // The csv rows end in CR LF, unlike the tsv rows.
  EXPECT_EQ(run.out, "module,target,references\r\nA,B,2\r\nA,C,1\r\nB,A,2\r\n");

  // Dense: every cell, a row and a column for each module.
  run = Analyse({"--format=tsv", "--coupling-matrix", "--dense-matrix"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kDenseMatrixTsv);
  run = Analyse({"--coupling-matrix", "--dense-matrix"});
  EXPECT_EQ(run.out,
            "module  A  B  C  D\n"
            "A       0  2  1  0\n"
            "B       2  0  0  0\n"
            "C       0  0  0  0\n"
            "D       0  0  0  0\n");
  run = Analyse({"--format=csv", "--dense-matrix", "--coupling-matrix"});
  // Twenty characters are the title row (14), its CR LF (2) and `A,0,` (4): enough to show the
  // layout. The options stand in the other order here, which must make no difference.
  EXPECT_EQ(run.out.substr(0, 20), "module,A,B,C,D\r\nA,0,");

  for (const bool dense : {false, true}) {
    SCOPED_TRACE(dense ? "dense" : "cells");
    run = dense ? Analyse({"--format=json", "--coupling-matrix", "--dense-matrix"})
                : Analyse({"--format=json", "--coupling-matrix"});
    std::string problem;
    const auto json = ParseJson(run.out, problem);
    ASSERT_TRUE(json) << problem;
    EXPECT_EQ((*json)["project"].String(), "Cyc");
    ASSERT_EQ((*json)["modules"].Array().size(), 4u);
    EXPECT_EQ((*json)["modules"].Array()[3].String(), "D");
    const JsonArray& cells = (*json)["cells"].Array();
    if (dense) {
      // Dense cells are a list of rows, indexed by the position in `modules`: [0][1] is A to B,
      // [1][0] is B to A.
      EXPECT_EQ(cells[0].Array()[1].Number(), 2);
      EXPECT_EQ(cells[1].Array()[0].Number(), 2);
      EXPECT_EQ(cells[0].Array()[2].Number(), 1);
    } else {
      ASSERT_EQ(cells.size(), 3u);
      // The sparse cells are objects, sorted by module and then target, so index 1 is A to C and
      // index 2 the one from B.
      EXPECT_EQ(cells[1]["module"].String(), "A");
      EXPECT_EQ(cells[1]["target"].String(), "C");
      EXPECT_EQ(cells[1]["references"].Number(), 1);
      EXPECT_EQ(cells[2]["module"].String(), "B");
    }
    // The cycles do not depend on the layout, so both runs are held to the same single cycle of A
    // and B.
    const JsonArray& cycles = (*json)["cycles"].Array();
    ASSERT_EQ(cycles.size(), 1u);
    ASSERT_EQ(cycles[0].Array().size(), 2u);
    EXPECT_EQ(cycles[0].Array()[0].String(), "A");
    EXPECT_EQ(cycles[0].Array()[1].String(), "B");
  }
}

TEST_F(CouplingPrintoutsTest, TheReferencesWithTheirLinesAndWhatTheyCount) {
  ProcessRun run = Analyse({"--format=tsv", "--references"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Code lines as the code window numbers them, file lines behind the
  // attribute line; the continued line's global on its own line.
  EXPECT_EQ(run.out,
            "module\tprocedure\tline\tname\tkind\tscope\ttarget_module\tcounts\tfile\tfile_line\n"
            "A\tPA\t3\tpb\tcall\tprocedure\tB\tfanout coupling\tA.bas\t4\n"
            "A\tPA\t4\tpb\tcall\tprocedure\tB\tfanout coupling\tA.bas\t5\n"
            "A\tPA\t4\ttotal\twrite\tglobal\tA\tinfoflow\tA.bas\t5\n"
            "A\tPA\t5\tpc\tcall\tprocedure\tC\tfanout coupling\tA.bas\t6\n"
            "B\tPB\t2\tpa\tcall\tprocedure\tA\tfanout coupling\tB.bas\t3\n"
            "B\tPB\t3\ttotal\tread\tglobal\tA\tinfoflow coupling\tB.bas\t4\n"
            "D\tPD\t2\tn\twrite\tparameter\t\tinfoflow\tD.bas\t3\n");

  // The json's references add up to the matrix's cells.
  run = Analyse({"--format=json", "--references"});
  std::string problem;
  const auto json = ParseJson(run.out, problem);
  ASSERT_TRUE(json) << problem;
  // Rebuilds the matrix from the single references, keyed by the referring module and its target.
  // Only those whose `counts` name coupling are tallied.
  std::map<std::pair<std::string, std::string>, int> cells;
  for (const JsonValue& r : (*json)["references"].Array()) {
    for (const JsonValue& counted : r["counts"].Array()) {
      if (counted.String() == "coupling") {
        ++cells[{r["module"].String(), r["target_module"].String()}];
      }
    }
    // A parameter belongs to no module: null in json, where the tsv has an empty cell.
    if (r["scope"].String() == "parameter") {
      EXPECT_TRUE(r["target_module"].IsNull());
    }
  }
  // A's two calls of PB make 2 and its call of PC 1; B's call of PA and its read of Total make 2.
  // The writes to Total and `n` add nothing.
  EXPECT_EQ(cells, (std::map<std::pair<std::string, std::string>, int>{
                       {{"A", "B"}, 2}, {{"A", "C"}, 1}, {{"B", "A"}, 2}}));

  // One module measured: its references alone.
  run = Analyse({"--format=tsv", "--module=B", "--references"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The title row is cut off first. A is still named as the target, although only B is measured.
  EXPECT_EQ(run.out.substr(run.out.find('\n') + 1),
            "B\tPB\t2\tpa\tcall\tprocedure\tA\tfanout coupling\tB.bas\t3\n"
            "B\tPB\t3\ttotal\tread\tglobal\tA\tinfoflow coupling\tB.bas\t4\n");
}

TEST_F(CouplingPrintoutsTest, TheGraphAsDot) {
  const std::string file = folder_.path() + "/graph.dot";
  // The .dot ending asks for the graph's source, so no `dot` program is needed here.
  ProcessRun run = Analyse({"--coupling-graph", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");  // nothing but the graph
  EXPECT_EQ(ReadFile(file), kDot);

  // On standard output, beside a printout into a file.
  const std::string matrix = folder_.path() + "/matrix.tsv";
  // The matrix goes to a file through -o because the graph already takes standard output; without
  // -o the pair is refused, as OptionsTheyRefuse checks.
  run = Analyse({"--coupling-graph=-", "--coupling-matrix", "--format=tsv", "-o", matrix});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kDot);
  EXPECT_EQ(ReadFile(matrix), kMatrixTsv);
}

TEST(CouplingGraphTest, NamesAreQuotedAsDotReadsThem) {
  EXPECT_EQ(cli::DotString(u"A"), "\"A\"");
  // Quotes and backslashes each gain a backslash, so the `\n` in this name stays two visible
  // characters instead of becoming a line break in the label.
  EXPECT_EQ(cli::DotString(u"a\"b\\n c"), "\"a\\\"b\\\\n c\"");
  // A real line break in a name becomes U+FFFD, written here as its three UTF-8 bytes.
  EXPECT_EQ(cli::DotString(u"x\ny"), "\"x\xef\xbf\xbdy\"");
  // dot decodes entities: an escape character or half a surrogate pair
  // would reach the drawing.
  EXPECT_EQ(cli::DotString(u"A&#27;B &#xd800; &amp;"), "\"A&amp;#27;B &amp;#xd800; &amp;amp;\"");
}

#ifdef _WIN32
// The tests below keep their names on Windows and report themselves as skipped with this reason,
// rather than vanishing from the list.
constexpr const char* kDotStandIns =
    "POSIX only: the stand-ins for dot are shell scripts (qorvex_windows_comparison draws through a dot.exe)";
TEST_F(CouplingPrintoutsTest, TheGraphDrawnByDot) { GTEST_SKIP() << kDotStandIns; }
TEST_F(CouplingPrintoutsTest, DotsProcessGroupEndsWithTheCommand) { GTEST_SKIP() << kDotStandIns; }
TEST(CouplingGraphTest, AGraphOfManyModulesIsSaidToTakeLong) { GTEST_SKIP() << kDotStandIns; }
TEST_F(CouplingPrintoutsTest, TheGraphDrawnByGraphviz) { GTEST_SKIP() << kDotStandIns; }
#else
// Changes the environment by one `NAME=value` entry and leaves the rest of the setup at its
// defaults.
ProcessSetup WithEnvironment(const std::string& variable) {
  ProcessSetup setup;
  setup.environment.push_back(variable);
  return setup;
}

// Stands shell scripts in for `dot` to check both sides of the exchange: what the program is
// given, and what the command does with its output, its exit status or its absence.
TEST_F(CouplingPrintoutsTest, TheGraphDrawnByDot) {
  // dot gets the graph on its standard input and -Tsvg alone; what it
  // prints is the file.
  const std::string args = folder_.path() + "/args";
  const std::string input = folder_.path() + "/input";
  const std::string path =
      FakeDot("echo \"$@\" > " + args + "\n/bin/cat > " + input + "\necho '<svg/>'\n");
  // The upper-case ending checks that .SVG is taken as .svg.
  const std::string svg = folder_.path() + "/graph.SVG";
  ProcessRun run = Analyse({"--coupling-graph", svg}, WithEnvironment(path));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(args), "-Tsvg\n");
  EXPECT_EQ(ReadFile(input), kDot);
  EXPECT_EQ(ReadFile(svg), "<svg/>\n");

  // dot failing, or missing: status 1, the reason, no file.
  const std::string failed = folder_.path() + "/failed.svg";
  // The script reads the graph to its end before it fails, so the exit status is what gets
  // reported and not a broken pipe. Its own message comes first on standard error.
  run =
      Analyse({"--coupling-graph", failed},
              WithEnvironment(FakeDot("/bin/cat > /dev/null\necho 'Error: syntax' >&2\nexit 3\n")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Error: syntax\nqorvex: cannot draw " + failed + ": dot failed with exit status 3\n");
  // A PATH with a folder that was not created: there is no `dot` to start.
  run =
      Analyse({"--coupling-graph", failed}, WithEnvironment("PATH=" + folder_.path() + "/nowhere"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "qorvex: cannot draw " + failed +
                         ": Graphviz's dot was not found on PATH (install Graphviz, or write a "
                         ".dot file and draw it elsewhere)\n");
  // Neither of the two failed runs may leave the file behind, not even an empty one.
  struct stat info {};
  EXPECT_NE(stat(failed.c_str(), &info), 0);

  // dot ending well without a drawing replaces nothing either.
  const std::string kept = folder_.Write("kept.svg", "old");
  // Each script exits with 0, so the status alone cannot tell that the drawing is missing. They
  // print nothing, an svg tag that is not closed, and plain text; the last two get the same
  // reason.
  for (const auto& [script, reason] :
       {std::pair{"/bin/cat > /dev/null\n", "dot drew nothing"},
        std::pair{"/bin/cat > /dev/null\necho '<svg width=\"1\"'\n", "what dot printed is no SVG drawing"},
        std::pair{"/bin/cat > /dev/null\necho hello\n", "what dot printed is no SVG drawing"}}) {
    run = Analyse({"--coupling-graph", kept}, WithEnvironment(FakeDot(script)));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "qorvex: cannot draw " + kept + ": " + reason + "\n");
    EXPECT_EQ(ReadFile(kept), "old");
  }
}

// dot runs in a process group of its own, which ends with the command: here
// the command is ended by its time bound (SIGALRM) while dot and a child of
// its own still draw.
TEST_F(CouplingPrintoutsTest, DotsProcessGroupEndsWithTheCommand) {
  const std::string pids = folder_.path() + "/pids";
  // `$$` is the script itself and `$!` the sleep it put in the background; `wait` keeps the script
  // alive beside it. The sleep of 60 seconds far outlasts the bound, so neither can have ended by
  // itself.
  const std::string path = FakeDot("/bin/cat > /dev/null\n/bin/sleep 60 &\necho $$ $! > " + pids +
                                   "\nwait\n");
  ProcessSetup setup = WithEnvironment(path);
  // Long enough for the script to start and write its numbers, short enough to end the command
  // while the drawing is still going on.
  setup.bounds.wall_seconds = 2;
  const ProcessRun run = Analyse({"--coupling-graph", folder_.path() + "/slow.svg"}, setup);
  // The usual way to report an end by signal: 128 plus its number, so 142 where SIGALRM is 14.
  EXPECT_EQ(run.status, 128 + SIGALRM);
  std::istringstream written(ReadFile(pids));
  pid_t dot = 0, sleeper = 0;
  // Fails with the file's text if the numbers were not written before the bound; without them the
  // checks below would look at process 0.
  ASSERT_TRUE(written >> dot >> sleeper) << ReadFile(pids);
  // Gone, or a zombie no one has reaped yet.
  const auto running = [](pid_t pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    // In /proc the state letter follows the program's name in parentheses, so `) Z ` marks a
    // zombie. An empty read counts as gone.
    return !stat.empty() && stat.find(") Z ") == std::string::npos;
  };
  // Ending a group takes a moment after the command is gone, so this polls up to 100 times 20 ms,
  // about two seconds, and stops as soon as both have ended.
  for (int k = 0; k < 100 && (running(dot) || running(sleeper)); ++k) ::usleep(20000);
  EXPECT_FALSE(running(dot));
  EXPECT_FALSE(running(sleeper));
}

// Past 500 modules, drawing may take long: the command says so, and what to do.
TEST(CouplingGraphTest, AGraphOfManyModulesIsSaidToTakeLong) {
  std::vector<VbModule> modules;
  // M0 to M500 are 501 modules, the first count past the bound of 500.
  for (int k = 0; k < 501; ++k) modules.push_back({"Module", "M" + std::to_string(k), "Sub P()\nEnd Sub\n"});
  TempProject project(modules);
  ScratchDir folder;
  const std::string dot = folder.Write("bin/dot", "#!/bin/sh\n/bin/cat > /dev/null\necho '<svg/>'\n");
  chmod(dot.c_str(), 0755);
  ProcessSetup setup;
  setup.environment.push_back("PATH=" + folder.path() + "/bin");
  // Calls the process directly, since the fixture's Analyse would measure its own small project.
  const ProcessRun run = RunQorvexProcess(
      {"analyse", "-q", "--coupling-graph", folder.path() + "/g.svg", project.Vbp().string()}, setup);
  EXPECT_EQ(run.status, 0);
  // The warning comes through in spite of -q, and the status stays 0: the drawing is still made.
  EXPECT_EQ(run.err,
            "qorvex: warning: 501 modules: dot may take minutes to draw them; a .dot file is "
            "written at once\n");
}

TEST_F(CouplingPrintoutsTest, TheGraphDrawnByGraphviz) {
  struct stat info {};
  // Looks at the same folder that PATH names below, so the test is skipped exactly when the
  // command could not find the program there either.
  if (stat("/usr/bin/dot", &info) != 0) GTEST_SKIP() << "Graphviz is not installed";
  const std::string svg = folder_.path() + "/graph.svg";
  const ProcessRun run = Analyse({"--coupling-graph", svg}, WithEnvironment("PATH=/usr/bin"));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string drawn = ReadFile(svg);
  // Looks only for the svg tag and one module's label, as the layout around them is up to the
  // installed Graphviz.
  EXPECT_NE(drawn.find("<svg"), std::string::npos);
  EXPECT_NE(drawn.find(">A</text>"), std::string::npos);
}
#endif

// Each case is wrong usage: status 2, nothing on standard output, and a message naming the option
// at fault and, where there is one, the way out.
TEST_F(CouplingPrintoutsTest, OptionsTheyRefuse) {
  // A file name that is fine by itself, so the cases using it fail for the other option they
  // carry.
  const std::string graph = folder_.path() + "/g.dot";
  struct Case {
    // Passed through Analyse, so the project's path follows them and the refusal is not for want
    // of a project.
    std::vector<std::string> options;
    // The message without its frame: the `qorvex: ` before it and the hint at --help behind it are
    // added in the loop.
    std::string err;
  } const cases[] = {
      {{"--coupling-matrix", "--references"},
       "--coupling, --coupling-matrix and --references each print instead of the tables: give "
       "one of them"},
      {{"--coupling=A", "--coupling-matrix"},
       "--coupling, --coupling-matrix and --references each print instead of the tables: give "
       "one of them"},
      {{"--references", "--all-projects"},
       "--references is about the modules of one project: it takes no --all-projects; choose "
       "the project with --project"},
      {{"--dense-matrix"}, "--dense-matrix lays out --coupling-matrix: give both"},
      {{"--coupling-matrix", "--table=modules"},
       "--coupling-matrix prints no tables: it takes no --table"},
      {{"--coupling-graph", graph, "--table=modules"},
       "--coupling-graph prints no tables: it takes no --table"},
      {{"--references", "--limit=McCabe=3"},
       "--references prints no tables to hold to limits: it takes no --limit"},
      {{"--coupling-matrix", "--format=checkstyle"},
       "--coupling-matrix prints no findings: it takes no --format checkstyle"},
      {{"--coupling-graph", "g.png"},
       "--coupling-graph writes FILE.dot, or FILE.svg drawn by Graphviz: 'g.png' is neither"},
      {{"--coupling-graph", graph, "-o", "x.tsv"},
       "--coupling-graph writes to its own FILE and nothing else is printed: it takes no -o"},
      {{"--coupling-graph", "-", "--references"},
       "--coupling-graph - and the printout would both go to standard output: give the "
       "printout -o FILE"},
      {{"--coupling-matrix", "--sort=McCabe"},
       "--coupling-matrix prints no tables: it takes no --sort"},
      {{"--references", "--top=3"}, "--references prints no tables: it takes no --top"},
      {{"--coupling-graph", graph, "--save-baseline=b.json"},
       "--coupling-graph prints no tables: it takes no --save-baseline"},
  };
  for (const Case& c : cases) {
    // The first and last option are enough to tell the cases apart in a failure.
    SCOPED_TRACE(c.options.front() + " " + c.options.back());
    const ProcessRun run = Analyse(c.options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "qorvex: " + c.err + "\nTry 'qorvex --help'.\n");
  }
}

}  // namespace
}  // namespace qorvex::testing
