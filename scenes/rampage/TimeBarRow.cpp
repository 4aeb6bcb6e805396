/*
 * Sets the row's height on the first frame and again at each size change while enabled.
 */
#include "scenes/rampage/TimeBarRow.h"

#include "platform/core/Transform.h"
#include "platform/services/Screen.h"

using namespace rampage;

void TimeBarRow::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { place(); });
}

void TimeBarRow::onFirstFrame() { place(); }

void TimeBarRow::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void TimeBarRow::place() {
  if (!hudCamera || gm::Screen::height() <= 0) return;
  const float halfHeight = hudCamera->orthographicSize;
  // The view is twice halfHeight units high: at halfHeight 5 and 640 pixels, a pixel is 0.015625
  // units.
  const float unitsPerPixel = 2.0f * halfHeight / static_cast<float>(gm::Screen::height());
  glm::vec3 at = transform().localPosition();
  at.y = halfHeight - GameTimer::clockMiddle() * unitsPerPixel;
  transform().setLocalPosition(at);
}
