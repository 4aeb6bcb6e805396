#pragma once
// Which collider pairs touch, step to step, and the callbacks their changes cause.
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactBudget.h"

namespace gm {

class Collider;
class Engine;
class Rigidbody;
class SceneObject;
struct ColliderEntry;

// Pairs and reports live in lists sorted by the colliders' creation order and
// kept from step to step, so a steady step allocates nothing; stay reports are
// queued only for pairs someone receives, and a Contact is filled only for a
// behaviour that takes it.
class ContactTracker {
 public:
  // After a step: compare the touching pairs with the last step's and queue
  // begin, stay and end. worldChanges counts up at every change of colliders,
  // bodies, shapes and Bullet's manifolds.
  void collect(btCollisionDispatcher& dispatcher, std::uint64_t worldChanges);
  // Sends the queued reports to the behaviours of both sides.
  void dispatch(Engine& engine);
  // A collider leaving the world ends its pairs at once (before its memory goes).
  void endPairsOf(const Collider& collider, Engine& engine);
  // Room for the budget's touches in every list, so the step where they first
  // happen allocates nothing.
  void reserve(const ContactBudget& budget);

 private:
  enum class Kind : std::uint8_t { End, Begin, Stay };
  struct Side {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Ref<Rigidbody> body;
    std::uint64_t order = 0;
  };
  struct Point {
    glm::vec3 onA{0.0f};
    glm::vec3 onB{0.0f};
    glm::vec3 normalOnB{0.0f};  // points from B towards A
    float distance = 0.0f;
  };
  // One touching point found this step, sides ordered by creation.
  struct Touch {
    const ColliderEntry* a;
    const ColliderEntry* b;
    std::uint64_t orderA;
    std::uint64_t orderB;
    std::uint32_t sequence;  // keeps the points of a pair in the order Bullet gave them
    Point point;
  };
  // One manifold's touches, in touches_ from first.
  struct Span {
    std::uint64_t orderA;
    std::uint64_t orderB;
    std::uint32_t first;
    std::uint32_t count;
    bool onePair;  // every touch of it is of the same two colliders
  };
  struct Pair {
    Side a;
    Side b;
    bool trigger = false;
    std::uint64_t serial = 0;
  };
  struct Event {
    Kind kind;
    std::uint64_t serial;
    Side a;
    Side b;
    bool trigger;
    std::uint32_t firstPoint;  // in the points list queued with it
    std::uint32_t pointCount;
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
  };
  struct Batch {
    std::vector<Event> events;
    std::vector<Point> points;
  };

  static bool allResting(btCollisionDispatcher& dispatcher);
  void collectChanges(btCollisionDispatcher& dispatcher);
  void gatherTouches(btCollisionDispatcher& dispatcher);
  void addSpan(std::size_t first);
  void orderSpans();
  bool sameSpansAsLastStep() const;
  void sortEveryTouch();
  static Side sideOf(const ColliderEntry& entry);
  static bool hasReceiver(const Pair& pair);
  // The points of the spans from..to in order_ go with it.
  void queue(Kind kind, const Pair& pair, std::size_t fromSpan, std::size_t toSpan);
  void deliver(const Event& event, const std::vector<Point>& points, Engine& engine);
  void deliverTo(const Side& self, const Side& other, const Event& event, const std::vector<Point>& points,
                 bool selfIsA, Engine& engine);
  const Pair* findPair(std::uint64_t orderA, std::uint64_t orderB) const;
  static void sortEvents(std::vector<Event>& events);
  static bool onlyStays(const Batch& batch);

  std::vector<Touch> touches_;
  std::vector<Span> spans_;            // in Bullet's manifold order
  std::vector<std::uint32_t> order_;  // spans_ by key, the order pairs are walked in
  std::vector<std::pair<std::uint64_t, std::uint64_t>> lastKeys_;  // the span keys order_ was sorted for
  bool lastKeysValid_ = false;
  std::vector<Pair> pairs_;      // sorted by the sides' creation order
  std::vector<Pair> nextPairs_;  // built by collect, then swapped in
  Batch queued_;
  Batch dispatching_;  // the last step's reports, kept after they went out
  bool keptLast_ = false;
  bool repeatable_ = false;  // the last step's were stays only, every manifold asleep
  std::uint64_t lastStamp_ = 0;
  std::deque<Contact> contacts_;  // one per nesting level of callbacks; a deque keeps them in place
  std::size_t depth_ = 0;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace gm
