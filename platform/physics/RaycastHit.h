#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gm {

// Where a ray met a collider. Safe to keep across frames: the handles read
// as empty once their targets are destroyed.
struct RaycastHit {
  glm::vec3 point{0.0f};   // world space
  glm::vec3 normal{0.0f};  // unit surface normal at point
  float distance = 0.0f;   // world units from the ray origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // empty when the collider is static

  // The hit collider's object and transform, or null once it is gone.
  SceneObject* sceneObject() const {
    Collider* c = collider.get();
    return c != nullptr ? &c->sceneObject() : nullptr;
  }
  Transform* transform() const {
    SceneObject* o = sceneObject();
    return o != nullptr ? &o->transform() : nullptr;
  }
};

}  // namespace gm
