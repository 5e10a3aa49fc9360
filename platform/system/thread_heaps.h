// Windows programs allocate from a heap of each thread's own
// (thread_heaps_windows.cpp, compiled into the program itself).
#pragma once

namespace qorvex::system {

// How many heaps the threads have needed so far.
long ThreadHeapsMade();

}  // namespace qorvex::system
