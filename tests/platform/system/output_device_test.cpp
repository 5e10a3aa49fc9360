// The output targets that are no file to replace: the null device takes the
// text, a console named as a file is refused, a file is left to the caller.
#include "platform/system/output_device.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"

namespace qorvex::system {
namespace {

TEST(OutputDeviceTest, DevicesFoldersAndFiles) {
#ifdef _WIN32
  EXPECT_EQ(WriteUnlessFile("NUL", "text"), "");
  const std::optional<std::string> console = WriteUnlessFile("CON", "text");
  ASSERT_TRUE(console.has_value());  // refused, however the console is there or not
  EXPECT_NE(*console, "");
  EXPECT_FALSE(std::filesystem::exists("CON"));
#else
  EXPECT_EQ(WriteUnlessFile("/dev/null", "text"), "");
#endif
  testing::ScratchDir dir;
  EXPECT_EQ(WriteUnlessFile(dir.path(), "text"), "Is a directory");
  EXPECT_EQ(WriteUnlessFile(dir.path() + "/new.txt", "text"), std::nullopt);
  EXPECT_EQ(WriteUnlessFile(dir.Write("old.txt", "old"), "text"), std::nullopt);
  EXPECT_EQ(testing::ReadFile(dir.path() + "/old.txt"), "old");
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/new.txt"));
}

}  // namespace
}  // namespace qorvex::system
