/*
 * Feeds a wake queue with seeded random waits over 200 frames, pops what is due each frame, drains
 * the rest and checks that the whole output is sorted by due time, then by sequence number. The
 * test repeats this for 1 to 40 distinct durations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "platform/tasks/TimedWakeQueue.h"

using gm::TimedWakeQueue;

namespace {

using Key = std::tuple<double, std::uint32_t>;

// Pushes waits as frames go by (now only grows) and pops whatever is due, like the scheduler.
std::vector<Key> popInOrder(int distinctDurations, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, distinctDurations - 1);
  TimedWakeQueue queue;
  std::vector<Key> popped;
  // 256 pushes reach the wrap, so at 20 a frame it falls in the 13th frame.
  std::uint32_t sequence = 0xFFFFFF00u;  // crosses the wrap of the counter
  double now = 0.0;
  for (int frame = 0; frame < 200; ++frame) {
    now += 1.0 / 60.0;
    for (int i = 0; i < 20; ++i) {
      // A pick of 0 is due at once and must leave in the same frame, hence the <= below.
      const float duration = 0.05f * static_cast<float>(pick(random));
      queue.push(duration, now + duration, sequence++, 0);
    }
    while (!queue.empty() && queue.top().due <= now) {
      popped.emplace_back(queue.top().due, queue.top().sequence);
      queue.pop();
    }
  }
  while (!queue.empty()) {
    popped.emplace_back(queue.top().due, queue.top().sequence);
    queue.pop();
  }
  return popped;
}

bool inTimeThenSequenceOrder(const std::vector<Key>& keys) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto [dueA, seqA] = keys[i - 1];
    const auto [dueB, seqB] = keys[i];
    if (dueA > dueB) return false;
    // The unsigned difference read as signed survives the wrap: 0 after 0xFFFFFFFF gives 1, not a
    // huge step back.
    if (dueA == dueB && static_cast<std::int32_t>(seqB - seqA) < 0) return false;
  }
  return true;
}

TEST(TimedWakeQueueTest, PopsInDueThenSequenceOrderWithFewOrManyDurations) {
  for (const int durations : {1, 3, 16, 40}) {
    const std::vector<Key> keys = popInOrder(durations, 7u + static_cast<unsigned>(durations));
    EXPECT_EQ(keys.size(), 200u * 20u) << durations << " durations";
    EXPECT_TRUE(inTimeThenSequenceOrder(keys)) << durations << " durations";
  }
}

}  // namespace
