#pragma once
#include "platform/core/Behaviour.h"

// A stopwatch in seconds of game time since the scene was loaded; measures
// only while started and not paused. Nothing in the game drives it.
class Timer : public gm::Behaviour {
 public:
  double start = -1.0;
  double startTime = -1.0;
  double seconds = -1.0;
  double start_paused_seconds = -1.0;
  double paused_seconds = -1.0;
  bool isStarted = false;
  bool isPaused = false;
  float timeDelay = 0.0f;  // seconds between two true Toggles

  void reset();
  void Stop();
  void StartTimer();
  void pause();
  void resume();
  void SetTimeDuration(float t);
  void Increment(float t);
  void Decrement(float t);
  int GetElapsedTime();
  float GetElapsedSeconds();
  bool Toggle();

 private:
  bool measuring() const { return isStarted && !isPaused; }
};
