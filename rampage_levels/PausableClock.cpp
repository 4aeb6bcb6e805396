/*
 * Measures time since the level loaded, less the pauses: each resume() adds the pause's length to
 * paused_seconds. With start at 10, a pause from 20 to 25 and the time now 30, measure() gives 15.
 */
#include "rampage_levels/PausableClock.h"

#include "platform/core/Time.h"

namespace rampage {

double PausableClock::now() { return static_cast<double>(gm::Time::timeSinceLevelLoad()); }

void PausableClock::reset() {
  isStarted = false;
  isPaused = false;
  start_paused_seconds = 0.0;
  paused_seconds = 0.0;
  start = now();
  startTime = 0.0;
}

void PausableClock::Increment(float t) {
  start += t;
  if (start > now()) reset();
}

void PausableClock::Decrement(float t) {
  start -= t;
  if (start < 0.0) reset();
}

void PausableClock::pause() {
  start_paused_seconds = now();
  isPaused = true;
}

void PausableClock::resume() {
  isPaused = false;
  paused_seconds += now() - start_paused_seconds;
}

void PausableClock::measure() { seconds = now() - start - paused_seconds; }

bool PausableClock::toggleDue() {
  measure();
  if (seconds - startTime < timeDelay) return false;
  // The next interval runs from this check, not from the due time: with a delay of 2, a check at
  // 2.3 makes the next one due at 4.3.
  startTime = seconds;
  return true;
}

}  // namespace rampage
