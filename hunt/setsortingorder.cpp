/*
 * Copies sortingOrder to the renderer once, so later changes to the field do not reach it; without
 * a renderer it logs an error.
 */
#include "hunt/setsortingorder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace Kelvo {

void setsortingorder::onFirstFrame() {
  gm::MeshRenderer* const renderer = getComponent<gm::MeshRenderer>();
  if (renderer == nullptr) {
    gm::Log::error("setsortingorder on \"" + name() + "\": the object has no MeshRenderer to order");
    return;
  }
  renderer->sortingOrder = sortingOrder;
}

}  // namespace Kelvo
