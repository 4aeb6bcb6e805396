#pragma once
// Which collider pairs touch, step to step, and the callbacks their changes cause.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/Ref.h"

namespace gm {

class Collider;
class Engine;
class Rigidbody;
class SceneObject;
struct ColliderEntry;

class ContactTracker {
 public:
  // After a step: compare the touching pairs with the last step's and queue begin, stay and end.
  void collect(btCollisionDispatcher& dispatcher);
  // Sends the queued reports to the behaviours of both sides.
  void dispatch(Engine& engine);
  // A collider leaving the world ends its pairs at once (before its memory goes).
  void endPairsOf(const Collider& collider, Engine& engine);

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
  struct Key {
    const Collider* a;
    const Collider* b;
    bool operator==(const Key& other) const { return a == other.a && b == other.b; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  struct Pair {
    Side a;
    Side b;
    bool trigger = false;
    std::uint64_t serial = 0;
    std::uint64_t stamp = 0;
  };
  struct Touch {
    const ColliderEntry* a;
    const ColliderEntry* b;
    std::vector<Point> points;
  };
  struct Event {
    Kind kind;
    Key key;
    std::uint64_t serial;
    Side a;
    Side b;
    bool trigger;
    std::vector<Point> points;
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
  };

  void gatherTouches(btCollisionDispatcher& dispatcher);
  static Side sideOf(const ColliderEntry& entry);
  Event makeEvent(Kind kind, const Key& key, const Pair& pair, std::vector<Point> points) const;
  void deliver(const Event& event, Engine& engine);
  void deliverTo(const Side& self, const Side& other, const Event& event, bool selfIsA, Engine& engine);
  static void sortEvents(std::vector<Event>& events);

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::unordered_map<Key, Touch, KeyHash> touches_;
  std::vector<Event> queued_;
  std::uint64_t step_ = 0;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace gm
