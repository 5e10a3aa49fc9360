// `qorvex analyse --coupling MODULE`: a module's FanOut and FanIn lists, as a
// double-click on its row shows them, in the three formats; and the modules
// and option combinations it refuses.
#include <gtest/gtest.h>

#include "report/text/version.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// A refers twice to B and once to C, B once to A and three times to C; D
// neither refers to another module nor is referred to.
const std::vector<VbModule> kCoupled = {
    {"Module", "A", "Public Sub PA()\n    PB\n    PB\n    PC\nEnd Sub\n"},
    {"Module", "B", "Public Sub PB()\n    PA\n    PC\n    PC\n    PC\nEnd Sub\n"},
    {"Module", "C", "Public Sub PC()\nEnd Sub\n"},
    {"Module", "D", "Public Sub PD()\nEnd Sub\n"},
};

// Another project with a module B, which its module E refers to once.
const std::vector<VbModule> kOther = {
    {"Module", "B", "Public Sub PB()\nEnd Sub\n"},
    {"Module", "E", "Public Sub PE()\n    PB\nEnd Sub\n"},
};

std::string JsonOf(const std::string& path, const std::string& module, const std::string& fan_out,
                   const std::string& fan_in) {
  std::string quoted;  // as a JSON string: a Windows path's backslashes doubled
  for (const char c : path) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return "{\n  \"project\": \"Coupled\",\n  \"path\": \"" + quoted + "\",\n  \"module\": \"" +
         module + "\",\n  \"encoding\": \"WINDOWS-1252\",\n  \"qorvex_version\": \"" +
         cli::kVersion + "\",\n  \"fan_out\": " + fan_out + ",\n  \"fan_in\": " + fan_in + "\n}\n";
}

class CouplingTest : public ::testing::Test {
 protected:
  ProcessRun Analyse(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"analyse", "-q"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(coupled_.Vbp().string());
    return RunQorvexProcess(args);
  }
  TempProject coupled_{kCoupled, "Coupled"};
};

TEST_F(CouplingTest, TheListsOfTheModulesRowInEachFormat) {
  const std::string path = coupled_.Vbp().string();
  struct Case {
    std::vector<std::string> options;
    std::string out;
  } const cases[] = {
      {{"--coupling", "A"}, "FanOut:\n2 * B, 1 * C\n\nFanIn:\n1 * B\n"},
      {{"--coupling=D"}, "FanOut:\n-\n\nFanIn:\n-\n"},
      {{"--format=tsv", "--coupling", "B"}, "FanOut\t1 * A, 3 * C\nFanIn\t2 * A\n"},
      {{"--format=tsv", "--coupling", "C"}, "FanOut\t-\nFanIn\t1 * A, 3 * B\n"},
      // A name that differs only in case names the module, under its own name.
      {{"--format=tsv", "--coupling=d"}, "FanOut\t-\nFanIn\t-\n"},
      {{"--format=json", "--coupling=b"},
       JsonOf(
           path, "B",
           "[\n    {\"module\": \"A\", \"count\": 1},\n    {\"module\": \"C\", \"count\": 3}\n  ]",
           "[\n    {\"module\": \"A\", \"count\": 2}\n  ]")},
      {{"--format=json", "--coupling=D"}, JsonOf(path, "D", "[]", "[]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.back());
    const ProcessRun run = Analyse(c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(CouplingTest, ModulesAndOptionsItRefuses) {
  const std::string also =
      "qorvex: --coupling prints one module's coupling from a run over all modules of one "
      "project, instead of the tables: it takes no ";
  struct Case {
    std::vector<std::string> options;
    std::string err;
  } const cases[] = {
      {{"--coupling", "X"},
       "qorvex: no module named \"X\" in project \"Coupled\"; modules: \"A\", \"B\", \"C\", "
       "\"D\"\n"},
      {{"--coupling", "(gesamt)"},
       "qorvex: no module named \"(gesamt)\" in project \"Coupled\"; modules: \"A\", \"B\", "
       "\"C\", \"D\"\n"},
      {{"--coupling", "(alle Module)"},
       "qorvex: --coupling takes a module's name; \"(alle Module)\" stands for all of them\n"},
      {{"--coupling=A", "--module=A"}, also + "--module\nTry 'qorvex --help'.\n"},
      {{"--table", "modules", "--coupling=A"}, also + "--table\nTry 'qorvex --help'.\n"},
      {{"--all-projects", "--coupling=A"}, also + "--all-projects\nTry 'qorvex --help'.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.front() + " " + c.options.back());
    const ProcessRun run = Analyse(c.options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(CouplingTest, OfTheProjectChosenAndIntoAFile) {
  TempProject other(kOther, "Other");
  ScratchDir dir;
  const std::string file = dir.path() + "/b.tsv";
  const ProcessRun run =
      RunQorvexProcess({"analyse", "-q", "--format=tsv", "--project=Other", "--coupling=B", "-o",
                        file, coupled_.Vbp().string(), other.Vbp().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(file), "FanOut\t-\nFanIn\t1 * E\n");
}

}  // namespace
}  // namespace qorvex::testing
