/*
 * Splits whole seconds into clock fields and prints them into the caller's buffer, which the
 * returned view points into.
 */
#include "rampage_levels/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rampage {

std::string_view ClockText::format(float secondsLeft, Buffer& out) {
  // Not-a-number and negative times read as the end of the clock.
  const long total = secondsLeft > 0.0f ? static_cast<long>(std::min(secondsLeft, 1.0e9f)) : 0L;
  const long hours = total / 3600;
  const long minutes = hours > 0 ? (total / 60) % 60 : total / 60;
  const long seconds = total % 60;
  const int length = hours > 0 ? std::snprintf(out.data(), out.size(), "%ld:%02ld:%02ld", hours, minutes, seconds)
                               : std::snprintf(out.data(), out.size(), "%ld:%02ld", minutes, seconds);
  // The cap of 1e9 seconds prints as 277777:46:40, 12 characters, so the buffer never cuts the
  // text and length is exact.
  return std::string_view(out.data(), static_cast<std::size_t>(length));
}

}  // namespace rampage
