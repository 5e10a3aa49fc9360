// Limits on the result tables through the real binary: the findings, the
// exit status 3, the limits files and the comments that exempt a procedure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Runs the analyser under many limits and checks its exit status, output and error text, mostly
// word for word. Status 3 means a value above its limit, 2 a usage error or an unusable limits
// file, 0 neither. The runs use the sample project, the limits fixture or small modules written in
// place. Repository puts the fixture below a limits file at its root, for the tests of which file
// applies, and McCabeWarnings holds the output that file leads to. The expected texts contain line
// numbers and an order of findings, so a change to a source text has to be carried over to them.
const std::string kExample = QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/Haushaltsbuch.vbp";

ProcessRun Analyse(std::vector<std::string> options, const std::string& path,
                   const ProcessSetup& setup = {}) {
  return AnalyseQuietly(std::move(options), path, setup);
}

// The limits stand in pairs around a measured value: McCabe 14 passes a limit of 14 and fails one
// of 13, so a value equal to its limit is still within it. The last case spreads its columns over
// two --limit options, none of which may raise a finding.
TEST(LimitsTest, ExitStatusThreeExactlyWhenAValueIsAboveItsLimit) {
  // MonatsName has McCabe 14, the largest; frmMain has 21 private procedures.
  struct Case {
    std::vector<std::string> limits;
    int status;
  } const cases[] = {
      {{"--limit", "McCabe=14"}, 0},
      {{"--limit", "McCabe=13"}, 3},
      {{"--limit", "Proc+=21"}, 0},
      {{"--limit", "proc.Par=9,Proc+=20"}, 3},
      {{"--limit", "McCabe=1000000,Indent=1000000,LOC=1000000", "--limit",
        "Par=1000000,Stmts=1000000,Comment=100,Empty=100,LineLen=1000000,FanIn=1000000,"
        "FanOut=1000000,InfoFlow=1000000,module.LOC=1000000,module.Stmts=1000000,"
        "Glob.Var=1000000,Glob.Var+=1000000,Const=1000000,Const+=1000000,Proc=1000000,"
        "module.FanIn=1000000,module.FanOut=1000000"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits.back());
    for (const std::string format : {"text", "tsv", "json", "csv"}) {
      std::vector<std::string> options = c.limits;
      options.insert(options.end(), {"--format", format});
      const ProcessRun run = Analyse(options, kExample);
      EXPECT_EQ(run.status, c.status) << format;
      // tsv and csv show no findings: a line says what set the status.
      const bool said = c.status == 3 && (format == "tsv" || format == "csv");
      // The singular "1 value is" holds because each case with status 3 crosses one limit once:
      // McCabe=13 catches MonatsName alone, and Proc+=20 catches frmMain with its 21 while
      // proc.Par=9 catches nothing. A case with two findings would need another text.
      EXPECT_EQ(run.err, said ? "qorvex: 1 value is above its limit, which makes the exit status 3; "
                                "--format text or warnings shows it\n"
                              : "")
          << format;
      // The tables are printed even when the status is 3.
      EXPECT_NE(run.out, "");
    }
  }
}

TEST(LimitsTest, TextListsTheFindingsAfterTheTables) {
  // Files are named relative to the current folder.
  ProcessSetup beside;
  beside.working_folder = QORVEX_SOURCE_DIR "/examples";
  // --table modules leaves the procedures out of the printed tables, yet the McCabe finding on a
  // procedure is expected below: limits also reach tables that are not shown.
  const ProcessRun run = Analyse({"--table", "modules", "--limit", "McCabe=10,module.LOC=150"},
                                 "Haushaltsbuch/Haushaltsbuch.vbp", beside);
  EXPECT_EQ(run.status, 3);
  const std::string tail =
      "\nFindings\n"
      "Haushaltsbuch/modFormat.bas:51: modFormat.MonatsName: McCabe 14 exceeds 10\n"
      "Haushaltsbuch/frmMain.frm:1: frmMain: module.LOC 182 exceeds 150\n"
      "2 findings, 0 suppressed\n";
  // Asserted first, as the subtraction in the next line would wrap around for an output shorter
  // than the tail.
  ASSERT_GE(run.out.size(), tail.size());
  EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
  // The module table's totals row is no module of its own.
  EXPECT_EQ(Analyse({"--limit", "module.LOC=200"}, kExample).status, 0);
}

TEST(LimitsTest, CommentsExemptAProcedureAndAreCounted) {
  ScratchDir dir;
  const std::string vbp = WriteLimitsProject(dir);
  const ProcessRun run =
      Analyse({"--format", "json", "--table", "modules", "--limit", "McCabe=2"}, vbp);
  // Quiet and Loud are suppressed, but Busy, Other and Form_Load still exceed 2, and that sets the
  // status.
  EXPECT_EQ(run.status, 3);
  for (const std::string expected : {
           R"("procedure": "Busy", "value": 3, "limit": 2, "file": ")",
           R"("procedure": "Quiet", "value": 3, "limit": 2, "file": ")",
           R"("procedure": "Loud", "value": 3, "limit": 2, "file": ")",
           R"("procedure": "Other", "value": 3, "limit": 2, "file": ")",
       }) {
    // The expected pieces stop at the opening quote of the file, because the path after it depends
    // on the scratch folder.
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
  }
  // Cuts out the part of one finding from its procedure name to the next '}', so that a
  // neighbour's flag is not taken for its own. This needs "suppressed" to come after "procedure"
  // in the object. A procedure that is not in the output makes substr throw std::out_of_range.
  const auto suppressed = [&run](const std::string& procedure) {
    const size_t at = run.out.find("\"procedure\": \"" + procedure + "\"");
    return run.out.substr(at, run.out.find('}', at) - at).find("\"suppressed\": true") !=
           std::string::npos;
  };
  EXPECT_FALSE(suppressed("Busy"));
  EXPECT_TRUE(suppressed("Quiet"));   // the line above names McCabe
  EXPECT_TRUE(suppressed("Loud"));    // the header's own comment names none: all
  EXPECT_FALSE(suppressed("Other"));  // the line above names LOC only
  // The five are Busy, Quiet, Loud and Other with McCabe 3 and Form_Load with 4; Quiet and Loud
  // are the two suppressed.
  EXPECT_NE(Analyse({"--limit", "McCabe=2"}, vbp).out.find("5 findings, 2 suppressed\n"),
            std::string::npos);
  // Loud, exempt from every limit, is the only one with three parameters.
  const ProcessRun exempt = Analyse({"--limit", "Par=2"}, vbp);
  // A suppressed finding is listed and counted but leaves the status at 0.
  EXPECT_EQ(exempt.status, 0);
  EXPECT_NE(exempt.out.find(": modA.Loud: Par 3 exceeds 2 (suppressed)\n1 finding, 1 suppressed\n"),
            std::string::npos);
}

