#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace gm {

// The page's visible area in CSS pixels, with its device pixel ratio. The
// window is kept at this size: SDL then gives the canvas size x ratio pixels.
// Browser build only.
class BrowserViewport {
 public:
  static glm::ivec2 size();
  // The size, when it or the pixel ratio changed since the last call
  // (rotation, fullscreen, zoom, a moved window); the first call always answers.
  std::optional<glm::ivec2> changed();

 private:
  glm::ivec2 size_{0, 0};
  double ratio_ = 0.0;
};

}  // namespace gm
