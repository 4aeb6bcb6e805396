#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Rect.h"

namespace gm {

// What one camera draws this frame. Items: meshes in creation order, then
// sprites and texts by sorting order, far to near within one order.
struct CameraPass {
  std::string_view camera;  // name of the camera's object (an interned name: lasts)
  float depth = 0.0f;
  Rect pixelRect;  // viewport, pixels, y up
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor;
  bool orthographic = false;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  std::vector<DrawItem> items;

  const DrawItem* find(std::string_view object) const;
};

}  // namespace gm
