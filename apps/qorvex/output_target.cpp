// Writing the output: streams and devices as they are, files atomically.
#include "apps/qorvex/output_target.h"

#include <exception>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "platform/files/atomic_file.h"
#include "platform/system/interrupt.h"
#include "platform/system/output_device.h"

namespace qorvex::cli {
namespace {

int Failed(const std::string& target, const std::string& reason) {
  PrintError("cannot write " + target + ": " + reason);
  return kExitFailed;
}

// `interruptible`: a Ctrl-C stops the writing between two pieces.
int Write(const std::string& target, const std::function<void(TextSink&)>& print,
          bool interruptible) {
  bool cancelled = false;
  std::exception_ptr thrown;
  // Gives the text up (false) when the target fails, on a Ctrl-C, or when
  // the printout throws: the writer then removes its temporary file.
  const auto make = [&](const std::function<bool(std::string_view)>& write) {
    TextSink sink([&](std::string_view piece) {
      if (!write(piece)) return false;
      cancelled = interruptible && system::InterruptRequested();
      return !cancelled;
    });
    try {
      print(sink);
      sink.Finish();
    } catch (const TextSink::Stopped&) {
      return false;
    } catch (...) {
      thrown = std::current_exception();
      return false;
    }
    return true;
  };
  const auto outcome = [&](int status) {
    if (thrown) std::rethrow_exception(thrown);
    if (cancelled) {
      PrintError("cancelled");
      return kExitCancelled;
    }
    return status;
  };
  const bool standard_output = target.empty() || target == "-";
  if (const auto written = system::WriteUnlessFile(standard_output ? "-" : target, make)) {
    if (written->empty()) return outcome(kExitOk);
    return outcome(Failed(standard_output ? "standard output" : target, *written));
  }
  std::string error;
  if (!files::WriteFileAtomically(target, make, error)) {
    if (thrown || cancelled) return outcome(kExitFailed);
    return Failed(target, error);
  }
  return outcome(kExitOk);
}

}  // namespace

int WriteOutput(const std::string& target, std::string_view text) {
  return Write(target, [text](TextSink& sink) { sink.Pass(text); }, false);
}

int WriteOutput(const std::string& target, const std::function<void(TextSink&)>& print) {
  return Write(target, print, true);
}

}  // namespace qorvex::cli
