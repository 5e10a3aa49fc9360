// The settings store on disk: defaults for what is not there, writes that
// keep the rest of the file, and writes that fail with the file and the
// reason instead of silently.
#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/settings/config_dir.h"
#include "source/utf.h"
#include "tests/support/test_files.h"
#ifndef _WIN32
#include "tests/support/unprivileged.h"
#endif

namespace qorvex::settings {
namespace {

using testing::ReadFile;
#ifndef _WIN32
using testing::RunUnprivileged;
#endif
using testing::ScratchDir;

// Tests point an IniSettingsStore at a folder inside a ScratchDir, save and read settings through
// it, and compare the raw bytes of the file, so that a reader and a writer with the same mistake
// cannot hide each other. DisplayOnConnect is the shared read and ExpectWriteFails the shared
// failing write. The application name in kApp gives the file name, QorvexAddIn.ini, which tests
// also create by hand before the store opens it. The last test touches no disk: it passes
// environment values straight to ConfigDirectoryFrom.
constexpr char16_t kApp[] = u"QorvexAddIn";

// No test stores "default", so this result means that nothing was found, while "0" or "1" came
// from the file.
std::string DisplayOnConnect(IniSettingsStore& store) {
  return ToUtf8(store.GetSetting(kApp, u"Settings", u"DisplayOnConnect", u"default"));
}

TEST(SettingsStoreTest, MissingFileGivesTheDefaultAndAWriteMakesIt) {
  ScratchDir dir;
  // Neither config nor qorvex exists yet, so the first save has to create both levels.
  IniSettingsStore store(dir.path() + "/config/qorvex");
  EXPECT_EQ(DisplayOnConnect(store), "default");
  store.SaveSetting(kApp, u"Settings", u"DisplayOnConnect", u"0");
  const std::string file = dir.path() + "/config/qorvex/QorvexAddIn.ini";
  EXPECT_EQ(store.FilePath(kApp), file);
  EXPECT_EQ(ReadFile(file), "[Settings]\nDisplayOnConnect=0\n");
  EXPECT_EQ(DisplayOnConnect(store), "0");
  // A value is found by section and key together: a known section with another key, or a known key
  // in another section, gives the caller's default.
  EXPECT_EQ(store.GetSetting(kApp, u"Settings", u"Other", u"d"), u"d");
  EXPECT_EQ(store.GetSetting(kApp, u"Other", u"DisplayOnConnect", u"d"), u"d");
  // Text that is not ASCII is kept as UTF-8.
  store.SaveSetting(kApp, u"Settings", u"Größe", u"Ø 1");
  EXPECT_EQ(store.GetSetting(kApp, u"Settings", u"Größe", u""), u"Ø 1");
}

TEST(SettingsStoreTest, AWriteKeepsTheRestOfTheFileAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  // The comment, the CRLF ends, the blanks around one '=' and the key behind the changed one would
  // be lost if the file were rebuilt from parsed values. Only the 1 may become 0.
  const std::string before =
      "; written by hand\r\n[Window]\r\nDock = left\r\n\r\n[Settings]\r\nDisplayOnConnect=1\r\n"
      "Zoom=2\r\n";
  const std::string file = dir.Write("QorvexAddIn.ini", before);
  IniSettingsStore store(dir.path());
  store.SaveSetting(kApp, u"Settings", u"DisplayOnConnect", u"0");
  EXPECT_EQ(
      ReadFile(file),
      "; written by hand\r\n[Window]\r\nDock = left\r\n\r\n[Settings]\r\nDisplayOnConnect=0\r\n"
      "Zoom=2\r\n");
  // The one entry is the .ini file itself; a leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The error names the file and the reason; what was there before stays.
void ExpectWriteFails(IniSettingsStore& store, const std::string& reason) {
  try {
    store.SaveSetting(kApp, u"Settings", u"DisplayOnConnect", u"1");
    // Reached only when SaveSetting returns without throwing.
    ADD_FAILURE() << "no error, expected: " << reason;
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + store.FilePath(kApp) + ": " + reason);
  }
}

TEST(SettingsStoreTest, ADirectoryInTheFilesPlace) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.path() + "/QorvexAddIn.ini");
  IniSettingsStore store(dir.path());
  ExpectWriteFails(store, "is a directory");
  // The failed write must not remove or replace the directory, and reading it gives the default
  // instead of an error.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/QorvexAddIn.ini"));
  EXPECT_EQ(DisplayOnConnect(store), "default");
}

TEST(SettingsStoreTest, AFileInTheFoldersPlace) {
  ScratchDir dir;
  const std::string blocker = dir.Write("qorvex", "x");
  // The store's folder is itself a regular file, so the path of the .ini file leads through
  // something that is no directory.
  IniSettingsStore store(blocker);
  ExpectWriteFails(store, "Not a directory");
  EXPECT_EQ(ReadFile(blocker), "x");
}

TEST(SettingsStoreTest, AnUnwritableFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "needs POSIX: permission bits, and a user other than root to obey them";
#else
  ScratchDir dir;
  const std::string file = dir.Write("qorvex/QorvexAddIn.ini", "[Settings]\nDisplayOnConnect=0\n");
  const std::string folder = dir.path() + "/qorvex";
  // Reachable and readable for anyone, the folder writable for nobody (the
  // file itself may be written: what stops the write is the folder).
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  // 0555 keeps read and search permission, so the stored value can still be read below while no
  // new file can be created.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  // The lambda reports by its returned text, empty for success, which is checked after the call.
  const std::string failure = RunUnprivileged([&]() -> std::string {
    IniSettingsStore store(folder);
    try {
      store.SaveSetting(kApp, u"Settings", u"DisplayOnConnect", u"1");
      return "the write succeeded";
    } catch (const HostError& e) {
      const std::string expected = "cannot write " + store.FilePath(kApp) +
                                   ": cannot create a temporary file in " + folder +
                                   ": Permission denied";
      if (e.what() != expected)
        return std::string("error \"") + e.what() + "\", expected \"" + expected + "\"";
    }
    if (DisplayOnConnect(store) != "0") return "the stored value changed";
    return "";
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(ReadFile(file), "[Settings]\nDisplayOnConnect=0\n");
#endif
}

TEST(SettingsStoreTest, NoConfigurationFolder) {
  // An empty folder name stands for no folder at all: reads still work, and only a write is an
  // error.
  IniSettingsStore store("");
  EXPECT_EQ(DisplayOnConnect(store), "default");
  ExpectWriteFails(store, "no configuration folder (neither XDG_CONFIG_HOME nor HOME is set)");
}

TEST(SettingsStoreTest, WhereTheFolderIs) {
  const struct {
    const char* xdg;
    const char* home;
    // An absolute xdg wins and loses its trailing slashes; unset, empty or relative, it gives way
    // to home plus /.config. Without an absolute home either, there is no folder.
    std::optional<std::string> folder;
  } cases[] = {
      {"/xdg", "/home/u", "/xdg/qorvex"},
      {"/xdg//", "/home/u", "/xdg/qorvex"},
      {nullptr, "/home/u", "/home/u/.config/qorvex"},
      {"", "/home/u/", "/home/u/.config/qorvex"},
      {"relative", "/home/u", "/home/u/.config/qorvex"},
      {nullptr, "relative", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // Streaming a null char pointer is not allowed, hence "unset" in the message.
    EXPECT_EQ(ConfigDirectoryFrom(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
  }
}

}  // namespace
}  // namespace qorvex::settings
