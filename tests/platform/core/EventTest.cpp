/*
 * Drives Event through add, remove and invoke while listeners append to a log or bump a counter,
 * so call order, repeats and timing all show in the recorded result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

using gm::Event;

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void onHit(int points) { log->push_back(name + std::to_string(points)); }
};

TEST(EventTest, ListenersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> hit;
  hit.add(&a, &Listener::onHit);
  hit.add(&b, &Listener::onHit);
  hit.add(&a, &Listener::onHit);
  hit.invoke(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a5", "b5", "a5"}));
}

TEST(EventTest, RemovingTakesOffTheLatestMatchAndIgnoresMissingOnes) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> hit;
  hit.remove(&a, &Listener::onHit);  // never added: nothing happens
  hit.add(&a, &Listener::onHit);
  hit.add(&b, &Listener::onHit);
  hit.add(&a, &Listener::onHit);
  // Two entries match here and the later one goes, leaving a1, b1. Taking off the earlier one
  // would leave b1, a1.
  hit.remove(&a, &Listener::onHit);
  hit.invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
  const auto id = hit.add([&](int) { log.push_back("lambda"); });
  hit.remove(id);
  // The id is already gone, so this must change nothing. The invoke below then logs a and b once
  // more: 2 + 2 = 4 entries.
  hit.remove(id);
  hit.invoke(2);
  EXPECT_EQ(log.size(), 4u);
}

TEST(EventTest, ListenerAddedDuringInvokeWaitsForTheNextInvoke) {
  Event<> ping;
  int count = 0;
  ping.add([&] {
    ++count;
    // The second invoke runs the outer listener (+1) and the inner one from the first round (+10),
    // so 1 becomes 12.
    ping.add([&] { count += 10; });
  });
  ping.invoke();
  EXPECT_EQ(count, 1);
  ping.invoke();
  EXPECT_EQ(count, 12);
}

}  // namespace
