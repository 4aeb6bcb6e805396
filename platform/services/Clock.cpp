/*
 * Gives the local date and time from a replaceable source, or from the system when none is set.
 */
#include "platform/services/Clock.h"

#include <chrono>
#include <ctime>

namespace gm {
namespace {

Clock::Source& source() {
  static Clock::Source s;
  return s;
}

}  // namespace

LocalDateTime Clock::now() { return source() ? source()() : systemNow(); }

void Clock::setSource(Source s) { source() = std::move(s); }

void Clock::setFixed(const LocalDateTime& time) {
  source() = [time] { return time; };
}

LocalDateTime Clock::systemNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace gm
