#include "scenes/rampage/ModalBlocker.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"

namespace {

constexpr float kDialogNearer = 1.0f;                  // HUD units toward the camera
constexpr float kBlockerBehind = 0.5f;                 // behind the dialog's buttons, still in front of the HUD
const glm::vec3 kCoversAnyScreen(80.0f, 30.0f, 0.2f);  // wider than the HUD at any shape and scale

}  // namespace

void ModalBlocker::add(gm::SceneObject& dialog) {
  glm::vec3 at = dialog.transform().localPosition();
  at.z = -kDialogNearer;
  dialog.transform().setLocalPosition(at);
  gm::SceneObject& blocker = gm::SceneObject::create(dialog.name() + "Blocker", &dialog.transform());
  blocker.setLayer(gm::Layers::kUI);
  blocker.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, kBlockerBehind));
  blocker.addComponent<gm::BoxCollider>([](gm::BoxCollider& box) { box.setSize(kCoversAnyScreen); });
}
