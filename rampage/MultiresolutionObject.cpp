/*
 * Fits an object to the screen by scaling its horizontal size and position with the aspect ratio,
 * then applying the player's interface size to both scale axes. The first frame records the
 * reference pose; later size changes start again from it.
 */
#include "rampage/MultiresolutionObject.h"

#include "rampage/HudUiScale.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Screen.h"

namespace rampage {

void MultiresolutionObject::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { refitToScreen(); });
  if (fitReference_.stale()) refitToScreen();
}

void MultiresolutionObject::onFirstFrame() {
  x = 800.0f;
  y = 480.0f;
  gm::Screen::setOrientation(gm::ScreenOrientation::LandscapeLeft);
  render = getComponent<gm::SpriteRenderer>();
  fitReference_.take(transform());
  fitToScreen();
}

void MultiresolutionObject::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void MultiresolutionObject::refitToScreen() {
  if (!fitReference_.taken()) return;  // the first frame fits it
  // fitToScreen multiplies whatever pose it finds, so without this step repeated fits would
  // compound.
  fitReference_.restore(transform());
  fitToScreen();
}

void MultiresolutionObject::fitToScreen() {
  // Multiplied and divided in turn, left to right, like the buttons.
  const auto spread = [this](float value) {
    // On a 1600 x 800 screen a value of 1 becomes 480 / 800 * 1600 / 800 = 1.2.
    return value * y / x * static_cast<float>(gm::Screen::width()) / static_cast<float>(gm::Screen::height());
  };
  gm::Transform& t = transform();
  glm::vec3 s = t.localScale();
  s.x = spread(s.x);
  const float player = hudUiScaleFor(t);
  t.setLocalScale(glm::vec3(s.x * player, s.y * player, s.z));
  glm::vec3 p = t.localPosition();
  p.x = spread(p.x);
  t.setLocalPosition(p);
  fitReference_.markFitted();
}

}  // namespace rampage
