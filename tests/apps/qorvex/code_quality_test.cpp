// The gitlab, sonar and markdown formats through the real binary: the
// fields GitLab's and SonarQube's importers read, as a strict json reader
// sees them; Markdown as GitHub's renderer (cmark-gfm) turns it into tables;
// a shared component's finding once over several projects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/apps/qorvex/xml_reader.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

JsonValue Parsed(const ProcessRun& run) {
  std::string problem;
  const std::optional<JsonValue> document = ParseJson(run.out, problem);
  EXPECT_TRUE(document) << problem << "\n" << run.out;
  return document.value_or(JsonValue{});
}

// The object's member names.
std::set<std::string> Members(const JsonValue& object) {
  // Callers compare this set for equality, so a report fails on a field too many as well as on one
  // missing. The order of members in the output does not matter.
  std::set<std::string> names;
  for (const auto& [name, value] : object.Object()) names.insert(name);
  return names;
}

// A repository with the project in src/ and its limits at the root.
struct Repository {
  ScratchDir dir;
  Repository() {
    WriteLimitsProject(dir, "src/");
    dir.Write(".qorvex-limits", "McCabe = 2\nProc+ = 2\n");
  }
  // The limits come from the file at the root, one level above the project in src/, so callers
  // pass no limit of their own. The default run has findings for McCabe and Proc+, and --no-limits
  // among the options turns them off.
  ProcessRun Run(const std::string& format, std::vector<std::string> options = {}) const {
    return AnalyseAs(format, std::move(options), "src/P.vbp", dir.path());
  }
};

// The fingerprint of each SARIF result by "RULE URI:LINE".
std::map<std::string, std::string> SarifFingerprints(const Repository& repo) {
  std::map<std::string, std::string> fingerprints;
  const JsonValue log = Parsed(repo.Run("sarif"));
  for (const JsonValue& result : log["runs"].Array().at(0)["results"].Array()) {
    const JsonValue& at = result["locations"].Array().at(0)["physicalLocation"];
    // A key looks like "McCabe src/modA.bas:4". The line is a JSON number and goes through int, as
    // to_string on a double would give "4.000000". Two results of the same rule on the same line
    // would share a key, the later one replacing the earlier.
    fingerprints[result["ruleId"].String() + " " + at["artifactLocation"]["uri"].String() + ":" +
                 std::to_string(static_cast<int>(at["region"]["startLine"].Number()))] =
        result["partialFingerprints"]["qorvex/v1"].String();
  }
  return fingerprints;
}

TEST(CodeQualityTest, GitlabReportHoldsWhatTheMergeRequestWidgetReads) {
  const Repository repo;
  const ProcessRun run = repo.Run("gitlab");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "");
  const std::map<std::string, std::string> sarif = SarifFingerprints(repo);
  std::vector<std::string> entries;
  std::set<std::string> fingerprints;
  const JsonValue report = Parsed(run);
  for (const JsonValue& entry : report.Array()) {
    EXPECT_EQ(Members(entry), (std::set<std::string>{"description", "check_name", "fingerprint",
                                                     "severity", "location"}));
    EXPECT_EQ(Members(entry["location"]), (std::set<std::string>{"path", "lines"}));
    EXPECT_EQ(Members(entry["location"]["lines"]), (std::set<std::string>{"begin"}));
    // Built in exactly the form of the keys in SarifFingerprints, as the lookup below depends on
    // it: at() throws, and so fails the test, when SARIF has no result for the same rule, path and
    // line.
    const std::string where =
        entry["check_name"].String() + " " + entry["location"]["path"].String() + ":" +
        std::to_string(static_cast<int>(entry["location"]["lines"]["begin"].Number()));
    // The key SARIF's fingerprint has, and no line in it.
    EXPECT_EQ(entry["fingerprint"].String(), sarif.at(where));
    fingerprints.insert(entry["fingerprint"].String());
    entries.push_back(where + " " + entry["severity"].String() + " " +
                      entry["description"].String());
  }
  // Suppressed ones are left out.
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "McCabe src/modA.bas:4 major McCabe 3 exceeds 2 [McCabe] (Busy)",
                         "McCabe src/modA.bas:18 major McCabe 3 exceeds 2 [McCabe] (Other)",
                         "McCabe src/frmB.frm:13 major McCabe 4 exceeds 2 [McCabe] (Form_Load)",
                         "Proc+ src/modA.bas:1 major Proc+ 3 exceeds 2 [Proc+]"}));
  // The set drops duplicates, so equal sizes mean that no two entries share a fingerprint, not
  // even Busy and Other, which break the same rule in the same file with the same value.
  EXPECT_EQ(fingerprints.size(), entries.size());

  // Known from a baseline: still listed, as GitLab compares branches itself.
  EXPECT_EQ(repo.Run("tsv", {"--no-limits", "--save-baseline", "base.json", "-o", kNullDevice})
                .status,
            0);
  // The baseline was saved with --no-limits and still makes all four findings known here, so it
  // does not depend on limits being in force when it is saved. Known findings bring the status
  // from 3 down to 0 and the severity from major to minor.
  const ProcessRun known = repo.Run("gitlab", {"--baseline", "base.json"});
  EXPECT_EQ(known.status, 0);
  const JsonValue known_report = Parsed(known);
  // Must stop the test on a wrong count, since the loop below would pass without checking anything
  // on an empty report.
  ASSERT_EQ(known_report.Array().size(), 4u);
  for (const JsonValue& entry : known_report.Array()) EXPECT_EQ(entry["severity"].String(), "minor");
  EXPECT_EQ(Parsed(repo.Run("gitlab", {"--no-limits"})).Array().size(), 0u);
}

