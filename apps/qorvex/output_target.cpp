// Writing the output: streams and devices as they are, files atomically.
#include "apps/qorvex/output_target.h"

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "platform/files/atomic_file.h"
#include "platform/system/output_device.h"

namespace qorvex::cli {
namespace {

int Failed(const std::string& target, const std::string& reason) {
  PrintError("cannot write " + target + ": " + reason);
  return kExitFailed;
}

}  // namespace

int WriteOutput(const std::string& target, std::string_view text) {
  const bool standard_output = target.empty() || target == "-";
  if (const auto written = system::WriteUnlessFile(standard_output ? "-" : target, text)) {
    if (written->empty()) return kExitOk;
    return Failed(standard_output ? "standard output" : target, *written);
  }
  std::string error;
  if (!files::WriteFileAtomically(target, text, error)) return Failed(target, error);
  return kExitOk;
}

}  // namespace qorvex::cli
