#pragma once
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderBackend.h"

namespace gm {

// Draws nothing; keeps the last frame so tests can ask what is on screen.
class HeadlessRenderBackend : public RenderBackend {
 public:
  void draw(const FrameRecord& frame) override;

  const FrameRecord& lastFrame() const { return last_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  FrameRecord last_;
  int framesDrawn_ = 0;
};

}  // namespace gm
