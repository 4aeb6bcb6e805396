#include "rampage_levels/PlayClock.h"

#include "platform/core/Time.h"
#include "platform/tasks/Waits.h"
#include "rampage/GamePlay.h"

namespace rampage {

namespace {
// Frame deltas summed in double lose nothing that matters; the margin keeps
// 300 frames of 1/60 s from reading as a hair under 5 seconds.
constexpr double kMargin = 1e-5;
}  // namespace

gm::ResumableTask PlayClock::waitPlaying(float seconds) {
  double played = 0.0;
  while (played + kMargin < static_cast<double>(seconds)) {
    co_await gm::nextFrame();
    if (GamePlay::time_chek != 1) played += static_cast<double>(gm::Time::deltaTime());
  }
}

}  // namespace rampage
