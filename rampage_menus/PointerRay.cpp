/*
 * Turns the pointer position into a camera ray and asks the physics for a hit, with no limit on
 * distance or layer.
 */
#include "rampage_menus/PointerRay.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace rampage {

gm::Ray PointerRay::through(const gm::Camera* camera) {
  if (camera == nullptr) return gm::Ray{};
  return camera->screenPointToRay(gm::Input::pointerPosition());
}

std::optional<gm::RaycastHit> PointerRay::cast(const gm::Ray& ray) {
  return gm::Physics::raycast(ray, gm::Physics::kUnlimited, gm::Physics::kAllLayers);
}

std::optional<gm::RaycastHit> PointerRay::tappedThisFrame(const gm::Camera* camera) {
  // Testing for the release first spares the ray cast on all other frames.
  if (camera == nullptr || !gm::Input::getPointerUp()) return std::nullopt;
  return cast(through(camera));
}

}  // namespace rampage
