// Thread placement through the affinity of the calling thread.
#include "platform/system/thread_placement.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace qorvex::system {

void PlaceThread(int64_t k) {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (k < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  int64_t seen = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    // `seen` counts only allowed cores: with cores 2, 5 and 7 allowed and `k` = 1, core 2 raises
    // it to 1 and core 5 is bound; with `k` = 3 the loop ends without binding.
    if (seen++ != k) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    pthread_setaffinity_np(pthread_self(), sizeof one, &one);
    return;
  }
#else
  (void)k;
#endif
}

}  // namespace qorvex::system
