#include "platform/render/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/UiGraphic.h"

namespace gm {
namespace {
bool isRootCanvas(const Canvas& canvas) {
  const Transform* parent = canvas.transform().parent();
  return parent == nullptr || parent->sceneObject().getComponentInParent<Canvas>() == nullptr;
}

void walk(const SceneObject& object, int canvasOrder, std::vector<UiDrawOrder::Entry>& out) {
  if (!object.activeInHierarchy()) return;
  for (UiGraphic* graphic : object.getComponents<UiGraphic>()) {
    if (graphic->isActiveAndEnabled()) out.push_back({graphic, canvasOrder});
  }
  for (const Transform* child : object.transform().children()) walk(child->sceneObject(), canvasOrder, out);
}
}  // namespace

std::vector<UiDrawOrder::Entry> UiDrawOrder::collect(Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : engine.findObjectsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled() && isRootCanvas(*canvas)) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Entry> out;
  for (const Canvas* canvas : canvases) walk(canvas->sceneObject(), canvas->sortingOrder, out);
  return out;
}

}  // namespace gm
