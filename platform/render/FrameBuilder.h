#pragma once
#include <vector>

#include "platform/render/FrameRecord.h"

namespace gm {

class Camera;
class Engine;
class Renderer;

// Fills a frame record from the scene: what each enabled camera draws and the
// canvases' elements. The immediate-mode GUI pass is the rendering system's.
class FrameBuilder {
 public:
  static void build(Engine& engine, FrameRecord& frame);

 private:
  static CameraPass passFor(const Camera& camera, const std::vector<Renderer*>& renderers);
  static void addUi(Engine& engine, FrameRecord& frame);
};

}  // namespace gm
