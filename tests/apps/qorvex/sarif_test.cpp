// The sarif format through the real binary: the structure of a SARIF 2.1.0
// log as a json parser reads it, URIs that resolve from the source root,
// fingerprints that survive moved code, one run for several projects, and
// the validator code scanning uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/apps/qorvex/sarif_validator.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Fixes the format for the tests below. The command runs in `folder`, so a relative `path` or
// `--source-root` counts from there, not from where the test binary was started.
ProcessRun Analyse(std::vector<std::string> options, const std::string& path,
                   const std::string& folder) {
  return AnalyseAs("sarif", std::move(options), path, folder);
}

// The result points into `log`, so a caller has to keep the parsed log in a variable of its own: a
// reference taken from a temporary `Parsed(...)` would dangle after that statement.
const JsonValue& OnlyRun(const JsonValue& log) {
  static const JsonValue none;
  if (log["runs"].Array().size() != 1) {
    // A failure that does not stop the test, as gtest's ASSERT macros cannot be used in a function
    // that returns a value. The caller goes on with an empty value, which is static so that the
    // reference stays valid.
    ADD_FAILURE() << "not one run";
    return none;
  }
  return log["runs"].Array()[0];
}

const JsonValue& ArtifactLocation(const JsonValue& result) {
  return result["locations"].Array().at(0)["physicalLocation"]["artifactLocation"];
}

// A result as "RULE URI:LINE", " suppressed" added when it is.
std::string Summary(const JsonValue& result) {
  // Gives for example "McCabe src/modA.bas:9 suppressed". The line goes through int because
  // std::to_string of a double would print 9.000000.
  const JsonValue& location = result["locations"].Array().at(0)["physicalLocation"];
  std::string text = result["ruleId"].String() + " " + ArtifactLocation(result)["uri"].String() +
                     ":" + std::to_string(static_cast<int>(location["region"]["startLine"].Number()));
  if (result.Object().contains("suppressions")) {
    // Checked here so that every suppressed result that is summed up must carry exactly one
    // suppression, and one made in the source.
    EXPECT_EQ(result["suppressions"].Array().size(), 1u);
    EXPECT_EQ(result["suppressions"].Array().at(0)["kind"].String(), "inSource");
    text += " suppressed";
  }
  return text;
}

// The URI of an absolute folder: file:///C:/x/ for Windows' C:\x\.
std::string FileUri(std::string folder) {
#ifdef _WIN32
  for (char& c : folder) c = c == '\\' ? '/' : c;
  // A drive path has no leading slash: C:/x/ becomes /C:/x/, which gives the three slashes after
  // "file:". A POSIX path brings its own. Nothing is percent-encoded, so the folder must hold no
  // character that a URI has to escape.
  folder.insert(0, "/");
#endif
  return "file://" + folder;
}

