// The order of the syncs of an atomic replacement, as the system sees them:
// this test program defines fsync itself, so the library's calls reach it.
// A killed writer cannot show a sync that is missing; these records can.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/atomic_write_steps.h"

namespace {

// The events seen: a step of the write, or an fsync of a regular file or a
// folder with its inode ("sync file 1234").
std::vector<std::string>* recorded = nullptr;

std::string Synced(const char* what, ino_t inode) {
  return std::string("sync ") + what + " " + std::to_string(inode);
}

}  // namespace

extern "C" int fsync(int fd) {
  struct stat info;
  if (recorded != nullptr && fstat(fd, &info) == 0) {
    recorded->push_back(Synced(S_ISDIR(info.st_mode) ? "folder" : "file", info.st_ino));
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace qorvex::files {
namespace {

namespace fs = std::filesystem;

TEST(AtomicSyncTest, SyncsTheDataBeforeTheRenameAndTheFolderAfterIt) {
  const fs::path dir = fs::temp_directory_path() / ("qorvex-sync-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<std::string> events;
  recorded = &events;
  atomic_write_step_hook = [](AtomicWriteStep step) {
    if (step == AtomicWriteStep::kRenamed) recorded->push_back("renamed");
  };
  std::string error;
  const bool written = WriteFileAtomically((dir / "out.txt").string(), "new", error);
  atomic_write_step_hook = nullptr;
  recorded = nullptr;
  ASSERT_TRUE(written) << error;
  struct stat file, folder;
  ASSERT_EQ(stat((dir / "out.txt").c_str(), &file), 0);
  ASSERT_EQ(stat(dir.c_str(), &folder), 0);
  fs::remove_all(dir);
  // The file synced is the one the target now is, the folder its own.
  EXPECT_EQ(events, (std::vector<std::string>{Synced("file", file.st_ino), "renamed",
                                              Synced("folder", folder.st_ino)}));
}

}  // namespace
}  // namespace qorvex::files
