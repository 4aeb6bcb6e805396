/*
 * Places active children in a column, each row one spacing below the last; inactive ones leave no
 * gap.
 */
#include "scenes/hunt/RowStack.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ui/RectTransform.h"

void RowStack::onLateFrame() {
  const auto& children = transform().children();
  // The count starts at -1, so the first frame gets past this even with no children.
  if (static_cast<int>(children.size()) == laidOut) return;
  laidOut = static_cast<int>(children.size());
  int row = 0;
  for (gm::Transform* child : children) {
    auto* rect = child->sceneObject().getComponent<gm::RectTransform>();
    if (rect == nullptr || !child->sceneObject().activeSelf()) continue;
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f, 1.0f);
    rect->pivot = glm::vec2(0.0f, 1.0f);
    rect->anchoredPosition = glm::vec2(0.0f, -spacing * static_cast<float>(row++));
  }
}