TEST(LimitsTest, LimitFilesGivenAreReadInTheirOrder) {
  ScratchDir dir;
  // Also covers what a limits file may hold besides limits: a comment line, an empty line, spaces
  // around the equals sign and a comment after the value.
  dir.Write("strict.limits", "# for the build\n\nMcCabe = 13   # MonatsName has 14\n");
  dir.Write("loose.limits", "McCabe=14\n");
  ProcessSetup here;
  here.working_folder = dir.path();
  EXPECT_EQ(Analyse({"--limit-file", "strict.limits"}, kExample, here).status, 3);
  // Given limits replace the project's own file (the example's gives findings).
  EXPECT_EQ(Analyse({"--limit-file", "loose.limits"}, kExample, here).status, 0);
  EXPECT_EQ(Analyse({"--limit", "McCabe=20"}, kExample, here).status, 0);
  // --limit after the file's: the same column's later limit counts.
  EXPECT_EQ(
      Analyse({"--limit-file", "strict.limits", "--limit", "McCabe=20"}, kExample, here).status, 0);
}

// A repository as CI checks it out: the project in src/, limits at the root.
struct Repository {
  // Tests hold a const Repository and still add or replace files through `dir`, since writing does
  // not need a mutable ScratchDir.
  ScratchDir dir;
  Repository() {
    WriteLimitsProject(dir, "src/");
    // The .keep files are there so that src/sub and elsewhere exist as folders to run in.
    dir.Write("src/sub/.keep", "");
    dir.Write("elsewhere/.keep", "");
    dir.Write(".qorvex-limits", "McCabe = 2\n");
  }
  // `folder` is appended to the root's path, so it is empty or starts with a slash, as "/src"
  // does; WriteLimitsProject wants the slash at the other end.
  ProcessRun Run(const std::string& folder, std::vector<std::string> options,
                 const std::string& vbp) const {
    ProcessSetup setup;
    setup.working_folder = dir.path() + folder;
    return Analyse(std::move(options), vbp, setup);
  }
};

