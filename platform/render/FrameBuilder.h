#pragma once
#include <vector>

#include "platform/render/FrameRecord.h"
#include "platform/render/ui/UiDrawOrder.h"

namespace gm {

class Camera;
class Engine;
class RenderSystem;

// Fills a frame record from the rendering system's enabled cameras, renderers
// and canvases. The record and the builder keep their storage from frame to
// frame, so a steady frame allocates nothing. The immediate-mode GUI pass is
// the rendering system's.
class FrameBuilder {
 public:
  void build(const Engine& engine, RenderSystem& render, FrameRecord& frame);

 private:
  void fillPass(const Camera& camera, RenderSystem& render, FrameRecord& frame, CameraPass& pass);
  void addUi(RenderSystem& render, FrameRecord& frame);

  std::vector<Camera*> cameras_;
  UiDrawOrder uiOrder_;
};

}  // namespace gm
