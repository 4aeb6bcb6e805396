#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace gm {

// The enabled components of one kind, kept in creation order (as a walk over
// the scene would meet them). Components join when enabled and leave when
// disabled, so a frame reads the list instead of searching every object.
// Leaving marks the entry empty (found by binary search) and the list is
// packed on the next read, so unloading a large scene stays linear.
template <class T>
class EnabledList {
 public:
  void add(T& item) {
    const Key key = item.creationKey();
    const auto at = std::lower_bound(slots_.begin(), slots_.end(), key,
                                     [](const Slot& slot, const Key& k) { return slot.key < k; });
    if (at != slots_.end() && at->key == key) {
      if (at->item == nullptr) --holes_;
      at->item = &item;
    } else {
      slots_.insert(at, Slot{key, &item});
    }
    dirty_ = true;
  }
  void remove(T& item) {
    const Key key = item.creationKey();
    const auto at = std::lower_bound(slots_.begin(), slots_.end(), key,
                                     [](const Slot& slot, const Key& k) { return slot.key < k; });
    if (at == slots_.end() || at->key != key || at->item == nullptr) return;
    at->item = nullptr;
    ++holes_;
    dirty_ = true;
  }
  // Valid until the next add or remove.
  const std::vector<T*>& items() {
    if (dirty_) pack();
    return items_;
  }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Slot {
    Key key;
    T* item;
  };
  void pack() {
    if (holes_ * 2 > slots_.size()) {
      std::erase_if(slots_, [](const Slot& slot) { return slot.item == nullptr; });
      holes_ = 0;
    }
    items_.clear();
    for (const Slot& slot : slots_) {
      if (slot.item != nullptr) items_.push_back(slot.item);
    }
    dirty_ = false;
  }

  std::vector<Slot> slots_;  // sorted by creation; emptied entries wait for packing
  std::vector<T*> items_;
  std::size_t holes_ = 0;
  bool dirty_ = false;
};

}  // namespace gm