TEST(SarifTest, UrisAreRelativeToTheFolderTheCommandRunsIn) {
  ScratchDir dir;
  WriteLimitsProject(dir, "src/");
  // Makes src/sub exist: the third case runs in it, and the run with `--source-root sub` names it
  // as its root.
  dir.Write("src/sub/.keep", "");
  // Normalised as text only, without looking at the disk, so symbolic links stay as they are. On
  // Windows this may bring in backslashes, which FileUri turns back.
  const std::string root = std::filesystem::path(dir.path()).lexically_normal().string();
  // The same project seen from several folders. In the third case the command runs in src/sub, so
  // `../..` is the scratch folder and modA.bas is src/modA.bas below it. The fourth gives the same
  // root as an absolute path ending in a slash, which must not show up doubled in the base URI.
  const struct {
    std::string folder, vbp;
    std::vector<std::string> options;
    std::string base;    // the folder of %SRCROOT%, below the scratch folder
    std::string prefix;  // of the URIs
  } kCases[] = {
      {"", "src/P.vbp", {}, "", "src/"},
      {"/src", "P.vbp", {}, "/src", ""},
      {"/src/sub", "../P.vbp", {"--source-root", "../.."}, "", "src/"},
      {"/src", root + "/src/P.vbp", {"--source-root", root + "/"}, "", "src/"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.folder + " " + c.vbp);
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--limit", "McCabe=2,Proc+=2"});
    const ProcessRun run = Analyse(options, c.vbp, dir.path() + c.folder);
    // Status 3 goes with exceeded limits. Standard error stays empty because the warnings are in
    // the log instead.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "");
    const JsonValue log = Parsed(run.out);
    EXPECT_EQ(log["$schema"].String(), "https://json.schemastore.org/sarif-2.1.0.json");
    EXPECT_EQ(log["version"].String(), "2.1.0");
    const JsonValue& sarif_run = OnlyRun(log);
    EXPECT_EQ(sarif_run["originalUriBaseIds"]["%SRCROOT%"]["uri"].String(),
              FileUri(root + c.base + "/"));
    EXPECT_FALSE(sarif_run.Object().contains("automationDetails"));

    const JsonValue& driver = sarif_run["tool"]["driver"];
    EXPECT_EQ(driver["name"].String(), "Qorvex");
    EXPECT_FALSE(driver["version"].String().empty());
    std::vector<std::string> rule_ids;
    for (const JsonValue& rule : driver["rules"].Array()) {
      rule_ids.push_back(rule["id"].String());
      EXPECT_FALSE(rule["shortDescription"]["text"].String().empty());
      EXPECT_FALSE(rule["fullDescription"]["text"].String().empty());
      // What the column counts and how to lower it.
      EXPECT_NE(rule["help"]["text"].String().find("\n\nTo lower it: "), std::string::npos);
      EXPECT_NE(rule["help"]["markdown"].String().find("**To lower it:** "), std::string::npos);
    }
    // Only the measures given a limit become rules. Their order matters, as each result's
    // ruleIndex is looked up in this list below.
    EXPECT_EQ(rule_ids, (std::vector<std::string>{"McCabe", "Proc+"}));
    EXPECT_EQ(driver["rules"].Array()[1]["properties"]["limit"].Number(), 2);

    std::vector<std::string> results;
    for (const JsonValue& result : sarif_run["results"].Array()) {
      EXPECT_EQ(result["level"].String(), "warning");
      EXPECT_EQ(ArtifactLocation(result)["uriBaseId"].String(), "%SRCROOT%");
      EXPECT_EQ(rule_ids.at(static_cast<size_t>(result["ruleIndex"].Number())),
                result["ruleId"].String());
      EXPECT_EQ(result["properties"]["project"].String(), "P");
      results.push_back(Summary(result));
    }
    const std::string& p = c.prefix;
    // Results come rule by rule, not file by file, and suppressed ones stay in the log with their
    // mark instead of being left out.
    EXPECT_EQ(results, (std::vector<std::string>{
                           "McCabe " + p + "modA.bas:4", "McCabe " + p + "modA.bas:9 suppressed",
                           "McCabe " + p + "modA.bas:13 suppressed", "McCabe " + p + "modA.bas:18",
                           "McCabe " + p + "frmB.frm:13", "Proc+ " + p + "modA.bas:1"}));
    // The message is the warning's.
    EXPECT_EQ(sarif_run["results"].Array().at(0)["message"]["text"].String(),
              "McCabe 3 exceeds 2 [McCabe] (Busy)");
  }
  // Outside the source root a file has an absolute URI; --source-root is
  // for the formats whose readers resolve paths from a repository's root.
  const ProcessRun outside = Analyse({"--limit", "Proc+=2", "--source-root", "sub"}, "P.vbp",
                                     dir.path() + "/src");
  // Named, not a temporary, because `location` below points into it.
  const JsonValue outside_log = Parsed(outside.out);
  const JsonValue& location = ArtifactLocation(OnlyRun(outside_log)["results"].Array().at(0));
  // The root is src/sub here, while modA.bas lies in src, beside that folder and not below it.
  EXPECT_EQ(location["uri"].String(), FileUri(root + "/src/modA.bas"));
  EXPECT_FALSE(location.Object().contains("uriBaseId"));
  const ProcessRun warnings = RunQorvexProcess(
      {"analyse", "--format", "warnings", "--source-root", ".", dir.path() + "/src/P.vbp"});
  EXPECT_EQ(warnings.status, 2);
  EXPECT_EQ(warnings.err,
            "qorvex: --source-root is the base of the paths in sarif, gitlab and sonar output: it "
            "takes no --format warnings\nTry 'qorvex --help'.\n");
}

