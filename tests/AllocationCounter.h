#pragma once
// Counts heap allocations made through the global operator new on the thread
// that counts: other threads (the preference writer, a GL driver's workers)
// are left out. Replacing operator new is program-wide, so exactly one source
// file of a test program includes this header.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace allocation_counter {

inline thread_local bool counting = false;
inline thread_local std::size_t count = 0;

// Counts while it lives.
class Scope {
 public:
  Scope() {
    count = 0;
    counting = true;
  }
  ~Scope() { counting = false; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  std::size_t allocations() const { return count; }
};

inline void* allocate(std::size_t size, std::size_t alignment) {
  if (counting) ++count;
  if (size == 0) size = 1;
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

// Heap allocations over `frames` calls of `step`, and the frame that made the most.
struct FrameTally {
  std::size_t total = 0;
  std::size_t worst = 0;
  int worstFrame = -1;
};

template <class Step, class FrameNumber>
FrameTally countFrames(int frames, Step step, FrameNumber frameNumber) {
  FrameTally tally;
  for (int i = 0; i < frames; ++i) {
    std::size_t made = 0;
    {
      const Scope scope;
      step();
      made = scope.allocations();
    }
    tally.total += made;
    if (made > tally.worst) {
      tally.worst = made;
      tally.worstFrame = frameNumber();
    }
  }
  return tally;
}

}  // namespace allocation_counter

void* operator new(std::size_t size) { return allocation_counter::allocate(size, 0); }
void* operator new[](std::size_t size) { return allocation_counter::allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) {
  return allocation_counter::allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return allocation_counter::allocate(size, static_cast<std::size_t>(a));
}
// The standard library asks for some buffers without exceptions (stable_sort's
// temporary buffer); they must come from the same heap the deletes free into.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocation_counter::allocate(size, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocation_counter::allocate(size, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return allocation_counter::allocate(size, static_cast<std::size_t>(a));
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return allocation_counter::allocate(size, static_cast<std::size_t>(a));
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
