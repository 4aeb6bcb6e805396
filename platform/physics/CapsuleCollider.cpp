/*
 * Stores a capsule's measurements and axis, calls shapeChanged after each accepted change, and
 * describes the capsule as a ColliderShape on request.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Log.h"

namespace gm {

void CapsuleCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // The axis is a plain int, so any number can arrive: setDirection(3) logs an error, keeps the
  // old axis and leaves the shape unmarked.
  if (axis < XAxis || axis > ZAxis) {
    Log::error("CapsuleCollider: direction " + std::to_string(axis) + " is not an axis (0 X, 1 Y, 2 Z); kept " +
               std::to_string(direction_));
    return;
  }
  direction_ = axis;
  shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

}  // namespace gm
