// Messages and output of the subcommands.
#include "apps/qorvex/cli_common.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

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
  // Written beside the target and renamed over it, so a reader never sees
  // half a file.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      PrintError("cannot write " + path + ": " + std::strerror(errno));
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    PrintError("cannot write " + path + ": " + std::strerror(errno));
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace qorvex::cli
