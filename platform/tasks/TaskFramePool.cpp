/*
 * Keeps released blocks in per-thread linked lists, one for each size class, and serves later
 * allocations of the same class from them. allocate and release must be given the same size, since
 * it alone picks the list or the plain heap. No lock is needed, because a block joins the lists of
 * the thread that releases it.
 */
#include "platform/tasks/TaskFramePool.h"

#include <array>
#include <new>

namespace gm {
namespace {

// The link is stored in the free block itself.
struct FreeFrame {
  FreeFrame* next;
};

constexpr std::size_t kClasses = TaskFramePool::kLargest / TaskFramePool::kGranule;

// The free frames of one thread by size class; handed back to the heap when
// the thread ends.
struct Shelves {
  std::array<FreeFrame*, kClasses> heads{};
  std::size_t cached = 0;
  ~Shelves() {
    for (FreeFrame*& head : heads) {
      while (head != nullptr) {
        FreeFrame* next = head->next;
        ::operator delete(static_cast<void*>(head));
        head = next;
      }
    }
  }
};

Shelves& shelves() {
  thread_local Shelves own;
  return own;
}

// Sizes 1 to 64 give class 0, 65 gives 1 and 1024 gives 15; size 0 would wrap, so callers handle
// it first.
std::size_t classOf(std::size_t size) { return (size + TaskFramePool::kGranule - 1) / TaskFramePool::kGranule - 1; }

}  // namespace

void* TaskFramePool::allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  Shelves& s = shelves();
  const std::size_t c = classOf(size);
  if (FreeFrame* frame = s.heads[c]) {
    s.heads[c] = frame->next;
    --s.cached;
    return frame;
  }
  return ::operator new((c + 1) * kGranule);
}

void TaskFramePool::release(void* frame, std::size_t size) noexcept {
  if (frame == nullptr) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(frame);
    return;
  }
  Shelves& s = shelves();
  const std::size_t c = classOf(size);
  auto* free = static_cast<FreeFrame*>(frame);
  free->next = s.heads[c];
  s.heads[c] = free;
  ++s.cached;
}

std::size_t TaskFramePool::cachedFrames() { return shelves().cached; }

}  // namespace gm
