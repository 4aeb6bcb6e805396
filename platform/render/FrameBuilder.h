#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/ui/UiDrawOrder.h"

namespace gm {

class Camera;
class Engine;
class RenderSystem;
class Renderer;
class Transform;

// Fills a frame record from the rendering system's enabled cameras, renderers
// and canvases. The record and the builder keep their storage from frame to
// frame, so a steady frame allocates nothing. The immediate-mode GUI pass is
// the rendering system's.
//
// Each renderer's world box is worked out once a frame (meshes keep theirs
// until they move), and the parts of one model (Transform::setModelRoot) are
// first culled together: a camera that cannot see the box around a whole
// model tests none of its parts.
class FrameBuilder {
 public:
  // Fills the camera passes and the canvases; leaves the record's GUI items,
  // lines and stored texts as they are, for the GUI pass to fill beside them.
  void build(const Engine& engine, RenderSystem& render, FrameRecord& frame);

 private:
  // One renderer's box this frame and its model's slot (or -1).
  struct Prepared {
    Bounds bounds;
    int model = -1;
    std::uint32_t framesUnmoved = 0;
  };
  struct Model {
    Bounds bounds;  // around every part's box
    int parts = 0;
    int testedInPass = -1;
    bool seen = false;
  };
  void prepare(RenderSystem& render);
  int modelOf(const Renderer& renderer, const Bounds& bounds);
  void fillPass(const Camera& camera, RenderSystem& render, FrameRecord& frame, CameraPass& pass);
  void addUi(RenderSystem& render, FrameRecord& frame);

  std::vector<Camera*> cameras_;
  std::vector<Prepared> prepared_;  // parallel to the renderers' list
  std::vector<Model> models_;
  std::uint64_t frameSerial_ = 0;
  int passSerial_ = 0;
  UiDrawOrder uiOrder_;
};

}  // namespace gm