// The findings of McCabe = 2 as warnings, the files seen from `prefix`.
std::string McCabeWarnings(const std::string& prefix) {
  // Quiet and Loud are missing because their comments exempt them from McCabe. The numbers 4, 18
  // and 13 are the header lines in the fixture's sources.
  return prefix + "modA.bas:4:1: warning: McCabe 3 exceeds 2 [McCabe] (Busy)\n" + prefix +
         "modA.bas:18:1: warning: McCabe 3 exceeds 2 [McCabe] (Other)\n" + prefix +
         "frmB.frm:13:1: warning: McCabe 4 exceeds 2 [McCabe] (Form_Load)\n";
}

TEST(LimitsTest, TheNearestLimitsFileAboveTheProjectHoldsWhereverTheCommandRuns) {
  const Repository repo;
  // `prefix` and `limits` are both seen from the current folder. From /src/sub, "../" leads to the
  // sources and "../../.qorvex-limits" to the root's file. The last case gives the project by its
  // full path and still expects relative names.
  const struct {
    std::string folder, vbp, prefix, limits;
  } kCases[] = {
      {"", "src/P.vbp", "src/", ".qorvex-limits"},
      {"/src", "P.vbp", "", "../.qorvex-limits"},
      {"/src/sub", "../P.vbp", "../", "../../.qorvex-limits"},
      {"/elsewhere", "../src/P.vbp", "../src/", "../.qorvex-limits"},
      {"/elsewhere", repo.dir.path() + "/src/P.vbp", "../src/", "../.qorvex-limits"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.folder + " " + c.vbp);
    const ProcessRun warnings = repo.Run(c.folder, {"--format", "warnings"}, c.vbp);
    EXPECT_EQ(warnings.status, 3);
    EXPECT_EQ(warnings.err, "");
    EXPECT_EQ(warnings.out, McCabeWarnings(c.prefix));
    // Text and json say which file it was.
    const ProcessRun text = repo.Run(c.folder, {"--table", "averages"}, c.vbp);
    EXPECT_NE(text.out.find("\nFindings\nLimits of " + c.limits + "\n" + c.prefix + "modA.bas:4: "),
              std::string::npos)
        << text.out;
    const ProcessRun json = repo.Run(c.folder, {"--format", "json", "--table", "averages"}, c.vbp);
    EXPECT_NE(json.out.find("\n  \"limits_files\": [\"" + c.limits + "\"],\n  \"findings\": ["),
              std::string::npos)
        << json.out;
  }
  // A nearer file is the one, and limits given replace it.
  repo.dir.Write("src/.qorvex-limits", "Proc+ = 2\n");
  // Quiet, Loud and Other are modA's three private procedures. The McCabe findings are gone: the
  // nearer file is not merged with the one at the root.
  const std::string proc_plus = "modA.bas:1:1: warning: Proc+ 3 exceeds 2 [Proc+]\n";
  EXPECT_EQ(repo.Run("/src", {"--format", "warnings"}, "P.vbp").out, proc_plus);
  // McCabe 3 is not above 3, so only Form_Load with 4 remains, and the Proc+ limit of the file no
  // longer counts.
  EXPECT_EQ(repo.Run("/src", {"--format", "warnings", "--limit", "McCabe=3"}, "P.vbp").out,
            "frmB.frm:13:1: warning: McCabe 4 exceeds 3 [McCabe] (Form_Load)\n");
  // Naming the root's file brings back its findings and drops those of the nearer one.
  EXPECT_EQ(repo.Run("/src", {"--format", "warnings", "--limit-file", "../.qorvex-limits"},
                     "P.vbp")
                .out,
            McCabeWarnings(""));

  // Each project of a run is held to its own nearest file.
  WriteLimitsProject(repo.dir, "lib/");
  const ProcessRun both = repo.Run("", {"--all-projects", "--format", "warnings"}, ".");
  EXPECT_EQ(both.status, 3);
  // lib/ has no limits file of its own and falls back to the root's McCabe = 2, while src/ keeps
  // its Proc+ = 2. The findings of lib/ are expected first.
  EXPECT_EQ(both.out, McCabeWarnings("lib/") + "src/" + proc_plus);
}

