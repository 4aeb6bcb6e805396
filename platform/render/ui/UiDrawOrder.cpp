/*
 * Keeps the canvases that have no canvas above them, sorts them and appends each one's subtree to
 * a single list through walk. A nested canvas gets no turn of its own: its elements come in with
 * its root and carry the root's sorting order.
 */
#include "platform/render/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/UiGraphic.h"

namespace gm {
namespace {
bool isRootCanvas(const Canvas& canvas) {
  const Transform* parent = canvas.transform().parent();
  // Listing a nested canvas as a root too would put its elements in the list twice.
  return parent == nullptr || parent->sceneObject().getComponentInParent<Canvas>() == nullptr;
}

void walk(const SceneObject& object, int canvasOrder, std::vector<UiDrawOrder::Entry>& out) {
  // An inactive object ends the descent, so its children are skipped with it.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (component->isDestroyed()) continue;
    auto* graphic = dynamic_cast<UiGraphic*>(component.get());
    if (graphic != nullptr && graphic->isActiveAndEnabled()) out.push_back({graphic, canvasOrder});
  }
  for (const Transform* child : object.transform().children()) walk(child->sceneObject(), canvasOrder, out);
}
}  // namespace

const std::vector<UiDrawOrder::Entry>& UiDrawOrder::collect(EnabledList<Canvas>& canvases) {
  roots_.clear();
  for (Canvas* canvas : canvases.items()) {
    if (isRootCanvas(*canvas)) roots_.push_back(canvas);
  }
  // The list is in creation order already: that breaks ties, without a stable sort's buffer.
  std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->overGui != b->overGui) return b->overGui;
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->createdBefore(*b);
  });
  entries_.clear();
  firstOverGui_ = 0;
  for (const Canvas* canvas : roots_) {
    walk(canvas->sceneObject(), canvas->sortingOrder, entries_);
    // Works because the sort puts the overGui canvases last: ordinary canvases of 3 and 2
    // elements, then an overlay of 4, leave 5 here.
    if (!canvas->overGui) firstOverGui_ = entries_.size();
  }
  return entries_;
}

}  // namespace gm