TEST(SarifTest, SeveralProjectsAreOneRun) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // A file whose path a URI must encode, in a second project.
  dir.Write("Sub Dir/m #1%.bas",
            "Attribute VB_Name = \"modC\"\r\nPublic Sub C()\r\n"
            "    If 1 Then Beep\r\n    If 2 Then Beep\r\nEnd Sub\r\n");
  // The project file writes the path with a backslash. The URI must have a slash there, with the
  // space as %20, # as %23 and % as %25.
  dir.Write("E.vbp", "Type=Exe\r\nModule=modC; Sub Dir\\m #1%.bas\r\nName=\"E\"\r\n");

  const ProcessRun none = Analyse({"--no-limits"}, "P.vbp", dir.path());
  EXPECT_EQ(none.status, 0);
  const JsonValue none_log = Parsed(none.out);
  const JsonValue& quiet = OnlyRun(none_log);
  EXPECT_TRUE(quiet["tool"]["driver"]["rules"].Array().empty());
  EXPECT_TRUE(quiet["results"].Array().empty());

  const ProcessRun both = Analyse({"--all-projects", "--limit", "McCabe=2"}, ".", dir.path());
  EXPECT_EQ(both.status, 3);
  const JsonValue log = Parsed(both.out);
  const JsonValue& sarif_run = OnlyRun(log);
  EXPECT_EQ(sarif_run["automationDetails"]["id"].String(), "qorvex/");
  // One rule for both projects: the list is not repeated for each.
  EXPECT_EQ(sarif_run["tool"]["driver"]["rules"].Array().size(), 1u);
  std::set<std::string> uris;
  for (const JsonValue& result : sarif_run["results"].Array()) {
    const std::string uri = ArtifactLocation(result)["uri"].String();
    uris.insert(uri);
    // Only E has a file whose URI starts with "Sub", so the prefix tells which project a result
    // must name.
    const std::string project = uri.starts_with("Sub") ? "E" : "P";
    EXPECT_EQ(result["properties"]["project"].String(), project);
    const JsonArray& logical = result["locations"].Array().at(0)["logicalLocations"].Array();
    // Fatal, since the next line reads the second element.
    ASSERT_EQ(logical.size(), 2u);
    EXPECT_EQ(logical[1]["name"].String(), project);
  }
  EXPECT_EQ(uris, (std::set<std::string>{"modA.bas", "frmB.frm", "Sub%20Dir/m%20%231%25.bas"}));

  // No coupling to print.
  EXPECT_EQ(Analyse({"--coupling", "modA"}, "P.vbp", dir.path()).status, 2);
}

// Each result's fingerprint by rule and procedure.
std::map<std::string, std::string> Fingerprints(const ProcessRun& run) {
  // Keys look like "McCabe modA.Busy", without a line number, so that runs on moved code can be
  // compared. Two results with one key would collapse into one entry, which the count in the test
  // below would reveal.
  std::map<std::string, std::string> fingerprints;
  const JsonValue log = Parsed(run.out);
  for (const JsonValue& result : OnlyRun(log)["results"].Array()) {
    const std::string where = result["ruleId"].String() + " " +
                              result["locations"]
                                  .Array()
                                  .at(0)["logicalLocations"]
                                  .Array()
                                  .at(0)["fullyQualifiedName"]
                                  .String();
    fingerprints[where] = result["partialFingerprints"]["qorvex/v1"].String();
  }
  return fingerprints;
}

// The text with `extra` lines after the line that is `after`.
std::string Inserted(std::string text, const std::string& after, const std::string& extra) {
  // Looks for the first occurrence. `after` should include its line break, or `extra` would be
  // joined to the end of that line.
  const size_t at = text.find(after);
  EXPECT_NE(at, std::string::npos) << after;
  return text.insert(at + after.size(), extra);
}

