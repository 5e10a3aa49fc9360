// Memory allocation settings of a program linked with mimalloc, made before
// anything allocates. Compiled into each program (an executable's own
// .preinit_array is the only one the dynamic linker runs); without mimalloc
// this file is empty.
//
// Pages are the kernel's 4 KiB ones unless QORVEX_LARGE_PAGES=1 asks for
// 2 MiB pages (transparent huge pages). Large pages fault a big project's
// memory in with fewer faults, which helps when the same memory is used
// again and again; but the kernel zeroes each fresh 2 MiB page, and on a
// machine whose memory was handed back between runs that costs more than
// the faults saved, and tearing down their page tables slows the exit.
// QORVEX_LARGE_PAGES=0, or the variable unset, leaves mimalloc's own
// settings (its MIMALLOC_ variables) alone.
#ifdef QORVEX_WITH_MIMALLOC
#include <mimalloc.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The value of variable `name` in `envp`, or null.
const char* Variable(char** envp, const char* name) {
  const size_t length = std::strlen(name);
  for (char** e = envp; e != nullptr && *e != nullptr; ++e) {
    if (std::strncmp(*e, name, length) == 0 && (*e)[length] == '=') return *e + length + 1;
  }
  return nullptr;
}

// mimalloc maps its first segment while the libraries are initialised, before
// main. The dynamic linker runs the executable's .preinit_array before any
// library's constructor, so the options set from there hold from the first
// segment on. With large pages, a thread's first segment is committed at once
// too (mimalloc otherwise commits it bit by bit, in small pages).
void ChoosePages(int, char**, char** envp) {
  const char* large = Variable(envp, "QORVEX_LARGE_PAGES");
  if (large == nullptr || std::strcmp(large, "1") != 0) return;
  mi_option_enable(mi_option_large_os_pages);
  mi_option_set(mi_option_eager_commit_delay, 0);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const kChoosePages)(int, char**, char**) =
    &ChoosePages;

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
