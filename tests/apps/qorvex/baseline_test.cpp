// Baselines through the real binary: a baseline saved, an edit that makes
// one procedure worse and one better, and the comparison that follows (exit
// statuses, the marks of text, json and sarif), `qorvex diff` of the two,
// and baselines that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// McCabe: Worse 3, Better 4, Wert(Get) 3, Wert(Let) 3.
const char kBefore[] =
    "Attribute VB_Name = \"modM\"\r\n"
    "Public Sub Worse(n)\r\n"
    "    If n > 0 Then n = 1\r\n"
    "    If n > 1 Then n = 2\r\n"
    "End Sub\r\n"
    "Public Sub Better(n)\r\n"
    "    If n > 0 Then n = 1\r\n"
    "    If n > 1 Then n = 2\r\n"
    "    If n > 2 Then n = 3\r\n"
    "End Sub\r\n"
    "Public Property Get Wert()\r\n"
    "    If mX > 0 Then Wert = 1\r\n"
    "    If mX > 1 Then Wert = 2\r\n"
    "End Property\r\n"
    "Public Property Let Wert(v)\r\n"
    "    If v > 0 Then mX = 1\r\n"
    "    If v > 1 Then mX = 2\r\n"
    "End Property\r\n";

// Every procedure moved; Worse 4 and Wert(Let) 4 (worse), Better 3 (still
// above the limit of 2, but better), Wert(Get) as it was, and Neu (new).
const char kAfter[] =
    "Attribute VB_Name = \"modM\"\r\n"
    "\r\n"
    "Public Sub Neu(n)\r\n"
    "    If n > 0 Then n = 1\r\n"
    "    If n > 1 Then n = 2\r\n"
    "End Sub\r\n"
    "Public Property Let Wert(v)\r\n"
    "    If v > 0 Then mX = 1\r\n"
    "    If v > 1 Then mX = 2\r\n"
    "    If v > 2 Then mX = 3\r\n"
    "End Property\r\n"
    "Public Sub Better(n)\r\n"
    "    If n > 0 Then n = 1\r\n"
    "    If n > 1 Then n = 2\r\n"
    "End Sub\r\n"
    "Public Sub Worse(n)\r\n"
    "    If n > 0 Then n = 1\r\n"
    "    If n > 1 Then n = 2\r\n"
    "    If n > 2 Then n = 3\r\n"
    "End Sub\r\n"
    "Public Property Get Wert()\r\n"
    "    If mX > 0 Then Wert = 1\r\n"
    "    If mX > 1 Then Wert = 2\r\n"
    "End Property\r\n";

// Each finding's procedure and its mark, with the baseline's value where it
// has one: {"Worse", "worse 3"}.
std::map<std::string, std::string> Marks(const JsonValue& json) {
  // Keyed by the procedure name alone, without its module: a second finding of the same name would
  // replace the first. That is enough here, where the one module is held to a single limit and a
  // procedure has at most one finding.
  std::map<std::string, std::string> marks;
  for (const JsonValue& finding : json["findings"].Array()) {
    std::string mark = finding["baseline"].String();
    // A null value means that the report gives no baseline value, and the mark stays a bare word:
    // "new". With a value of 3, "worse" becomes "worse 3".
    if (!finding["baseline_value"].IsNull()) {
      mark += " " + std::to_string(static_cast<int>(finding["baseline_value"].Number()));
    }
    // The report's name carries the kind of a property, so Wert(Get) and Wert(Let) stay two keys.
    marks[finding["procedure"].String()] = mark;
  }
  return marks;
}

