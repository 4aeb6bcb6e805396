/*
 * Connects the engine's physics step and the public queries to PhysicsScene, which holds the
 * Bullet side, and ContactTracker, which turns contacts into reports. Each step pushes transforms
 * in, simulates, writes poses back and only then reports contacts. Queries go through
 * syncForQueries first, so they see changes made between steps. Shape changes are only marked here
 * and take effect at the next sync.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace gm {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), scene_(std::make_unique<PhysicsScene>()), contacts_(std::make_unique<ContactTracker>()) {}

// Defaulted here because deleting the unique_ptr members needs the complete PhysicsScene and
// ContactTracker types.
PhysicsWorld::~PhysicsWorld() = default;

// Returns a reference, so callers need no null check; a running engine without a physics world
// ends the program.
PhysicsWorld& PhysicsWorld::current() {
  PhysicsWorld* world = Engine::current().findSystem<PhysicsWorld>();
  if (world == nullptr) {
    std::fprintf(stderr, "The running engine has no physics world: create it with installRuntimeSystems\n");
    std::abort();
  }
  return *world;
}

// The order matters: simulate needs the moved transforms, and dispatch comes after writeBack so
// that whatever it calls finds transforms holding this step's poses.
void PhysicsWorld::physicsStep(Engine& engine, float step) {
  if (scene_->bodyCount() > reservedBodies_) reserveForBodies();
  scene_->syncTransforms();
  scene_->simulate(step);
  scene_->writeBack();
  contacts_->collect(scene_->dispatcher(), scene_->changes());
  contacts_->dispatch(engine);
}

// The count is a high-water mark: after reserving for 10 bodies, dropping to 6 and returning to 9
// reserves nothing, while an 11th body reserves again.
void PhysicsWorld::reserveForBodies() {
  // Once per scene as it starts (and again only if it gains bodies), before
  // any of its bodies touch: the first burst of contacts then finds room.
  reservedBodies_ = scene_->bodyCount();
  const ContactBudget budget = ContactBudget::forBodies(reservedBodies_);
  scene_->reserve(budget);
  contacts_->reserve(budget);
}

glm::vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::setGravity(const glm::vec3& gravity) { scene_->setGravity(gravity); }

void PhysicsWorld::syncTransforms() { scene_->syncTransforms(); }

// Called at the start of the queries and by scene(); PhysicsScene's own queries do not sync.
void PhysicsWorld::syncForQueries() {
  // Queries see every move and layer change made before them; with nothing changed this costs nothing.
  if (scene_->hasMoved()) syncTransforms();
  scene_->refreshLayers();
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::int32_t layerMask, QueryTriggers triggers) {
  syncForQueries();
  // UseWorldSetting takes the world's flag, Collide includes triggers, and any other value leaves
  // them out. The other queries resolve it the same way.
  return scene_->raycast(
      origin, direction, maxDistance, layerMask,
      triggers == QueryTriggers::UseWorldSetting ? queriesHitTriggers_ : triggers == QueryTriggers::Collide);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, std::int32_t layerMask, QueryTriggers triggers) {
  syncForQueries();
  return scene_->sphereCast(
      origin, radius, direction, maxDistance, layerMask,
      triggers == QueryTriggers::UseWorldSetting ? queriesHitTriggers_ : triggers == QueryTriggers::Collide);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 std::int32_t layerMask, QueryTriggers triggers) {
  syncForQueries();
  return scene_->raycastAll(
      origin, direction, maxDistance, layerMask,
      triggers == QueryTriggers::UseWorldSetting ? queriesHitTriggers_ : triggers == QueryTriggers::Collide);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::int32_t layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> found;
  overlapSphere(centre, radius, found, layerMask, triggers);
  return found;
}

void PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& found,
                                 std::int32_t layerMask, QueryTriggers triggers) {
  syncForQueries();
  // The scene's overload clears found before filling it, so earlier contents are lost.
  scene_->overlapSphere(
      centre, radius, layerMask,
      triggers == QueryTriggers::UseWorldSetting ? queriesHitTriggers_ : triggers == QueryTriggers::Collide, found);
}

// Does not sync, unlike scene(): moves made since the last sync are not in Bullet yet.
btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() { return scene_->world(); }

void PhysicsWorld::addCollider(Collider& collider) { scene_->addCollider(collider); }

// The collider leaves the scene before its pairs end, so anything endPairsOf sets off meets a
// world without it.
void PhysicsWorld::removeCollider(Collider& collider) {
  scene_->removeCollider(collider);
  contacts_->endPairsOf(collider, engine_);
}

void PhysicsWorld::addBody(Rigidbody& body) { scene_->addBody(body); }
void PhysicsWorld::removeBody(Rigidbody& body) { scene_->removeBody(body); }

// A collider without an entry is not registered and has nothing to update. Otherwise both steps
// are needed: queueing the link makes the next sync visit it, and the flag forces a rebuild even
// when the pose is unchanged. Several changes before a sync cost one rebuild.
void PhysicsWorld::colliderShapeChanged(Collider& collider) {
  if (ColliderEntry* entry = collider.entry_) {
    entry->shapeDirty = true;
    entry->link->queue();
  }
}

void PhysicsWorld::bodySettingsChanged(Rigidbody& body) { scene_->applyBodySettings(body); }

// Syncs only at the moment of the call; a caller that keeps the reference does not get later moves
// pushed for it.
PhysicsScene& PhysicsWorld::scene() {
  syncForQueries();
  return *scene_;
}

}  // namespace gm
