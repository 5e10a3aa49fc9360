// Ctrl-C while a command loads or measures: the first press asks it to stop
// (the command then ends with "cancelled" and status 130), a second one
// ends the process at once.
#pragma once

namespace qorvex::cli {

void InstallInterruptHandler();
bool InterruptRequested();

// While a child runs in a process group of its own (dot), Ctrl-C ends that
// group too, and so does a signal that ends the command (SIGTERM, SIGHUP,
// SIGALRM). 0 when none runs.
void EndGroupOnInterrupt(int group);

}  // namespace qorvex::cli
