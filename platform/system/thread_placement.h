// Places the threads of one task on cores of their own. A thread started a
// moment ago runs where its parent runs until the scheduler moves it, which
// for a task of a few tens of milliseconds is often never: two threads then
// share one core while the others idle.
#pragma once

#include <cstdint>

namespace qorvex::system {

// Binds the calling thread to the `k`-th core (0-based) of those the process
// may run on, when there are more than `k`; otherwise, and where the system
// cannot bind threads, leaves it where it is.
void PlaceThread(int64_t k);

}  // namespace qorvex::system
