// Replacing an output file: the content arrives whole, and nothing but the
// target changes: not a file that happens to carry a temporary-looking
// name, not a link, not the permission bits.
#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace qorvex::files
