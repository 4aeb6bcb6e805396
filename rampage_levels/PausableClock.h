#pragma once

namespace rampage {

// The bookkeeping GameTimer and Timer share: seconds of game time since the
// scene was loaded, counted from `start`, less the time spent paused.
class PausableClock {
 public:
  double start = -1.0;  // seconds since the scene was loaded
  double startTime = -1.0;
  double seconds = -1.0;
  double start_paused_seconds = -1.0;
  double paused_seconds = -1.0;
  bool isStarted = false;
  bool isPaused = false;
  float timeDelay = 0.0f;  // seconds between two true Toggles

  PausableClock() = default;
  PausableClock(const PausableClock&) = delete;
  PausableClock& operator=(const PausableClock&) = delete;
  virtual ~PausableClock() = default;

  // Stopped, unpaused and counting from now.
  virtual void reset();
  // Moves the start by t seconds; a start after now, or before the scene was
  // loaded, resets the clock.
  void Increment(float t);
  void Decrement(float t);

 protected:
  static double now();
  void pause();
  void resume();
  // Updates `seconds` to the time counted so far.
  void measure();
  // Measures; true once `timeDelay` seconds have passed since the last true.
  bool toggleDue();
};

}  // namespace rampage
