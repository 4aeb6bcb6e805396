/*
 * Skips only when the nearest collider under a released pointer is its own, so an object in front
 * blocks the tap.
 */
#include "rampage_menus/Skip_Text.h"

#include "platform/core/Engine.h"
#include "rampage_menus/PointerRay.h"

namespace rampage {

void Skip_Text::onFrame() {
  const auto hit = PointerRay::tappedThisFrame(cam ? cam.get() : gm::Camera::main());
  if (hit && hit->sceneObject() == &sceneObject()) skip();
}

void Skip_Text::skip() {
  if (loading) loading->setActive(true);
  engine().scenes().loadScene("GamePlay");
}

}  // namespace rampage
