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
  // Canvas units round the rectangle that take presses too: a small button's
  // touch area reaches a finger's size while it looks as it always has.
  float raycastPadding = 0.0f;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Screen pixels, y up; empty without a RectTransform.
  Rect screenRect() const;
  // Where it takes presses: the screen rectangle grown by the padding.
  Rect raycastRect() const;
};

}  // namespace gm
