/*
 * Counts ticks in a task on the static coroutine host and formats the count as text. Start
 * replaces a running count with a new task from Behaviour, which passes a shared pointer to this
 * counter on to count. The loop rereads isPlaying, speed and seconds on every round, so Pause,
 * Speed and Plus act on a running count without restarting it. Output reads the count without
 * changing it.
 */
#include "hunt/TimeCounter.h"

#include <cmath>
#include <cstdlib>

#include "hunt/CoroutineHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"

namespace Kelvo {
namespace {

// At least width digits, zero-padded, with a leading hyphen-minus when negative (-1 reads -01).
std::string digits(long long value, int width) {
  // The sign goes on after the padding, so the zeros stay behind it; longer numbers are kept
  // whole, as 123 at width 2.
  std::string text = std::to_string(std::llabs(value));
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace

TimeCounter::TimeCounter(std::function<void()> OnComplete, float m_seconds, std::int32_t m_startFrom, bool m_realTime)
    : CoroutineDelay(std::move(OnComplete), static_cast<float>(m_startFrom) + m_seconds, m_realTime),
      startFrom(m_startFrom) {}

void TimeCounter::Start(bool isPlay) {
  if (counting()) Stop();
  gm::ResumableTask task = Behaviour();
  // An invalid task means Behaviour refused; coroutine and isPlaying then stay as they were.
  if (!task.valid()) return;
  coroutine = CoroutineHandler::StartStaticCoroutine(std::move(task));
  isPlaying = isPlay;
}

void TimeCounter::Speed(std::int32_t m_speed) {
  if (m_speed == 0) {
    gm::Log::error("TimeCounter.Speed(0) has no tick length; the speed stays " + std::to_string(speed));
    return;
  }
  speed = m_speed;
}

void TimeCounter::Stop() { CoroutineHandler::StopStaticCoroutine(coroutine); }

std::string TimeCounter::Output(Format format) {
  switch (format) {
    case Format::minsecs: {
      // Shows the second in progress, counted from 1: incr 74 gives 75, which reads 01 : 15.
      const long long elapsed = static_cast<long long>(incr) + 1;
      resultString = digits(elapsed / 60, 2) + " : " + digits(elapsed % 60, 2);
      break;
    }
    case Format::milisces:
      resultString = digits(incr / 1000, 3);
      break;
    case Format::milesecesInverse: {
      // Counts down with the same lead of one second: seconds 90 and incr 14 leave 75, which reads
      // 01 : 15.
      const float remaining = seconds - static_cast<float>(static_cast<long long>(incr) + 1);
      resultString = digits(static_cast<long long>(std::trunc(remaining / 60.0f)), 2) + " : " +
                     digits(static_cast<long long>(std::trunc(std::fmod(remaining, 60.0f))), 2);
      break;
    }
    default:
      resultString = digits(incr, 2);
      break;
  }
  return resultString;
}

gm::ResumableTask TimeCounter::Behaviour() {
  std::shared_ptr<CoroutineSequence> keep = keepAlive();
  if (!keep) {
    gm::Log::error("TimeCounter cannot count: make it with std::make_shared so its task can keep it alive");
    return {};
  }
  return count(std::move(keep));
}

// The coroutine frame owns keep, so the counter lives at least as long as its counting task.
gm::ResumableTask TimeCounter::count(std::shared_ptr<CoroutineSequence> keep) {
  (void)keep;
  failed_ = false;
  incr = startFrom;
  // A fraction costs a full extra tick: from 0, with seconds at 2.5, the loop runs three times.
  while (seconds > static_cast<float>(incr)) {
    co_await gm::waitUntil([this] { return isPlaying; });
    const int tick = speed == 0 ? 1 : 1 / speed;  // whole seconds: 0 at any |speed| of 2 or more
    if (realTime) {
      co_await gm::waitRealSeconds(static_cast<float>(tick));
    } else {
      co_await gm::waitSeconds(static_cast<float>(tick));
    }
    ++incr;
  }
  runAction("TimeCounter");
}

bool TimeCounter::counting() const {
  return gm::Engine::hasCurrent() && gm::Engine::current().tasks().isRunning(coroutine);
}

}  // namespace Kelvo
