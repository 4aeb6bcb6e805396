#pragma once
#include "platform/core/Behaviour.h"
#include "rampage_levels/PausableClock.h"

namespace rampage {

// A stopwatch in seconds of game time since the scene was loaded; measures
// only while started and not paused. Nothing in the game drives it.
class Timer : public gm::Behaviour, public PausableClock {
 public:
  using PausableClock::pause;
  using PausableClock::resume;

  void Stop();
  void StartTimer();
  void SetTimeDuration(float t);
  int GetElapsedTime();
  float GetElapsedSeconds();
  bool Toggle();

 private:
  bool measuring() const { return isStarted && !isPaused; }
};

}  // namespace rampage