TEST(LimitsTest, NoLimitsHoldsToNoneAndWindowsLineEndsAreRead) {
  const Repository repo;
  // The root's limits file would make this status 3, so 0 shows that it was left out.
  const ProcessRun none = repo.Run("", {"--no-limits", "--no-timing"}, "src/P.vbp");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.err, "");
  EXPECT_EQ(none.out.find("Findings"), std::string::npos);
  EXPECT_NE(none.out.find(", 0 findings (0 suppressed)\n"), std::string::npos) << none.out;
  // One pair has --no-limits first, the other has it last: the clash is refused in either order.
  for (const std::vector<std::string>& options : {
           std::vector<std::string>{"--no-limits", "--limit", "McCabe=1"},
           std::vector<std::string>{"--limit-file", ".qorvex-limits", "--no-limits"},
       }) {
    const ProcessRun wrong = repo.Run("", options, "src/P.vbp");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    // In the first pair options[1] is "--limit"; in the second it is the file's name, so the other
    // branch names --limit-file.
    EXPECT_EQ(wrong.err, std::string("qorvex: --no-limits holds the tables to no limits: it takes no ") +
                             (options[1] == "--limit" ? "--limit" : "--limit-file") +
                             "\nTry 'qorvex --help'.\n");
  }
  // A report of findings alone says when nothing held the tables to limits,
  // unless --no-limits asked for that.
  ScratchDir bare;
  // Needs a scratch folder with no .qorvex-limits in any folder above it, as the search would find
  // that one and the warning would not appear.
  WriteLimitsProject(bare);
  for (const std::string format : {"warnings", "sarif", "gitlab"}) {
    const ProcessRun unlimited = AnalyseAs(format, {}, "P.vbp", bare.path());
    EXPECT_EQ(unlimited.status, 0);
    EXPECT_EQ(unlimited.err,
              "qorvex: warning: no limits: no --limit, no --limit-file and no .qorvex-limits in the "
              "project's folder or above it, so the " +
                  format + " output holds no findings\n");
    EXPECT_EQ(AnalyseAs(format, {"--no-limits"}, "P.vbp", bare.path()).err, "");
  }
  // Written by an editor on Windows: a byte order mark and CR LF.
  repo.dir.Write(".qorvex-limits", "\xEF\xBB\xBFMcCabe = 2\r\n# the build's\r\n\r\n");
  // If the byte order mark were kept, it would become part of the column's name, and a kept \r
  // part of the number. An empty error text and the usual findings show that both were dropped.
  const ProcessRun windows = repo.Run("", {"--format", "warnings"}, "src/P.vbp");
  EXPECT_EQ(windows.err, "");
  EXPECT_EQ(windows.out, McCabeWarnings("src/"));
}

TEST(LimitsTest, AnIgnoreCommentNamingNoColumnIsAWarningAtItsLine) {
  ScratchDir dir;
  dir.Write("m.bas",
            "Attribute VB_Name = \"modM\"\r\n"
            "' qorvex: ignore McCabee\r\n"
            "Public Sub Typo(ByVal n As Long)\r\n    If n > 0 Then n = 1\r\nEnd Sub\r\n"
            "Public Sub Named(ByVal n As Long) ' qorvex: ignore Statements, proc.mccabe\r\n"
            "    If n > 0 Then n = 1\r\nEnd Sub\r\n");
  dir.Write("M.vbp", "Type=Exe\r\nModule=modM; m.bas\r\nName=\"M\"\r\n");
  const std::string warning =
      "qorvex: warning: m.bas:2: the ignore comment exempts from nothing: no column 'McCabee' to "
      "limit (did you mean McCabe?)\n";
  // With both limits at 1, Typo's McCabe 2 and Stmts 2 each give a finding, as its comment exempts
  // it from neither.
  const ProcessRun run = AnalyseAs("warnings", {"--limit", "McCabe=1,Stmts=1"}, "M.vbp", dir.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, warning);
  // Named's comment takes the names as --limit takes them.
  EXPECT_EQ(run.out,
            "m.bas:3:1: warning: McCabe 2 exceeds 1 [McCabe] (Typo)\n"
            "m.bas:3:1: warning: Stmts 2 exceeds 1 [Stmts] (Typo)\n");
  // --warnings=none silences the note about the comment on the error output.
  EXPECT_EQ(AnalyseAs("warnings", {"--limit", "McCabe=1", "--warnings=none"}, "M.vbp", dir.path()).err,
            "");
  // Without limits the comments matter to nothing.
  EXPECT_EQ(AnalyseAs("text", {"--no-limits"}, "M.vbp", dir.path()).err, "");
}

