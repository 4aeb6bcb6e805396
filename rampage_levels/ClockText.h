#pragma once
#include <array>
#include <string_view>

namespace rampage {

// The time left as a clock: m:ss, or h:mm:ss from an hour on, seconds
// truncated; nothing below 0:00. Written into a buffer the caller keeps, so a
// clock refreshed every frame allocates nothing.
class ClockText {
 public:
  using Buffer = std::array<char, 24>;

  ClockText() = delete;

  // 61 -> "1:01", 60 -> "1:00", 45.7 -> "0:45", 3700 -> "1:01:40".
  static std::string_view format(float secondsLeft, Buffer& out);
};

}  // namespace rampage
