/*
 * Turns collider descriptions into Bullet shapes and measures how far a point lies from such a
 * shape. Scale is baked into the dimensions when the shape is built, so the distance code needs
 * only a position and rotation. Both entry points switch on the shape kind and report one they
 * have no case for, then return a fallback.
 */
#include "platform/physics/ShapeMath.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace gm {
namespace {

// Floor for half extents and radii, so a zero size or scale still gives a shape with some volume.
constexpr float kMinimumExtent = 1e-4f;

float largest(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// q is how far the point lies beyond each pair of faces. For half extents of 1, a point at (3,0,0)
// gives q = (2,-1,-1) and distance 2; one at (0.5,0,0) gives -0.5, the nearest face.
float boxDistance(const btBoxShape& box, const btVector3& local) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const glm::vec3 q(std::abs(local.x()) - half.x(), std::abs(local.y()) - half.y(), std::abs(local.z()) - half.z());
  const float outside = glm::length(glm::max(q, glm::vec3(0.0f)));
  const float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
  return outside + inside;
}

// Measures to the nearest point of the core segment, then subtracts the radius. With half height 1
// and radius 0.5, a point 2 up the axis is 0.5 away.
float capsuleDistance(const btCapsuleShape& capsule, const btVector3& local) {
  const int axis = capsule.getUpAxis();
  const float half = capsule.getHalfHeight();
  btVector3 onAxis(0, 0, 0);
  onAxis[axis] = std::clamp(static_cast<float>(local[axis]), -half, half);
  return (local - onAxis).length() - capsule.getRadius();
}

// A collider kind added without its shape maths: loud in debug builds, an error line in all.
void reportUnknownShape(const char* where, int kind) {
  Log::error(std::string(where) + ": shape kind " + std::to_string(kind) + " has no case here; add it");
  assert(false && "a collider shape kind without its shape maths");
}

}  // namespace

std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape, const glm::vec3& scale,
                                                  glm::vec3& centreOut) {
  const glm::vec3 s = glm::abs(scale);
  // Keeps the sign of the scale, unlike the dimensions: a centre at x = 1 under scale -2 moves to
  // -2, while the size stays positive.
  centreOut = shape.center * scale;
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      const glm::vec3 half = glm::max(glm::abs(shape.size) * s * 0.5f, glm::vec3(kMinimumExtent));
      auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
      // The margin lies inside the box; small boxes get a smaller one so they keep their size.
      box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1,3,2) becomes
      // 1.5.
      const float r = std::max(std::abs(shape.radius) * std::max(s.x, std::max(s.y, s.z)), kMinimumExtent);
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(shape.direction, 0, 2);
      const float across = axis == 0 ? largest(s.y, s.z) : axis == 1 ? largest(s.x, s.z) : largest(s.x, s.y);
      const float r = std::max(std::abs(shape.radius) * across, kMinimumExtent);
      const float length = std::abs(shape.height) * s[axis];
      // The height includes both caps, but Bullet wants only the part between them: height 2 with
      // radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
      const float cylinder = std::max(length - 2.0f * r, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
  }
  reportUnknownShape("makeBulletShape", static_cast<int>(shape.kind));
  return std::make_unique<btSphereShape>(kMinimumExtent);  // keeps release builds running
}

float signedDistance(const btCollisionShape& shape, const btTransform& pose, const glm::vec3& point) {
  // The pose carries no scale, so local distances equal world distances.
  const btVector3 local = pose.invXform(btVector3(point.x, point.y, point.z));
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return boxDistance(static_cast<const btBoxShape&>(shape), local);
    case SPHERE_SHAPE_PROXYTYPE:
      return local.length() - static_cast<const btSphereShape&>(shape).getRadius();
    // Capsules along X, Y and Z share this type; getUpAxis tells them apart.
    case CAPSULE_SHAPE_PROXYTYPE:
      return capsuleDistance(static_cast<const btCapsuleShape&>(shape), local);
    default:
      reportUnknownShape("signedDistance", shape.getShapeType());
      return 1e30f;  // found by no query
  }
}

}  // namespace gm
