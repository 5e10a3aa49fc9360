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

#ifdef QORVEX_WITH_MIMALLOC
namespace {
// mimalloc maps its first segment while the libraries are initialised, before
// main. The dynamic linker runs the executable's .preinit_array before any
// library's constructor, so the option set from there holds for all memory.
void SetUpAllocatorBeforeLibraries(int, char**, char**) { qorvex::cli::SetUpAllocator(); }
[[gnu::used, gnu::section(".preinit_array")]] void (*const kPreinit)(int, char**, char**) =
    &SetUpAllocatorBeforeLibraries;
}  // namespace
#endif
