// Entry point of the command `qorvex`.
#include "apps/qorvex/command_line.h"
#include "platform/system/command_arguments.h"
#include "platform/system/standard_streams.h"

int main(int argc, char** argv) {
  qorvex::system::PrepareStandardStreams();
  return qorvex::cli::RunCommandLine(qorvex::system::CommandArguments(argc, argv));
}
