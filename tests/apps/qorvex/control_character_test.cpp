// Tabs and line breaks in names: every format keeps one row a line with its
// own number of cells, and the loader warns about such a component name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t Tabs(const std::string& line) { return std::count(line.begin(), line.end(), '\t'); }

class ControlCharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: Windows allows no tabs or line breaks in file names";
#endif
    // The name from VB_Name, from the Module= line, from the file name; the
    // project in a folder whose name holds a line break.
    dir_.Write("odd\nfolder/Tab.bas", "Attribute VB_Name = \"Ta\tb\"\r\nSub P()\r\nEnd Sub\r\n");
    dir_.Write("odd\nfolder/plain.bas", "Sub Q()\r\nEnd Sub\r\n");
    dir_.Write("odd\nfolder/x\ty.bas", "Sub R()\r\nEnd Sub\r\n");
    vbp_ =
        dir_.Write("odd\nfolder/P.vbp",
                   "Type=Exe\r\nModule=Tab.bas\r\nModule=Na\tme; plain.bas\r\nModule=x\ty.bas\r\n");
  }
  ScratchDir dir_;
  std::string vbp_;
};

TEST_F(ControlCharacterTest, TsvAndTextRowsKeepTheirCells) {
  // Titles and three rows, and "(gesamt)" but in the procedures.
  const std::pair<const char*, size_t> tables[] = {
      {"procedures", 4}, {"averages", 5}, {"modules", 5}};
  for (const auto& [table, line_count] : tables) {
    SCOPED_TRACE(table);
    const ProcessRun run =
        RunQorvexProcess({"analyse", "--format", "tsv", "--table", table, "-q", vbp_});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), line_count) << run.out;
    for (const std::string& line : lines) EXPECT_EQ(Tabs(line), Tabs(lines[0])) << line;
    EXPECT_EQ(lines[1].rfind("Ta" + kReplacement + "b\t", 0), 0u) << lines[1];
  }
  const ProcessRun tsv = RunQorvexProcess({"analyse", "--format", "tsv", "-q", vbp_});
  const ProcessRun text = RunQorvexProcess({"analyse", "-q", vbp_});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(std::count(tsv.out.begin(), tsv.out.end(), '\n'), 21) << tsv.out;
  EXPECT_EQ(Tabs(LinesOf(tsv.out)[0]), 2u);  // "# Projekt", the name, the path
  // The same lines, then the summary's empty line, caption and counts.
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 21 + 3) << text.out;
  EXPECT_EQ(Tabs(text.out), 0u);
  EXPECT_NE(text.out.find("Na" + kReplacement + "me"), std::string::npos);
  EXPECT_NE(text.out.find("odd" + kReplacement + "folder/P.vbp)\n"), std::string::npos);
}

TEST_F(ControlCharacterTest, JsonEscapesThemAndTheLoaderWarns) {
  const ProcessRun run = RunQorvexProcess({"analyse", "--format", "json", "-q", vbp_});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("[\"Ta" + kReplacement + "b\", \"P\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("odd\\u000afolder/P.vbp\""), std::string::npos);
  EXPECT_NE(run.out.find("{\"file\": \"x\\u0009y.bas\""), std::string::npos);
  EXPECT_EQ(Tabs(run.out), 0u);
  const std::string where =
      "qorvex: warning: " + dir_.path() + "/odd" + kReplacement + "folder/P.vbp:";
  EXPECT_EQ(run.err, where +
                         "2: the component's name holds a control character, read as U+FFFD: Ta" +
                         kReplacement + "b\n" + where +
                         "3: the component's name holds a control character, read as U+FFFD: Na" +
                         kReplacement + "me\n" + where +
                         "4: the component's name holds a control character, read as U+FFFD: x" +
                         kReplacement + "y\n");
}

TEST_F(ControlCharacterTest, InspectRecordsKeepTheirFields) {
  const ProcessRun run = RunQorvexProcess({"inspect", vbp_});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::map<std::string, size_t> fields = {
      {"project", 4}, {"component", 8}, {"member", 7}, {"proc", 9}};
  const std::vector<std::string> lines = LinesOf(run.out);
  ASSERT_EQ(lines.size(), 10u) << run.out;  // a project, three components with a member and a proc
  for (const std::string& line : lines) {
    const std::string kind = line.substr(0, line.find('\t'));
    ASSERT_EQ(fields.count(kind), 1u) << line;
    EXPECT_EQ(Tabs(line) + 1, fields.at(kind)) << line;
  }
  EXPECT_NE(lines[0].find("odd" + kReplacement + "folder"), std::string::npos);
  EXPECT_NE(run.out.find("\tx" + kReplacement + "y.bas\t"), std::string::npos);
}

}  // namespace
}  // namespace qorvex::testing
