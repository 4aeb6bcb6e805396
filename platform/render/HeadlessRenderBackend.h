#pragma once
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderBackend.h"

namespace gm {

// Draws nothing; points at the last frame so tests can ask what is on screen.
class HeadlessRenderBackend : public RenderBackend {
 public:
  bool drawsScene() const override { return false; }
  void draw(const FrameRecord& frame) override;

  // The last frame handed over (owned by the rendering system); empty before the first.
  const FrameRecord& lastFrame() const { return last_ != nullptr ? *last_ : empty_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  const FrameRecord* last_ = nullptr;
  FrameRecord empty_;
  int framesDrawn_ = 0;
};

}  // namespace gm
