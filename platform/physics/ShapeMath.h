#pragma once
// Exact point tests against the world pose of a Bullet shape (box, sphere, capsule).
#include <memory>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/ColliderShape.h"

namespace gm {

// Builds the Bullet shape for a collider scaled by its object's world scale.
// centreOut receives the scaled local offset of the shape.
std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape, const glm::vec3& scale,
                                                  glm::vec3& centreOut);

// Distance from a point to the surface of a shape placed at pose; negative inside.
float signedDistance(const btCollisionShape& shape, const btTransform& pose, const glm::vec3& point);

}  // namespace gm
