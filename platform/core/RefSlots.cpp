/*
 * Hands out slot indices, taking the most recently freed one before an untouched one, and grows
 * the generation table and free stack together when neither is left.
 */
#include "platform/core/RefSlots.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace gm {
namespace {
constexpr std::uint32_t kFirstCapacity = 1024;
constexpr std::uint32_t kLastGeneration = std::numeric_limits<std::uint32_t>::max();

std::uint32_t* reallocOrStop(std::uint32_t* block, std::uint32_t count) {
  void* grown = std::realloc(block, sizeof(std::uint32_t) * count);
  if (grown == nullptr) {
    std::fprintf(stderr, "Out of memory for %u object slots: no more objects can be made\n", count);
    std::abort();
  }
  return static_cast<std::uint32_t*>(grown);
}
}  // namespace

std::uint32_t RefSlots::acquire() {
  if (freeCount_ > 0) return free_[--freeCount_];
  if (used_ == capacity_) grow();
  // Starts at 1 because 0 is the generation an empty handle carries.
  generations_[used_] = 1;
  return used_++;
}

void RefSlots::release(std::uint32_t slot) {
  // A slot whose generation would wrap is retired: an old handle could match again.
  if (++generations_[slot] == kLastGeneration) return;
  // Needs no bounds check: free_ has room for every slot, as long as each is released once per
  // acquire.
  free_[freeCount_++] = slot;
}

void RefSlots::grow() {
  if (capacity_ > std::numeric_limits<std::uint32_t>::max() / 2) {
    std::fprintf(stderr, "Out of object slots: no more objects can be made\n");
    std::abort();
  }
  const std::uint32_t capacity = capacity_ < kFirstCapacity ? kFirstCapacity : capacity_ * 2;
  // The initial table is a static array that realloc must not touch, so the first growth allocates
  // 1024 entries and copies in slot 0's generation.
  if (generations_ == noSlot_) {
    generations_ = reallocOrStop(nullptr, capacity);
    std::memcpy(generations_, noSlot_, sizeof(noSlot_));
  } else {
    generations_ = reallocOrStop(generations_, capacity);
  }
  free_ = reallocOrStop(free_, capacity);
  capacity_ = capacity;
}

}  // namespace gm
