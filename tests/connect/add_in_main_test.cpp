// The registration entry: without arguments the add-in is registered and a
// confirmation shown; with any argument nothing happens; a list that cannot
// be written is said as an error and ends with status 1.
#include "connect/add_in_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/host_services.h"
#include "source/utf.h"

namespace qorvex {
namespace {

class FakeAddInList : public AddInListFile {
 public:
  void Register(const std::u16string& id) override {
    if (!failure.empty()) throw HostError(failure);
    registered.push_back(ToUtf8(id));
  }
  std::string failure;  // the error a write raises, none when empty
  std::vector<std::string> registered;
};

TEST(AddInMainTest, RegistersTheAddInAndConfirms) {
  FakeAddInList list;
  RecordingMessageBox messages;
  EXPECT_EQ(Main({}, list, messages), 0);
  EXPECT_EQ(list.registered, std::vector<std::string>{"QorvexAddIn.Connect"});
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, u"Das Add-In wurde erfolgreich registriert.");
  EXPECT_EQ(messages.messages[0].style, kVbOkOnly | kVbInformation);
  EXPECT_EQ(messages.messages[0].title, u"pentavio Qorvex");
}

TEST(AddInMainTest, AnyArgumentDoesNothing) {
  for (const std::vector<std::u16string>& arguments :
       {std::vector<std::u16string>{u"/regserver"}, std::vector<std::u16string>{u""}}) {
    FakeAddInList list;
    list.failure = "never written";
    RecordingMessageBox messages;
    EXPECT_EQ(Main(arguments, list, messages), 0);
    EXPECT_TRUE(messages.messages.empty());
  }
}

TEST(AddInMainTest, AFailedWriteIsAnErrorNotAConfirmation) {
  FakeAddInList list;
  list.failure = "cannot write /x/vbaddin.ini: Permission denied";
  RecordingMessageBox messages;
  EXPECT_EQ(Main({}, list, messages), 1);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text,
            u"Das Add-In konnte nicht registriert werden.\n"
            u"cannot write /x/vbaddin.ini: Permission denied");
  EXPECT_EQ(messages.messages[0].style, kVbOkOnly | kVbCritical);
  EXPECT_EQ(messages.messages[0].title, u"pentavio Qorvex");
}

}  // namespace
}  // namespace qorvex
