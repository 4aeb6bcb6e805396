#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace gm {

class PhysicsWorld;
struct BodyEntry;

// Makes its object and the colliders of its children one simulated body.
// Dynamic bodies move under forces and write their pose to the transform
// after each physics step; kinematic bodies follow their transform (or
// movePosition) and push dynamic ones out of the way.
class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }  // kilograms, above 0
  void setMass(float mass);
  float drag() const { return drag_; }  // per second: velocity shrinks by drag x step each step
  void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  std::uint32_t constraints() const { return constraints_; }
  void setConstraints(std::uint32_t constraints);

  // Units per second, world space.
  glm::vec3 velocity() const;
  // At rest long enough that the world stopped simulating it; a push, a force or a touch wakes it.
  bool isSleeping() const;
  void setVelocity(const glm::vec3& velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& velocity);

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // Moves the body to a world position (rotation) during the next physics step,
  // colliding on the way; the transform follows after that step.
  void movePosition(const glm::vec3& position);
  void moveRotation(const glm::quat& rotation);

  // The body's pose as the simulation holds it (the transform's until it is in the world).
  glm::vec3 position() const;
  glm::quat rotation() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsScene;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  std::uint32_t constraints_ = kConstraintsNone;
  // Held while the body is not in the world, handed over when it enters.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 pendingForce_{0.0f};   // newtons for the next step
  glm::vec3 pendingTorque_{0.0f};  // newton-metres for the next step
  std::optional<glm::vec3> pendingPosition_;
  std::optional<glm::quat> pendingRotation_;
  BodyEntry* entry_ = nullptr;  // owned by the physics world while registered
};

}  // namespace gm