TEST(CodeQualityTest, SonarReportHoldsWhatTheGenericImportReads) {
  const Repository repo;
  // With src as the source root the paths below lose their folder: src/modA.bas is reported as
  // modA.bas.
  const ProcessRun run = repo.Run("sonar", {"--source-root", "src"});
  EXPECT_EQ(run.status, 3);
  const JsonValue report = Parsed(run);
  EXPECT_EQ(Members(report), (std::set<std::string>{"rules", "issues"}));
  std::vector<std::string> rules;
  for (const JsonValue& rule : report["rules"].Array()) {
    EXPECT_EQ(Members(rule), (std::set<std::string>{"id", "name", "description", "engineId",
                                                    "cleanCodeAttribute", "impacts"}));
    EXPECT_EQ(rule["engineId"].String(), "qorvex");
    EXPECT_FALSE(rule["name"].String().empty());
    EXPECT_NE(rule["description"].String().find(" To lower it: "), std::string::npos);
    // Fatal, unlike the checks around it, because the next lines index the first impact.
    ASSERT_EQ(rule["impacts"].Array().size(), 1u);
    EXPECT_EQ(rule["impacts"].Array()[0]["softwareQuality"].String(), "MAINTAINABILITY");
    EXPECT_EQ(rule["impacts"].Array()[0]["severity"].String(), "MEDIUM");
    rules.push_back(rule["id"].String() + " " + rule["cleanCodeAttribute"].String());
  }
  // A rule is listed once however many issues refer to it: the three McCabe issues and the one for
  // Proc+ below give two rules.
  EXPECT_EQ(rules, (std::vector<std::string>{"McCabe FOCUSED", "Proc+ MODULAR"}));
  std::vector<std::string> issues;
  for (const JsonValue& issue : report["issues"].Array()) {
    EXPECT_EQ(Members(issue), (std::set<std::string>{"ruleId", "primaryLocation"}));
    const JsonValue& at = issue["primaryLocation"];
    EXPECT_EQ(Members(at), (std::set<std::string>{"message", "filePath", "textRange"}));
    EXPECT_EQ(Members(at["textRange"]), (std::set<std::string>{"startLine"}));
    issues.push_back(issue["ruleId"].String() + " " + at["filePath"].String() + ":" +
                     std::to_string(static_cast<int>(at["textRange"]["startLine"].Number())) +
                     " " + at["message"].String());
  }
  // Paths from the source root given.
  EXPECT_EQ(issues, (std::vector<std::string>{
                        "McCabe modA.bas:4 McCabe 3 exceeds 2 [McCabe] (Busy)",
                        "McCabe modA.bas:18 McCabe 3 exceeds 2 [McCabe] (Other)",
                        "McCabe frmB.frm:13 McCabe 4 exceeds 2 [McCabe] (Form_Load)",
                        "Proc+ modA.bas:1 Proc+ 3 exceeds 2 [Proc+]"}));
  const JsonValue none = Parsed(repo.Run("sonar", {"--no-limits"}));
  EXPECT_TRUE(none["rules"].Array().empty());
  EXPECT_TRUE(none["issues"].Array().empty());
}

