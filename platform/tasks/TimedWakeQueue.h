#pragma once
#include <cstdint>
#include <vector>

namespace gm {

// Time-ordered wakes of waiting tasks. Waits of one duration are queued in one
// lane, where they are already in time order, so most wakes cost O(1); a small
// heap over the lane heads orders the lanes. Durations beyond the lane budget
// share an ordinary binary heap.
class TimedWakeQueue {
 public:
  struct Entry {
    double due;
    std::uint32_t sequence;
    std::uint32_t index;
  };

  void push(float duration, double due, std::uint32_t sequence, std::uint32_t index);
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  // The earliest entry (by due time, then sequence); only when not empty.
  const Entry& top() const;
  void pop();

 private:
  struct Lane {
    float duration = 0.0f;
    std::vector<Entry> ring;  // capacity is a power of two
    std::size_t head = 0;
    std::size_t count = 0;
    bool inUse = false;
  };
  static constexpr std::size_t kMaxLanes = 16;
  static constexpr std::uint32_t kOverflow = UINT32_MAX;  // the top is in the overflow heap

  Lane* laneFor(float duration);
  void pushToLane(Lane& lane, const Entry& e);
  const Entry& laneHead(const Lane& lane) const { return lane.ring[lane.head]; }
  void refreshTop() const;

  std::vector<Lane> lanes_;
  std::vector<Entry> overflow_;
  std::size_t size_ = 0;
  mutable std::uint32_t topLane_ = kOverflow;
  mutable bool topValid_ = false;
};

}  // namespace gm