// Gives each test its own scratch folder with a project of one module in the state of kBefore. A
// test saves a baseline from it, overwrites m.bas with kAfter where it needs the edit, and runs
// the binary again to compare. The baseline has to be saved before the edit, since it records
// whatever m.bas holds at that moment.
class BaselineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("m.bas", kBefore);
    dir_.Write("P.vbp", "Type=Exe\r\nModule=modM; m.bas\r\nName=\"P\"\r\n");
    // Just a path: no file is there until a test passes it to --save-baseline.
    old_ = dir_.path() + "/old.json";
  }

  // Runs analyse on the project with the test's own options followed by the common ones, and
  // returns status and both streams. The default limit of 2 puts all four procedures of kBefore
  // above it.
  ProcessRun Analyse(const std::string& format, std::vector<std::string> options,
                     const std::string& limit = "McCabe=2") const {
    // `options` is taken by value, so adding to it leaves the caller's list alone.
    options.insert(options.end(), {"--format", format, "--limit", limit, "--no-timing"});
    // Run beside the project, so that findings name m.bas.
    ProcessSetup beside;
    beside.working_folder = dir_.path();
    return AnalyseQuietly(options, vbp_, beside);
  }

  ScratchDir dir_;
  // Relative, so it is found only from the working folder that Analyse sets. The diff runs set no
  // such folder and get paths that start with the scratch folder instead.
  const std::string vbp_ = "P.vbp";
  std::string old_;
};

