#include "scenes/LastSecondsBlink.h"

#include <cmath>

gm::Color LastSecondsBlink::look(float secondsLeft, float blinkClock, gm::Color normal) {
  if (!warns(secondsLeft)) return normal;
  const float phase = std::fmod(std::abs(blinkClock), kPeriod) / kPeriod;
  return gm::Color(1.0f, 0.25f, 0.2f, phase < kDimShare ? kDimAlpha * normal.a : normal.a);
}
