// Small hostile inputs run through the whole command under bounds on its
// memory, its time and its output: each must end as stated, with its
// message, instead of being killed by a bound. A bound reached is a signal
// or a failed allocation, so the assertion is on the ending, not on a time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += piece;
  return s;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A project of one module M holding `code`; `vbp_lines` go before its
// Module= line.
Files Project(const std::string& code, const std::string& vbp_lines = "") {
  return {{"M.bas", "Attribute VB_Name = \"M\"\r\n" + code},
          {"P.vbp", "Type=Exe\r\n" + vbp_lines + "Module=M; M.bas\r\n"}};
}

struct Hostile {
  const char* name;
  Files files;
  int status;           // the exit status wanted
  std::string message;  // a line of standard error it must hold; empty: none at all
  std::string input = "P.vbp";
};

std::vector<Hostile> HostileInputs() {
  const std::string doubling = "#Const s = \"ab\"\r\n" + Repeated("#Const s = s & s\r\n", 15);
  const std::string nested = "nested deeper than 256 levels";
  const std::string too_long = "a string longer than 65536 characters";
  // 32,768 characters, each copy one more.
  std::string copies = "#Const s = \"ab\"\r\n" + Repeated("#Const s = s & s\r\n", 14);
  for (int k = 0; k < 150; ++k) copies += "#Const t" + std::to_string(k) + " = s & 1\r\n";
  std::string chain;
  for (int k = 0; k < 300; ++k) {
    chain += "#Const a" + std::to_string(k + 1) + " = a" + std::to_string(k) + " + 1\r\n";
  }
  std::string distinct;
  for (int k = 0; k < 300; ++k) distinct += "Sub P" + std::to_string(k) + ":End Sub\r\n";
  return {
      // The expression reader's stack and the evaluator's strings.
      {"6 KB of parentheses",
       Project("#If " + Repeated("(", 3000) + "1" + Repeated(")", 3000) + " Then\r\n#End If\r\n"),
       0, nested},
      {"30,000 Not", Project("#If " + Repeated("Not ", 30000) + "0 Then\r\n#End If\r\n"), 0,
       nested},
      {"100,000 unary minus", Project("#If " + Repeated("-", 100000) + "1 Then\r\n#End If\r\n"), 0,
       nested},
      {"CondComp parentheses",
       Project("", "CondComp=\"X = " + Repeated("(", 3000) + "1" + Repeated(")", 3000) + "\"\r\n"),
       0, nested},
      {"doubling 27 times", Project("#Const s = \"ab\"\r\n" + Repeated("#Const s = s & s\r\n", 27)),
       0, too_long},
      {"doubling 40 times", Project("#Const s = \"ab\"\r\n" + Repeated("#Const s = s & s\r\n", 40)),
       0, too_long},
      {"quadrupling",
       Project("#Const s = \"ab\"\r\n" + Repeated("#Const s = s & s & s & s\r\n", 20)), 0,
       too_long},
      {"CondComp doubling",
       Project("", "CondComp=\"s = \"\"ab\"\"" + Repeated(" : s = s & s", 40) + "\"\r\n"), 0,
       too_long},
      {"150 copies of a long string", Project(copies), 0,
       "constants holding more than 262144 characters of strings together"},
      {"nested joins of a long string",
       Project(doubling + "#If " + Repeated("s < (", 250) + "s" + Repeated(")", 250) +
               " Then\r\n#End If\r\n"),
       0, ""},
      {"comparisons of a long string",
       Project(doubling + Repeated("#If s = s Or s < s Or s > s Then\r\n#End If\r\n", 60)), 0, ""},
      {"a chain of 300 constants", Project(chain + "#If a300 = 300 Then\r\n#End If\r\n"), 0, ""},
      // Directives, blocks and procedures.
      {"#If nested 300 deep", Project(Repeated("#If 1 Then\r\n", 300) + "Sub S()\r\nEnd Sub\r\n"),
       0, "#If nested deeper than 256 levels: the block is not compiled"},
      {"300 #If chains",
       Project(Repeated("#If 0 Then\r\n#ElseIf 1 Then\r\n#Else\r\n#End If\r\n", 300)), 0, ""},
      {"500 procedures of one name", Project(Repeated("Sub a\r\n", 500)), 0, ""},
      {"300 procedures on a line each", Project(distinct), 0, ""},
      {"2,000 calls on one line", Project("Sub a\r\n" + Repeated("a:", 2000) + "\r\nEnd Sub\r\n"),
       0, ""},
      // The text table pads every row to its longest name.
      {"a name of 20,000 characters among 2,000 procedures",
       Project("Sub " + std::string(20000, 'n') + "()\r\nEnd Sub\r\n" +
               Repeated("Sub b\r\n", 2000)),
       0, "a name longer than 255 characters, cut to 255"},
      {"If nested 300 deep",
       Project("Sub S()\r\n" + Repeated("If x Then\r\n", 300) + Repeated("End If\r\n", 300) +
               "End Sub\r\n"),
       0, ""},
      {"Do nested past the counter",
       Project("Sub S()\r\n" + Repeated("Do:", 33000) + "\r\nEnd Sub\r\n"), 1,
       "qorvex: analysis failed: overflow of nesting depth while measuring S (module M)"},
      {"parentheses in code",
       Project("Sub S(" + Repeated("(", 3000) + ")\r\nS " + Repeated("(", 3000) +
               "\r\nEnd Sub\r\n"),
       0, ""},
      {"a designer block never closed",
       {{"F.frm", "VERSION 5.00\r\n" + Repeated("Begin VB.Form F\r\n", 400) + "Sub S()\r\n"},
        {"P.vbp", "Type=Exe\r\nForm=F.frm\r\n"}},
       0,
       "designer block not closed by End: the code below it is hidden"},
      {"a line continued 1,000 times", Project("Sub S()\r\nx = 1 _\r\n" + Repeated(" _\r\n", 1000)),
       0, ""},
      {"4,000 colons", Project("Sub S()\r\n" + Repeated(":", 4000) + "\r\nEnd Sub\r\n"), 0, ""},
      {"4,000 NUL characters", Project(std::string(4000, '\0')), 0, ""},
      {"4,000 lone CRs", Project(std::string(4000, '\r')), 0, ""},
      // Project files and groups.
      {"300 lines naming one module",
       {{"M.bas", "Sub S()\r\nEnd Sub\r\n"},
        {"P.vbp", "Type=Exe\r\n" + Repeated("Module=M.bas\r\n", 300)}},
       0,
       ""},
      {"paths of 200 segments matched without regard to case",
       {{"M.bas", "Sub S()\r\nEnd Sub\r\n"},
        {"x/y.txt", ""},
        {"P.vbp", "Type=Exe\r\n" + Repeated("Module=" + Repeated("X/../", 200) + "m.BAS\r\n", 3) +
                      "Module=" + Repeated("./", 500) + "M.bas\r\n"}},
       0,
       ""},
      {"a group naming one project 300 times",
       {{"P.vbp", "Type=Exe\r\n"},
        {"g.vbg", "VBGROUP 5.0\r\n" + Repeated("Project=P.vbp\r\n", 300)}},
       0,
       "",
       "g.vbg"},
  };
}

