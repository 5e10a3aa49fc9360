// What the subcommands share: the options both take, messages on standard
// error, loading the inputs with their messages in the
// `qorvex: warning: FILE:LINE: what` form, and writing the output to
// standard output or, atomically, to a file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "source/object_model.h"

namespace qorvex::cli {

// What every subcommand takes: --encoding, -o/--output and the paths.
struct CommonOptions {
  std::string encoding = "WINDOWS-1252";
  std::string output;
  std::vector<std::string> paths;
};

// The value behind the option args[i], with i moved onto it; nothing, after
// printing the problem, when the option is the last argument.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, size_t& i);
// Reads args[i] (and its value) as a common option or a path; false, after
// printing the problem, for an unknown option or a wrong value. A
// subcommand asks this for every argument that is none of its own.
bool ReadCommonArgument(const std::vector<std::string>& args, size_t& i, CommonOptions& o);
// False, after printing the problem, when no path was given.
bool HasPaths(const CommonOptions& o, const std::string& command);

void PrintError(const std::string& message);
// Loads the paths in the options' encoding into a fresh environment and
// prints every load message; an input that fails does not stop the others.
// None, after saying so, when no project could be loaded: the subcommand
// then ends with kExitUsage.
std::shared_ptr<VBE> LoadEnvironment(const CommonOptions& o);
// Writes `text` to `path` (standard output when empty): kExitOk, or
// kExitFailed after printing why it cannot.
int WriteOutput(const std::string& path, const std::string& text);

}  // namespace qorvex::cli
