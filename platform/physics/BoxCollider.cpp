/*
 * Stores a box's centre and size, calls shapeChanged after each change, and describes the box as a
 * ColliderShape on request.
 */
#include "platform/physics/BoxCollider.h"

namespace gm {

void BoxCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  shapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

}  // namespace gm
