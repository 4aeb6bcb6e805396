#pragma once
#include <cstdint>

#include "platform/core/RefSlots.h"

namespace gm {

template <class T>
class Ref;

// Base of everything a Ref<T> can point at. It holds a slot in the slot table
// while it lives; the slot is freed when the target is destroyed, so every
// handle to it reads as empty from then on.
class RefTarget {
 public:
  RefTarget() : slot_(RefSlots::acquire()) {}
  RefTarget(const RefTarget&) : RefTarget() {}
  RefTarget& operator=(const RefTarget&) { return *this; }
  virtual ~RefTarget() { expireRefs(); }

  // False once destroyed, even while the memory is still held until the sweep.
  bool alive() const { return slot_ != RefSlots::kNone; }

 protected:
  void expireRefs() {
    if (slot_ == RefSlots::kNone) return;
    RefSlots::release(slot_);
    slot_ = RefSlots::kNone;
  }

 private:
  template <class T>
  friend class Ref;
  std::uint32_t slot_;
};

}  // namespace gm
