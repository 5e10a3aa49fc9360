// Windows only: the paths a project written on Windows holds. Drive letters
// and the long form name files of this machine; names compare without case,
// and the loader reports the case found on disk.
#include <gtest/gtest.h>

#include <string>

#include "platform/vbfiles/loader.h"
#include "tests/support/test_files.h"

namespace qorvex::vbfiles {
namespace {

using testing::ScratchDir;

// `path` with '\' for '/' and, from its folder part on, in upper case.
std::string AsWrittenOnWindows(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return path;
}

TEST(WindowsPathsTest, DriveLettersLongFormsAndCaseResolve) {
  ScratchDir dir;  // C:/users/.../Temp/qorvex-vbfiles-...
  dir.Write("Lib/Modul.bas", "Attribute VB_Name = \"Modul\"\r\nPublic Sub S()\r\nEnd Sub\r\n");
  const std::string absolute = dir.path() + "/Lib/Modul.bas";
  const std::string vbp = dir.Write(
      "p/P.vbp", "Type=Exe\r\n"
                 "Module=A; " + AsWrittenOnWindows(absolute) + "\r\n"
                 "Module=B; \\\\?\\" + AsWrittenOnWindows(absolute) + "\r\n"
                 "Module=C; ..\\LIB\\modul.BAS\r\n"
                 "Module=D; \\\\no-such-server\\share\\x.bas\r\n"
                 "Module=E; C:relative.bas\r\n");
  const LoadResult r = LoadInputs({vbp}, LoadOptions{});
  ASSERT_EQ(r.projects.size(), 1u);
  VBComponents& c = r.projects[0]->VBComponents();
  ASSERT_EQ(c.Count(), 3);
  // The root as written, every segment behind it as stored.
  EXPECT_EQ(c.Item(1)->File(), absolute.substr(0, 3) + dir.path().substr(3) + "/Lib/Modul.bas");
  EXPECT_EQ(c.Item(2)->File(), "//?/" + absolute.substr(0, 3) + dir.path().substr(3) +
                                   "/Lib/Modul.bas");
  EXPECT_EQ(c.Item(3)->File(), "../Lib/Modul.bas");
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0].line, 5);
  EXPECT_EQ(r.messages[0].text, "file not found: \\\\no-such-server\\share\\x.bas");
  EXPECT_EQ(r.messages[1].line, 6);
}

}  // namespace
}  // namespace qorvex::vbfiles
