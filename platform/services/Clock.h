#pragma once
#include <functional>

#include "platform/services/LocalDateTime.h"

namespace gm {

// The device's local clock; tests put a fixed time in its place.
class Clock {
 public:
  using Source = std::function<LocalDateTime()>;

  static LocalDateTime now();
  static void setSource(Source source);  // empty: the system clock again
  static void setFixed(const LocalDateTime& time);
  static void useSystemClock() { setSource({}); }
  static LocalDateTime systemNow();
};

}  // namespace gm
