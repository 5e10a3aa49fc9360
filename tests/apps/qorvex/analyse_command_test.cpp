// `qorvex analyse`: output formats, options and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/qorvex/commands.h"
#include "report/formats/output_choices.h"
#include "report/text/version.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

std::vector<VbModule> TwoModules() {
  return {
      {"Module", "A", "Public gA As Long\n' note\nPublic Sub PA()\n    PB\n    gA = 1\nEnd Sub\n"},
      {"Module", "B", "Public Sub PB()\n    PA\nEnd Sub\n"}};
}

class AnalyseCommandTest : public ::testing::Test {
 protected:
  // Runs the command with -o into a temporary file and returns its status.
  int Run(std::vector<std::string> args, cli::Teardown teardown = cli::Teardown::kDestroy) {
    args.insert(args.begin(), {"-o", out_.string(), "-q"});
    return cli::RunAnalyse(args, teardown);
  }
  std::string Output() const {
    std::ifstream in(out_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path out_ = std::filesystem::temp_directory_path() /
                               ("qorvex-analyse-" + std::to_string(::getpid()) + ".out");
  void TearDown() override { std::filesystem::remove(out_); }
};

TEST_F(AnalyseCommandTest, TsvOfOneTableAndOfAllThree) {
  TempProject project(TwoModules());
  ASSERT_EQ(Run({"--format", "tsv", "--table", "modules", project.Vbp().string()}), 0);
  EXPECT_EQ(Output(),
            "Modul\tLOC\tStmts\tGlob.Var\tConst\tProc\tFanIn\tFanOut\n"
            "A\t5\t2\t1 (+0)\t0 (+0)\t1 (+0)\t1\t1\n"
            "B\t3\t1\t0 (+0)\t0 (+0)\t1 (+0)\t1\t1\n"
            "(gesamt)\t8\t3\t1 (+0)\t0 (+0)\t2 (+0)\t\t\n");

  // All three tables: the project first, each table under its caption.
  ASSERT_EQ(Run({"--format", "tsv", project.Vbp().string()}), 0);
  const std::string all = Output();
  EXPECT_EQ(
      all.rfind(
          "# Projekt\tTest\t" + project.Vbp().string() + "\n\n# Prozeduren\nModul\tProc\tPar\t", 0),
      0u);
  EXPECT_NE(all.find("\n\n# \xc3\x98 Prozeduren\nModul\tPar\t"), std::string::npos);
  EXPECT_NE(all.find("A\tPA\t0\t1\t0\t4\t2\t20%\t0%\t15\t1\t1\t0\n"), std::string::npos);
  EXPECT_NE(all.find("\n\n# Module\n"), std::string::npos);
  EXPECT_EQ(all.substr(all.size() - 2), "\t\n");  // no empty line after the last table
}

// The command itself leaves its objects to the end of the process: what it
// prints and returns is the same, also when it stops early.
TEST_F(AnalyseCommandTest, LeavingObjectsToTheExitChangesNoResult) {
  TempProject project(TwoModules());
  // The summary's time would differ between the two runs.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--format", "json", "--no-timing", project.Vbp().string()},
        std::vector<std::string>{"--module", "Nowhere", project.Vbp().string()}}) {
    const int destroyed = Run(args);
    const std::string printed = Output();
    EXPECT_EQ(Run(args, cli::Teardown::kLeftToExit), destroyed);
    EXPECT_EQ(Output(), printed);
  }
}

