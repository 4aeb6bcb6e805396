/*
 * Turns a pointer's pixel position into a push of length 0 to 1 and writes it to two named screen
 * axes. Press and drag go through follow(), letting go and disabling through release().
 */
#include "platform/render/ui/ScreenStick.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"

namespace gm {

void ScreenStick::onDisable() { release(); }

void ScreenStick::onCloned() {
  // Reset directly, since release() on a copy of a held stick would write zeros to axes the
  // original may be driving.
  value_ = glm::vec2(0.0f);
  held_ = false;
}

void ScreenStick::onPointerDown(const PointerEvent& event) {
  held_ = true;
  follow(event.position);
}

void ScreenStick::onDrag(const PointerEvent& event) {
  if (held_) follow(event.position);
}

void ScreenStick::onPointerUp(const PointerEvent& event) {
  (void)event;
  release();
}

void ScreenStick::follow(glm::vec2 screenPoint) {
  const RectTransform* area = getComponent<RectTransform>();
  if (area == nullptr || radius <= 0.0f) return;
  const Rect r = area->screenRect();
  const glm::vec2 centre = r.center();
  // With radius 60 and 2 pixels per unit, a finger 60 pixels off gives 60 / 120 = 0.5.
  glm::vec2 offset = (screenPoint - centre) / (radius * canvasScale());
  const float length = glm::length(offset);
  if (length > 1.0f) offset /= length;
  // The knob still follows inside the dead zone; only the value is zeroed.
  value_ = length < deadZone ? glm::vec2(0.0f) : offset;
  if (knob) knob->anchoredPosition = offset * radius;
  feed();
}

void ScreenStick::release() {
  // Read before the reset below, so an idle stick being disabled leaves the axes alone.
  const bool wasFed = held_ || value_ != glm::vec2(0.0f);
  held_ = false;
  value_ = glm::vec2(0.0f);
  if (knob) knob->anchoredPosition = glm::vec2(0.0f);
  if (wasFed) feed();
}

void ScreenStick::feed() {
  if (!Engine::hasCurrent()) return;
  ScreenAxes& axes = Engine::current().input().screenAxes();
  axes.set(horizontalAxis, value_.x);
  axes.set(verticalAxis, value_.y);
}

float ScreenStick::canvasScale() const {
  const RectTransform* area = getComponent<RectTransform>();
  const Canvas* canvas = area ? area->canvas() : nullptr;
  return canvas ? std::max(canvas->scaleFactor(), 1e-4f) : 1.0f;
}

}  // namespace gm
