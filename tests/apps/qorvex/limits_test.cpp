// Limits on the result tables through the real binary: the findings, the
// exit status 3, the limits files and the comments that exempt a procedure.
#include <gtest/gtest.h>

#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Checks the limits by running the real binary and comparing its exit status and output with fixed
// texts. A run ends in 0 when no value without an exemption is above its limit, in 3 when one is,
// and in 2 when the options are wrong. The tests measure either the example project, whose values
// are written into the expectations, or the scratch project of WriteLimitsProject. Where the
// current folder matters, a test sets it in ProcessSetup; kExample must therefore be an absolute
// path, as it is also used from a scratch folder.
const std::string kExample = QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/Haushaltsbuch.vbp";

ProcessRun Analyse(std::vector<std::string> options, const std::string& path,
                   const ProcessSetup& setup = {}) {
  return AnalyseQuietly(std::move(options), path, setup);
}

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
  // A value equal to its limit passes: 14 against 14 gives 0, against 13 gives 3. The last case
  // sets limits too high to be exceeded, so its 0 instead of the usage error 2 shows that the
  // column names are accepted, also when spread over two --limit options.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits.back());
    for (const std::string format : {"text", "tsv", "json"}) {
      std::vector<std::string> options = c.limits;
      options.insert(options.end(), {"--format", format});
      const ProcessRun run = Analyse(options, kExample);
      EXPECT_EQ(run.status, c.status) << format;
      EXPECT_EQ(run.err, "");
      EXPECT_NE(run.out, "");
    }
  }
}

TEST(LimitsTest, TextListsTheFindingsAfterTheTables) {
  // Files are named relative to the current folder.
  ProcessSetup beside;
  beside.working_folder = QORVEX_SOURCE_DIR "/examples";
  const ProcessRun run = Analyse({"--table", "modules", "--limit", "McCabe=10,module.LOC=150"},
                                 "Haushaltsbuch/Haushaltsbuch.vbp", beside);
  EXPECT_EQ(run.status, 3);
  const std::string tail =
      "\nFindings\n"
      "Haushaltsbuch/modFormat.bas:51: modFormat.MonatsName: McCabe 14 exceeds 10\n"
      "Haushaltsbuch/frmMain.frm:1: frmMain: module.LOC 182 exceeds 150\n"
      "2 findings, 0 suppressed\n";
  // Must stop the test here: with a shorter output the subtraction below would wrap around and
  // substr would throw.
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
  EXPECT_EQ(run.status, 3);
  for (const std::string expected : {
           R"("procedure": "Busy", "value": 3, "limit": 2, "file": ")",
           R"("procedure": "Quiet", "value": 3, "limit": 2, "file": ")",
           R"("procedure": "Loud", "value": 3, "limit": 2, "file": ")",
           R"("procedure": "Other", "value": 3, "limit": 2, "file": ")",
       }) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
  }
  // Looks only at the text from the procedure's name to the next closing brace, so the flag read
  // is that of the same finding. The first occurrence is the finding because the run prints just
  // the module table. The name must be present, as the loop above checks, or substr throws.
  const auto suppressed = [&run](const std::string& procedure) {
    const size_t at = run.out.find("\"procedure\": \"" + procedure + "\"");
    return run.out.substr(at, run.out.find('}', at) - at).find("\"suppressed\": true") !=
           std::string::npos;
  };
  EXPECT_FALSE(suppressed("Busy"));
  EXPECT_TRUE(suppressed("Quiet"));   // the line above names McCabe
  EXPECT_TRUE(suppressed("Loud"));    // the header's own comment names none: all
  EXPECT_FALSE(suppressed("Other"));  // the line above names LOC only
  // The five are Busy, Quiet, Loud and Other with 3 and Form_Load with 4; Quiet and Loud are the
  // suppressed ones.
  EXPECT_NE(Analyse({"--limit", "McCabe=2"}, vbp).out.find("5 findings, 2 suppressed\n"),
            std::string::npos);
  // Loud, exempt from every limit, is the only one with three parameters.
  const ProcessRun exempt = Analyse({"--limit", "Par=2"}, vbp);
  // A suppressed finding is still listed but does not raise the exit status.
  EXPECT_EQ(exempt.status, 0);
  EXPECT_NE(exempt.out.find(": modA.Loud: Par 3 exceeds 2 (suppressed)\n1 finding, 1 suppressed\n"),
            std::string::npos);
}

