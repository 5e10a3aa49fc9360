// The sarif format through the real binary: the structure of a SARIF 2.1.0
// log as a json parser reads it, suppressed findings, artifact URIs.
#include <gtest/gtest.h>

#include <set>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Runs the analysis as a separate process on a small project written to a scratch folder and reads
// its sarif output back as json. Every run goes through one helper that fixes the format. The
// first test cuts each result down to a short string, so that the whole list, order included,
// compares at once. The second turns to a log without results and to several projects, where only
// the set of file URIs is compared. The tests share no state: each makes its own folder.
ProcessRun Analyse(std::vector<std::string> options, const std::string& path,
                   const std::string& folder) {
  return AnalyseAs("sarif", std::move(options), path, folder);
}

JsonValue Parsed(const std::string& text) {
  std::string problem;
  const std::optional<JsonValue> document = ParseJson(text, problem);
  // The ASSERT macros work only in functions that return void, so a text that does not parse is
  // reported here and the caller goes on with an empty value.
  EXPECT_TRUE(document) << problem << "\n" << text;
  return document.value_or(JsonValue{});
}

// A result as "RULE FILE:LINE", " suppressed" added when it is.
std::string Summary(const JsonValue& result) {
  const JsonValue& location = result["locations"].Array().at(0)["physicalLocation"];
  std::string text = result["ruleId"].String() + " " +
                     location["artifactLocation"]["uri"].String() + ":" +
                     std::to_string(static_cast<int>(location["region"]["startLine"].Number()));
  const JsonObject& members = result.Object();
  // The mere presence of the member marks a suppressed result, so an ordinary result with an empty
  // list would fail the size check.
  if (members.contains("suppressions")) {
    EXPECT_EQ(result["suppressions"].Array().size(), 1u);
    EXPECT_EQ(result["suppressions"].Array().at(0)["kind"].String(), "inSource");
    text += " suppressed";
  }
  return text;
}

TEST(SarifTest, LogHasTheRequiredStructure) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // The file is there to make the folder: the second round runs in it and reaches the project as
  // ../P.vbp.
  dir.Write("sub/.keep", "");
  // URIs are relative to the project's folder, wherever the command runs.
  for (const std::string folder : {"", "/sub"}) {
    SCOPED_TRACE(folder);
    const ProcessRun run = Analyse({"--limit", "McCabe=2,Proc+=2"},
                                   folder.empty() ? "P.vbp" : "../P.vbp", dir.path() + folder);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "");
    const JsonValue log = Parsed(run.out);
    EXPECT_EQ(log["$schema"].String(), "https://json.schemastore.org/sarif-2.1.0.json");
    EXPECT_EQ(log["version"].String(), "2.1.0");
    ASSERT_EQ(log["runs"].Array().size(), 1u);
    const JsonValue& sarif_run = log["runs"].Array()[0];
    const JsonValue& driver = sarif_run["tool"]["driver"];
    EXPECT_EQ(driver["name"].String(), "Qorvex");
    EXPECT_FALSE(driver["version"].String().empty());

    std::vector<std::string> rule_ids;
    for (const JsonValue& rule : driver["rules"].Array()) {
      rule_ids.push_back(rule["id"].String());
      EXPECT_FALSE(rule["shortDescription"]["text"].String().empty());
      EXPECT_FALSE(rule["fullDescription"]["text"].String().empty());
    }
    EXPECT_EQ(rule_ids, (std::vector<std::string>{"McCabe", "Proc+"}));

    std::vector<std::string> results;
    for (const JsonValue& result : sarif_run["results"].Array()) {
      EXPECT_EQ(result["level"].String(), "warning");
      // A result may only name a rule that the driver declares.
      EXPECT_NE(std::find(rule_ids.begin(), rule_ids.end(), result["ruleId"].String()),
                rule_ids.end());
      results.push_back(Summary(result));
    }
    EXPECT_EQ(results,
              (std::vector<std::string>{"McCabe modA.bas:4", "McCabe modA.bas:9 suppressed",
                                        "McCabe modA.bas:13 suppressed", "McCabe modA.bas:18",
                                        "McCabe frmB.frm:13", "Proc+ modA.bas:1"}));
    // The message is the warning's.
    EXPECT_EQ(sarif_run["results"].Array().at(0)["message"]["text"].String(),
              "McCabe 3 exceeds 2 [McCabe] (Busy)");
  }
}

TEST(SarifTest, NoLimitsNoResultsAndOneRunPerProject) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // A file whose path a URI must encode, in a second project.
  dir.Write("Sub Dir/m #1%.bas",
            "Attribute VB_Name = \"modC\"\r\nPublic Sub C()\r\n"
            "    If 1 Then Beep\r\n    If 2 Then Beep\r\nEnd Sub\r\n");
  // The project file has a backslash in the path, the URI a slash, with the space as %20, # as %23
  // and % as %25. The file shows up among the results because the two Ifs of C give it a McCabe of
  // 3, over the limit of 2.
  dir.Write("E.vbp", "Type=Exe\r\nModule=modC; Sub Dir\\m #1%.bas\r\nName=\"E\"\r\n");

  const ProcessRun none = Analyse({}, "P.vbp", dir.path());
  EXPECT_EQ(none.status, 0);
  // This has to be a copy: the parsed log is a temporary that is gone after this statement.
  const JsonValue quiet = Parsed(none.out)["runs"].Array().at(0);
  EXPECT_TRUE(quiet["tool"]["driver"]["rules"].Array().empty());
  EXPECT_TRUE(quiet["results"].Array().empty());

  const ProcessRun both = Analyse({"--all-projects", "--limit", "McCabe=2"}, ".", dir.path());
  EXPECT_EQ(both.status, 3);
  const JsonValue log = Parsed(both.out);
  ASSERT_EQ(log["runs"].Array().size(), 2u);
  // A set, because modA has several findings and the order of the two projects is not at issue
  // here.
  std::set<std::string> uris;
  for (const JsonValue& sarif_run : log["runs"].Array()) {
    EXPECT_EQ(sarif_run["tool"]["driver"]["rules"].Array().size(), 1u);
    for (const JsonValue& result : sarif_run["results"].Array()) {
      uris.insert(result["locations"]
                      .Array()
                      .at(0)["physicalLocation"]["artifactLocation"]["uri"]
                      .String());
    }
  }
  EXPECT_EQ(uris, (std::set<std::string>{"modA.bas", "frmB.frm", "Sub%20Dir/m%20%231%25.bas"}));

  // No coupling to print.
  EXPECT_EQ(Analyse({"--coupling", "modA"}, "P.vbp", dir.path()).status, 2);
}

}  // namespace
}  // namespace qorvex::testing