// The comment exempts the procedure whose header it stands on, continued
// lines included, or the one right below a comment line of its own; on the
// last line of the procedure above it, it exempts only that one.
TEST(LimitsTest, AnIgnoreCommentExemptsTheProcedureItStandsBy) {
  ScratchDir dir;
  // All four procedures have McCabe 2 against a limit of 1. Third's comment is on the second line
  // of its header, and Fourth's is on a line of its own right above the header.
  dir.Write("m.bas",
            "Attribute VB_Name = \"modM\"\r\n"
            "Public Sub First(ByVal n As Long)\r\n    If n > 0 Then n = 1\r\n"
            "End Sub ' qorvex: ignore\r\n"
            "Public Sub Second(ByVal n As Long)\r\n    If n > 0 Then n = 1\r\nEnd Sub\r\n"
            "Public Sub Third(ByVal n As Long, _\r\n    ByVal m As Long) ' qorvex: ignore\r\n"
            "    If n > 0 Then n = 1\r\nEnd Sub\r\n"
            "' qorvex: ignore\r\n"
            "Public Sub Fourth(ByVal n As Long)\r\n    If n > 0 Then n = 1\r\nEnd Sub\r\n");
  dir.Write("M.vbp", "Type=Exe\r\nModule=modM; m.bas\r\nName=\"M\"\r\n");
  const ProcessRun run = AnalyseAs("warnings", {"--limit", "McCabe=1"}, "M.vbp", dir.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "");
  // First and Second both keep their findings: the comment behind First's End Sub exempts neither
  // of them here.
  EXPECT_EQ(run.out,
            "m.bas:2:1: warning: McCabe 2 exceeds 1 [McCabe] (First)\n"
            "m.bas:5:1: warning: McCabe 2 exceeds 1 [McCabe] (Second)\n");
}

TEST(LimitsTest, ExcludedComponentsAreMeasuredButRaiseNoFindings) {
  const Repository repo;
  // Unlike the fixture's sources, these texts are not passed through Crlf and so spell out \r\n
  // themselves.
  repo.dir.Write("src/gen/modGen.bas",
                 "Attribute VB_Name = \"modGen\"\r\nPublic Sub Made(ByVal n As Long)\r\n"
                 "    If n > 0 Then n = 1\r\n    If n > 1 Then n = 2\r\nEnd Sub\r\n");
  // Replaces the fixture's project file with one that also lists modGen. Its path has a backslash
  // there, but the findings are expected with forward slashes.
  repo.dir.Write("src/P.vbp", "Type=Exe\r\nModule=modA; modA.bas\r\nForm=frmB.frm\r\n"
                              "Module=modGen; gen\\modGen.bas\r\nName=\"P\"\r\n");
  const std::string gen = "src/gen/modGen.bas:2:1: warning: McCabe 3 exceeds 2 [McCabe] (Made)\n";
  // The run without any exclusion shows that modGen does raise a finding, so its absence in the
  // rounds below is due to the exclusion.
  EXPECT_EQ(repo.Run("", {"--format", "warnings"}, "src/P.vbp").out, McCabeWarnings("src/") + gen);
  // By path in the limits file, by module name on the command line, or by
  // a file name without a folder.
  for (const auto& [limits, options] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"McCabe = 2\nexclude = gen/**\n", {}},
           {"McCabe = 2\n", {"--exclude", "MODGEN"}},
           {"McCabe = 2\nexclude = frm*.frm\nexclude = *Gen.bas\n", {}},
       }) {
    SCOPED_TRACE(limits);
    repo.dir.Write(".qorvex-limits", limits);
    std::vector<std::string> warnings = options;
    warnings.insert(warnings.end(), {"--format", "warnings"});
    const ProcessRun run = repo.Run("", warnings, "src/P.vbp");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "");
    // Only the third round's limits contain "frm". There the form is excluded too, so Form_Load's
    // finding goes and modA's two stay.
    const bool form_too = limits.find("frm") != std::string::npos;
    EXPECT_EQ(run.out, form_too ? "src/modA.bas:4:1: warning: McCabe 3 exceeds 2 [McCabe] (Busy)\n"
                                  "src/modA.bas:18:1: warning: McCabe 3 exceeds 2 [McCabe] (Other)\n"
                                : McCabeWarnings("src/"));
    // Still measured: their rows stay; the summary counts them.
    std::vector<std::string> text = options;
    text.insert(text.end(), {"--no-timing"});
    const ProcessRun shown = repo.Run("", text, "src/P.vbp");
    EXPECT_NE(shown.out.find("\nmodGen  "), std::string::npos);
    // The two suppressed findings are modA's Quiet and Loud, which no round excludes; only the
    // count of excluded modules changes, to 2 when the form is among them.
    EXPECT_NE(shown.out.find(form_too ? " findings (2 suppressed), 2 modules excluded\n"
                                      : " findings (2 suppressed), 1 module excluded\n"),
              std::string::npos)
        << shown.out;
  }
  repo.dir.Write(".qorvex-limits", "McCabe = 2\nexclude =\n");
  // An exclude without a pattern stops the run with an error that names its line, instead of
  // excluding nothing.
  const ProcessRun empty = repo.Run("", {}, "src/P.vbp");
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err, "qorvex: .qorvex-limits:2: an exclude is exclude = PATTERN\n");
}

