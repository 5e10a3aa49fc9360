// Reading files into a buffer that serves file after file.
#include "platform/files/file_system.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace qorvex::files {
namespace {

using testing::ScratchDir;

// One buffer takes a file of 100000 bytes, then one of 9, then an empty one, so bytes left from an
// earlier read would show in the next result. Each result is compared before the next call reuses
// the buffer.
TEST(FileSystemTest, ReusedBufferGivesEachFileExactly) {
  ScratchDir dir;
  const std::string large = dir.Write("large.bas", std::string(100000, 'x'));
  const std::string small = dir.Write("small.bas", "Sub A()\r\n");
  const std::string empty = dir.Write("empty.bas", "");
  dir.Write("folder/inner.txt", "x");

  std::string buffer;
  std::string error;
  std::optional<std::string_view> read = ReadWholeFileInto(large, buffer, error);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, std::string(100000, 'x'));
  read = ReadWholeFileInto(small, buffer, error);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, "Sub A()\r\n");  // not the large file's rest behind it
  read = ReadWholeFileInto(empty, buffer, error);
  // This checks the optional, not the text: an empty file is a successful read that gives an empty
  // view, while a failure gives no view at all.
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->empty());

  EXPECT_FALSE(ReadWholeFileInto(dir.path() + "/folder", buffer, error));
  EXPECT_EQ(error, "is a directory");
  EXPECT_FALSE(ReadWholeFileInto(dir.path() + "/missing.bas", buffer, error));
  EXPECT_EQ(error, "No such file or directory");

  // The preset text shows that the read replaces what the string held instead of appending to it.
  std::string bytes = "stale";
  ASSERT_TRUE(ReadWholeFile(small, bytes, error));
  EXPECT_EQ(bytes, "Sub A()\r\n");
}

TEST(FileSystemTest, MakesMissingDirectoriesOnly) {
  ScratchDir dir;
  std::string error;
  ASSERT_TRUE(MakeDirectories(dir.path() + "/a/b/c", 0700, error)) << error;
  EXPECT_TRUE(IsDirectory(dir.path() + "/a/b/c"));
  EXPECT_TRUE(MakeDirectories(dir.path() + "/a/b", 0700, error));  // already there
  const std::string file = dir.Write("file", "x");
  EXPECT_FALSE(MakeDirectories(file, 0700, error));
  EXPECT_EQ(error, "Not a directory");
  // A plain file in the middle of the path fails with the same error as one at its end.
  EXPECT_FALSE(MakeDirectories(file + "/below", 0700, error));
  EXPECT_EQ(error, "Not a directory");
  EXPECT_EQ(testing::ReadFile(file), "x");
}

}  // namespace
}  // namespace qorvex::files
