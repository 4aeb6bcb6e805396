/*
 * Measures frame lengths with SDL's performance counter and sleeps off what is left of the target;
 * nextDelta() sets the frame start that waitForNextFrame() counts from.
 */
#include "platform/window/FramePacer.h"

#include <SDL.h>

namespace gm {

FramePacer::FramePacer(double targetFps)
    : frameSeconds_(targetFps > 0.0 ? 1.0 / targetFps : 0.0),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FramePacer::secondsSince(std::uint64_t start) const {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond_;
}

float FramePacer::nextDelta() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Zero in last_ means no earlier call; an unpaced loop then reports 1/60 s.
  const double delta = last_ == 0 ? (frameSeconds_ > 0.0 ? frameSeconds_ : 1.0 / 60.0)
                                  : static_cast<double>(now - last_) / ticksPerSecond_;
  last_ = now;
  frameStart_ = now;
  return static_cast<float>(delta);
}

void FramePacer::waitForNextFrame() const {
  if (frameSeconds_ <= 0.0) return;
  // At 60 fps with 10 ms used, 6.67 ms are left and the sleep is 6 ms, as the cast cuts 6.17 down.
  const double left = frameSeconds_ - secondsSince(frameStart_);
  // SDL_Delay is coarse; leave the last millisecond to the next frame's measurement.
  if (left > 0.001) SDL_Delay(static_cast<Uint32>((left - 0.0005) * 1000.0));
}

}  // namespace gm
