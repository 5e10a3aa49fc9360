// Main, the start-up routine of the add-in's executable (module AddIn).
// Started without arguments, it enters the add-in in the environment's
// add-in list and confirms that; started with any argument it does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/runtime.h"

namespace qorvex {

// The environment's add-in list as the registration entry writes it.
class AddInListFile {
 public:
  virtual ~AddInListFile() = default;
  // Enters `id` as registered, not loaded, whatever state it had; the rest
  // of the list stays. HostError naming the file and the reason when the
  // list cannot be written.
  virtual void Register(const std::u16string& id) = 0;
};

// The exit status: 0 when the add-in was registered or there was nothing to
// do; 1 when the list could not be written, which a message says instead of
// the confirmation.
int Main(const std::vector<std::u16string>& arguments, AddInListFile& list,
         MessageBoxService& messages);

}  // namespace qorvex
