#pragma once
// The Bullet side of the physics world: objects, shapes, pose syncing and queries.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/math/Bounds.h"
#include "platform/physics/ContactBudget.h"
#include "platform/physics/CountingDispatcher.h"
#include "platform/physics/ReservingWorld.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/RaycastHit.h"

namespace gm {

class Collider;
class Rigidbody;
class Transform;

// Decides which pairs of Bullet objects the broadphase keeps.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

class PhysicsScene {
 public:
  struct SweepHit {
    float distance = 0.0f;  // world units along the sweep
    glm::vec3 normal{0.0f};
  };

  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  CountingDispatcher& dispatcher() { return *dispatcher_; }
  // Counts up at every change of what contact reports are made of: colliders
  // and bodies coming and going, their shapes and settings, and Bullet's
  // contact manifolds made or freed.
  std::uint64_t changes() const { return changes_ + dispatcher_->manifoldChanges(); }
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // Registration.
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void applyBodySettings(Rigidbody& body);

  // One step: push moved transforms, simulate, write dynamic bodies back.
  // Only transforms that changed since the last sync are pushed, and only the
  // bodies Bullet moved are written back.
  void syncTransforms();
  bool hasMoved() const { return !moved_.empty(); }
  void simulate(float step);
  std::size_t bodyCount() const { return bodies_.size(); }
  // Room in Bullet's lists for the budget's touches (see ReservingWorld).
  void reserve(const ContactBudget& budget);
  void writeBack();

  // Queries.
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::int32_t layerMask, bool hitTriggers);
  // The nearest collider a sphere of radius meets moving from origin along direction.
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, std::int32_t layerMask, bool hitTriggers);
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     std::int32_t layerMask, bool hitTriggers);
  std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius, std::int32_t layerMask, bool hitTriggers);
  // The same into found (cleared first); allocates nothing once found and the
  // candidate list have grown to the usual size.
  void overlapSphere(const glm::vec3& centre, float radius, std::int32_t layerMask, bool hitTriggers,
                     std::vector<Collider*>& found);
  static Bounds boundsOfEntry(const ColliderEntry& entry);
  // Copies the objects' layers into the entries when any object's layer changed.
  void refreshLayers();

  // The character mover: sweeps of its capsule that ignore triggers and its own hierarchy.
  std::optional<SweepHit> sweepMover(const ColliderEntry& mover, const glm::vec3& from, const glm::vec3& direction,
                                     float length);
  // Pushes the mover's capsule out of solid colliders it overlaps; returns the new centre.
  glm::vec3 depenetrateMover(ColliderEntry& mover, const glm::vec3& centre);
  void placeMover(ColliderEntry& mover, const glm::vec3& centre);

  static bool isInHierarchy(const Transform& transform, const Transform& root);
  static btTransform worldPoseOf(const ColliderEntry& entry);

 private:
  void addStandalone(ColliderEntry& entry, Rigidbody* attached);
  void addToCompound(ColliderEntry& entry, BodyEntry& body);
  void removeFromCompound(ColliderEntry& entry);
  void fitBodyShape(BodyEntry& body);
  void rebuildShape(ColliderEntry& entry, const glm::vec3& scale);
  TransformLink& linkFor(Transform& transform);
  void unlinkIfEmpty(TransformLink& link);
  void syncLink(TransformLink& link);
  void syncStandalone(ColliderEntry& entry);
  void syncBody(BodyEntry& body);
  void syncCompoundChild(BodyEntry& body, ColliderEntry& child);
  void writeBody(BodyEntry& entry);
  void updateMass(BodyEntry& body);
  void reattachCollidersOf(Rigidbody& body);
  void reattachCollidersUnder(Rigidbody& body);
  static Rigidbody* nearestBody(const Collider& collider);
  btTransform standalonePose(const ColliderEntry& entry, const glm::vec3& position, const glm::quat& rotation) const;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<CountingDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<ReservingWorld> world_;
  PairFilter filter_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<const btCollisionObject*> overlapCandidates_;  // reused by every overlap query
  std::vector<const ColliderEntry*> overlapFound_;
  std::vector<Collider*> reparented_;  // reused by every sync
  std::unordered_map<const Transform*, std::unique_ptr<TransformLink>> links_;
  std::vector<TransformLink*> moved_;    // links whose transforms moved since the last sync
  std::vector<TransformLink*> syncing_;  // the ones being synced now
  std::vector<BodyEntry*> written_;      // bodies Bullet moved this step, or moved by movePosition
  std::vector<BodyEntry*> writing_;
  std::uint64_t syncedLayerChanges_ = 0;
  std::uint64_t changes_ = 0;  // registration, shapes and settings
};

}  // namespace gm
