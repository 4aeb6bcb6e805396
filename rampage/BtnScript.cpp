/*
 * Casts a ray from the main camera through the mouse each frame and shows the pressed sprite when
 * the button goes down with this object as the nearest hit.
 */
#include "rampage/BtnScript.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace rampage {

void BtnScript::onFrame() {
  if (const gm::Camera* main = gm::Camera::main()) {
    ray = main->screenPointToRay(gm::Input::mousePosition());
    if (const auto nearest = gm::Physics::raycast(ray)) {
      hit = *nearest;
      if (gm::Input::getMouseButtonDown(0) && hit.sceneObject() == &sceneObject()) show(pressBtnSprite);
    }
  }
  // Needs no hit, so releasing the mouse elsewhere also restores the sprite.
  if (gm::Input::getMouseButtonUp(0)) show(normalBtnSprite);
}

void BtnScript::show(const std::shared_ptr<gm::Sprite>& sprite) {
  if (auto* renderer = getComponent<gm::SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace rampage
