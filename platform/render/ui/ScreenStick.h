#pragma once
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ui/PointerHandler.h"
#include "platform/render/ui/RectTransform.h"

namespace gm {

// An on-screen stick on a UI element: a finger pressed on the element and
// dragged moves the knob up to `radius` from the element's centre, and the
// offset (-1..1 on each axis, y up) feeds the named input axes until the
// finger lets go. Keys and sticks feeding the same axes add to it.
class ScreenStick : public Behaviour, public PointerHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  Ref<RectTransform> knob;  // follows the finger when set
  float radius = 60.0f;     // canvas units of a full push
  float deadZone = 0.08f;   // fraction of the radius that counts as centred

  void onDisable() override;
  auto references() { return std::tie(knob); }
  void onCloned() override;
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

  glm::vec2 value() const { return value_; }
  bool isHeld() const { return held_; }

 private:
  void follow(glm::vec2 screenPoint);
  void release();
  void feed();
  float canvasScale() const;

  glm::vec2 value_{0.0f};
  bool held_ = false;
};

}  // namespace gm
