// Messages and output of the subcommands.
#include "apps/qorvex/cli_common.h"

#include <iostream>

#include "apps/qorvex/atomic_file.h"

namespace qorvex::cli {

void PrintError(const std::string& message) { std::cerr << "qorvex: " << message << "\n"; }

bool PrintLoadMessages(const std::vector<LoadMessage>& messages) {
  bool any_error = false;
  for (const LoadMessage& m : messages) {
    std::string where = m.file;
    if (m.line > 0) {
      where += ':';
      where += std::to_string(m.line);
    }
    if (m.kind == LoadMessage::Kind::kWarning) {
      std::cerr << "qorvex: warning: " << where << ": " << m.text << "\n";
    } else {
      any_error = true;
      std::cerr << "qorvex: error: " << where << ": " << m.text << "\n";
    }
  }
  return any_error;
}

bool WriteOutput(const std::string& path, const std::string& text) {
  if (path.empty()) {
    std::cout << text;
    std::cout.flush();
    return static_cast<bool>(std::cout);
  }
  std::string error;
  if (!WriteFileAtomically(path, text, error)) {
    PrintError("cannot write " + path + ": " + error);
    return false;
  }
  return true;
}

}  // namespace qorvex::cli