TEST(CodeQualityTest, ASharedComponentsFindingIsPrintedOnceNamingItsProjects) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // Q holds modA alone, while P has modA and frmB. Counted per project there are five findings
  // above the limit, Busy and Other in both and Form_Load in P, which the formats below must merge
  // into three. Form_Load, found in a single project, gets no "(in ...)" ending.
  dir.Write("Q.vbp", "Type=Exe\r\nModule=modA; modA.bas\r\nName=\"Q\"\r\n");
  const auto run = [&](const std::string& format) {
    return AnalyseAs(format, {"--all-projects", "--limit", "McCabe=2"}, ".", dir.path());
  };
  const ProcessRun warnings = run("warnings");
  EXPECT_EQ(warnings.status, 3);
  EXPECT_EQ(warnings.out,
            "modA.bas:4:1: warning: McCabe 3 exceeds 2 [McCabe] (Busy) (in P, Q)\n"
            "modA.bas:18:1: warning: McCabe 3 exceeds 2 [McCabe] (Other) (in P, Q)\n"
            "frmB.frm:13:1: warning: McCabe 4 exceeds 2 [McCabe] (Form_Load)\n");
  std::string problem;
  const std::optional<XmlElement> checkstyle = ParseXml(run("checkstyle").out, problem);
  ASSERT_TRUE(checkstyle) << problem;
  std::vector<std::string> errors;
  for (const XmlElement& file : checkstyle->children) {
    for (const XmlElement& error : file.children) {
      errors.push_back(file.attributes.at("name") + " " + error.attributes.at("message"));
    }
  }
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "modA.bas McCabe 3 exceeds 2 [McCabe] (Busy) (in P, Q)",
                        "modA.bas McCabe 3 exceeds 2 [McCabe] (Other) (in P, Q)",
                        "frmB.frm McCabe 4 exceeds 2 [McCabe] (Form_Load)"}));
  // The suppressed ones too are one each.
  EXPECT_EQ(Parsed(run("gitlab")).Array().size(), 3u);
  EXPECT_EQ(Parsed(run("sonar"))["issues"].Array().size(), 3u);
  EXPECT_EQ(Parsed(run("gitlab")).Array().at(0)["description"].String(),
            "McCabe 3 exceeds 2 [McCabe] (Busy) (in P, Q)");
}

// The Markdown as GitHub renders it, cmark-gfm with its table extension,
// read back as XML; none when cmark-gfm cannot run.
std::optional<XmlElement> Rendered(const ScratchDir& dir, const std::string& markdown) {
  const std::string source = dir.Write("report.md", markdown);
  const std::string command = "cmark-gfm --extension table '" + source + "' > '" + source +
                              ".html' 2> /dev/null";
  // No test failure is raised here: the caller skips beforehand when the renderer is absent, and
  // asserts on the result afterwards.
  if (std::system(command.c_str()) != 0) return std::nullopt;
  std::string problem;
  // The renderer writes headings, paragraphs and tables side by side, and ParseXml refuses a
  // document with more than one root, hence the body element around them.
  std::optional<XmlElement> html =
      ParseXml("<body>" + ReadFile(source + ".html") + "</body>", problem);
  EXPECT_TRUE(html) << problem;
  return html;
}

// A table's rows, each its cells' texts joined by " | ".
std::vector<std::string> Rows(const XmlElement& table) {
  std::vector<std::string> rows;
  // The children of a table are its head and body, and theirs are the rows, so the header comes
  // out as the first row. The text of a cell includes that of elements nested in it, such as a
  // value in bold.
  for (const XmlElement& part : table.children) {
    for (const XmlElement& row : part.children) {
      std::string cells;
      for (const XmlElement& cell : row.children) cells += (cells.empty() ? "" : " | ") + cell.inner_text;
      rows.push_back(cells);
    }
  }
  return rows;
}

