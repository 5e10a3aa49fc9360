// Entry point of the command `qorvex`.
#include "apps/qorvex/command_line.h"

int main(int argc, char** argv) { return qorvex::cli::RunCommandLine({argv + 1, argv + argc}); }
