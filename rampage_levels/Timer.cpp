/*
 * Runs PausableClock as a stopwatch: StartTimer resets and starts it once, and the getters measure
 * only while it runs, otherwise returning the stored seconds.
 */
#include "rampage_levels/Timer.h"

namespace rampage {

void Timer::Stop() { reset(); }

void Timer::StartTimer() {
  if (isStarted) return;
  reset();
  start = now();
  isStarted = true;
}

void Timer::SetTimeDuration(float t) { timeDelay = t; }

int Timer::GetElapsedTime() {
  if (measuring()) measure();
  return static_cast<int>(seconds);
}

float Timer::GetElapsedSeconds() {
  if (measuring()) measure();
  return static_cast<float>(seconds);
}

bool Timer::Toggle() { return measuring() && toggleDue(); }

}  // namespace rampage
