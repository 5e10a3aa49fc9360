// Reading INI text as it comes (line ends, case, comments, malformed lines,
// bytes that are no text) and edits that change nothing but their own line.
#include "platform/settings/ini_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qorvex::settings {
namespace {

using namespace std::string_literals;

// A case gives a file's text and what looking up one fixed key in it must yield. No value means
// that the key was not found, which is not the same as a key with an empty value.
struct ReadCase {
  const char* name;
  std::string text;
  std::optional<std::string> value;  // of Settings/DisplayOnConnect
};

// Of two keys or two sections with the same name the first one counts, and sections are not
// merged: a key under the second [Settings] is not found. The last text needs the s suffix because
// it starts with a NUL byte, at which a plain literal would end.
const ReadCase kReadCases[] = {
    {"plain", "[Settings]\nDisplayOnConnect=1\n", "1"},
    {"crlf", "[Settings]\r\nDisplayOnConnect=0\r\n", "0"},
    {"names in any case, blanks around", "[ settings ]\n\tdisplayonconnect = yes \n", "yes"},
    {"no final line end", "[Settings]\nDisplayOnConnect=1", "1"},
    {"byte order mark", "\xEF\xBB\xBF[Settings]\nDisplayOnConnect=1\n", "1"},
    {"text behind the header", "[Settings] ; mine\nDisplayOnConnect=1\n", "1"},
    {"empty value", "[Settings]\nDisplayOnConnect=\n", ""},
    {"equals sign in the value", "[Settings]\nDisplayOnConnect=a=b\n", "a=b"},
    {"first of two keys", "[Settings]\nDisplayOnConnect=a\nDisplayOnConnect=b\n", "a"},
    {"comments are no keys", "[Settings]\n;DisplayOnConnect=0\n#DisplayOnConnect=0\n", {}},
    {"malformed lines skipped", "junk\n[Settings]\n=1\nno equals\nDisplayOnConnect=1\n", "1"},
    {"missing key", "[Settings]\nOther=1\n", {}},
    {"missing section", "[Other]\nDisplayOnConnect=1\n", {}},
    {"key of the next section", "[Settings]\n[Other]\nDisplayOnConnect=1\n", {}},
    {"key before any section", "DisplayOnConnect=1\n[Settings]\n", {}},
    {"unclosed header is no section", "[Settings\nDisplayOnConnect=1\n", {}},
    {"only the first section of a name", "[Settings]\n[Settings]\nDisplayOnConnect=1\n", {}},
    {"empty file", "", {}},
    {"bytes that are no text", "\0\xFF\xFE[Settings]\r\r\n\nDisplayOnConnect=1"s, {}},
};

TEST(IniFileTest, ReadsAndGivesTheBytesBack) {
  for (const ReadCase& c : kReadCases) {
    const IniFile file = IniFile::Parse(c.text);
    EXPECT_EQ(file.Value("Settings", "DisplayOnConnect"), c.value) << c.name;
    // Holds for the malformed texts too: what the parser skips it must still keep, or a later
    // write would lose it.
    EXPECT_EQ(file.Serialize(), c.text) << c.name;
  }
}

TEST(IniFileTest, KeysOfASection) {
  const IniFile file = IniFile::Parse(
      "[Add-Ins32]\nQorvexAddIn.Connect=0\n; Old.Connect=1\nOther.Connect=1\n"
      "qorvexaddin.connect=1\n[Next]\nLater=1\n");
  // The commented line is left out, the repeated key appears once in its first spelling, and the
  // list stops at [Next].
  EXPECT_EQ(file.Keys("add-ins32"),
            (std::vector<std::string>{"QorvexAddIn.Connect", "Other.Connect"}));
  EXPECT_TRUE(file.Keys("Missing").empty());
}

// A case sets one value in the text before and gives the whole text expected after it, so a change
// to any other byte shows.
struct WriteCase {
  const char* name;
  std::string before;
  std::string section, key, value;
  std::string after;
};

// A replaced value keeps its line's indent, key spelling and blanks. A new key goes behind the
// section's last line that is not blank, even a malformed one, so the blank line and the comment
// above [Other] stay with [Other]. A last line without an end is given one first, in the file's
// own style.
const WriteCase kWriteCases[] = {
    {"new file", "", "Settings", "DisplayOnConnect", "1", "[Settings]\nDisplayOnConnect=1\n"},
    {"value replaced, the rest kept",
     "; Qorvex\r\n\r\n[Other]\r\nA = 1\r\n\r\n[settings]\r\n  displayonconnect = 1\r\nB=2\r\n",
     "Settings", "DisplayOnConnect", "0",
     "; Qorvex\r\n\r\n[Other]\r\nA = 1\r\n\r\n[settings]\r\n  displayonconnect = 0\r\nB=2\r\n"},
    {"key added after the section's last entry",
     "[Settings]\nA=1\njunk\n\n; about Other\n[Other]\nB=2\n", "Settings", "DisplayOnConnect", "1",
     "[Settings]\nA=1\njunk\nDisplayOnConnect=1\n\n; about Other\n[Other]\nB=2\n"},
    {"key added to an empty section at the end", "[Settings]", "Settings", "K", "1",
     "[Settings]\nK=1\n"},
    {"section added, with the file's line ends", "[Other]\r\nB=2", "Add-Ins32",
     "QorvexAddIn.Connect", "0", "[Other]\r\nB=2\r\n[Add-Ins32]\r\nQorvexAddIn.Connect=0\r\n"},
    {"a malformed line stays as it is", "[Settings\n[Settings]\nK=\n", "Settings", "K", "1",
     "[Settings\n[Settings]\nK=1\n"},
};

TEST(IniFileTest, WritingChangesOnlyItsOwnLine) {
  for (const WriteCase& c : kWriteCases) {
    IniFile file = IniFile::Parse(c.before);
    file.SetValue(c.section, c.key, c.value);
    EXPECT_EQ(file.Serialize(), c.after) << c.name;
    // Reading back through the same object shows that the edit is visible without parsing again.
    EXPECT_EQ(file.Value(c.section, c.key), c.value) << c.name;
  }
}

TEST(IniFileTest, RefusesWhatALineCannotHold) {
  IniFile file = IniFile::Parse("[Settings]\nK=1\n");
  // Each of these would read back as something else: a line break starts a new line, a=b splits at
  // its first equals sign, ;K becomes a comment, the bracket in Set]tings closes the header early,
  // and the blank before 1 is dropped.
  const struct {
    std::string section, key, value;
  } refused[] = {
      {"Settings", "K", "1\n[Evil]"}, {"Settings", "a=b", "1"}, {"Settings", ";K", "1"},
      {"Set]tings", "K", "1"},        {"", "K", "1"},           {"Settings", "K", " 1"},
      {"Settings", "", "1"},
  };
  for (const auto& r : refused) {
    EXPECT_THROW(file.SetValue(r.section, r.key, r.value), std::invalid_argument) << r.key;
  }
  // One object went through all the refusals, so none of them may have changed it, not even in
  // part.
  EXPECT_EQ(file.Serialize(), "[Settings]\nK=1\n");
}

}  // namespace
}  // namespace qorvex::settings
