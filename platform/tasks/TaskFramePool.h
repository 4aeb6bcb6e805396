#pragma once
#include <cstddef>

namespace gm {

// Where the coroutine frames of tasks live: a finished task's frame is kept
// by size and handed to the next task of that size, so a steady frame that
// starts delays and waits does not reach the heap. Each thread keeps its own.
class TaskFramePool {
 public:
  static constexpr std::size_t kGranule = 64;    // bytes; frames are rounded up to this
  static constexpr std::size_t kLargest = 1024;  // bigger frames go straight to the heap

  TaskFramePool() = delete;

  static void* allocate(std::size_t size);
  static void release(void* frame, std::size_t size) noexcept;
  // Frames kept for reuse on this thread, for tests.
  static std::size_t cachedFrames();
};

}  // namespace gm
