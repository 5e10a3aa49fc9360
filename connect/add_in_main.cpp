// The registration entry: the add-in class "QorvexAddIn.Connect" entered in
// the environment's add-in list, confirmed in a message box.
#include "connect/add_in_main.h"

#include "connect/connect.h"
#include "source/host_services.h"
#include "source/product.h"
#include "source/utf.h"

namespace qorvex {

int Main(const std::vector<std::u16string>& arguments, AddInListFile& list,
         MessageBoxService& messages) {
  if (!arguments.empty()) return 0;
  try {
    list.Register(kConnectProgId);
  } catch (const HostError& e) {
    // A failed write is said as one, never confirmed as a success.
    messages.Show(u"Das Add-In konnte nicht registriert werden.\n" + FromUtf8(e.what()),
                  kVbOkOnly | kVbCritical, kProductTitle);
    return 1;
  }
  messages.Show(u"Das Add-In wurde erfolgreich registriert.", kVbOkOnly | kVbInformation,
                kProductTitle);
  return 0;
}

}  // namespace qorvex
