#include "apps/qorvex/allocator_setup.h"

#ifdef QORVEX_WITH_MIMALLOC
#include <mimalloc.h>
#endif

namespace qorvex::cli {

void SetUpAllocator() {
#ifdef QORVEX_WITH_MIMALLOC
  mi_option_enable(mi_option_large_os_pages);
#endif
}

}  // namespace qorvex::cli
