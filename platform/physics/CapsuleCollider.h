#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace gm {

// A capsule along a local axis; height is end to end, caps included.
class CapsuleCollider : public Collider {
 public:
  enum Direction { XAxis = 0, YAxis = 1, ZAxis = 2 };

  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);

  ColliderShape shape() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = YAxis;
};

}  // namespace gm
