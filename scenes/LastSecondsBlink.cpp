/*
 * Turns the seconds left and a running blink clock into a clock's colour.
 */
#include "scenes/LastSecondsBlink.h"

#include <cmath>

gm::Color LastSecondsBlink::look(float secondsLeft, float blinkClock, gm::Color normal) {
  if (!warns(secondsLeft)) return normal;
  return gm::Color(1.0f, 0.25f, 0.2f, dimmed(blinkClock) ? kDimAlpha * normal.a : normal.a);
}

bool LastSecondsBlink::dimmed(float blinkClock) {
  // Clock 0.6 leaves 0.1 of the period, a share of 0.2, so dimmed.
  return std::fmod(std::abs(blinkClock), kPeriod) / kPeriod < kDimShare;
}
