#include "rampage/HudUiScale.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/UiScale.h"
#include "rampage/DialogButton.h"
#include "rampage/MultiResGameObject.h"
#include "rampage/MultiresolutionObject.h"

namespace rampage {
namespace {
// The screen-fit HUD is laid out to the screen's edges at every shape (the
// menus' buttons a gap apart, play's corners at the edges): grown about their
// own places its pieces would overlap and leave the screen, so it only shrinks.
constexpr float kMostThatFits = 1.0f;
}  // namespace

float hudUiScaleFor(const gm::Transform& fitted) {
  for (const gm::Transform* t = fitted.parent(); t != nullptr; t = t->parent()) {
    const gm::SceneObject& object = t->sceneObject();
    if (object.getComponent<DialogButton>() != nullptr || object.getComponent<MultiResGameObject>() != nullptr ||
        object.getComponent<MultiresolutionObject>() != nullptr) {
      return 1.0f;
    }
  }
  return std::min(gm::UiScale::applied(), kMostThatFits);
}

}  // namespace rampage
