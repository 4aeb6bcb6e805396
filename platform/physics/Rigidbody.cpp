/*
 * Keeps a body's settings and motion usable both in and out of the physics world, with entry_ as
 * the switch. While it is null, velocities, forces and torques gather in the members; once it is
 * set, motion is read from and written to the Bullet body. Enabling and disabling ask the world to
 * add or remove the body. Mass changes and requested poses wait in a queue through the entry's
 * link, while gravity, kinematic and constraint changes go straight to bodySettingsChanged.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

namespace gm {
namespace {

// Null when the engine has no physics world. onEnable and onDisable test for that; the setters
// rely on a non-null entry_ meaning that a world holds the body.
PhysicsWorld* worldOf(const Component& component) { return component.engine().findSystem<PhysicsWorld>(); }

}  // namespace

// A copy starts as a new body with the same settings and motion, outside any world.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float mass) {
  // Written as a negation so that NaN is refused along with zero and negative values; addForce
  // later divides by mass_.
  if (!(mass > 0.0f)) {
    Log::error("Rigidbody: mass must be above 0, got " + std::to_string(mass) + "; kept " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  if (entry_ != nullptr) {
    entry_->massDirty = true;
    entry_->link->queue();
  }
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (entry_ != nullptr) worldOf(*this)->bodySettingsChanged(*this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (entry_ != nullptr) worldOf(*this)->bodySettingsChanged(*this);
}

void Rigidbody::setConstraints(std::uint32_t constraints) {
  constraints_ = constraints;
  if (entry_ != nullptr) worldOf(*this)->bodySettingsChanged(*this);
}

// The Bullet body is the source once registered, since setVelocity then leaves velocity_
// untouched.
glm::vec3 Rigidbody::velocity() const {
  return entry_ != nullptr ? toGlm(entry_->rigid->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
  if (entry_ == nullptr) {
    velocity_ = velocity;
    return;
  }
  entry_->rigid->setLinearVelocity(toBt(velocity));
  // Bullet does not wake a sleeping body when its velocity is set, so without this the new
  // velocity would have no effect until something else woke it.
  entry_->rigid->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return entry_ != nullptr ? toGlm(entry_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& velocity) {
  if (entry_ == nullptr) {
    angularVelocity_ = velocity;
    return;
  }
  entry_->rigid->setAngularVelocity(toBt(velocity));
  entry_->rigid->activate(true);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;  // kinematic bodies go where they are put
  btRigidBody* rigid = entry_ != nullptr ? entry_->rigid.get() : nullptr;
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      // Bullet divides force by mass, so an acceleration is multiplied by it first: 3 units per
      // second squared on a mass of 2 becomes 6 newtons.
      const glm::vec3 newtons = mode == ForceMode::Force ? force : force * mass_;
      if (rigid != nullptr) {
        rigid->applyCentralForce(toBt(newtons));
      } else {
        // Adds up, so several pushes made before the body enters the world all count.
        pendingForce_ += newtons;
      }
      break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // Changes velocity immediately instead of over a step: an impulse of 10 on a mass of 2 adds
      // 5 units per second. Going through setVelocity covers both the registered and the
      // unregistered case.
      const glm::vec3 change = mode == ForceMode::Impulse ? force / mass_ : force;
      setVelocity(velocity() + change);
      break;
    }
  }
  // Applying a force does not wake a sleeping Bullet body either.
  if (rigid != nullptr) rigid->activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* rigid = entry_ != nullptr ? entry_->rigid.get() : nullptr;
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      if (rigid == nullptr) {
        pendingTorque_ += torque;
      } else if (mode == ForceMode::Force) {
        rigid->applyTorque(toBt(torque));
      } else {
        // Acceleration ignores inertia: turn it back into a torque about each axis.
        const btVector3 inertia = rigid->getLocalInertia();
        rigid->applyTorque(btVector3(torque.x * inertia.x(), torque.y * inertia.y(), torque.z * inertia.z()));
      }
      break;
    }
    case ForceMode::Impulse:
      if (rigid != nullptr) {
        rigid->applyTorqueImpulse(toBt(torque));
      } else {
        angularVelocity_ += torque / mass_;
      }
      break;
    case ForceMode::VelocityChange:
      setAngularVelocity(angularVelocity() + torque);
      break;
  }
}

// A body outside the world reports false, not asleep.
bool Rigidbody::isSleeping() const { return entry_ != nullptr && !entry_->rigid->isActive(); }

void Rigidbody::movePosition(const glm::vec3& position) {
  // Kept even without an entry, and a later call replaces an earlier one. position() does not show
  // the request until the simulation has moved the body.
  pendingPosition_ = position;
  if (entry_ != nullptr) entry_->link->queue();
}

void Rigidbody::moveRotation(const glm::quat& rotation) {
  // Rotations must be unit quaternions; glm turns one of zero length into the identity.
  pendingRotation_ = glm::normalize(rotation);
  if (entry_ != nullptr) entry_->link->queue();
}

glm::vec3 Rigidbody::position() const {
  if (entry_ == nullptr) return transform().position();
  return toGlm(entry_->rigid->getWorldTransform().getOrigin());
}

glm::quat Rigidbody::rotation() const {
  if (entry_ == nullptr) return transform().rotation();
  return toGlm(entry_->rigid->getWorldTransform().getRotation());
}

void Rigidbody::onEnable() {
  // With no physics world the body simply stays unregistered, and its setters keep working on the
  // members.
  if (PhysicsWorld* world = worldOf(*this)) world->addBody(*this);
}

void Rigidbody::onDisable() {
  // Also covers a body whose onEnable found no world to join.
  if (entry_ == nullptr) return;
  if (PhysicsWorld* world = worldOf(*this)) world->removeBody(*this);
}

}  // namespace gm
