// The README's "Qorvex in CI" steps, run as they stand by bash in a scratch
// repository laid out as the section describes (the project in src/, the
// limits at the root, one component outside the project's folder): the exit
// status of each case the section documents, and a SARIF log whose every
// URI names a file of the repository.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/sarif_validator.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// The shell commands of the README's CI section: each ```sh block, and the
// `run:` lines and `- qorvex` script lines of each ```yaml block, in their
// order.
std::vector<std::string> CiSteps() {
  const std::string readme = ReadFile(QORVEX_SOURCE_DIR "/README.md");
  const size_t begin = readme.find("### Qorvex in CI\n");
  const size_t end = readme.find("\n### ", begin + 1);
  EXPECT_NE(begin, std::string::npos);
  const std::string section = readme.substr(begin, end - begin);
  std::vector<std::string> steps;
  for (size_t at = section.find("\n```"); at != std::string::npos;
       at = section.find("\n```", at + 1)) {
    const size_t body = section.find('\n', at + 1) + 1;
    const std::string kind = section.substr(at + 4, body - at - 5);
    const size_t close = section.find("\n```", body - 1);
    const std::string code = section.substr(body, close - body + 1);
    at = close;
    if (kind == "sh") {
      steps.push_back(code);
    } else if (kind == "yaml") {
      for (size_t line = 0; line < code.size(); line = code.find('\n', line) + 1) {
        const std::string text = code.substr(line, code.find('\n', line) - line);
        // A GitHub step's command, or one of a GitLab job's script.
        const size_t run = text.find("run: ");
        const size_t script = text.find("- qorvex ");
        if (run != std::string::npos) steps.push_back(text.substr(run + 5) + "\n");
        if (script != std::string::npos) steps.push_back(text.substr(script + 2) + "\n");
      }
    }
  }
  return steps;
}

class Repository {
 public:
  Repository() {
    WriteLimitsProject(dir_, "src/");
    // A component outside the project's folder, as shared code often is.
    dir_.Write("shared/modShared.bas",
               "Attribute VB_Name = \"modShared\"\r\nPublic Sub Teilen(ByVal n As Long)\r\n"
               "    If n > 0 Then n = 1\r\nEnd Sub\r\n");
    dir_.Write("src/Project.vbp",
               "Type=Exe\r\nModule=modA; modA.bas\r\nForm=frmB.frm\r\n"
               "Module=modShared; ..\\shared\\modShared.bas\r\nName=\"Project\"\r\n");
    Limits("McCabe = 10\r\n");
  }
  const std::string& path() const { return dir_.path(); }
  void Limits(const std::string& text) const { dir_.Write(".qorvex-limits", text); }
  void Write(const std::string& file, const std::string& text) const { dir_.Write(file, text); }

  // The step's exit status, run by bash in the repository's root with the
  // built qorvex on the PATH.
  int Run(const std::string& step) const {
    dir_.Write("step.sh", step);
    const std::string bin = std::filesystem::path(QORVEX_EXECUTABLE).parent_path().string();
    const std::string command = "cd '" + dir_.path() + "' && PATH='" + bin +
                                "':\"$PATH\" GITHUB_STEP_SUMMARY=summary.md bash step.sh > "
                                "step.out 2> step.err < /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Printed(const char* stream) const {
    return ReadFile(dir_.path() + "/step." + stream);
  }

 private:
  ScratchDir dir_;
};

JsonValue Sarif(const Repository& repo) {
  std::string problem;
  const std::optional<JsonValue> log = ParseJson(ReadFile(repo.path() + "/qorvex.sarif"), problem);
  EXPECT_TRUE(log) << problem;
  return log.value_or(JsonValue{});
}

