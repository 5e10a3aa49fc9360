// QorvexAddIn, the add-in's executable started on its own: without arguments
// it registers the add-in in the current user's add-in list and says so.
#include <string>
#include <vector>

#include "connect/add_in_main.h"
#include "platform/settings/add_in_list.h"
#include "source/utf.h"
#ifdef QORVEX_SCREEN_MESSAGES
#include "apps/QorvexAddIn/screen_message_box.h"
#else
#include "apps/QorvexAddIn/terminal_message_box.h"
#endif

namespace {

// The add-in list file in the current user's configuration folder.
class UserAddInList : public qorvex::AddInListFile {
 public:
  void Register(const std::u16string& id) override {
    qorvex::settings::AddInList::ForCurrentUser().SetState(
        qorvex::ToUtf8(id), qorvex::settings::AddInState::kRegistered);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(qorvex::FromUtf8(argv[i]));
  UserAddInList list;
#ifdef QORVEX_SCREEN_MESSAGES
  qorvex::add_in::ScreenMessageBox messages(argc, argv);
#else
  qorvex::add_in::TerminalMessageBox messages;
#endif
  return qorvex::Main(arguments, list, messages);
}
