#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/ui/PointerHandler.h"
#include "platform/render/ui/UiEvent.h"

namespace gm {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A scroll bar whose value runs 0..1; dragging along it moves the value.
class UiScrollbar : public Behaviour, public PointerHandler {
 public:
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  float size = 0.2f;  // handle length, fraction of the bar
  bool interactable = true;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; raises onValueChanged when the value changes.
  void setValue(float value);

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  void moveTo(const PointerEvent& event);
  float value_ = 0.0f;
};

}  // namespace gm
