#include "hunt/CameraArm.h"

#include <array>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace Kelvo {
namespace {

constexpr float kRaise = 1.8f;  // a raised place stands this many times as high above the pivot

}  // namespace

void CameraArm::onEnable() {
  if (!hasRest_) {
    built_ = transform().localPosition();
    rest_ = built_;
    hasRest_ = true;
  }
  if (swings) chooseSide();
}

float CameraArm::clearShare(const glm::vec3& restingPlace) const {
  const gm::Transform* parent = transform().parent();
  const glm::vec3 from = parent->transformPoint(pivot);
  const glm::vec3 arm = parent->transformPoint(restingPlace) - from;
  const float length = glm::length(arm);
  if (length <= 1e-4f) return 1.0f;
  // Triggers and the animal's own colliders (on Ignore Raycast) never push the camera.
  const auto hit =
      gm::Physics::sphereCast(from, radius, arm, length, gm::Physics::kDefaultRaycastLayers, gm::QueryTriggers::Ignore);
  return hit ? hit->distance / length : 1.0f;
}

void CameraArm::chooseSide() {
  if (transform().parent() == nullptr) return;
  const glm::vec3 offset = built_ - pivot;
  const glm::vec3 mirrored(-offset.x, offset.y, offset.z);
  const glm::vec3 lift(1.0f, kRaise, 1.0f);
  const std::array<glm::vec3, 4> places{built_, pivot + mirrored, pivot + offset * lift, pivot + mirrored * lift};
  float best = -1.0f;
  for (const glm::vec3& place : places) {
    const float share = clearShare(place);
    if (share > best + 1e-3f) {
      best = share;
      rest_ = place;
    }
    if (share >= 1.0f) break;  // the first fully clear place, the built one first
  }
}

void CameraArm::onLateFrame() {
  gm::Transform* parent = transform().parent();
  if (parent == nullptr) return;
  const float kept = clearShare(rest_);
  const glm::vec3 place = pivot + (rest_ - pivot) * kept;
  if (place != transform().localPosition()) transform().setLocalPosition(place);
  if (swings) transform().lookAt(parent->transformPoint(pivot));
}

}  // namespace Kelvo