// Walks through one cycle whose steps build on each other: save old_ from kBefore, compare the
// unchanged code, edit, compare again in several formats while saving new_file, then diff the two
// files. Status 3 has to come from new or worse findings alone, known ones leave it at 0.
TEST_F(BaselineTest, FindingsNoWorseThanTheBaselineDoNotFailTheRun) {
  // The tsv tables show no findings, so standard error has to explain the status. Its 4 values are
  // the McCabe numbers 3, 4, 3 and 3, all above 2.
  ProcessRun saved = Analyse("tsv", {"--save-baseline", old_});
  EXPECT_EQ(saved.status, 3) << "a baseline is written whatever the findings";
  EXPECT_EQ(saved.err,
            "qorvex: 4 values are above their limits, which makes the exit status 3; --format text "
            "or warnings shows them\n");
  const JsonValue baseline = Parsed(ReadFile(old_));
  EXPECT_EQ(baseline["qorvex_baseline"].Number(), 1);
  // The entries stand in source order: Worse, Better, Wert(Get), Wert(Let). Name and kind are
  // separate members here, unlike the joined "Wert(Get)" of the findings.
  const JsonArray& procedures = baseline["projects"].Array().at(0)["procedures"].Array();
  ASSERT_EQ(procedures.size(), 4u);
  EXPECT_EQ(procedures[2]["procedure"].String(), "Wert");
  EXPECT_EQ(procedures[2]["kind"].String(), "Get");
  EXPECT_EQ(procedures[3]["kind"].String(), "Let");
  // Better has three Ifs, each adding one to the base of 1, which makes 4.
  EXPECT_EQ(procedures[1]["values"]["McCabe"].Number(), 4);
  // Without a line in the baseline, entries have to be matched by name and kind. That is what lets
  // the comparison work after kAfter has moved the procedures.
  EXPECT_FALSE(procedures[1].Object().contains("line"));

  // Unchanged code: every finding known.
  EXPECT_EQ(Analyse("text", {"--baseline", old_}).status, 0);

  // From here on old_ describes kBefore while the source is kAfter; every later run of this test
  // relies on that difference.
  dir_.Write("m.bas", kAfter);
  const std::string new_file = dir_.path() + "/new.json";
  const ProcessRun text = Analyse("text", {"--baseline", old_, "--save-baseline", new_file});
  EXPECT_EQ(text.status, 3);
  EXPECT_NE(text.out.find("\nFindings\n"
                          "m.bas:3: modM.Neu: McCabe 3 exceeds 2 (new)\n"
                          "m.bas:21: modM.Wert(Get): McCabe 3 exceeds 2 (known)\n"
                          "m.bas:7: modM.Wert(Let): McCabe 4 exceeds 2 (worse than 3)\n"
                          "m.bas:12: modM.Better: McCabe 3 exceeds 2 (known)\n"
                          "m.bas:16: modM.Worse: McCabe 4 exceeds 2 (worse than 3)\n"
                          "5 findings, 0 suppressed; 1 new, 2 worse, 2 known\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("5 findings (0 suppressed, 2 known)\n"), std::string::npos);

  const JsonValue json = Parsed(Analyse("json", {"--baseline", old_}).out);
  // The number is the baseline's value, not the present one: Better reads "known 4" although it is
  // at 3 now.
  EXPECT_EQ(Marks(json), (std::map<std::string, std::string>{{"Neu", "new"},
                                                       {"Wert(Let)", "worse 3"},
                                                       {"Better", "known 4"},
                                                       {"Worse", "worse 3"},
                                                       {"Wert(Get)", "known 3"}}));
  EXPECT_EQ(json["summary"]["known"].Number(), 2);

  const ProcessRun sarif = Analyse("sarif", {"--baseline", old_});
  EXPECT_EQ(sarif.status, 3);
  std::map<std::string, std::string> states;
  // The parsed document is kept in a variable because the loop below walks inside it; a temporary
  // in the loop's range expression could be gone before the first pass.
  const JsonValue log = Parsed(sarif.out);
  for (const JsonValue& result : log["runs"].Array().at(0)["results"].Array()) {
    states[result["locations"]
               .Array()
               .at(0)["logicalLocations"]
               .Array()
               .at(0)["fullyQualifiedName"]
               .String()] = result["baselineState"].String();
  }
  // Sarif has its own words for the marks: worse becomes "updated" and known becomes "unchanged".
  // So Better is "unchanged" even though its value fell from 4 to 3.
  EXPECT_EQ(states, (std::map<std::string, std::string>{{"modM.Neu", "new"},
                                                        {"modM.Wert(Let)", "updated"},
                                                        {"modM.Better", "unchanged"},
                                                        {"modM.Worse", "updated"},
                                                        {"modM.Wert(Get)", "unchanged"}}));
  // The compiler-style lines show what fails the run, known ones not.
  EXPECT_EQ(Analyse("warnings", {"--baseline", old_}).out,
            "m.bas:3:1: warning: McCabe 3 exceeds 2 [McCabe] (Neu)\n"
            "m.bas:7:1: warning: McCabe 4 exceeds 2 [McCabe] (Wert(Let))\n"
            "m.bas:16:1: warning: McCabe 4 exceeds 2 [McCabe] (Worse)\n");
  // Held to the baseline of the edit, nothing got worse.
  EXPECT_EQ(Analyse("checkstyle", {"--baseline", new_file}).status, 0);
  // Without a baseline the marks are not there.
  EXPECT_EQ(Analyse("json", {}).out.find("\"baseline\""), std::string::npos);

  const ProcessRun diff = RunQorvexProcess({"diff", old_, new_file});
  EXPECT_EQ(diff.status, 0) << diff.err;
  // A one-line If counts as two statements, so the third If takes Worse from 4 to 6. The module's
  // LOC is the sum of its procedures: 4+5+4+4 = 17 before, 4+5+4+5+4 = 22 after. Wert(Get) has the
  // same values in both files and is not listed.
  EXPECT_EQ(diff.out,
            "Prozeduren\n"
            "added    modM.Neu\n"
            "changed  modM.Wert(Let)  McCabe 3 -> 4 (+1), LOC 4 -> 5 (+1), Stmts 4 -> 6 (+2)\n"
            "changed  modM.Better     McCabe 4 -> 3 (-1), LOC 5 -> 4 (-1), Stmts 6 -> 4 (-2)\n"
            "changed  modM.Worse      McCabe 3 -> 4 (+1), LOC 4 -> 5 (+1), Stmts 4 -> 6 (+2)\n"
            "\n"
            "Module\n"
            "changed  modM  LOC 17 -> 22 (+5), Stmts 18 -> 24 (+6), Proc 4 -> 5 (+1)\n"
            "\n"
            "4 changed, 1 added, 0 removed\n");
  // --exit-code: 3 when they differ, as analyse's for a value above its limit.
  EXPECT_EQ(RunQorvexProcess({"diff", "--exit-code", "-o", kNullDevice, old_, new_file}).status, 3);
  // A file compared with itself: with no differences, --exit-code gives 0, and the table headings
  // are left out as well.
  const ProcessRun same = RunQorvexProcess({"diff", "--exit-code", old_, old_});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "0 changed, 0 added, 0 removed\n");
#ifndef _WIN32  // Windows has no device that is always full
  // The device accepts the open and fails the write. Status 1 for the failed output has to win
  // over the 3 that --exit-code would give for the differences.
  EXPECT_EQ(RunQorvexProcess({"diff", "--exit-code", "-o", "/dev/full", old_, new_file}).status, 1);
#endif
  // The files are swapped here, so the changes run backwards: Worse goes from 4 to 3, and Neu
  // counts as removed.
  const ProcessRun tsv = RunQorvexProcess({"diff", "--format", "tsv", new_file, old_});
  EXPECT_EQ(tsv.status, 0);
  // Cuts out the first two lines: the inner find gives the first line break, the outer one the
  // second, and the last + 1 keeps that break. Worse leads because the changed rows follow the
  // order of the second file, here the one saved from kBefore.
  EXPECT_EQ(tsv.out.substr(0, tsv.out.find('\n', tsv.out.find('\n') + 1) + 1),
            "project\ttable\tmodule\tprocedure\tchange\tcolumn\told\tnew\tdelta\n"
            "P\tprocedures\tmodM\tWorse\tchanged\tMcCabe\t4\t3\t-1\n");
  // An entry that exists on one side gets a single row, with its last four cells (column, old,
  // new, delta) empty.
  EXPECT_NE(tsv.out.find("\nP\tprocedures\tmodM\tNeu\tremoved\t\t\t\t\n"), std::string::npos);
  const JsonValue changes = Parsed(RunQorvexProcess({"diff", "--format=json", old_, new_file}).out);
  // The order is that of the text output: Neu, Wert(Let), Better, Worse, hence index 3.
  const JsonValue& worse = changes["procedures"].Array().at(3);
  EXPECT_EQ(worse["procedure"].String(), "Worse");
  EXPECT_EQ(worse["change"].String(), "changed");
  const JsonValue& mccabe = worse["values"].Array().at(0);
  EXPECT_EQ(mccabe["column"].String(), "McCabe");
  EXPECT_EQ(mccabe["old"].Number(), 3);
  EXPECT_EQ(mccabe["new"].Number(), 4);
  EXPECT_EQ(mccabe["delta"].Number(), 1);
  // Neu, at index 0, was added: its columns are listed, but with null as the old value.
  EXPECT_EQ(changes["procedures"].Array().at(0)["values"].Array().at(1)["old"].IsNull(), true);
  EXPECT_EQ(changes["modules"].Array().size(), 1u);
}

// A value the baseline had within the limit is no finding there: above the
// limit now, it is new, not worse, whatever the baseline's value was.
TEST_F(BaselineTest, AFindingTheBaselineHadWithinTheLimitIsNew) {
  // Saved under the limit of 2 and compared under 3 below: a finding's mark depends on the limit
  // of the comparing run, not on that of the saving one.
  EXPECT_EQ(Analyse("tsv", {"--save-baseline", old_}).status, 3);
  dir_.Write("m.bas", kAfter);
  // Limit 3: Worse and Wert(Let) went from 3 to 4, Better from 4 to 3.
  const ProcessRun run = Analyse("json", {"--baseline", old_}, "McCabe=3");
  EXPECT_EQ(run.status, 3);
  // Worse had 3 in the baseline, which does not exceed 3, so its 4 is "new" and comes without a
  // baseline value. Neu, Better and Wert(Get) are at 3 now and give no finding.
  EXPECT_EQ(Marks(Parsed(run.out)),
            (std::map<std::string, std::string>{{"Wert(Let)", "new"}, {"Worse", "new"}}));
}

TEST_F(BaselineTest, DiffNamesTheProjectWhereTheBaselinesHoldSeveral) {
  // Two projects with a module of one name; only P's changed.
  const auto baseline = [](int loc) {
    // The two files differ in P's LOC alone. Q is in both so that a bare "modM" would be
    // ambiguous, and the empty procedure lists keep that table out of the output.
    return "{\"qorvex_baseline\": 1, \"projects\": [\n"
           "{\"project\": \"P\", \"procedures\": [], \"modules\": [{\"module\": \"modM\", "
           "\"values\": {\"LOC\": " +
           std::to_string(loc) +
           "}}]},\n"
           "{\"project\": \"Q\", \"procedures\": [], \"modules\": [{\"module\": \"modM\", "
           "\"values\": {\"LOC\": 5}}]}]}\n";
  };
  const std::string before = dir_.Write("p1.json", baseline(1));
  const std::string after = dir_.Write("p2.json", baseline(2));
  const ProcessRun diff = RunQorvexProcess({"diff", before, after});
  EXPECT_EQ(diff.status, 0) << diff.err;
  EXPECT_EQ(diff.out, "Module\nchanged  P: modM  LOC 1 -> 2 (+1)\n\n1 changed, 0 added, 0 removed\n");
}

// A hand-written baseline may name a column with a tab in it: the text keeps
// one entry a line, and an added entry's longer name widens no column.
TEST_F(BaselineTest, DiffTextKeepsOneEntryALine) {
  const auto baseline = [](const std::string& modules) {
    return "{\"qorvex_baseline\": 1, \"projects\": [{\"project\": \"P\", \"procedures\": [], "
           "\"modules\": [" + modules + "]}]}\n";
  };
  // The doubled backslash leaves \t in the file as a json escape, so the tab gets into the
  // column's name when the baseline is read.
  const std::string before =
      dir_.Write("t1.json", baseline("{\"module\": \"m\", \"values\": {\"L\\tOC\": 1}}"));
  const std::string after = dir_.Write(
      "t2.json", baseline("{\"module\": \"m\", \"values\": {\"L\\tOC\": 2}}, "
                          "{\"module\": \"aVeryLongModuleName\", \"values\": {}}"));
  const ProcessRun diff = RunQorvexProcess({"diff", before, after});
  EXPECT_EQ(diff.status, 0) << diff.err;
  // The tab is displayed as U+FFFD, written here as its three UTF-8 bytes. Two spaces follow "m",
  // although the added module's name is far longer.
  EXPECT_EQ(diff.out,
            "Module\n"
            "changed  m  L\xEF\xBF\xBDOC 1 -> 2 (+1)\n"
            "added    aVeryLongModuleName\n"
            "\n"
            "1 changed, 1 added, 0 removed\n");
  EXPECT_EQ(diff.err, "");
}

TEST_F(BaselineTest, ABaselineThatCannotBeReadIsNamedWithItsLine) {
  // `text` is the whole baseline and `message` the error expected for it, starting at the file's
  // name; the loop puts the folder in front. The pair "m" and "M" is refused as a second entry, so
  // module names that differ just in case count as one.
  struct Case {
    std::string text, message;
  } const cases[] = {
      {"{\n  \"qorvex_baseline\": 1,\n  \"projects\": [\n    {\"project\": \"P\",,\n",
       "bad.json:4: no json: a member's name expected"},
      {"", "bad.json:1: no json: the document ends where a value should be"},
      {"[]", "bad.json:1: no baseline: not a json object"},
      {"{\"projects\": []}", "bad.json:1: no baseline: no member \"qorvex_baseline\""},
      {"{\"qorvex_baseline\": 2, \"projects\": []}",
       "bad.json:1: a baseline of version 2, this qorvex reads version 1"},
      {"{\"qorvex_baseline\": 1,\n\"projects\": [{\"project\": \"P\", \"procedures\": [],\n"
       "\"modules\": [{\"module\": \"m\", \"values\": {\"LOC\": 1.5}}]}]}",
       "bad.json:3: the value of \"LOC\" is a whole number from -2147483648 to 2147483647, or "
       "null"},
      // Beyond the counters' 32 bits: a difference of two would overflow.
      {"{\"qorvex_baseline\": 1,\n\"projects\": [{\"project\": \"P\", \"procedures\": [],\n"
       "\"modules\": [{\"module\": \"m\", \"values\": {\"LOC\": -9223372036854775808}}]}]}",
       "bad.json:3: the value of \"LOC\" is a whole number from -2147483648 to 2147483647, or "
       "null"},
      {"{\"qorvex_baseline\": 1,\n\"projects\": [{\"project\": \"P\", \"procedures\": [],\n"
       "\"modules\": [{\"module\": \"m\", \"values\": {\"LOC\": 2147483648}}]}]}",
       "bad.json:3: the value of \"LOC\" is a whole number from -2147483648 to 2147483647, or "
       "null"},
      // What most json readers resolve by keeping the last, this one refuses.
      {"{\"qorvex_baseline\": 1,\n\"qorvex_baseline\": 2, \"projects\": []}",
       "bad.json:2: no json: the member \"qorvex_baseline\" twice"},
      {"{\"qorvex_baseline\": 1, \"projects\": [{\"project\": \"P\", \"procedures\": [],\n"
       "\"modules\": [{\"module\": \"m\", \"values\": {}},\n{\"module\": \"M\", \"values\": {}}]}]}",
       "bad.json:3: a second entry of P/M (the first on line 2)"},
      {"{\"qorvex_baseline\": 1, \"projects\": [{\"project\": \"P\", \"modules\": [],\n"
       "\"procedures\": [{\"module\": \"m\", \"procedure\": \"A\", \"kind\": \"Get\", \"values\": {}},\n"
       "{\"module\": \"m\", \"procedure\": \"A\", \"kind\": \"Get\", \"values\": {}}]}]}",
       "bad.json:3: a second entry of P/m.A(Get) (the first on line 2)"},
      {"{\"qorvex_baseline\": 1,\n\"projects\": [{\"project\": \"\xff" "x\"}]}",
       "bad.json:2: no json: a string that is no UTF-8"},
      {"{\"qorvex_baseline\": 1, \"projects\": [{\"project\": \"P\", \"modules\": [],\n"
       "\"procedures\": [{\"module\": \"m\", \"procedure\": \"A\", \"kind\": \"Sub\", \"values\": "
       "{}}]}]}",
       "bad.json:2: a kind is Proc, Get, Let or Set, not \"Sub\""},
      // What was found, and what belongs there.
      {"{\"qorvex_baseline\": 1, \"projects\": [{\"project\": \"P\", \"procedures\": [],\n"
       "\"modules\": [{\"module\": 7, \"values\": {}}]}]}",
       "bad.json:2: \"module\" is a number, not a string"},
      {"{\"qorvex_baseline\": 1, \"projects\": {}}", "bad.json:1: \"projects\" is an object, not an array"},
  };
  const std::string bad = dir_.path() + "/bad.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dir_.Write("bad.json", c.text);
    // Status 2 and an empty standard output together show that the baseline is refused before any
    // result is printed.
    const ProcessRun run = Analyse("text", {"--baseline", bad});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "qorvex: " + dir_.path() + "/" + c.message + "\n");
    // Both arguments name the bad file, yet the message is expected once: diff stops at the first
    // baseline it cannot read.
    const ProcessRun diff = RunQorvexProcess({"diff", bad, bad});
    EXPECT_EQ(diff.status, 2);
    EXPECT_EQ(diff.err, run.err);
  }
  // What names no file, or no regular one, is refused with the reason, by
  // analyse and by diff alike.
  const struct {
    // These fail before there is any text to parse, so the message gives the path and a reason but
    // no line.
    std::string path, reason;
  } unreadable[] = {
      {dir_.path() + "/none.json", "No such file or directory"},
      {dir_.path(), "it is a directory"},
  };
  for (const auto& u : unreadable) {
    const std::string message = "qorvex: cannot read the baseline " + u.path + ": " + u.reason + "\n";
    const ProcessRun missing = Analyse("text", {"--baseline", u.path});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, message);
    // This test saves no baseline, so old_ does not exist either. The message has to name the
    // first argument, which shows that OLD is read before NEW.
    const ProcessRun diff = RunQorvexProcess({"diff", u.path, old_});
    EXPECT_EQ(diff.status, 2);
    EXPECT_EQ(diff.err, message);
  }
  // old_ does not exist here, and the error is still about the number of files: the arguments are
  // counted before any file is opened.
  const ProcessRun one = RunQorvexProcess({"diff", old_});
  EXPECT_EQ(one.status, 2);
  EXPECT_EQ(one.err,
            "qorvex: diff compares two baselines: OLD and NEW, not 1 file\nTry 'qorvex --help'.\n");
}

TEST_F(BaselineTest, ABaselineThatCannotBeWrittenFailsTheRun) {
  // None of these folders exists, and the run is expected to fail rather than create them.
  const std::string target = dir_.path() + "/no/such/folder/b.json";
  const ProcessRun run = Analyse("tsv", {"--save-baseline", target});
  // Four values are above the limit, which alone would give 3; the failed write takes precedence
  // with 1.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out, "") << "the output comes first";
  // rfind from position 0 tests for a prefix. The system's reason after the colon is left open,
  // and no other message may come first.
  EXPECT_EQ(run.err.rfind("qorvex: cannot write " + target + ": ", 0), 0u) << run.err;
}

}  // namespace
}  // namespace qorvex::testing