TEST(SarifTest, FingerprintsSurviveMovedCodeAndFollowARename) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  const std::vector<std::string> options = {"--limit", "McCabe=2,LOC=3,Proc+=2"};
  const std::map<std::string, std::string> before =
      Fingerprints(Analyse(options, "P.vbp", dir.path()));
  ASSERT_EQ(before.size(), 11u);  // five McCabe and five LOC, one Proc+
  std::set<std::string> distinct;
  for (const auto& [where, fingerprint] : before) distinct.insert(fingerprint);
  // No two results share a fingerprint, not even those of two rules on one procedure.
  EXPECT_EQ(distinct.size(), before.size());

  // Every procedure five lines further down.
  const std::string blank = "'\r\n'\r\n\r\n'\r\n\r\n";
  const std::string module = ReadFile(dir.path() + "/modA.bas");
  const std::string form = ReadFile(dir.path() + "/frmB.frm");
  dir.Write("modA.bas", Inserted(module, "Option Explicit\r\n", blank));
  dir.Write("frmB.frm", Inserted(form, "Option Explicit\r\n", blank));
  const ProcessRun moved = Analyse(options, "P.vbp", dir.path());
  // Proves that the lines did move, without which equal fingerprints would mean nothing. The
  // closing brace keeps 9 from matching 90 or 95.
  EXPECT_NE(moved.out.find("\"startLine\": 9}"), std::string::npos);  // Busy, from 4
  EXPECT_EQ(Fingerprints(moved), before);

  // A renamed procedure has a new one; the others keep theirs.
  std::string renamed = ReadFile(dir.path() + "/modA.bas");
  // 9 is the length of "Sub Busy(". The file read is the moved one, so the name is the only change
  // since the last run.
  renamed.replace(renamed.find("Sub Busy("), 9, "Sub Bustle(");
  dir.Write("modA.bas", renamed);
  std::map<std::string, std::string> after = Fingerprints(Analyse(options, "P.vbp", dir.path()));
  std::map<std::string, std::string> expected = before;
  for (const std::string rule : {"McCabe", "LOC"}) {
    ASSERT_TRUE(after.contains(rule + " modA.Bustle"));
    EXPECT_FALSE(distinct.contains(after[rule + " modA.Bustle"]));
    expected.erase(rule + " modA.Busy");
    after.erase(rule + " modA.Bustle");
  }
  // With Busy's two entries taken from one side and Bustle's two from the other, the remaining
  // nine must be equal, Proc+ of the module among them.
  EXPECT_EQ(after, expected);
}

TEST(SarifTest, CodeScanningsValidatorFindsNoError) {
  const SarifValidator validator;
  if (!validator.Usable()) GTEST_SKIP() << validator.WhyNot();
  ScratchDir dir;
  WriteLimitsProject(dir, "src/");
  WriteLimitsProject(dir, "lib/");
  // The limits come from this file and not from options, so the `--no-limits` case has something
  // to switch off and yields a log without results.
  dir.Write(".qorvex-limits", "McCabe = 2\nProc+ = 2\nmodule.LOC = 3\n");
  for (const std::vector<std::string>& options : {
           std::vector<std::string>{"src/P.vbp"},
           std::vector<std::string>{"--all-projects", "."},
           std::vector<std::string>{"--no-limits", "src/P.vbp"},
       }) {
    SCOPED_TRACE(options.front());
    // The last element is the path to analyse and the rest are options, so the first case passes
    // none.
    const std::vector<std::string> given(options.begin(), options.end() - 1);
    const ProcessRun run = Analyse(given, options.back(), dir.path());
    const std::string log = dir.Write("qorvex.sarif", run.out);
    // Errors also returns text when the validator fails to run or its report cannot be read, so an
    // empty string means that it ran and found no error.
    EXPECT_EQ(validator.Errors(log), "");
  }
  // It does see what code scanning refuses: a rule without help.
  const std::string bare = dir.Write(
      "bare.sarif",
      "{\"version\": \"2.1.0\", \"runs\": [{\"tool\": {\"driver\": {\"name\": \"Q\", "
      "\"rules\": [{\"id\": \"McCabe\", \"shortDescription\": {\"text\": \"m\"}}]}}, "
      "\"results\": []}]}\n");
  // Errors prints the rule's id, a colon and the message's arguments, the first of which is the
  // place in the log.
  EXPECT_NE(validator.Errors(bare).find("GH2012: runs[0].tool.driver.rules[0]"), std::string::npos)
      << validator.Errors(bare);
}

}  // namespace
}  // namespace qorvex::testing
