// Windows only: replacing a file with MoveFileExW. The content arrives whole
// and nothing else in the folder changes; a read-only target stays as it
// was; a writer ended at any step (TerminateProcess in a child process, the
// nearest Windows has to SIGKILL) leaves the old or the new content, and its
// temporary file goes with a later write once it is stale.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/atomic_write_steps.h"
#include "tests/support/test_files.h"

namespace qorvex::files {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScratchDir;

constexpr char kChildStep[] = "QORVEX_KILLED_WRITE_STEP";
constexpr char kChildTarget[] = "QORVEX_KILLED_WRITE_TARGET";

size_t EntriesIn(const std::string& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WindowsAtomicFileTest, ReplacesOnlyTheTargetAndRefusesAReadOnlyOne) {
  ScratchDir dir;
  const std::string out = dir.Write("out.txt", "old");
  dir.Write("out.txt.tmp", "keep");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(out, "new\n", error)) << error;
  EXPECT_EQ(ReadFile(out), "new\n");
  EXPECT_EQ(ReadFile(dir.path() + "/out.txt.tmp"), "keep");
  EXPECT_EQ(EntriesIn(dir.path()), 2u);

  const std::string locked = dir.Write("locked.txt", "mine");
  ASSERT_TRUE(SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(WriteFileAtomically(locked, "theirs", error));
  EXPECT_EQ(error, "Permission denied");
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFile(locked), "mine");
  EXPECT_EQ(EntriesIn(dir.path()), 3u);

  EXPECT_FALSE(WriteFileAtomically(dir.path(), "x", error));
  EXPECT_EQ(error, "Is a directory");
}

// A text made while it is written arrives whole; one given up half-way
// leaves the old content and no temporary file.
TEST(WindowsAtomicFileTest, ATextMadeInPiecesArrivesWholeOrNotAtAll) {
  ScratchDir dir;
  const std::string out = dir.Write("out.txt", "old");
  std::string error;
  const auto pieces = [](bool give_up) {
    return [give_up](const WritePiece& write) {
      for (const char* piece : {"one ", "two ", "three"}) {
        if (!write(piece)) return false;
      }
      return !give_up;
    };
  };
  EXPECT_FALSE(WriteFileAtomically(out, pieces(true), error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(ReadFile(out), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
  ASSERT_TRUE(WriteFileAtomically(out, pieces(false), error)) << error;
  EXPECT_EQ(ReadFile(out), "one two three");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// In the child: the write of the target, ended at the step the parent names.
TEST(WindowsAtomicFileTest, KilledWriterChild) {
  const char* step = std::getenv(kChildStep);
  const char* target = std::getenv(kChildTarget);
  if (step == nullptr || target == nullptr) GTEST_SKIP() << "runs only as the child of the next test";
  static int end_at = std::atoi(step);
  atomic_write_step_hook = [](AtomicWriteStep s) {
    if (static_cast<int>(s) == end_at) TerminateProcess(GetCurrentProcess(), 9);
  };
  std::string error;
  WriteFileAtomically(target, std::string(1 << 20, 'n'), error);
  TerminateProcess(GetCurrentProcess(), 0);
}

TEST(WindowsAtomicFileTest, AWriterEndedAtAnyStepLeavesOldOrNewContent) {
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  ScratchDir dir;
  const std::string out = dir.Write("out.txt", "old");
  for (int step = 0; step < kAtomicWriteSteps; ++step) {
    _putenv_s(kChildStep, std::to_string(step).c_str());
    _putenv_s(kChildTarget, out.c_str());
    std::wstring command = L"\"" + std::wstring(self) +
                           L"\" --gtest_filter=WindowsAtomicFileTest.KilledWriterChild";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &child));
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    EXPECT_EQ(status, 9u) << "step " << step;
    const std::string content = ReadFile(out);
    if (step < static_cast<int>(AtomicWriteStep::kRenamed)) {
      EXPECT_EQ(content, "old") << "step " << step;
    } else {
      EXPECT_EQ(content, std::string(1 << 20, 'n')) << "step " << step;
    }
    dir.Write("out.txt", "old");
  }
  _putenv_s(kChildStep, "");
  _putenv_s(kChildTarget, "");
  // The temporary files the ended writers left are young: the next write
  // keeps them. Aged past ten minutes, they go.
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(out, "again", error)) << error;
  const size_t left = EntriesIn(dir.path()) - 1;
  EXPECT_GT(left, 0u);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename() == "out.txt") continue;
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  ASSERT_TRUE(WriteFileAtomically(out, "last", error)) << error;
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
  EXPECT_EQ(ReadFile(out), "last");
}

}  // namespace
}  // namespace qorvex::files
