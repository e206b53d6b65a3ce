/*
 * Replaces the global new and delete with versions over malloc and free, so plain and nothrow
 * allocations step a per-thread counter.
 */
#include "tests/harness/alloc_count.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local long t_allocations = 0;
}

namespace qm_test {
long allocations_here() { return t_allocations; }
}  // namespace qm_test

void* operator new(std::size_t n) {
  ++t_allocations;
  // malloc(0) may return null, which would pass for exhausted memory, so a zero size asks for one
  // byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Counted by the forwarded call alone: new int[4] adds 1, not 2.
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++t_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return ::operator new(n, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The size goes unused, since free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