TEST_F(AnalyseCommandTest, TextAlignsAndJsonCarriesLocations) {
  TempProject project(TwoModules());
  ASSERT_EQ(Run({"--table", "modules", project.Vbp().string()}), 0);
  EXPECT_EQ(Output(), "Projekt: Test (" + project.Vbp().string() +
                          ")\n"
                          "\n"
                          "Module\n"
                          "Modul     LOC  Stmts  Glob.Var   Const    Proc  FanIn  FanOut\n"
                          "A           5      2    1 (+0)  0 (+0)  1 (+0)      1       1\n"
                          "B           3      1    0 (+0)  0 (+0)  1 (+0)      1       1\n"
                          "(gesamt)    8      3    1 (+0)  0 (+0)  2 (+0)\n");

  ASSERT_EQ(Run({"--format", "json", "--module", "A", project.Vbp().string()}), 0);
  const std::string json = Output();
  EXPECT_EQ(json.rfind("{\n  \"project\": \"Test\",\n  \"path\": \"" + project.Vbp().string() +
                           "\",\n  \"module\": \"A\",\n  \"encoding\": \"WINDOWS-1252\",\n"
                           "  \"qorvex_version\": \"" +
                           cli::kVersion + "\",\n  \"tables\": [\n",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("{\"title\": \"Par\", \"alignment\": \"right\"}"), std::string::npos);
  EXPECT_NE(json.find("[\"A\", \"PA\", \"0\", \"1\", \"0\", \"4\", \"2\", \"20%\", \"0%\", \"15\", "
                      "\"0\", \"1\", \"0\"]"),
            std::string::npos);
  // PA's header is file line 4: the VB_Name line is hidden.
  EXPECT_NE(json.find("{\"file\": \"A.bas\", \"line\": 4}"), std::string::npos);
  EXPECT_NE(json.find("\"???\""), std::string::npos);
  EXPECT_EQ(json.find("\"locations\"", json.find("\"caption\": \"Module\"")), std::string::npos);

  // A module without procedures: the procedure table still has its locations.
  TempProject empty({{"Module", "Decl", "Public gX As Long\n"}});
  ASSERT_EQ(Run({"--format", "json", "--table", "procedures", empty.Vbp().string()}), 0);
  EXPECT_NE(Output().find("\"rows\": [],\n      \"values\": [],\n      \"locations\": []"),
            std::string::npos);
}

// Every entry of the format table is reachable by its name, and the procedure
// rows' locations are printed exactly by the formats that want them; formats
// without coupling print findings, which name the file.
TEST_F(AnalyseCommandTest, EveryFormatPrintsByItsName) {
  TempProject project(TwoModules());
  for (const cli::OutputFormat& format : cli::kOutputFormats) {
    SCOPED_TRACE(std::string(format.name));
    const bool findings_alone = format.write_coupling == nullptr;
    std::vector<std::string> args = {"--format", std::string(format.name)};
    if (findings_alone) args.insert(args.end(), {"--limit", "McCabe=0"});
    args.push_back(project.Vbp().string());
    ASSERT_EQ(Run(args), findings_alone ? 3 : 0);
    const std::string printed = Output();
    EXPECT_NE(printed.find("PA"), std::string::npos);
    EXPECT_EQ(printed.find("A.bas") != std::string::npos, format.with_locations || findings_alone);
  }
}

TEST_F(AnalyseCommandTest, ExitStatuses) {
  TempProject project(TwoModules());
  const std::string vbp = project.Vbp().string();
  EXPECT_EQ(Run({"--module", "Missing", vbp}), 2);
  EXPECT_EQ(Run({"--project", "Other", vbp}), 2);
  EXPECT_EQ(Run({"--format", "xml", vbp}), 2);
  EXPECT_EQ(Run({"--bogus", vbp}), 2);
  EXPECT_EQ(Run({"--encoding", "NO-SUCH-CODE-PAGE", vbp}), 2);
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({"/nonexistent/x.vbp"}), 2);
  // A missing input next to a good one: the good one is measured.
  EXPECT_EQ(Run({"--format", "tsv", "--table", "modules", "/nonexistent/x.vbp", vbp}), 0);
  EXPECT_NE(Output().find("(gesamt)"), std::string::npos);

  std::string calls = "Public Sub Caller()\n";
  for (int i = 0; i < 32768; ++i) calls += "    Foo\n";
  TempProject overflow(
      {{"Module", "A", "Public Sub Foo()\nEnd Sub\n"}, {"Module", "B", calls + "End Sub\n"}});
  std::filesystem::remove(out_);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run({overflow.Vbp().string()}), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "qorvex: analysis failed: fan-in of Foo (module A) exceeds 32767"
            " while measuring Caller (module B)\n");
  EXPECT_FALSE(std::filesystem::exists(out_));  // nothing written
}

}  // namespace
}  // namespace qorvex::testing
