#pragma once
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/core/RefSlots.h"
#include "platform/core/RefTarget.h"

namespace gm {

// Weak handle to a scene object or component: empty once the target is
// destroyed. A slot index and the generation the slot had when the handle was
// made; copying it is copying three words.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target != nullptr && target->RefTarget::slot_ != RefSlots::kNone) {
      slot_ = target->RefTarget::slot_;
      generation_ = RefSlots::generation(slot_);
      ptr_ = target;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : slot_(other.slot_), generation_(other.generation_), ptr_(other.ptr_) {}

  // An empty handle holds slot 0, whose generation 0 never changes, and no pointer.
  T* get() const { return RefSlots::generation(slot_) == generation_ ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p != nullptr && "Ref used after its target was destroyed or while empty");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  template <class U>
  Ref<U> as() const {
    // An empty handle or a target of another type gives an empty result.
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Compares what the handles yield now, so two handles whose different targets are both gone are
  // equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class U>
  friend class Ref;
  std::uint32_t slot_ = RefSlots::kNone;
  std::uint32_t generation_ = 0;
  T* ptr_ = nullptr;
};

}  // namespace gm
