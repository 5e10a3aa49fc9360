// Memory allocation settings of the command, made before anything allocates.
//
// A million-line project keeps about 150 MB of text, lines and tables alive.
// Faulting that in page by page of 4 KiB costs about a fifth of the run, so
// when the command is linked with mimalloc it asks for 2 MiB pages (the
// kernel's transparent huge pages). Without mimalloc this file is empty.
#ifdef QORVEX_WITH_MIMALLOC
#include <mimalloc.h>

#include <cstdlib>
#include <new>

namespace {

// mimalloc maps its first segment while the libraries are initialised, before
// main. The dynamic linker runs the executable's .preinit_array before any
// library's constructor, so the options set from there hold from the first
// segment on. A thread's first segment is committed at once too (mimalloc
// otherwise commits it bit by bit, in small pages): the loader's second
// thread reads half of the project.
void UseLargePages(int, char**, char**) {
  mi_option_enable(mi_option_large_os_pages);
  mi_option_set(mi_option_eager_commit_delay, 0);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const kUseLargePages)(int, char**, char**) =
    &UseLargePages;

}  // namespace

// mimalloc's operator new ends the process when memory runs out: it cannot
// see the C++ library's new handler from its shared library. These take
// precedence over its own and throw the std::bad_alloc the code is written
// for ("too large to read"); the memory is mimalloc's all the same.
void* operator new(std::size_t size) {
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
#endif