TEST(LimitsTest, LimitFilesAndTheDefaultFile) {
  ScratchDir dir;
  dir.Write("strict.limits", "# for the build\n\nMcCabe = 13   # MonatsName has 14\n");
  dir.Write("loose.limits", "McCabe=14\n");
  dir.Write(".qorvex-limits", "Proc+ = 3\n");
  ProcessSetup here;
  here.working_folder = dir.path();
  EXPECT_EQ(Analyse({"--limit-file", "strict.limits"}, kExample, here).status, 3);
  // The 0 also shows that .qorvex-limits, present in the same folder, is left out once a limit
  // file is given: its Proc+ limit of 3 would fail on frmMain's 21.
  EXPECT_EQ(Analyse({"--limit-file", "loose.limits"}, kExample, here).status, 0);
  // --limit after the file's: the same column's later limit counts.
  EXPECT_EQ(
      Analyse({"--limit-file", "strict.limits", "--limit", "McCabe=20"}, kExample, here).status, 0);
  // ./.qorvex-limits when no limit is given, and not with one.
  const ProcessRun by_default = Analyse({}, kExample, here);
  EXPECT_EQ(by_default.status, 3);
  EXPECT_NE(by_default.out.find(": frmMain: Proc+ 21 exceeds 3\n"), std::string::npos);
  EXPECT_EQ(Analyse({"--limit", "McCabe=20"}, kExample, here).status, 0);
  // Runs in the tests' own folder, so it relies on that folder having no .qorvex-limits that the
  // example exceeds.
  EXPECT_EQ(Analyse({}, kExample).status, 0);
}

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
       "qorvex: cannot read the limits file " + dir.path() + "/none\n"},
      {{"--limit", "McCabe=3", "--coupling", "modFormat"},
       "qorvex: --coupling prints no tables to hold to limits: it takes no --limit\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options[1]);
    const ProcessRun run = Analyse(c.options, kExample);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Compares only the beginning, so more text may follow the message; an error text shorter than
    // expected still differs.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
}

// The line of a file, without its line end; empty past the end.
std::string FileLine(const std::string& path, int64_t number) {
  const std::string text = ReadFile(path);
  size_t start = 0;
  for (int64_t k = 1; k < number && start != std::string::npos; ++k) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  // On a last line without a line end, find gives npos, and substr then stops at the end of the
  // text.
  std::string line = text.substr(start, text.find('\n', start) - start);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

TEST(LimitsTest, WarningsPointAtTheHeaderOnDisk) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // Only there to create the folder sub, which the runs below need as their current folder.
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
    // The whole output is compared, so the suppressed Quiet and Loud must be missing. Both still
    // count towards the module's Proc+: Quiet, Loud and Other are the 3 private procedures.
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
  // With a limit of 0 a procedure of even one line is a finding. Quiet appears here because its
  // comment exempts it from McCabe only.
  const ProcessRun all = Analyse({"--format", "warnings", "--limit", "LOC=0"}, "P.vbp", setup);
  size_t lines = 0;
  for (size_t at = 0; at < all.out.size(); at = all.out.find('\n', at) + 1, ++lines) {
    const std::string line = all.out.substr(at, all.out.find('\n', at) - at);
    const size_t colon = line.find(':');
    // Takes the name between the last "(" and the closing ")": the 2 subtracted stands for these
    // two characters, so "(Busy)" gives 4 characters.
    const std::string procedure =
        line.substr(line.rfind('(') + 1, line.size() - line.rfind('(') - 2);
    // The files are named relative to the scratch folder, the current one of this run. stoll stops
    // at the colon after the line number, so "4:1: warning" gives 4.
    const std::string header =
        FileLine(dir.path() + "/" + line.substr(0, colon), std::stoll(line.substr(colon + 1)));
    EXPECT_NE(header.find("Sub " + procedure + "("), std::string::npos) << line << " " << header;
  }
  EXPECT_EQ(lines, 3u);  // Busy, Quiet, Form_Load: Loud and Other are exempt
  // --coupling has no findings to print.
  EXPECT_EQ(Analyse({"--format", "warnings", "--coupling", "modA"}, "P.vbp", setup).status, 2);
}

}  // namespace
}  // namespace qorvex::testing
