#include "rampage_levels/camera_culling.h"

#include <array>

#include "platform/core/SceneObject.h"

namespace rampage {

void camera_culling::onFirstFrame() { _camera = getComponent<gm::Camera>(); }

// 0 leaves layers 0 to 26 to the far plane. Set every frame, so a changed
// distance takes effect on the next one.
void camera_culling::onFrame() {
  if (!_camera) return;
  std::array<float, gm::Camera::kLayerCount> distances{};
  distances[31] = VillagePropsDistance;
  distances[30] = JunglePropsDistance;
  distances[29] = PropsDistance;
  distances[28] = GreyWillowDistance;
  distances[27] = TreesDistance;
  _camera->layerCullDistances = distances;
}

}  // namespace rampage
