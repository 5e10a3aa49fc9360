// Messages and output of the subcommands.
#include "apps/qorvex/cli_common.h"

#include <iostream>

#include "platform/files/atomic_file.h"
#include "platform/vbfiles/decoding.h"

namespace qorvex::cli {

void PrintError(const std::string& message) { std::cerr << "qorvex: " << message << "\n"; }

std::optional<std::string> OptionValue(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) {
    PrintError("option " + args[i] + " needs a value");
    return std::nullopt;
  }
  return args[++i];
}

bool ReadCommonArgument(const std::vector<std::string>& args, size_t& i, CommonOptions& o) {
  const std::string& a = args[i];
  if (a == "--encoding") {
    const std::optional<std::string> v = OptionValue(args, i);
    if (!v) return false;
    if (!vbfiles::IsKnownEncoding(*v)) {
      PrintError("unknown encoding '" + *v + "'");
      return false;
    }
    o.encoding = *v;
  } else if (a == "-o" || a == "--output") {
    const std::optional<std::string> v = OptionValue(args, i);
    if (!v) return false;
    o.output = *v;
  } else if (a.size() > 1 && a[0] == '-') {
    PrintError("unknown option '" + a + "'");
    return false;
  } else {
    o.paths.push_back(a);
  }
  return true;
}

bool HasPaths(const CommonOptions& o, const std::string& command) {
  if (!o.paths.empty()) return true;
  PrintError(command + " needs at least one PATH (a .vbp, a .vbg or a directory)");
  return false;
}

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
  if (!files::WriteFileAtomically(path, text, error)) {
    PrintError("cannot write " + path + ": " + error);
    return false;
  }
  return true;
}

}  // namespace qorvex::cli