// Far above what the command needs on two threads (some 100 MB of address
// space, most of it reserved and never touched), far below what any of the
// inputs took before it was bounded (the doubling 1.9 GB). Each thread
// reserves some 40 MB for its stack and heap, so the runs here take a fixed
// number of threads, not the machine's cores.
constexpr unsigned long kAddressSpace = 512ul << 20;
constexpr const char* kJobs = "2";
// What is resident at most: the command on the example project holds about
// 10 MB, none of these inputs may add more than a few MB to that. Under
// AddressSanitizer it holds some 50 MB from the start, and freed memory
// stays in its quarantine: only a blow-up beyond that is seen there.
constexpr long kMaxResidentKb = (kAddressSanitizer ? 256 : 32) * 1024;

TEST(ResourceBoundsTest, SmallHostileInputsEndAsStatedWithinMemoryAndTime) {
  ProcessSetup setup;
  // AddressSanitizer reserves terabytes of address space for its shadow
  // memory, which neither RLIMIT_AS nor RLIMIT_DATA allow: under it the
  // address space is not bounded, the time more widely, as it runs slower.
  setup.bounds.address_space_bytes = kAddressSanitizer ? 0 : kAddressSpace;
  setup.bounds.cpu_seconds = kAddressSanitizer ? 30 : 2;
  setup.bounds.wall_seconds = kAddressSanitizer ? 120 : 20;
  setup.bounds.file_size_bytes = 4ul << 20;
  for (const Hostile& c : HostileInputs()) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    size_t bytes = 0;
    for (const auto& [name, text] : c.files) {
      dir.Write(name, text);
      bytes += text.size();
    }
    ASSERT_LE(bytes, 128u << 10);  // a few KB; the known crashes up to 120 KB
    const ProcessRun run =
        RunQorvexProcess({"analyse", "-q", "--warnings=all", "--jobs", kJobs,
                          dir.path() + "/" + c.input},
                         setup);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.message.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_LE(run.max_resident_kb, kMaxResidentKb);
  }
}

// Memory that runs out, here the address space of fifteen threads' stacks
// and heaps, ends the run with a message and status 1, not with an abort,
// and leaves the file named by -o as it was.
TEST(ResourceBoundsTest, MemoryThatRunsOutIsAFailedRunThatSaysSo) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address space is not bounded under AddressSanitizer";
  ProcessSetup setup;
  setup.bounds.address_space_bytes = 48ul << 20;
  ScratchDir dir;
  dir.Write("M.bas", "Sub S()\r\nEnd Sub\r\n");
  dir.Write("P.vbp", "Type=Exe\r\n" + Repeated("Module=M.bas\r\n", 30));
  dir.Write("out.tsv", "kept\n");
  const ProcessRun run = RunQorvexProcess(
      {"analyse", "-q", "--jobs", "15", "-o", dir.path() + "/out.tsv", dir.path() + "/P.vbp"},
      setup);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "qorvex: out of memory\n");
  EXPECT_EQ(ReadFile(dir.path() + "/out.tsv"), "kept\n");
}

}  // namespace
}  // namespace qorvex::testing
