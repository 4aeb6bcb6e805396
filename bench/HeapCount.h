#pragma once
// Counts every heap allocation made through the global operator new, on any
// thread. Replacing operator new is program-wide, so exactly one source file
// of a benchmark program includes this header.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the operator new below pairs malloc with free
#include <atomic>
#include <cstdlib>
#include <new>

namespace heap_count {
inline std::atomic<long> allocations{0};
}  // namespace heap_count

void* operator new(std::size_t size) {
  heap_count::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
