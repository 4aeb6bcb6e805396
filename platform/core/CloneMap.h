#pragma once
#include <unordered_map>

#include "platform/core/Ref.h"

namespace gm {

class SceneObject;
class Component;

// Template object or component -> its copy, for one instantiate call.
class CloneMap {
 public:
  void add(const void* original, void* copy) { copies_[original] = copy; }

  // A reference into the copied tree points at the copy; any other stays.
  template <class T>
  Ref<T> remap(const Ref<T>& ref) const {
    T* target = ref.get();
    if (target == nullptr) return ref;
    const auto it = copies_.find(static_cast<const void*>(target));
    return it == copies_.end() ? ref : Ref<T>(static_cast<T*>(it->second));
  }
  template <class T>
  T* remap(T* target) const {
    if (target == nullptr) return nullptr;
    const auto it = copies_.find(static_cast<const void*>(target));
    return it == copies_.end() ? target : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> copies_;
};

}  // namespace gm
