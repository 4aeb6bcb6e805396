#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/physics/Layers.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace gm {

class Collider;
class Rigidbody;
class CharacterController;
class ContactTracker;
class PhysicsScene;

// The engine's physics system (Bullet). Each fixed step it pushes moved
// transforms into the simulation, simulates, writes dynamic bodies back to
// their transforms, then reports contact and trigger changes to the
// behaviours of both objects. Reports are collected during the step and sent
// after it, never from inside the solver.
//
// Queries report triggers unless told otherwise (see QueryTriggers), ignore a
// collider that contains the ray origin, and return colliders by creation order.
class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of the running engine; aborts with a message if it has none.
  static PhysicsWorld& current();

  void physicsStep(Engine& engine, float step) override;

  glm::vec3 gravity() const;  // units per second squared
  void setGravity(const glm::vec3& gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // The nearest collider on the layers of layerMask along the ray (direction
  // need not be unit length; a zero direction hits nothing).
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimited,
                                    std::int32_t layerMask = Layers::kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // The nearest collider a sphere meets as its centre moves from origin along
  // direction: distance is how far the centre got, point where they touch. A
  // collider holding the starting centre is not seen, as for a ray.
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance = kUnlimited,
                                       std::int32_t layerMask = Layers::kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // Every collider the ray meets, nearest first.
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kUnlimited,
                                     std::int32_t layerMask = Layers::kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // Enabled colliders on the layers of layerMask touching or inside the sphere,
  // in creation order (Collider::creationOrder). Valid until the end of the frame.
  std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius,
                                       std::int32_t layerMask = Layers::kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // The same into found (cleared first), for per-frame queries that must not allocate.
  void overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& found,
                     std::int32_t layerMask = Layers::kAllLayers,
                     QueryTriggers triggers = QueryTriggers::UseWorldSetting);

  // Pushes every moved transform into the simulation now. Queries do this by
  // themselves once per frame; call it after moving colliders when a query in
  // the same frame must see the move.
  void syncTransforms();

  // For benchmarks and diagnostics: the underlying Bullet world.
  btDiscreteDynamicsWorld& bulletWorld();

  // Registration, called by the components as they are enabled and disabled.
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void colliderShapeChanged(Collider& collider);
  void bodySettingsChanged(Rigidbody& body);
  // The character mover's collision queries.
  PhysicsScene& scene();

 private:
  void syncForQueries();
  void reserveForBodies();

  Engine& engine_;
  std::unique_ptr<PhysicsScene> scene_;
  std::unique_ptr<ContactTracker> contacts_;
  bool queriesHitTriggers_ = true;
  std::size_t reservedBodies_ = 0;  // the body count Bullet's and the tracker's lists have room for
};

}  // namespace gm
