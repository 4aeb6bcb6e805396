#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gm {

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
  glm::vec3 point{0.0f};    // world space, on the other collider's surface
  glm::vec3 normal{0.0f};   // unit, points from the other collider towards the receiver
  float separation = 0.0f;  // world units; negative while the two overlap
};

// What a behaviour learns when its object's collider touches another one.
// Built for one callback; every handle reads as empty once its target is
// destroyed (an end record may name a collider that was destroyed just now).
struct Contact {
  Ref<Collider> thisCollider;        // the receiver's own collider
  Ref<Collider> collider;            // the other collider
  Ref<SceneObject> sceneObject;      // the other collider's object
  Ref<Rigidbody> rigidbody;          // the other collider's rigid body; empty when it is static
  std::vector<ContactPoint> points;  // empty in end records
  glm::vec3 relativeVelocity{0.0f};  // units per second, the other's velocity minus the receiver's

  // The other rigid body's object, or null when the other side is static.
  SceneObject* rigidbodyObject() const {
    Rigidbody* body = rigidbody.get();
    return body != nullptr ? &body->sceneObject() : nullptr;
  }
  // The other rigid body's object, or else the other collider's own object.
  SceneObject* bodyObject() const {
    SceneObject* body = rigidbodyObject();
    return body != nullptr ? body : sceneObject.get();
  }
};

}  // namespace gm
