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

}  // namespace gm
