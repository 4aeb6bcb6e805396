#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace gm {

// A box centred at `center` with edges `size`, in the object's local space.
class BoxCollider : public Collider {
 public:
  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& center);
  glm::vec3 size() const { return size_; }
  void setSize(const glm::vec3& size);

  ColliderShape shape() const override;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace gm
