// Where the output goes and what a failed write says: standard output and
// -o with devices, FIFOs, folders and files that cannot be replaced.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"
#include "tests/support/unprivileged.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

std::vector<VbModule> OneModule() {
  return {{"Module", "A", "Public gA As Long\nPublic Sub PA()\n    gA = 1\nEnd Sub\n"}};
}

std::vector<std::string> Analyse(const TempProject& project, std::vector<std::string> output) {
  std::vector<std::string> args = {"analyse", "-q", "--format", "tsv", "--table", "modules"};
  args.insert(args.end(), output.begin(), output.end());
  args.push_back(project.Vbp().string());
  return args;
}

TEST(OutputTest, TargetsThatAreNoFileToReplace) {
  TempProject project(OneModule());
  ScratchDir dir;
  const std::string tables = RunQorvexProcess(Analyse(project, {})).out;
  ASSERT_EQ(tables.rfind("Modul\tLOC", 0), 0u);
  struct Case {
    std::vector<std::string> output;  // the -o option, if any
    std::string stdout_path;          // where standard output goes; empty: captured
    int status;
    std::string out;
    std::string err;
  } const cases[] = {
      {{}, "/dev/full", 1, "", "qorvex: cannot write standard output: No space left on device\n"},
      {{"-o", "/dev/full"}, "", 1, "", "qorvex: cannot write /dev/full: No space left on device\n"},
      {{"-o", "/dev/null"}, "", 0, "", ""},
      {{"-o", "-"}, "", 0, tables, ""},
      {{"--output=/dev/stdout"}, "", 0, tables, ""},
      {{"-o", "-"},
       "/dev/full",
       1,
       "",
       "qorvex: cannot write standard output: No space left on device\n"},
      {{"-o", dir.path()}, "", 1, "", "qorvex: cannot write " + dir.path() + ": Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.output.empty() ? "" : c.output.back()) + " > " + c.stdout_path);
    ProcessSetup setup;
    setup.stdout_path = c.stdout_path;
    setup.working_folder = dir.path();
    const ProcessRun run = RunQorvexProcess(Analyse(project, c.output), setup);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    if (c.stdout_path.empty()) {
      EXPECT_EQ(run.out, c.out);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // no file "-", no temporary file

  // A link that leads nowhere is refused, not replaced by a file.
  ScratchDir links;
  const std::string dangling = links.path() + "/dangling", loop = links.path() + "/loop";
  std::filesystem::create_symlink(links.path() + "/missing", dangling);
  std::filesystem::create_symlink(loop, loop);
  for (const auto& [link, reason] : {std::pair{dangling, "dangling symbolic link"},
                                     std::pair{loop, "Too many levels of symbolic links"}}) {
    const ProcessRun run = RunQorvexProcess(Analyse(project, {"-o", link}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "qorvex: cannot write " + link + ": " + reason + "\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(links.path()), {}), 2);

  // A FIFO takes the text as it is written, without a temporary file beside it.
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // open at both ends: no blocking
  ASSERT_GE(reader, 0);
  const ProcessRun run = RunQorvexProcess(Analyse(project, {"-o", fifo}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::string read(tables.size() + 16, '\0');
  const ssize_t n = ::read(reader, read.data(), read.size());
  close(reader);
  EXPECT_EQ(read.substr(0, n > 0 ? static_cast<size_t>(n) : 0), tables);
}

// Files are replaced through a temporary file beside them; a file that may
// not be written is refused as a shell's `>` refuses it, and a folder that
// takes no temporary file is named. Run with an ordinary user's rights, since
// root may write both.
TEST(OutputTest, FilesThatMayNotBeReplaced) {
  TempProject project(OneModule());
  ScratchDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string open_folder = dir.path() + "/open";
  const std::string closed_folder = dir.path() + "/closed";
  const std::string read_only = dir.Write("open/read-only.tsv", "kept\n");
  const std::string writable = dir.Write("closed/writable.tsv", "kept\n");
  ASSERT_EQ(chmod(read_only.c_str(), 0444), 0);
  ASSERT_EQ(chmod(open_folder.c_str(), 0777), 0);
  ASSERT_EQ(chmod(writable.c_str(), 0666), 0);
  ASSERT_EQ(chmod(closed_folder.c_str(), 0555), 0);
  struct Case {
    std::string target;
    std::string err;
  } const cases[] = {
      {read_only, "qorvex: cannot write " + read_only + ": Permission denied\n"},
      {writable, "qorvex: cannot write " + writable + ": cannot create a temporary file in " +
                     closed_folder + ": Permission denied\n"},
  };
  const std::string unreachable = WhyUnprivilegedCannotRun(QORVEX_EXECUTABLE);
  if (!unreachable.empty()) {
    chmod(closed_folder.c_str(), 0755);
    GTEST_SKIP() << unreachable;
  }
  ProcessSetup ordinary;
  ordinary.as_ordinary_user = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const ProcessRun run = RunQorvexProcess(Analyse(project, {"-o", c.target}), ordinary);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(ReadFile(c.target), "kept\n");
  }
  EXPECT_EQ(std::filesystem::directory_iterator(open_folder)->path(), read_only);  // nothing left

  // Root's shell writes a read-only file, and so does root's qorvex.
  if (RunningAsRoot()) {
    const ProcessRun run = RunQorvexProcess(Analyse(project, {"-o", read_only}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(read_only).rfind("Modul\tLOC", 0), 0u);
  }
  chmod(closed_folder.c_str(), 0755);  // so that the scratch folder can be removed
}

// A reader that has gone before the output is written: the command says so
// and ends with status 1, as for any output it cannot write.
TEST(OutputTest, AReaderThatHasGoneIsACannotWrite) {
  TempProject project(OneModule());
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  ScratchDir dir;
  const std::string err = dir.path() + "/err";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    execl(QORVEX_EXECUTABLE, "qorvex", "analyse", "-q", project.Vbp().c_str(), nullptr);
    _exit(127);
  }
  close(ends[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(err), "qorvex: cannot write standard output: Broken pipe\n");
}

}  // namespace
}  // namespace qorvex::testing