#ifdef _WIN32
TEST(LimitsTest, ALimitsFileThatIsNoRegularFileIsAnError) { GTEST_SKIP() << "POSIX only: it makes a FIFO"; }
#else
TEST(LimitsTest, ALimitsFileThatIsNoRegularFileIsAnError) {
  const Repository repo;
  // The file has to go first, because a folder of the same name takes its place in the next line.
  std::remove((repo.dir.path() + "/.qorvex-limits").c_str());
  repo.dir.Write(".qorvex-limits/.keep", "");
  // The search goes up from src/ and meets the folder at the root. It is reported as an error, not
  // passed over as if there were no limits.
  const ProcessRun folder = repo.Run("/src", {}, "P.vbp");
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.out, "");
  EXPECT_EQ(folder.err, "qorvex: cannot read the limits file ../.qorvex-limits: it is a directory\n");
  // A pipe is refused unopened: opening it would wait for a writer.
  const std::string fifo = repo.dir.path() + "/src/.qorvex-limits";
  // The pipe lies in src/, nearer to the project than the folder at the root, so the error has to
  // name the pipe. Its owner may read it, so missing permission is not what stops the run.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ProcessSetup bounded;
  bounded.working_folder = repo.dir.path();
  // Bounds the run, so that a binary that did wait on the pipe would fail the test instead of
  // blocking it.
  bounded.bounds.wall_seconds = 20;
  const ProcessRun pipe = Analyse({}, "src/P.vbp", bounded);
  EXPECT_EQ(pipe.status, 2);
  EXPECT_EQ(pipe.err,
            "qorvex: cannot read the limits file src/.qorvex-limits: it is a named pipe\n");
}
#endif

