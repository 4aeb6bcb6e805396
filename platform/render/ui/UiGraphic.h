#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace gm {

class Canvas;
class RectTransform;

// A visible element of a canvas. Its object needs a RectTransform for its
// place; without one it has an empty rectangle and draws nothing.
class UiGraphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;  // takes pointer presses (and hides what lies beneath)

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Screen pixels, y up; empty without a RectTransform.
  Rect screenRect() const;
};

}  // namespace gm
