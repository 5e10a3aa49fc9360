// Replacing an output file: the content arrives whole, and nothing but the
// target changes: not a file that happens to carry a temporary-looking
// name, not a link, not the permission bits; a killed writer's temporary
// file is removed by a later write once it is stale.
#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

namespace qorvex::files {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_ = fs::temp_directory_path() / ("qorvex-atomic-" + std::to_string(::getpid()));
};

TEST_F(AtomicFileTest, ReplacesOnlyTheTarget) {
  const fs::path out = dir_ / "out.txt";
  Write(out, "old");
  ::chmod(out.c_str(), 0600);
  Write(dir_ / "out.txt.tmp", "keep");  // a name a fixed temporary would have taken
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(out.string(), "new", error)) << error;
  EXPECT_EQ(Read(out), "new");
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(dir_ / "out.txt.tmp"), "keep");
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A text made while it is written arrives whole; one given up half-way
// leaves the old content and no temporary file.
TEST_F(AtomicFileTest, ATextMadeInPiecesArrivesWholeOrNotAtAll) {
  const fs::path out = dir_ / "out.txt";
  Write(out, "old");
  std::string error;
  const auto pieces = [](bool give_up) {
    return [give_up](const WritePiece& write) {
      for (const char* piece : {"one ", "two ", "three"}) {
        if (!write(piece)) return false;
      }
      return !give_up;
    };
  };
  EXPECT_FALSE(WriteFileAtomically(out.string(), pieces(true), error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(Read(out), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  ASSERT_TRUE(WriteFileAtomically(out.string(), pieces(false), error)) << error;
  EXPECT_EQ(Read(out), "one two three");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FollowsALinkAndRefusesAFolder) {
  const fs::path real = dir_ / "real.txt";
  Write(real, "old");
  fs::create_symlink(real, dir_ / "link.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically((dir_ / "link.txt").string(), "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(Read(real), "new");

  fs::create_directory(dir_ / "d");
  fs::create_directory(dir_ / "d.tmp");
  EXPECT_FALSE(WriteFileAtomically((dir_ / "d").string(), "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir_ / "d"));
  EXPECT_TRUE(fs::is_directory(dir_ / "d.tmp"));
  // A folder that does not exist: the error, and no file made anywhere.
  EXPECT_FALSE(WriteFileAtomically((dir_ / "missing" / "x.txt").string(), "x", error));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

TEST_F(AtomicFileTest, RefusesALinkThatLeadsNowhere) {
  fs::create_symlink(dir_ / "missing", dir_ / "dangling");
  fs::create_symlink(dir_ / "loop", dir_ / "loop");
  for (const auto& [link, reason] : {std::pair{"dangling", "dangling symbolic link"},
                                     std::pair{"loop", "Too many levels of symbolic links"}}) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically((dir_ / link).string(), "x", error));
    EXPECT_EQ(error, reason);
    EXPECT_TRUE(fs::is_symlink(dir_ / link));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// The names in the folder, sorted.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void Age(const fs::path& p, std::chrono::minutes age) {
  fs::last_write_time(p, fs::file_time_type::clock::now() - age);
}

TEST_F(AtomicFileTest, AKilledWriteLeavesATemporaryOfOursThatALaterOneRemoves) {
  const fs::path out = dir_ / "out.txt";
  Write(out, "old");
  // The writer is killed in the middle of its write: SIGXFSZ, once the
  // temporary file passes the size limit.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit no_core{0, 0}, small{16, 16};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    WriteFileAtomically(out.string(), std::string(4096, 'x'), error);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Read(out), "old");
  std::vector<std::string> names = Names(dir_);
  ASSERT_EQ(names.size(), 2u);
  const std::string left = names[0];
  EXPECT_TRUE(std::regex_match(left, std::regex(R"(\.out\.txt\.qorvex-tmp-[A-Za-z0-9]{6})")))
      << left;

  // Young ones may be a live writer's; names of another pattern or target,
  // folders and links are never ours.
  Age(dir_ / left, std::chrono::minutes(11));
  for (const std::string name :
       {".out.txt.qorvex-tmp-young1", ".out.txt.qorvex-tmp-short", ".out.txt.qorvex-tmp-toolong",
        ".other.txt.qorvex-tmp-AbC123", "out.txt.qorvex-tmp-AbC123"}) {
    Write(dir_ / name, "keep");
    if (name != ".out.txt.qorvex-tmp-young1") Age(dir_ / name, std::chrono::minutes(11));
  }
  fs::create_directory(dir_ / ".out.txt.qorvex-tmp-folder");
  Age(dir_ / ".out.txt.qorvex-tmp-folder", std::chrono::minutes(11));
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(out.string(), "new", error)) << error;
  EXPECT_EQ(Read(out), "new");
  EXPECT_EQ(Names(dir_),
            (std::vector<std::string>{".other.txt.qorvex-tmp-AbC123", ".out.txt.qorvex-tmp-folder",
                                      ".out.txt.qorvex-tmp-short", ".out.txt.qorvex-tmp-toolong",
                                      ".out.txt.qorvex-tmp-young1", "out.txt",
                                      "out.txt.qorvex-tmp-AbC123"}));
}

}  // namespace
}  // namespace qorvex::files
