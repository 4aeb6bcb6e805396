#include "hunt/CameraArm.h"

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace Kelvo {

void CameraArm::onEnable() {
  if (hasRest_) return;
  rest_ = transform().localPosition();
  hasRest_ = true;
}

void CameraArm::onLateFrame() {
  gm::Transform* parent = transform().parent();
  if (parent == nullptr) return;
  const glm::vec3 from = parent->transformPoint(pivot);
  const glm::vec3 arm = parent->transformPoint(rest_) - from;
  const float length = glm::length(arm);
  float kept = 1.0f;
  if (length > 1e-4f) {
    // Triggers and the animal's own colliders (on Ignore Raycast) never push the camera.
    const auto hit = gm::Physics::sphereCast(from, radius, arm, length, gm::Physics::kDefaultRaycastLayers,
                                             gm::QueryTriggers::Ignore);
    if (hit) kept = hit->distance / length;
  }
  const glm::vec3 place = pivot + (rest_ - pivot) * kept;
  if (place != transform().localPosition()) transform().setLocalPosition(place);
}

}  // namespace Kelvo
