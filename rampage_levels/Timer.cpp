#include "rampage_levels/Timer.h"

#include "platform/core/Time.h"

namespace {
double now() { return static_cast<double>(gm::Time::timeSinceLevelLoad()); }
}  // namespace

void Timer::reset() {
  isStarted = false;
  isPaused = false;
  start_paused_seconds = 0.0;
  paused_seconds = 0.0;
  start = now();
  startTime = 0.0;
}

void Timer::Stop() { reset(); }

void Timer::StartTimer() {
  if (isStarted) return;
  reset();
  start = now();
  isStarted = true;
}

void Timer::pause() {
  start_paused_seconds = now();
  isPaused = true;
}

void Timer::resume() {
  isPaused = false;
  paused_seconds += now() - start_paused_seconds;
}

void Timer::SetTimeDuration(float t) { timeDelay = t; }

void Timer::Increment(float t) {
  start += t;
  if (start > now()) reset();
}

void Timer::Decrement(float t) {
  start -= t;
  if (start < 0.0) reset();
}

int Timer::GetElapsedTime() {
  if (measuring()) seconds = now() - start - paused_seconds;
  return static_cast<int>(seconds);
}

float Timer::GetElapsedSeconds() {
  if (measuring()) seconds = now() - start - paused_seconds;
  return static_cast<float>(seconds);
}

bool Timer::Toggle() {
  if (!measuring()) return false;
  seconds = now() - start - paused_seconds;
  if (seconds - startTime < timeDelay) return false;
  startTime = seconds;
  return true;
}
