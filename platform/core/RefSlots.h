#pragma once
#include <cstdint>

namespace gm {

// The slot table behind Ref<T>: every live scene object and component holds a
// slot, and a handle is the slot's index with the generation it had when the
// handle was made. Freeing a slot bumps its generation, so every handle to the
// old holder reads as empty, also once the slot is handed to a new one.
//
// One table serves the whole process rather than each engine: handles are
// kept in statics and outlive the engine their target lived in, and they must
// still read as empty then. Main thread only, as the objects themselves are.
// The storage is never freed, so targets torn down at exit still find it.
class RefSlots {
 public:
  // Slot 0 is never handed out: it is what a target without a slot holds.
  static constexpr std::uint32_t kNone = 0;

  static std::uint32_t acquire();
  static void release(std::uint32_t slot);
  static std::uint32_t generation(std::uint32_t slot) { return generations_[slot]; }

  // Slots ever handed out and slots waiting for reuse, for tests and benchmarks.
  static std::uint32_t used() { return used_; }
  static std::uint32_t waiting() { return freeCount_; }

 private:
  static void grow();

  static inline std::uint32_t noSlot_[1] = {0};
  static inline std::uint32_t* generations_ = noSlot_;
  static inline std::uint32_t* free_ = nullptr;  // a stack: the last slot freed is reused first
  static inline std::uint32_t used_ = 1;
  static inline std::uint32_t capacity_ = 1;
  static inline std::uint32_t freeCount_ = 0;
};

}  // namespace gm
