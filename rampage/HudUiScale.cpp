#include "rampage/HudUiScale.h"

#include "platform/core/SceneObject.h"
#include "platform/render/UiScale.h"
#include "rampage/DialogButton.h"
#include "rampage/MultiResGameObject.h"
#include "rampage/MultiresolutionObject.h"

namespace rampage {

float hudUiScaleFor(const gm::Transform& fitted) {
  for (const gm::Transform* t = fitted.parent(); t != nullptr; t = t->parent()) {
    const gm::SceneObject& object = t->sceneObject();
    if (object.getComponent<DialogButton>() != nullptr || object.getComponent<MultiResGameObject>() != nullptr ||
        object.getComponent<MultiresolutionObject>() != nullptr) {
      return 1.0f;
    }
  }
  return gm::UiScale::value();
}

}  // namespace rampage
