/*
 * Builds the opening scene from a camera that clears to a plain dark green, the consent question
 * and the menu focus.
 */
#include "scenes/ads/ConsentScene.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/ads/ConsentUi.h"
#include "scenes/focus/MenuFocus.h"

namespace {

void addCamera(gm::Scene& scene) {
  gm::SceneObject& camera = scene.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<gm::Camera>([](gm::Camera& c) {
    c.clearFlags = gm::CameraClearFlags::SolidColor;
    c.backgroundColor = gm::Color(0.08f, 0.2f, 0.12f);
  });
}

}  // namespace

void buildConsentScene(gm::Scene& scene) {
  addCamera(scene);
  // With true the question also gets its backdrop, title and hidden loading sign.
  ConsentUi::addTo(scene, true);
  MenuFocus::addTo(scene, {});  // no answer is picked for the player: the focus rests between them
}
