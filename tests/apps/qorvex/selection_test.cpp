// Choosing what `qorvex analyse` measures: the project by name, file or
// place, all projects in turn, the module by its name, and which load
// warnings are told and how they count.
#include <gtest/gtest.h>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Writes a project of one-procedure modules at `vbp` (relative to `dir`),
// with `missing` module lines whose files do not exist; returns its path.
std::string WriteProject(const ScratchDir& dir, const std::string& vbp, const std::string& name,
                         const std::vector<std::string>& modules, int missing = 0) {
  const std::string folder =
      vbp.find('/') == std::string::npos ? "" : vbp.substr(0, vbp.rfind('/') + 1);
  std::string text = "Type=Exe\r\n";
  // Files are numbered: modules whose names differ only in case would share
  // a file where file names compare without case.
  for (size_t k = 0; k < modules.size(); ++k) {
    const std::string& module = modules[k];
    const std::string file = std::to_string(k + 1) + module + ".bas";
    text += "Module=" + module + "; " + file + "\r\n";
    dir.Write(folder + file, "Attribute VB_Name = \"" + module + "\"\r\nPublic Sub P" + module +
                                 "()\r\nEnd Sub\r\n");
  }
  for (int k = 1; k <= missing; ++k) text += "Module=Gone" + std::to_string(k) + "; gone.bas\r\n";
  return dir.Write(vbp, text + "Name=\"" + name + "\"\r\n");
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class SelectionTest : public ::testing::Test {
 protected:
  SelectionTest() {
    alpha_ = WriteProject(dir_, "a/Alpha.vbp", "Alpha", {"A1"});
    beta_ = WriteProject(dir_, "b/Beta.vbp", "Beta", {"B1"}, 2);
    other_alpha_ = WriteProject(dir_, "c/Other.vbp", "Alpha", {"C1"});
  }
  // analyse of the whole folder, text of the module table.
  ProcessRun Analyse(std::vector<std::string> options, const ProcessSetup& setup = {}) {
    std::vector<std::string> args = {"analyse", "-q", "--table", "modules"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(dir_.path());
    return RunQorvexProcess(args, setup);
  }
  ScratchDir dir_;
  std::string alpha_, beta_, other_alpha_;
};

TEST_F(SelectionTest, AProjectByNameFileOrPlace) {
  struct Case {
    std::string project;
    std::string measured;  // the project line
  } const cases[] = {
      {"Beta", "Projekt: Beta (" + beta_ + ")\n"},
      {"bETA", "Projekt: Beta (" + beta_ + ")\n"},  // one name without regard to case
      {"#3", "Projekt: Alpha (" + other_alpha_ + ")\n"},
      {"#1", "Projekt: Alpha (" + alpha_ + ")\n"},
      {other_alpha_, "Projekt: Alpha (" + other_alpha_ + ")\n"},
      {"c/Other.vbp", "Projekt: Alpha (" + other_alpha_ + ")\n"},  // relative to the working folder
      {"./c/../c/Other.vbp", "Projekt: Alpha (" + other_alpha_ + ")\n"},
  };
  ProcessSetup in_dir;
  in_dir.working_folder = dir_.path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    const ProcessRun run = Analyse({"--project", c.project}, in_dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(c.measured, 0), 0u) << run.out;
    EXPECT_EQ(run.err.find("the first of"), std::string::npos);
  }
}

TEST_F(SelectionTest, ProjectsThatCannotBeToldApartOrDoNotExist) {
  struct Case {
    std::string project;
    std::string message;
  } const cases[] = {
      {"Alpha",
       "qorvex: 2 projects are named \"Alpha\"; choose one with --project '#N' or --project "
       "PATH:\n  #1 \"Alpha\" (" +
           alpha_ + ")\n  #3 \"Alpha\" (" + other_alpha_ + ")\n"},
      {"ALPHA",
       "qorvex: 2 projects are named \"ALPHA\" without regard to case; choose one with --project "
       "'#N' or --project PATH:\n  #1 \"Alpha\" (" +
           alpha_ + ")\n  #3 \"Alpha\" (" + other_alpha_ + ")\n"},
      {"#4", "qorvex: no project #4; projects loaded:\n  #1 \"Alpha\" (" + alpha_ +
                 ")\n  #2 \"Beta\" (" + beta_ + ")\n  #3 \"Alpha\" (" + other_alpha_ + ")\n"},
      {"Gamma", "qorvex: no project named \"Gamma\" and no project file Gamma; projects loaded:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    const ProcessRun run = Analyse({"--project", c.project});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;  // and no warning before it
  }
}

TEST_F(SelectionTest, TheFirstOfSeveralIsMeasuredAndNamed) {
  const ProcessRun run = Analyse({});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Projekt: Alpha (" + alpha_ + ")\n", 0), 0u);
  EXPECT_EQ(run.err, "qorvex: measuring \"Alpha\" (" + alpha_ +
                         "), the first of 3 projects loaded; choose another with --project NAME, "
                         "PATH or #N, or measure all with --all-projects\n");
  EXPECT_EQ(RunQorvexProcess({"analyse", "-q", alpha_}).err, "");  // one project: nothing to say
  EXPECT_EQ(Analyse({"--warnings=none"}).err, "");
}

TEST_F(SelectionTest, AllProjectsInTurn) {
  const ProcessRun text = Analyse({"--all-projects"});
  EXPECT_EQ(text.status, 0) << text.err;
  const size_t beta = text.out.find("\nProjekt: Beta (" + beta_ + ")\n\nModule\n");
  EXPECT_NE(beta, std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\nB1 ", beta), std::string::npos);
  EXPECT_EQ(Count(text.out, "Projekt: "), 3u);

  // tsv: each project's table under its project line, also with --table.
  const ProcessRun tsv = Analyse({"--all-projects", "--format=tsv"});
  EXPECT_NE(tsv.out.find("\n\n# Projekt\tBeta\t" + beta_ + "\n\nModul\tLOC\t"), std::string::npos)
      << tsv.out;
  EXPECT_EQ(Count(tsv.out, "# Projekt\t"), 3u);

  const ProcessRun json = Analyse({"--all-projects", "--format=json"});
  EXPECT_EQ(json.out.rfind("[\n{\n  \"project\": \"Alpha\",", 0), 0u) << json.out;
  EXPECT_NE(json.out.find("\n},\n{\n  \"project\": \"Beta\","), std::string::npos);
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
  EXPECT_EQ(Count(json.out, "\"project\": "), 3u);

  for (const std::string other : {"--project=Beta", "--module=B1"}) {
    const ProcessRun both = Analyse({"--all-projects", other});
    EXPECT_EQ(both.status, 2) << other;
  }
}

// Exactly first; else one that differs only in case, as Visual Basic reads
// names; else the nearest few of the project's modules.
TEST(ModuleSelectionTest, ByNameThenWithoutRegardToCase) {
  ScratchDir dir;
  std::vector<std::string> many = {"modMain", "Tool", "TOOL", "Printer", "Parser"};
  for (int k = 1; k <= 12; ++k) many.push_back("Report" + std::to_string(k));
  const std::string vbp = WriteProject(dir, "Many.vbp", "Many", many);
  const std::string few = WriteProject(dir, "few/Few.vbp", "Few", {"modMain", "Helpers"});
  struct Case {
    std::string project;
    std::string module;
    int status;
    std::string found;  // the json "module", or the start of the message
  } const cases[] = {
      {vbp, "modMain", 0, "modMain"},
      {vbp, "MODMAIN", 0, "modMain"},
      {vbp, "Tool", 0, "Tool"},
      {vbp, "TOOL", 0, "TOOL"},
      {vbp, "(alle Module)", 0, "(alle Module)"},
      {vbp, "tool", 2,
       "qorvex: no module named \"tool\" in project \"Many\"; several match without regard to "
       "case: \"Tool\", \"TOOL\"\n"},
      {few, "Nowhere", 2,
       "qorvex: no module named \"Nowhere\" in project \"Few\"; modules: \"modMain\", "
       "\"Helpers\"\n"},
      {vbp, "Reportt1", 2,
       "qorvex: no module named \"Reportt1\" in project \"Many\"; the 10 nearest of 17 modules: "
       "\"Report1\", \"Report11\", \"Report2\", \"Report3\", "},  // one change, then two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    const ProcessRun run =
        RunQorvexProcess({"analyse", "-q", "--format=json", "--module", c.module, c.project});
    EXPECT_EQ(run.status, c.status);
    if (c.status == 0) {
      EXPECT_NE(run.out.find("\n  \"module\": \"" + c.found + "\",\n"), std::string::npos)
          << run.out;
    } else {
      EXPECT_EQ(run.err.rfind(c.found, 0), 0u) << run.err;
      EXPECT_EQ(Count(run.err, "\n"), 1u);  // one line, ten names at most
      EXPECT_LE(Count(run.err, "\", \""), 9u);
    }
  }
}

TEST(WarningTest, AtMostTwentyUnlessAskedAndOnlyForTheProjectsMeasured) {
  ScratchDir dir;
  const std::string first = WriteProject(dir, "a/First.vbp", "First", {"A1"}, 25);
  const std::string second = WriteProject(dir, "b/Second.vbp", "Second", {"B1"}, 3);
  const std::string warning = "qorvex: warning: ";
  struct Case {
    std::vector<std::string> options;
    size_t first_warnings;
    size_t second_warnings;
    int more;  // the number the last line tells of; 0: no such line
  } const cases[] = {
      {{}, 20, 0, 5},
      {{"--warnings=some"}, 20, 0, 5},
      {{"--warnings", "all"}, 25, 0, 0},
      {{"--warnings=none"}, 0, 0, 0},
      {{"--project=Second"}, 0, 3, 0},
      {{"--all-projects"}, 20, 0, 8},  // the first twenty of all
      {{"--all-projects", "--warnings=all"}, 25, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "" : c.options.front());
    std::vector<std::string> args = {"analyse", "-q", "-o", kNullDevice, first, second};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProcessRun run = RunQorvexProcess(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Count(run.err, warning + first + ":"), c.first_warnings) << run.err;
    EXPECT_EQ(Count(run.err, warning + second + ":"), c.second_warnings);
    EXPECT_EQ(Count(run.err, " more warnings (--warnings=all shows them)\n"), c.more > 0 ? 1u : 0u);
    if (c.more > 0) {
      EXPECT_NE(run.err.find("qorvex: ... and " + std::to_string(c.more) + " more warnings"),
                std::string::npos);
    }
  }
  EXPECT_EQ(RunQorvexProcess({"analyse", "--warnings=few", first}).status, 2);
  // inspect shows every project loaded, so it tells of every one.
  const ProcessRun inspect = RunQorvexProcess({"inspect", "--warnings=all", first, second});
  EXPECT_EQ(Count(inspect.err, warning), 28u);
}

// --strict: the output is still written, and the status says that not
// everything could be loaded of what was shown.
TEST(WarningTest, StrictFailsOnWhatCouldNotBeLoaded) {
  ScratchDir dir;
  const std::string whole = WriteProject(dir, "a/Whole.vbp", "Whole", {"A1"});
  const std::string holed = WriteProject(dir, "b/Holed.vbp", "Holed", {"B1"}, 1);
  const std::string nowhere = dir.path() + "/nowhere.vbp";
  struct Case {
    std::vector<std::string> args;
    int status;  // with --strict
  } const cases[] = {
      {{"analyse", whole}, 0},
      {{"analyse", holed}, 2},           // a missing component file
      {{"analyse", nowhere, whole}, 2},  // an input that cannot be loaded
      {{"analyse", whole, holed}, 0},    // the holed project is not measured
      {{"analyse", "--project=Holed", whole, holed}, 2},
      {{"inspect", whole, holed}, 2},  // inspect shows both
      {{"inspect", nowhere, whole}, 2},
      {{"inspect", whole}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    std::vector<std::string> args = c.args;
    args.insert(args.begin() + 1, {"-q", "--warnings=none"});
    EXPECT_EQ(RunQorvexProcess(args).status, 0);
    args.push_back("--strict");
    const ProcessRun strict = RunQorvexProcess(args);
    EXPECT_EQ(strict.status, c.status);
    EXPECT_FALSE(strict.out.empty());  // written all the same
  }
}

}  // namespace
}  // namespace qorvex::testing