TEST(CiRecipeTest, TheReadmesStepsEndWithTheStatusesItDocuments) {
  const std::vector<std::string> steps = CiSteps();
  // The check, the comparison and the renewal; GitHub's two commands,
  // GitLab's, SonarQube's.
  ASSERT_EQ(steps.size(), 7u);
  const std::string &check = steps[0], &compare = steps[1], &renew = steps[2], &github = steps[3],
                    &summary = steps[4], &gitlab = steps[5], &sonar = steps[6];
  const Repository repo;

  EXPECT_EQ(repo.Run(check), 0) << repo.Printed("err");
  EXPECT_EQ(repo.Printed("out"), "");
  EXPECT_NE(ReadFile(repo.path() + "/procedures.csv").find("\r\nmodA,Busy,1,3,"),
            std::string::npos);
  repo.Limits("McCabe = 3\r\n");
  EXPECT_EQ(repo.Run(check), 3);
  EXPECT_EQ(repo.Printed("out"),
            "src/frmB.frm:13:1: warning: McCabe 4 exceeds 3 [McCabe] (Form_Load)\n");
  // The tables cannot be written.
  repo.Limits("McCabe = 10\r\n");
  std::filesystem::remove(repo.path() + "/procedures.csv");
  repo.Write("procedures.csv/.keep", "");
  EXPECT_EQ(repo.Run(check), 1);
  std::filesystem::remove_all(repo.path() + "/procedures.csv");
  // No such project.
  std::filesystem::rename(repo.path() + "/src/Project.vbp", repo.path() + "/src/Other.vbp");
  EXPECT_EQ(repo.Run(check), 2);
  std::filesystem::rename(repo.path() + "/src/Other.vbp", repo.path() + "/src/Project.vbp");

  // The baseline, renewed with values above the limits, keeps them known;
  // a value that grows fails again.
  repo.Limits("McCabe = 3\r\nmodule.LOC = 2\r\n");
  EXPECT_EQ(repo.Run(renew), 0) << repo.Printed("err");
  for (const std::string* step : {&compare, &github}) {
    EXPECT_EQ(repo.Run(*step), 0) << repo.Printed("err");
    EXPECT_EQ(repo.Printed("err"), "");
  }
  std::string form = ReadFile(repo.path() + "/src/frmB.frm");
  form.insert(form.find("End Sub"), "    If x = 3 Then x = 4\r\n");
  repo.Write("src/frmB.frm", form);
  for (const std::string* step : {&compare, &github}) EXPECT_EQ(repo.Run(*step), 3);

  // Every URI names a file of the repository, from its root, where code
  // scanning reads it; the log passes code scanning's validator.
  const JsonValue log = Sarif(repo);
  std::vector<std::string> uris;
  for (const JsonValue& result : log["runs"].Array().at(0)["results"].Array()) {
    const JsonValue& artifact =
        result["locations"].Array().at(0)["physicalLocation"]["artifactLocation"];
    EXPECT_EQ(artifact["uriBaseId"].String(), "%SRCROOT%");
    uris.push_back(artifact["uri"].String() + " " + result["baselineState"].String());
    EXPECT_TRUE(std::filesystem::is_regular_file(repo.path() + "/" + artifact["uri"].String()))
        << artifact["uri"].String();
  }
  EXPECT_EQ(uris, (std::vector<std::string>{"src/frmB.frm updated", "src/modA.bas unchanged",
                                            "src/frmB.frm updated",
                                            "shared/modShared.bas unchanged"}));
  // The summary, GitLab's report and SonarQube's pass on findings, the
  // first two failing the job as the check does.
  EXPECT_EQ(repo.Run(summary), 0) << repo.Printed("err");
  EXPECT_EQ(ReadFile(repo.path() + "/summary.md").rfind("## Qorvex\n\n**4 findings** ", 0), 0u);
  EXPECT_EQ(repo.Run(gitlab), 3);
  EXPECT_EQ(repo.Run(sonar), 0);
  for (const char* report : {"/gl-code-quality-report.json", "/qorvex-sonar.json"}) {
    std::string problem;
    EXPECT_TRUE(ParseJson(ReadFile(repo.path() + report), problem)) << report << ": " << problem;
  }
  // A real error still fails the summary's step (the test after it: 1).
  std::filesystem::rename(repo.path() + "/src/Project.vbp", repo.path() + "/src/Other.vbp");
  EXPECT_EQ(repo.Run(summary), 1);
  std::filesystem::rename(repo.path() + "/src/Other.vbp", repo.path() + "/src/Project.vbp");

  const SarifValidator validator;
  if (!validator.Usable()) GTEST_SKIP() << validator.WhyNot();
  EXPECT_EQ(validator.Errors(repo.path() + "/qorvex.sarif"), "");
}

}  // namespace
}  // namespace qorvex::testing
