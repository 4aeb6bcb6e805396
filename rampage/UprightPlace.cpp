/*
 * Applies one of two arrangements whenever the screen size changes, working from the placement
 * recorded on the first frame.
 */
#include "rampage/UprightPlace.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace rampage {

void UprightPlace::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { place(); });
  // Resizes during a disabled spell went unheard, so they are caught up here; before the first
  // frame stale() is false.
  if (reference_.stale()) place();
}

void UprightPlace::onFirstFrame() {
  reference_.take(transform());
  // Stretch widens x only, on top of grow.
  reference_.setUpright(position, glm::vec3(grow * stretch, grow));
  if (const auto* sprite = getComponent<gm::SpriteRenderer>()) ownSprite_ = sprite->sprite;
  place();
}

void UprightPlace::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void UprightPlace::place() {
  if (!reference_.taken()) return;  // the first frame places it
  reference_.restore(transform());
  reference_.markFitted();
  auto* sprite = getComponent<gm::SpriteRenderer>();
  if (sprite != nullptr && uprightSprite) sprite->sprite = ScreenFitReference::upright() ? uprightSprite : ownSprite_;
}

}  // namespace rampage
