#pragma once
#include <cstdint>

namespace gm {

// Measures the real time between frames and, when the display does not pace
// swaps itself (no vsync, as under Xvfb), sleeps so the loop does not run
// faster than the target rate. Physics keeps its fixed step regardless: the
// engine turns each real delta into whole physics steps.
class FramePacer {
 public:
  // targetFps 0 leaves the loop unpaced.
  explicit FramePacer(double targetFps = 60.0);

  // Seconds of real time since the previous call (the first call gives one target frame).
  float nextDelta();
  // Sleeps away what is left of the current frame's budget.
  void waitForNextFrame() const;

 private:
  double secondsSince(std::uint64_t start) const;

  double frameSeconds_;
  double ticksPerSecond_;
  std::uint64_t last_ = 0;
  std::uint64_t frameStart_ = 0;
};

}  // namespace gm
