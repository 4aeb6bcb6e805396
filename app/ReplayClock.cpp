/*
 * Replaces the platform clock's source with one computed from a fixed start and the current
 * engine's real time, until the object is destroyed.
 */
#include "app/ReplayClock.h"

#include <cmath>
#include <ctime>

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"

ReplayClock::ReplayClock(const gm::LocalDateTime& start) {
  gm::Clock::setSource([start] {
    // Before an engine exists the clock stands at the start.
    const double elapsed = gm::Engine::hasCurrent() ? gm::Engine::current().time().realTime : 0.0;
    return after(start, elapsed);
  });
}

ReplayClock::~ReplayClock() { gm::Clock::useSystemClock(); }

gm::LocalDateTime ReplayClock::after(const gm::LocalDateTime& start, double seconds) {
  // Counted as universal time: a local clock's summer-time jump is no part of a replay.
  std::tm fields{};
  fields.tm_year = start.year - 1900;
  fields.tm_mon = start.month - 1;
  fields.tm_mday = start.day;
  fields.tm_hour = start.hour;
  fields.tm_min = start.minute;
  fields.tm_sec = start.second;
  // Whole seconds only: 23:59:59 plus 1.9 gives 00:00:00, and gmtime_r carries the change into the
  // date.
  const std::time_t moved = ::timegm(&fields) + static_cast<std::time_t>(std::floor(seconds));
  std::tm out{};
  ::gmtime_r(&moved, &out);
  return gm::LocalDateTime{out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}
