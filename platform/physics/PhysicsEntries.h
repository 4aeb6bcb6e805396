#pragma once
// Bookkeeping the physics world keeps per registered collider and rigid body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/TransformWatch.h"

namespace gm {

class Collider;
class Rigidbody;
class Transform;
struct BodyEntry;

// What a Bullet collision object stands for; set as its user pointer.
struct ColliderEntry;
struct ProxyInfo {
  ColliderEntry* single = nullptr;  // a collider with an object of its own
  BodyEntry* body = nullptr;        // a rigid body: its compound, or its only collider's shape
  // The collider behind a child index reported by Bullet (ignored for a single collider).
  ColliderEntry* entryAt(int childIndex) const;
};

// The physics world's watch on one transform: the colliders and the body on
// it. A move queues the link once; the next sync pushes what it holds.
struct TransformLink final : TransformWatch {
  Transform* transform = nullptr;
  std::vector<TransformLink*>* moved = nullptr;  // the scene's links to sync
  std::vector<ColliderEntry*> colliders;
  BodyEntry* body = nullptr;
  bool queued = false;

  void transformMoved(Transform&) override { queue(); }
  void queue() {
    if (queued) return;
    queued = true;
    moved->push_back(this);
  }
};

// Pose and scale differences below this are no move.
inline constexpr float kPoseTolerance = 1e-5f;

// A compound child's pose relative to its body as last pushed, to tell a
// child that moved on its body from one that only rode along.
struct PoseCache {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool valid = false;

  bool matches(const glm::vec3& p, const glm::quat& r, const glm::vec3& s) const;
  void set(const glm::vec3& p, const glm::quat& r, const glm::vec3& s) {
    position = p;
    rotation = r;
    scale = s;
    valid = true;
  }
};

struct ColliderEntry {
  Collider* collider = nullptr;
  Rigidbody* attached = nullptr;       // its rigid body, compound child or trigger riding along
  BodyEntry* compoundOwner = nullptr;  // set while it is a child of that body's compound
  int childIndex = -1;
  bool isTrigger = false;
  bool isMover = false;             // the character mover's capsule
  std::uint32_t layerBit = 0;       // its object's layer as a mask bit, kept here for queries
  std::uint64_t creationOrder = 0;  // the collider's, kept here for sorting what queries find
  std::unique_ptr<btCollisionShape> shape;
  glm::vec3 scaledCenter{0.0f};               // shape offset in world units, object axes
  std::unique_ptr<btCollisionObject> object;  // only when it stands alone
  ProxyInfo proxy;
  Transform* parent = nullptr;  // parent when registered: a new parent re-registers it
  TransformLink* link = nullptr;
  std::uint32_t syncedChanges = 0;  // the transform's change count when last pushed or written back
  glm::vec3 shapeScale{1.0f};       // the world scale its shape was built for
  PoseCache pose;                   // compound children: pose relative to the body
  bool shapeDirty = false;
  std::size_t slot = 0;  // index in the scene's collider list
};

// Bullet reports each body it moved (only awake ones) through its motion
// state, so writing back visits those and no others.
struct BodyMotion final : btMotionState {
  BodyEntry* entry = nullptr;
  std::vector<BodyEntry*>* written = nullptr;  // the scene's bodies to write back
  bool queued = false;

  void getWorldTransform(btTransform& pose) const override;
  void setWorldTransform(const btTransform&) override { queue(); }
  void queue() {
    if (queued) return;
    queued = true;
    written->push_back(entry);
  }
};

struct BodyEntry {
  Rigidbody* body = nullptr;
  TransformLink* link = nullptr;
  BodyMotion motion;
  std::uint32_t syncedChanges = 0;  // the transform's change count when last pushed or written back
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  ProxyInfo proxy;
  std::vector<ColliderEntry*> children;  // in compound child order
  // The rigid body holds its only child's shape itself (the child sits on the
  // body's own transform); the compound is kept for the bookkeeping and the inertia.
  bool direct = false;
  bool massDirty = true;
  bool kinematic = false;  // as last given to Bullet
  std::size_t slot = 0;
};

inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace gm
