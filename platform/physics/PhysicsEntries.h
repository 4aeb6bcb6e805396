#pragma once
// Bookkeeping the physics world keeps per registered collider and rigid body.
#include <cstddef>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gm {

class Collider;
class Rigidbody;
class Transform;
struct BodyEntry;

// What a Bullet collision object stands for; set as its user pointer.
struct ColliderEntry;
struct ProxyInfo {
  ColliderEntry* single = nullptr;  // a collider with an object of its own
  BodyEntry* body = nullptr;        // a rigid body's compound
  // The collider behind a child index reported by Bullet (ignored for a single collider).
  ColliderEntry* entryAt(int childIndex) const;
};

// A pose as last pushed to (or read from) Bullet, to tell when a transform moved.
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
  bool isMover = false;  // the character mover's capsule
  std::unique_ptr<btCollisionShape> shape;
  glm::vec3 scaledCenter{0.0f};               // shape offset in world units, object axes
  std::unique_ptr<btCollisionObject> object;  // only when it stands alone
  ProxyInfo proxy;
  Transform* parent = nullptr;  // parent when registered: a new parent re-registers it
  PoseCache pose;  // world pose (alone) or pose relative to the body (compound child)
  bool shapeDirty = false;
  std::size_t slot = 0;  // index in the scene's collider list
};

struct BodyEntry {
  Rigidbody* body = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  ProxyInfo proxy;
  std::vector<ColliderEntry*> children;  // in compound child order
  PoseCache pose;
  bool massDirty = true;
  bool kinematic = false;  // as last given to Bullet
  std::size_t slot = 0;
};

inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace gm
