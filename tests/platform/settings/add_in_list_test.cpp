// The add-in list file: entries with their raw values and states, changes
// that rewrite one entry and keep the rest of the file, and failures that
// name the file and the reason.
#include "platform/settings/add_in_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "source/host_services.h"
#include "tests/support/test_files.h"

namespace qorvex::settings {
namespace {

using testing::ReadFile;
using testing::ScratchDir;

// The parts of an AddInEntry that the tests compare. The defaulted operator== lets whole vectors
// be checked at once, order included.
struct Entry {
  std::string id, value;
  AddInState state;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(const AddInList& list) {
  std::vector<Entry> entries;
  for (const AddInEntry& e : list.Entries()) entries.push_back({e.id, e.value, e.state});
  return entries;
}

constexpr AddInState kRegistered = AddInState::kRegistered;
constexpr AddInState kLoaded = AddInState::kLoaded;
constexpr AddInState kAtStartup = AddInState::kLoadedAtStartup;

// One line for each rule of reading: blanks around the equals sign, a number that is no known
// state (7), an empty value, and a key repeated in other case. The CRLF ends and the section
// behind show whether a write keeps what it does not own.
const std::string kFile =
    "; add-ins of this host\r\n"
    "[Add-Ins32]\r\n"
    "QorvexAddIn.Connect=3\r\n"
    "Anderes.Connect = 1\r\n"
    "Alt.Connect=7\r\n"
    "Leer.Connect=\r\n"
    "qorvexaddin.connect=1\r\n"
    "\r\n"
    "[Other]\r\n"
    "Key=Value\r\n";

TEST(AddInListTest, EntriesInFileOrderWithTheirValuesAndStates) {
  ScratchDir dir;
  AddInList list(dir.Write("vbaddin.ini", kFile));
  list.Load();
  // Any other value counts as registered; a key written twice counts once,
  // with its first value.
  EXPECT_EQ(EntriesOf(list), (std::vector<Entry>{{"QorvexAddIn.Connect", "3", kAtStartup},
                                                 {"Anderes.Connect", "1", kLoaded},
                                                 {"Alt.Connect", "7", kRegistered},
                                                 {"Leer.Connect", "", kRegistered}}));
  // Find ignores case but gives back the id as the file spells it.
  ASSERT_NE(list.Find("ANDERES.connect"), nullptr);
  EXPECT_EQ(list.Find("ANDERES.connect")->id, "Anderes.Connect");
  EXPECT_EQ(list.Find("Fehlt.Connect"), nullptr);
}

TEST(AddInListTest, MissingFileOrSectionIsAnEmptyList) {
  ScratchDir dir;
  AddInList missing(dir.path() + "/vbaddin.ini");
  missing.Load();
  EXPECT_TRUE(missing.Entries().empty());
  // Only [Add-Ins32] is read; entries under a similar section name do not count.
  AddInList other(dir.Write("other.ini", "[Add-Ins16]\nAlt=1\n"));
  other.Load();
  EXPECT_TRUE(other.Entries().empty());
  AddInList nowhere("");
  nowhere.Load();
  EXPECT_TRUE(nowhere.Entries().empty());
}

TEST(AddInListTest, SettingAStateRewritesThatEntryOnly) {
  ScratchDir dir;
  const std::string path = dir.Write("vbaddin.ini", kFile);
  AddInList list(path);
  list.Load();
  list.SetState("Anderes.Connect", kAtStartup);
  list.SetState("Neu.Connect", kLoaded);
  std::string expected = kFile;
  // 19 is the length of "Anderes.Connect = 1". Only the digit changes; the blanks around the
  // equals sign stay.
  expected.replace(expected.find("Anderes.Connect = 1"), 19, "Anderes.Connect = 3");
  // The match starts at the line end of the blank line before [Other], so the new entry goes right
  // behind the section's last one and the blank line still separates the sections.
  expected.insert(expected.find("\r\n[Other]"), "Neu.Connect=1\r\n");
  EXPECT_EQ(ReadFile(path), expected);
  // SetState also brings the entries in memory up to date; there is no second Load here.
  EXPECT_EQ(EntriesOf(list), (std::vector<Entry>{{"QorvexAddIn.Connect", "3", kAtStartup},
                                                 {"Anderes.Connect", "3", kAtStartup},
                                                 {"Alt.Connect", "7", kRegistered},
                                                 {"Leer.Connect", "", kRegistered},
                                                 {"Neu.Connect", "1", kLoaded}}));
  // An entry of another value becomes one of the three when it is set.
  list.SetState("alt.connect", kRegistered);
  // The 7 becomes 0, and the key keeps the file's spelling although it was set as alt.connect. The
  // line ends in the pattern make it match a whole line.
  EXPECT_NE(ReadFile(path).find("\r\nAlt.Connect=0\r\n"), std::string::npos);
  // The list file is alone in its folder, so the writes left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AddInListTest, SettingAStateWritesIntoTheFileAsItIsNow) {
  ScratchDir dir;
  // The qorvex folder does not exist yet; the first SetState has to create it along with the file.
  AddInList list(dir.path() + "/qorvex/vbaddin.ini");
  list.Load();
  list.SetState("QorvexAddIn.Connect", kRegistered);
  EXPECT_EQ(ReadFile(list.Path()), "[Add-Ins32]\nQorvexAddIn.Connect=0\n");
  // Another program adds an entry meanwhile; it stays.
  dir.Write("qorvex/vbaddin.ini", "[Add-Ins32]\nQorvexAddIn.Connect=0\nFremd.Connect=3\n");
  // The list has not been loaded since the other program wrote. SetState must read the file again
  // before changing it, or Fremd.Connect would be lost.
  list.SetState("QorvexAddIn.Connect", kLoaded);
  EXPECT_EQ(ReadFile(list.Path()), "[Add-Ins32]\nQorvexAddIn.Connect=1\nFremd.Connect=3\n");
  // The foreign entry has been taken into memory as well.
  EXPECT_EQ(list.Entries().size(), 2u);
}

// The error's text, or "no error".
template <typename F>
std::string Failure(F f) {
  // Only HostError is turned into text; an exception of another type leaves the function and fails
  // the test.
  try {
    f();
  } catch (const HostError& e) {
    return e.what();
  }
  return "no error";
}

TEST(AddInListTest, FailuresNameTheFileAndTheReason) {
  ScratchDir dir;
  const std::string path = dir.path() + "/vbaddin.ini";
  // A directory in the file's place makes reading and writing fail for every user, whereas missing
  // permissions would not stop root.
  std::filesystem::create_directory(path);
  AddInList list(path);
  EXPECT_EQ(Failure([&] { list.Load(); }), "cannot read " + path + ": is a directory");
  EXPECT_EQ(Failure([&] { list.SetState("QorvexAddIn.Connect", kRegistered); }),
            "cannot write " + path + ": is a directory");

  const std::string file = dir.Write("ok.ini", kFile);
  AddInList ok(file);
  // Written out, this entry would be the line A=B=1, which reads back as key A with the value B=1.
  EXPECT_EQ(Failure([&] { ok.SetState("A=B", kLoaded); }),
            "cannot write " + file + ": key cannot be written: \"A=B\"");
  // The key is refused before anything is written, so the file keeps its old bytes.
  EXPECT_EQ(ReadFile(file), kFile);

  AddInList nowhere("");
  EXPECT_EQ(Failure([&] { nowhere.SetState("QorvexAddIn.Connect", kRegistered); }),
            "cannot write vbaddin.ini: no configuration folder (neither XDG_CONFIG_HOME nor HOME "
            "is set)");
}

TEST(AddInListTest, TheCurrentUsersListIsInTheConfigurationFolder) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
  EXPECT_EQ(AddInList::ForCurrentUser().Path(), "/xdg/qorvex/vbaddin.ini");
  // A variable that was not set is removed again and not left behind as an empty one, since the
  // two are different states for later tests.
  if (old) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace qorvex::settings