TEST(LimitsTest, WrongLimitsAreUsageErrors) {
  ScratchDir dir;
  const std::string file = dir.Write("bad.limits", "# fine\nMcCabe = 10\nLineLength = 80\n");
  struct Case {
    std::vector<std::string> options;
    std::string err;
  } const cases[] = {
      {{"--limit", "McCab=3"},
       "qorvex: --limit: no column 'McCab' to limit (did you mean McCabe?)\n"},
      {{"--limit", "McCabe=ten"},
       "qorvex: --limit: the limit of McCabe is a whole number, "
       "not 'ten'\n"},
      {{"--limit", "McCabe=10,Indent"}, "qorvex: --limit: a limit is COLUMN=N, not 'Indent'\n"},
      {{"--limit-file", file},
       "qorvex: " + file +
           ":3: no column 'LineLength' to limit (did "
           "you mean LineLen?)\n"},
      {{"--limit-file", dir.path() + "/none"},
       "qorvex: cannot read the limits file " + dir.path() + "/none: No such file or directory\n"},
      {{"--limit", "McCabe=3", "--coupling", "modFormat"},
       "qorvex: --coupling prints no tables to hold to limits: it takes no --limit\n"},
  };
  for (const Case& c : cases) {
    // Traces the argument of the first option, so each case needs at least two entries.
    SCOPED_TRACE(c.options[1]);
    const ProcessRun run = Analyse(c.options, kExample);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the start of the error is compared; more text may follow it, such as a hint to the
    // help.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
}

// The line of a file, without its line end; empty past the end.
std::string FileLine(const std::string& path, int64_t number) {
  const std::string text = ReadFile(path);
  size_t start = 0;
  // Lines count from 1: for number 3 the loop steps past two line feeds. When they run out,
  // `start` stays npos and the result is empty.
  for (int64_t k = 1; k < number && start != std::string::npos; ++k) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  // On a last line without a line feed, find gives npos and the count becomes huge; substr cuts it
  // at the end of the text.
  std::string line = text.substr(start, text.find('\n', start) - start);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

TEST(LimitsTest, WarningsPointAtTheHeaderOnDisk) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  dir.Write("sub/.keep", "");
  struct Case {
    std::string folder;  // the current folder, below the project's
    std::string vbp;
    std::string prefix;  // of the files as the warnings name them
  } const cases[] = {
      {"", "P.vbp", ""},
      {"/sub", "../P.vbp", "../"},
      {"/sub", dir.path() + "/P.vbp", "../"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vbp);
    ProcessSetup setup;
    setup.working_folder = dir.path() + c.folder;
    const ProcessRun run =
        Analyse({"--format", "warnings", "--limit", "McCabe=2,Proc+=2"}, c.vbp, setup);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out,
              c.prefix + "modA.bas:4:1: warning: McCabe 3 exceeds 2 [McCabe] (Busy)\n" + c.prefix +
                  "modA.bas:18:1: warning: McCabe 3 exceeds 2 [McCabe] (Other)\n" + c.prefix +
                  "frmB.frm:13:1: warning: McCabe 4 exceeds 2 [McCabe] (Form_Load)\n" + c.prefix +
                  "modA.bas:1:1: warning: Proc+ 3 exceeds 2 [Proc+]\n");
  }
  // Each line's file and line hold the procedure's header, past a form's
  // designer block and attribute lines.
  ProcessSetup setup;
  setup.working_folder = dir.path();
  // Every procedure has more than 0 lines, so each one not exempt from LOC gives a warning to look
  // up on disk.
  const ProcessRun all = Analyse({"--format", "warnings", "--limit", "LOC=0"}, "P.vbp", setup);
  size_t lines = 0;
  // Steps from one line to the next. It relies on the output's last line ending in a line feed,
  // which brings `at` to the size and ends the loop.
  for (size_t at = 0; at < all.out.size(); at = all.out.find('\n', at) + 1, ++lines) {
    const std::string line = all.out.substr(at, all.out.find('\n', at) - at);
    const size_t colon = line.find(':');
    // Takes the name between the last parentheses. For "(Busy)" six characters are left from the
    // bracket on, and minus 2 gives the 4 of Busy.
    const std::string procedure =
        line.substr(line.rfind('(') + 1, line.size() - line.rfind('(') - 2);
    // The file is named relative to the project's folder, so the first colon ends its name. stoll
    // reads "4:1: warning" up to the next colon and gives 4.
    const std::string header =
        FileLine(dir.path() + "/" + line.substr(0, colon), std::stoll(line.substr(colon + 1)));
    // The bracket after the name keeps a longer name with the same start from matching.
    EXPECT_NE(header.find("Sub " + procedure + "("), std::string::npos) << line << " " << header;
  }
  EXPECT_EQ(lines, 3u);  // Busy, Quiet, Form_Load: Loud and Other are exempt
  // --coupling has no findings to print.
  EXPECT_EQ(Analyse({"--format", "warnings", "--coupling", "modA"}, "P.vbp", setup).status, 2);
}

}  // namespace
}  // namespace qorvex::testing
