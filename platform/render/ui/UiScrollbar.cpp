/*
 * Turns a pointer's place along the bar into a value: presses and drags both go through moveTo,
 * which hands its fraction to setValue to be clamped and announced.
 */
#include "platform/render/ui/UiScrollbar.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/ui/RectTransform.h"

namespace gm {

void UiScrollbar::setValue(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (clamped == value_) return;
  // Stored before the listeners run, so one that sets the same value again returns at once instead
  // of recursing.
  value_ = clamped;
  onValueChanged.invoke(value_);
}

void UiScrollbar::onPointerDown(const PointerEvent& event) { moveTo(event); }

void UiScrollbar::onDrag(const PointerEvent& event) { moveTo(event); }

void UiScrollbar::moveTo(const PointerEvent& event) {
  const RectTransform* rt = getComponent<RectTransform>();
  if (!interactable || rt == nullptr) return;
  const Rect r = rt->screenRect();
  const bool horizontal = direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
  // The handle's centre follows the pointer within the part of the bar it can travel.
  const float length = horizontal ? r.width : r.height;
  const float travel = length * (1.0f - std::clamp(size, 0.0f, 1.0f));
  // A handle as long as the bar has nowhere to go, and the division below would be by zero.
  if (travel <= 0.0f) return;
  const float along = horizontal ? event.position.x - r.x : event.position.y - r.y;
  // On a bar of 200 with size 0.2, travel is 160 and half the handle 20: a pointer at 100 gives
  // 0.5, and one at 10 gives -0.0625, which setValue clamps to 0.
  const float fraction = (along - length * std::clamp(size, 0.0f, 1.0f) * 0.5f) / travel;
  const bool reversed = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
  setValue(reversed ? 1.0f - fraction : fraction);
}

}  // namespace gm
