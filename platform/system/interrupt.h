// Ctrl-C while a command loads or measures: the first press asks it to stop
// (the command then ends with "cancelled" and status 130), a second one
// ends the process at once.
#pragma once

namespace qorvex::system {

void InstallInterruptHandler();
bool InterruptRequested();

}  // namespace qorvex::system
