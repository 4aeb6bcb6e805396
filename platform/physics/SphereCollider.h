#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace gm {

// A sphere in the object's local space; non-uniform scale uses the largest axis.
class SphereCollider : public Collider {
 public:
  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);

  ColliderShape shape() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace gm
