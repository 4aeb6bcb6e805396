/*
 * Keeps a collider's registration in the PhysicsWorld in step with its component: added on enable,
 * removed on disable, and reported when its shape changes. A null entry_ is treated as not
 * registered, so changes made then are only stored, and the queries fall back to simple answers.
 */
#include "platform/physics/Collider.h"

#include <atomic>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace gm {
namespace {

// The atomic increment gives each collider its own number, starting at 1, even if several are
// built at once on different threads.
std::uint64_t nextCreationOrder() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

PhysicsWorld* worldOf(const Component& component) { return component.engine().findSystem<PhysicsWorld>(); }

}  // namespace

Collider::Collider() : creationOrder_(nextCreationOrder()) {}

// A copy is a new collider: it joins the world when its own object comes alive.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), creationOrder_(nextCreationOrder()) {}

Collider::~Collider() = default;

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (entry_ == nullptr) return;
  // A trigger stands alone while a solid joins its body: register again.
  if (PhysicsWorld* world = worldOf(*this)) {
    world->removeCollider(*this);
    // The flag can be changed while the collider is disabled; adding it back then would put an
    // inactive collider into the world.
    if (isActiveAndEnabled()) world->addCollider(*this);
  }
}

Rigidbody* Collider::attachedRigidbody() const { return entry_ != nullptr ? entry_->attached : nullptr; }

Bounds Collider::bounds() const {
  // An unregistered collider has no placed shape to measure, so it reports a box of zero size at
  // the object's position.
  if (entry_ == nullptr) return Bounds{transform().position(), glm::vec3(0.0f)};
  return PhysicsScene::boundsOfEntry(*entry_);
}

void Collider::onEnable() {
  if (PhysicsWorld* world = worldOf(*this)) world->addCollider(*this);
}

void Collider::onDisable() {
  if (entry_ == nullptr) return;
  if (PhysicsWorld* world = worldOf(*this)) world->removeCollider(*this);
}

// Setters may call this at any time; before registration there is nothing to update.
void Collider::shapeChanged() {
  if (entry_ == nullptr) return;
  if (PhysicsWorld* world = worldOf(*this)) world->colliderShapeChanged(*this);
}

}  // namespace gm
