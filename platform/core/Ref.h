/*
 * Pairs a plain pointer with a weak reference to the token its target owns. Access goes through
 * get(), which checks the token before handing out the pointer, so a handle neither keeps its
 * target alive nor reads its memory to learn whether it is gone.
 */
#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/RefTarget.h"

namespace gm {

// Weak handle to a scene object or component: empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    // A target whose token has already been dropped gives an empty handle, even if its memory
    // still exists.
    if (target != nullptr && target->RefTarget::token_) {
      token_ = target->RefTarget::token_;
      ptr_ = target;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const {
    T* p = get();
    assert(p != nullptr && "Ref used after its target was destroyed or while empty");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    token_.reset();
    ptr_ = nullptr;
  }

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
  std::weak_ptr<char> token_;
  T* ptr_ = nullptr;
};

}  // namespace gm
