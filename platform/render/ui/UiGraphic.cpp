/*
 * Works out where a graphic lies on screen and where it takes presses, from its RectTransform and
 * canvas.
 */
#include "platform/render/ui/UiGraphic.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"

namespace gm {

RectTransform* UiGraphic::rectTransform() const { return getComponent<RectTransform>(); }

Canvas* UiGraphic::canvas() const { return sceneObject().getComponentInParent<Canvas>(); }

Rect UiGraphic::screenRect() const {
  const RectTransform* rt = rectTransform();
  return rt != nullptr ? rt->screenRect() : Rect{};
}

Rect UiGraphic::raycastRect() const {
  Rect r = screenRect();
  if (raycastPadding <= 0.0f) return r;
  const Canvas* c = canvas();
  // Padding is in canvas units and the rectangle in pixels: 10 at scale 2 adds 20 a side, so a
  // width of 100 becomes 140.
  const float pad = raycastPadding * (c != nullptr ? c->scaleFactor() : 1.0f);
  return Rect{r.x - pad, r.y - pad, r.width + 2.0f * pad, r.height + 2.0f * pad};
}

}  // namespace gm
