// operator new and delete of a Windows program on a heap of each thread's
// own. The C library's heap is one for the whole process, behind one lock:
// threads that allocate at once wait for each other there, and under Wine
// each wait is a trip through the system (a run on 15 threads took longer
// than on one). A block remembers its heap, so any thread may free it; a
// thread that ends hands its heap on to the next thread that starts, so the
// number of heaps stays that of the threads running at once.
#include <windows.h>

#include <cstddef>
#include <new>

#include "platform/system/thread_heaps.h"

namespace qorvex::system {
namespace {

// Before each block: its heap, in a header that keeps the block aligned as
// operator new must.
constexpr size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(kHeader >= sizeof(HANDLE));

SRWLOCK pool_lock = SRWLOCK_INIT;
HANDLE* pool = nullptr;  // the heaps of threads that have ended
size_t pooled = 0, pool_room = 0;
long heaps_made = 0;

HANDLE TakeHeap() {
  AcquireSRWLockExclusive(&pool_lock);
  HANDLE heap = pooled > 0 ? pool[--pooled] : nullptr;
  if (heap == nullptr) {
    heap = HeapCreate(0, 0, 0);
    if (heap != nullptr) ++heaps_made;
  }
  ReleaseSRWLockExclusive(&pool_lock);
  return heap != nullptr ? heap : GetProcessHeap();
}

void GiveBack(HANDLE heap) {
  AcquireSRWLockExclusive(&pool_lock);
  if (pooled == pool_room) {
    // The pool's own room comes from the process heap, not from operator new.
    const size_t room = pool_room == 0 ? 16 : 2 * pool_room;
    void* grown = pool == nullptr ? HeapAlloc(GetProcessHeap(), 0, room * sizeof(HANDLE))
                                  : HeapReAlloc(GetProcessHeap(), 0, pool, room * sizeof(HANDLE));
    if (grown != nullptr) {
      pool = static_cast<HANDLE*>(grown);
      pool_room = room;
    }
  }
  if (pooled < pool_room) pool[pooled++] = heap;  // else it stays with the ended thread
  ReleaseSRWLockExclusive(&pool_lock);
}

// Called by the system when a thread that took a heap ends.
void WINAPI GiveBackAtExit(void* heap) {
  if (heap != nullptr && heap != GetProcessHeap()) GiveBack(static_cast<HANDLE>(heap));
}

// The heap of the calling thread, kept in its fiber-local slot, whose
// callback runs when the thread ends.
HANDLE ThisThreadsHeap() {
  static const DWORD slot = FlsAlloc(&GiveBackAtExit);
  if (slot == FLS_OUT_OF_INDEXES) return GetProcessHeap();
  HANDLE heap = FlsGetValue(slot);
  if (heap == nullptr) {
    heap = TakeHeap();
    FlsSetValue(slot, heap);
  }
  return heap;
}

}  // namespace

long ThreadHeapsMade() {
  AcquireSRWLockShared(&pool_lock);
  const long made = heaps_made;
  ReleaseSRWLockShared(&pool_lock);
  return made;
}

}  // namespace qorvex::system

void* operator new(std::size_t size) {
  const HANDLE heap = qorvex::system::ThisThreadsHeap();
  void* block = HeapAlloc(heap, 0, size + qorvex::system::kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<HANDLE*>(block) = heap;
  return static_cast<char*>(block) + qorvex::system::kHeader;
}

void operator delete(void* memory) noexcept {
  if (memory == nullptr) return;
  char* block = static_cast<char*>(memory) - qorvex::system::kHeader;
  HeapFree(*reinterpret_cast<HANDLE*>(block), 0, block);
}

void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete[](void* memory) noexcept { ::operator delete(memory); }
void operator delete(void* memory, std::size_t) noexcept { ::operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { ::operator delete(memory); }
