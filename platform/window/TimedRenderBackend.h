#pragma once
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace gm {

// Passes every call to the real backend and measures how long drawing the
// frame takes, so the window can show the frame's logic / drawing split.
class TimedRenderBackend : public RenderBackend {
 public:
  explicit TimedRenderBackend(std::unique_ptr<RenderBackend> inner) : inner_(std::move(inner)) {}

  void beginFrame(int screenWidth, int screenHeight) override;
  bool drawsScene() const override { return inner_->drawsScene(); }
  void draw(const FrameRecord& frame) override;
  void endFrame() override;
  bool screenshot(const std::string& path) override { return inner_->screenshot(path); }

  // Seconds spent drawing the last frame.
  double lastFrameSeconds() const { return frameSeconds_; }

 private:
  std::unique_ptr<RenderBackend> inner_;
  double frameSeconds_ = 0.0;
  double started_ = 0.0;
};

}  // namespace gm
