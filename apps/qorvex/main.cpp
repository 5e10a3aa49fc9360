// Entry point of the command `qorvex`.
#include <cstdio>
#include <new>

#include "apps/qorvex/command_line.h"
#include "apps/qorvex/commands.h"
#include "platform/system/command_arguments.h"
#include "platform/system/standard_streams.h"

int main(int argc, char** argv) {
  qorvex::system::PrepareStandardStreams();
  try {
    return qorvex::cli::RunCommandLine(qorvex::system::CommandArguments(argc, argv));
  } catch (const std::bad_alloc&) {
    // Memory ran out (a limit, a huge input): a failed run that says so,
    // where an uncaught exception would abort with a core dump. A file
    // being written through -o is left as it was by the unwinding.
    std::fputs("qorvex: out of memory\n", stderr);
    return qorvex::cli::kExitFailed;
  }
}
