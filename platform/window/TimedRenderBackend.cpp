/*
 * Wraps a render backend and times each frame from just before the inner beginFrame until the
 * inner endFrame returns, including whatever runs between the two.
 */
#include "platform/window/TimedRenderBackend.h"

#include <SDL.h>

namespace gm {
namespace {
double now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

void TimedRenderBackend::beginFrame(int screenWidth, int screenHeight) {
  started_ = now();
  inner_->beginFrame(screenWidth, screenHeight);
}

void TimedRenderBackend::draw(const FrameRecord& frame) { inner_->draw(frame); }

void TimedRenderBackend::endFrame() {
  inner_->endFrame();
  frameSeconds_ = now() - started_;
}

}  // namespace gm
