#pragma once
#include "platform/core/EngineSystem.h"
#include "platform/services/LocalDateTime.h"

// A replay's local clock: the time its recording started, moved on by the
// replay's own real time, so what goes by the date (the daily reward) comes
// out as it did, on any day. The system clock comes back when it goes.
class ReplayClock : public gm::EngineSystem {
 public:
  explicit ReplayClock(const gm::LocalDateTime& start);
  ~ReplayClock() override;
  ReplayClock(const ReplayClock&) = delete;
  ReplayClock& operator=(const ReplayClock&) = delete;

  // The local time a number of seconds after another one.
  static gm::LocalDateTime after(const gm::LocalDateTime& start, double seconds);
};
