#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace gm {

class Rigidbody;
class PhysicsWorld;
struct ColliderEntry;

// A shape in the physics world. Without a rigid body in its parents it is
// static and follows its transform; under an enabled rigid body it is part of
// that body. A trigger reports overlaps instead of blocking.
class Collider : public Behaviour {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);

  // The enabled rigid body this collider belongs to, or null when static.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; empty (size 0 at the object) while not in the world.
  Bounds bounds() const;
  // Colliders are numbered in creation order; queries report them in this order.
  std::uint64_t creationOrder() const { return creationOrder_; }

  virtual ColliderShape shape() const = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  // Call after changing the shape's fields: the world rebuilds it before its next use.
  void shapeChanged();
  ColliderEntry* physicsEntry() const { return entry_; }

 private:
  friend class PhysicsWorld;
  friend class PhysicsScene;
  bool isTrigger_ = false;
  std::uint64_t creationOrder_;
  ColliderEntry* entry_ = nullptr;  // owned by the physics world while registered
};

}  // namespace gm
