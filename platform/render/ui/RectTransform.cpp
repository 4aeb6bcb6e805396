/*
 * Resolves anchors, pivot and offsets into rectangles. canvasRect and parentRectOf call each other
 * up the hierarchy until a canvas or the root ends the walk; screenRect then multiplies by the
 * canvas's scale. Nothing is cached, so a call costs more the deeper the element sits.
 */
#include "platform/render/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/services/Screen.h"

namespace gm {
namespace {
Rect screenInCanvasUnits(const SceneObject& object) {
  if (const Canvas* canvas = object.getComponent<Canvas>()) {
    const glm::vec2 size = canvas->size();
    return {0.0f, 0.0f, size.x, size.y};
  }
  // Without a canvas a unit is one pixel, matching the scale of 1 screenRect uses then.
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The rectangle a child of this object is placed in.
Rect parentRectOf(const SceneObject& object) {
  const Transform* parent = object.transform().parent();
  if (parent == nullptr) return screenInCanvasUnits(object);
  const SceneObject& p = parent->sceneObject();
  if (p.getComponent<Canvas>() != nullptr) return screenInCanvasUnits(p);
  if (const RectTransform* rt = p.getComponent<RectTransform>()) return rt->canvasRect();
  // A parent with neither Canvas nor RectTransform is passed over, and its own parent's rectangle
  // counts.
  return parentRectOf(p);
}
}  // namespace

void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::fill() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  sizeDelta = {0.0f, 0.0f};
}

Rect RectTransform::canvasRect() const {
  // A canvas covers the whole screen whatever its own placement says.
  if (sceneObject().getComponent<Canvas>() != nullptr) return screenInCanvasUnits(sceneObject());
  const Rect parent = parentRectOf(sceneObject());
  const glm::vec2 origin(parent.x, parent.y), span(parent.width, parent.height);
  const glm::vec2 lo = origin + span * anchorMin, hi = origin + span * anchorMax;
  const glm::vec3 scale = transform().localScale();
  const glm::vec2 size = (hi - lo + sizeDelta) * glm::vec2(scale.x, scale.y);
  const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
  // In an 800 x 600 parent with centred anchors and pivot, position (10, 0) and size 100 x 100 put
  // the pivot at (410, 300) and the corner at (360, 250). A local scale of 2 grows the element
  // about its pivot: corner (310, 200).
  const glm::vec2 corner = pivotAt - size * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
  const Canvas* c = canvas();
  const float scale = c != nullptr ? c->scaleFactor() : 1.0f;
  const Rect r = canvasRect();
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Canvas* RectTransform::canvas() const { return sceneObject().getComponentInParent<Canvas>(); }

}  // namespace gm
