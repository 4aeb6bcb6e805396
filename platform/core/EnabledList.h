#pragma once
#include <algorithm>
#include <vector>

namespace gm {

// The enabled components of one kind, kept in creation order (as a walk over
// the scene would meet them). Components join when enabled and leave when
// disabled, so a frame reads the list instead of searching every object.
template <class T>
class EnabledList {
 public:
  void add(T& item) {
    const auto at = std::upper_bound(items_.begin(), items_.end(), &item,
                                     [](const T* a, const T* b) { return a->createdBefore(*b); });
    if (at != items_.begin() && *(at - 1) == &item) return;
    items_.insert(at, &item);
  }
  void remove(T& item) { std::erase(items_, &item); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace gm
