/*
 * Pins down what an event does when its list of listeners changes, above all while it is being
 * raised. Listeners append to a log or bump a counter, and the tests compare the result with the
 * exact expected order. Subscriptions come in two kinds: add, undone by remove, and connect, which
 * returns a Connection that takes the listener off when it ends. A raise runs the listeners
 * present when it began, whatever is added or removed meanwhile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "tests/AllocationCounter.h"

using gm::Event;

namespace {

// Holds only a pointer to the log, so the vector must outlive the listener. An entry is the name
// joined to the argument, as in "a5".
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
  // The list is a, b, a. Taking off the last a leaves a, b; taking off the first would leave b, a
  // and log "b1" before "a1".
  hit.remove(&a, &Listener::onHit);
  hit.invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
  const auto id = hit.add([&](int) { log.push_back("lambda"); });
  hit.remove(id);
  // The id is already gone, so this second removal must leave a and b alone. They add two more
  // entries to make four.
  hit.remove(id);
  hit.invoke(2);
  EXPECT_EQ(log.size(), 4u);
}

TEST(EventTest, ListenerAddedDuringInvokeWaitsForTheNextInvoke) {
  Event<> ping;
  int count = 0;
  ping.add([&] {
    ++count;
    // Raise one adds 1 and subscribes a listener. Raise two adds 1, subscribes another that waits,
    // then runs the first addition for 10, which gives 12.
    ping.add([&] { count += 10; });
  });
  ping.invoke();
  EXPECT_EQ(count, 1);
  ping.invoke();
  EXPECT_EQ(count, 12);
}

TEST(EventTest, AListenerRemovedDuringARaiseStillRunsInItAndNotAfter) {
  std::vector<std::string> log;
  Event<> ping;
  // Declared before the first listener, which captures it by reference, and filled in once the
  // second listener has its id.
  gm::Event<>::ListenerId second = 0;
  ping.add([&] {
    log.push_back("first");
    ping.remove(second);
  });
  second = ping.add([&] { log.push_back("second"); });
  ping.invoke();
  ping.invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));
  EXPECT_EQ(ping.listenerCount(), 1u);
}

TEST(EventTest, ARaiseFromInsideAListenerLeavesOutWhatWasRemovedBeforeIt) {
  std::vector<std::string> log;
  Event<int> ping;
  gm::Event<int>::ListenerId last = 0;
  ping.add([&](int depth) {
    log.push_back("outer" + std::to_string(depth));
    // Without this guard the nested raise would start another one without end.
    if (depth == 0) {
      ping.remove(last);
      // The nested raise begins after the removal, so it logs only "outer1". The outer raise then
      // goes on with the list it started with and still logs "last0".
      ping.invoke(1);
    }
  });
  last = ping.add([&](int depth) { log.push_back("last" + std::to_string(depth)); });
  ping.invoke(0);
  EXPECT_EQ(log, (std::vector<std::string>{"outer0", "outer1", "last0"}));
}

TEST(EventTest, AConnectionTakesItsListenerOffWhenDestroyedMovedOrDisconnected) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> hit;
  {
    const gm::Connection scoped = hit.connect(&a, &Listener::onHit);
    EXPECT_TRUE(scoped.connected());
    hit.invoke(1);
  }
  hit.invoke(2);
  gm::Connection moved;
  {
    gm::Connection first = hit.connect(&b, &Listener::onHit);
    // The subscription passes to the target, so the end of first at the closing brace must not
    // take the listener off. That is why "b3" is still logged.
    moved = std::move(first);
    EXPECT_FALSE(first.connected());  // NOLINT(bugprone-use-after-move): what a move leaves is the point
  }
  hit.invoke(3);
  const gm::Connection copy = moved;
  EXPECT_FALSE(copy.connected()) << "a copy listens to nothing";
  moved.disconnect();
  hit.invoke(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b3"}));
  EXPECT_TRUE(hit.empty());
}

TEST(EventTest, AConnectionOutlivingItsEventIsEmptyAndLetsGoSafely) {
  gm::Connection connection;
  {
    Event<> ping;
    connection = ping.connect([] {});
    // Moving the event carries its listeners along, and the connection stays tied to them. It
    // empties only when the new owner is destroyed.
    Event<> moved = std::move(ping);
    EXPECT_TRUE(connection.connected());
    moved.invoke();
  }
  EXPECT_FALSE(connection.connected());
  connection.disconnect();
}

TEST(EventTest, AConnectionDestroyedDuringARaiseStillRunsInIt) {
  int count = 0;
  Event<> ping;
  // Held by pointer so that a listener subscribed earlier can destroy the connection in the middle
  // of a raise. On the second raise the reset finds a null pointer and does nothing.
  auto later = std::make_unique<gm::Connection>();
  ping.add([&] { later.reset(); });
  *later = ping.connect([&] { ++count; });
  ping.invoke();
  ping.invoke();
  EXPECT_EQ(count, 1);
}

TEST(EventTest, ACopiedEventKeepsAddedListenersButNotConnections) {
  int added = 0, connected = 0;
  Event<> original;
  original.add([&] { ++added; });
  const gm::Connection connection = original.connect([&] { ++connected; });
  Event<> copy = original;
  copy.invoke();
  EXPECT_EQ(added, 1);
  EXPECT_EQ(connected, 0);
  EXPECT_EQ(copy.listenerCount(), 1u);
}

TEST(EventTest, RaisingWalksTheListWithoutCopyingIt) {
  std::vector<std::string> log;
  // Room for the four entries is set aside first, so growth of the log is not counted as an
  // allocation of the raise.
  log.reserve(16);
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> hit;
  hit.add(&a, &Listener::onHit);
  const gm::Connection connection = hit.connect(&b, &Listener::onHit);
  // Starts after the subscriptions, so the memory they take stays out of the count.
  allocation_counter::Scope counter;
  hit.invoke(0);
  hit.invoke(0);
  EXPECT_EQ(counter.allocations(), 0u);
}

}  // namespace
