/*
 * Keeps pending wakes in order of due time, with up to 16 ring-buffer lanes, one per duration in
 * use, and a heap for entries no lane can take. push picks the place; top and pop find the
 * earliest entry by comparing the lane heads with the heap's front. That choice is cached in
 * topLane_ and topValid_ until a pop or an earlier entry makes it out of date.
 */
#include "platform/tasks/TimedWakeQueue.h"

#include <algorithm>
#include <cassert>

namespace gm {
namespace {

// Sequence numbers wrap; live waits span far fewer than 2^31 of them.
bool sequenceBefore(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

// Equal due times fall back to the sequence, so tasks due together resume in the order they began
// to wait.
bool earlier(const TimedWakeQueue::Entry& a, const TimedWakeQueue::Entry& b) {
  return a.due != b.due ? a.due < b.due : sequenceBefore(a.sequence, b.sequence);
}

// The standard heap functions keep the greatest element in front; the swapped arguments make that
// the earliest one.
struct LaterFirst {
  bool operator()(const TimedWakeQueue::Entry& a, const TimedWakeQueue::Entry& b) const { return earlier(b, a); }
};

}  // namespace

// Durations must match exactly. Otherwise an idle lane is claimed or a new one added; null means
// all 16 serve other durations. Adding a lane may move the others, so a returned pointer is good
// only until the next call.
TimedWakeQueue::Lane* TimedWakeQueue::laneFor(float duration) {
  Lane* spare = nullptr;
  for (Lane& lane : lanes_) {
    if (lane.inUse && lane.duration == duration) return &lane;
    if (!lane.inUse && spare == nullptr) spare = &lane;
  }
  if (spare == nullptr && lanes_.size() < kMaxLanes) spare = &lanes_.emplace_back();
  if (spare != nullptr) {
    spare->inUse = true;
    spare->duration = duration;
    spare->head = 0;
    spare->count = 0;
  }
  return spare;
}

void TimedWakeQueue::pushToLane(Lane& lane, const Entry& e) {
  if (lane.count == lane.ring.size()) {
    std::vector<Entry> grown(std::max<std::size_t>(16, lane.ring.size() * 2));
    // Unrolls the ring so the oldest entry lands at 0. With 16 entries and head 5, grown[11] comes
    // from (5 + 11) & 15 = 0.
    for (std::size_t i = 0; i < lane.count; ++i) grown[i] = lane.ring[(lane.head + i) & (lane.ring.size() - 1)];
    lane.ring.swap(grown);
    lane.head = 0;
  }
  lane.ring[(lane.head + lane.count) & (lane.ring.size() - 1)] = e;
  ++lane.count;
}

void TimedWakeQueue::push(float duration, double due, std::uint32_t sequence, std::uint32_t index) {
  const Entry e{due, sequence, index};
  Lane* lane = laneFor(duration);
  // A lane stays in time order only while its dues never go backwards.
  if (lane != nullptr &&
      (lane->count == 0 || !earlier(e, lane->ring[(lane->head + lane->count - 1) & (lane->ring.size() - 1)]))) {
    pushToLane(*lane, e);
  } else {
    if (lane != nullptr && lane->count == 0) lane->inUse = false;
    overflow_.push_back(e);
    std::push_heap(overflow_.begin(), overflow_.end(), LaterFirst{});
  }
  ++size_;
  if (topValid_) {
    const Entry& current = top();
    // The cache holds the place, not the entry: if the top is in the heap, an earlier entry added
    // there is already its front.
    if (earlier(e, current)) topValid_ = false;
  }
}

void TimedWakeQueue::refreshTop() const {
  const Entry* best = overflow_.empty() ? nullptr : &overflow_.front();
  topLane_ = kOverflow;
  for (std::uint32_t i = 0; i < lanes_.size(); ++i) {
    const Lane& lane = lanes_[i];
    if (!lane.inUse || lane.count == 0) continue;
    if (best == nullptr || earlier(laneHead(lane), *best)) {
      best = &laneHead(lane);
      topLane_ = i;
    }
  }
  topValid_ = true;
}

const TimedWakeQueue::Entry& TimedWakeQueue::top() const {
  assert(size_ > 0);
  if (!topValid_) refreshTop();
  return topLane_ == kOverflow ? overflow_.front() : laneHead(lanes_[topLane_]);
}

void TimedWakeQueue::pop() {
  assert(size_ > 0);
  if (!topValid_) refreshTop();
  if (topLane_ == kOverflow) {
    std::pop_heap(overflow_.begin(), overflow_.end(), LaterFirst{});
    overflow_.pop_back();
  } else {
    Lane& lane = lanes_[topLane_];
    lane.head = (lane.head + 1) & (lane.ring.size() - 1);
    // An emptied lane is free for another duration and keeps its ring's storage.
    if (--lane.count == 0) lane.inUse = false;
  }
  --size_;
  topValid_ = false;
}

}  // namespace gm
