/*
 * Counts heap allocations in one atomic total by replacing global allocation functions. With glibc
 * and no AddressSanitizer it defines the malloc family itself, and operator new is counted through
 * it; otherwise only operator new counts. Callers read the total before and after a stretch of
 * work and subtract.
 */
#include "alloc_counter.h"

#include <cerrno>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MAKEOVER_BENCH_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAKEOVER_BENCH_OWN_MALLOC 0
#endif
#endif
#ifndef MAKEOVER_BENCH_OWN_MALLOC
#if defined(__GLIBC__)
#define MAKEOVER_BENCH_OWN_MALLOC 1
#else
#define MAKEOVER_BENCH_OWN_MALLOC 0
#endif
#endif

namespace {
std::atomic<std::size_t> g_allocations{0};
// Relaxed order is enough: the total guards no other data, and no increment is lost between
// threads.
void count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

namespace bench {
std::size_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
bool countsCAllocations() { return MAKEOVER_BENCH_OWN_MALLOC != 0; }
}  // namespace bench

#if MAKEOVER_BENCH_OWN_MALLOC
// The program's malloc family: counted, then glibc's own. Shared libraries bind to these too.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t n) {
  count();
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  count();
  return __libc_realloc(p, n);
}
void* memalign(std::size_t align, std::size_t n) {
  count();
  return __libc_memalign(align, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) {
  count();
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) {
  // With 8-byte pointers an alignment of 24 passes the first test, but 24 & 23 is 16, so it is
  // refused uncounted.
  if (align % sizeof(void*) != 0 || (align & (align - 1)) != 0) return EINVAL;
  count();
  void* p = __libc_memalign(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}

void* operator new(std::size_t n) {
  // malloc(0) may return null, which would throw here, so zero bytes are asked for as one.
  if (void* p = std::malloc(n ? n : 1)) return p;  // counted by malloc
  throw std::bad_alloc();
}
#else
void* operator new(std::size_t n) {
  // malloc is not replaced in this build, so the count is taken here.
  count();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
#endif

void* operator new[](std::size_t n) { return operator new(n); }
// free is not replaced: it matches whichever malloc served operator new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