TEST(MarkdownTest, GithubsRendererShowsTheTotalsAndTables) {
  if (std::system("cmark-gfm --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no cmark-gfm, GitHub's Markdown renderer (Debian package cmark-gfm)";
  }
  ScratchDir dir;
  WriteLimitsProject(dir);
  // Has to run before modA.bas is edited, so that the baseline keeps Busy at 3.
  ASSERT_EQ(AnalyseAs("tsv", {"--no-limits", "--save-baseline", "base.json", "-o", kNullDevice},
                      "P.vbp", dir.path())
                .status,
            0);
  // Busy gets worse, New is new; the rest is as the baseline has it.
  std::string module = ReadFile(dir.path() + "/modA.bas");
  // The first "End Sub" closes Busy, so the extra If raises it from 3 to 4. It also moves the
  // procedures below down a line: Other goes from 18 to 19 and is still known, so the baseline
  // does not match by line.
  module.insert(module.find("End Sub"), "    If n > 2 Then n = 3\r\n");
  // Two Ifs give New_ a McCabe of 3, one above the limit, and the baseline has no value for it.
  module += "Public Sub New_(ByVal n As Long)\r\n    If n > 0 Then n = 1\r\n"
            "    If n > 1 Then n = 2\r\nEnd Sub\r\n";
  dir.Write("modA.bas", module);
  const ProcessRun run = AnalyseAs(
      "markdown", {"--limit", "McCabe=2", "--baseline", "base.json", "--top", "3"}, "P.vbp",
      dir.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "");
  const std::optional<XmlElement> html = Rendered(dir, run.out);
  ASSERT_TRUE(html);
  std::vector<std::string> blocks;
  std::vector<const XmlElement*> tables;
  for (const XmlElement& block : html->children) {
    blocks.push_back(block.name + ": " + (block.name == "table" ? "" : block.inner_text));
    // The pointers refer into html, which must stay alive and unchanged while tables is used.
    if (block.name == "table") tables.push_back(&block);
  }
  // The counts in brackets overlap: of six findings one is worse and one new, which leaves four
  // known, and the two suppressed ones are among these.
  EXPECT_EQ(blocks, (std::vector<std::string>{
                        "h2: Qorvex",
                        "p: 6 findings (2 suppressed, 4 known) in 1 project: 2 modules, 6 "
                        "procedures, 29 lines of code, 0 warnings.",
                        "table: ", "h3: McCabe: the 3 highest (limit 2)", "table: "}));
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(Rows(*tables[0]),
            (std::vector<std::string>{
                "Finding | Where | File | State",
                "McCabe 4 > 2 | modA.Busy | modA.bas:4 | worse than 3 (+1)",
                "McCabe 3 > 2 | modA.New_ | modA.bas:23 | new",
                "McCabe 3 > 2 | modA.Quiet | modA.bas:10 | suppressed",
                "McCabe 3 > 2 | modA.Loud | modA.bas:14 | suppressed",
                "McCabe 3 > 2 | modA.Other | modA.bas:19 | known",
                "McCabe 4 > 2 | frmB.Form_Load | frmB.frm:13 | known"}));
  // A value above the limit in bold.
  const XmlElement& value = tables[1]->children.at(1).children.at(0).children.at(1);
  ASSERT_EQ(value.children.size(), 1u);
  EXPECT_EQ(value.children[0].name, "strong");
  // Four procedures tie at 3 for the last of the three places, and Quiet, the first of them in
  // modA.bas, takes it. Being suppressed does not keep it out of this ranking.
  EXPECT_EQ(Rows(*tables[1]), (std::vector<std::string>{"Procedure | McCabe | File",
                                                        "modA.Busy | 4 | modA.bas:4",
                                                        "frmB.Form_Load | 4 | frmB.frm:13",
                                                        "modA.Quiet | 3 | modA.bas:10"}));
}

}  // namespace
}  // namespace qorvex::testing
