#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "hunt/CoroutineDelay.h"
#include "platform/tasks/TaskHandle.h"

namespace Kelvo {

// A counter that ticks once per second (scaled, or real when realTime) from
// startFrom up to seconds, then runs action once. Its counting task runs on
// the persistent task host, so it keeps counting across scene loads.
// Own it with std::make_shared: the counting task shares it, and a counter
// that is not owned by a shared_ptr refuses to start.
class TimeCounter : public CoroutineDelay {
 public:
  enum class Format : std::int32_t { minsecs = 0, milisces = 1, milesecesInverse = 2, secs = 3 };

  // Runs m_seconds counts: seconds = m_startFrom + m_seconds.
  TimeCounter(std::function<void()> OnComplete, float m_seconds, std::int32_t m_startFrom, bool m_realTime);

  std::string resultString;    // the last text made by Output
  gm::TaskHandle coroutine;    // the running counting task
  bool isPlaying = true;       // checked before each count
  std::int32_t incr = 0;       // the current count
  std::int32_t speed = 1;      // a count waits 1 / speed whole seconds (0 when |speed| >= 2)
  std::int32_t startFrom = 0;  // where each start begins counting

  // Restarts the count from startFrom (replacing a running count); its first
  // step runs here, before isPlaying is set to isPlay.
  void Start(bool isPlay);
  void Pause() { isPlaying = false; }  // takes effect at the next count
  void Play() { isPlaying = true; }
  bool IsPlaying() const { return isPlaying; }
  void Plus(float plusSeconds) { seconds += plusSeconds; }
  // Every count is done: the action has run (or is about to).
  bool timeIsUp() const { return static_cast<float>(incr) >= seconds; }
  void Speed(std::int32_t m_speed);
  // Ends the count without running action.
  void Stop();
  std::string Output(Format format);

  gm::ResumableTask Behaviour() override;

 private:
  gm::ResumableTask count(std::shared_ptr<CoroutineSequence> keep);
  bool counting() const;
};

}  // namespace Kelvo
