#pragma once
#include "platform/render/Color.h"

// How a clock shows its last seconds in both games: red, and blinking, so the
// warning does not rest on colour alone.
struct LastSecondsBlink {
  static constexpr float kSeconds = 10.0f;  // the warning's length
  static constexpr float kPeriod = 0.5f;    // seconds of one blink
  static constexpr float kDimShare = 0.4f;  // of each blink, dimmed
  static constexpr float kDimAlpha = 0.3f;
  static constexpr const char* kCaption = "10 seconds left";  // said as the warning starts

  // The clock's colour with `secondsLeft` to go: `normal` before the last
  // seconds (and once the time is up); `blinkClock` sets the blink's phase (a
  // time that stands still while the game is paused).
  static gm::Color look(float secondsLeft, float blinkClock, gm::Color normal);
  static bool warns(float secondsLeft) { return secondsLeft > 0.0f && secondsLeft <= kSeconds; }
  // Whether the blink is in its dimmed part at `blinkClock`.
  static bool dimmed(float blinkClock);
};
