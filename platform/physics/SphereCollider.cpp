/*
 * Keeps a sphere's centre and radius, calls shapeChanged after each change, and hands both out as
 * a ColliderShape.
 */
#include "platform/physics/SphereCollider.h"

namespace gm {

void SphereCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

}  // namespace gm
