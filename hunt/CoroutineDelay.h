#pragma once
#include "hunt/CoroutineSequence.h"

namespace Kelvo {

// Waits seconds (scaled, or real when realTime), then runs action.
class CoroutineDelay : public CoroutineSequence {
 public:
  CoroutineDelay(std::function<void()> m_action, float m_seconds, bool m_realTime)
      : CoroutineSequence(std::move(m_action)), seconds(m_seconds), realTime(m_realTime) {}

  float seconds;  // the wait
  bool realTime;  // true: real seconds; false: scaled seconds, stopped while the time scale is 0

  gm::ResumableTask Behaviour() override;

 private:
  gm::ResumableTask waitThenAct(std::shared_ptr<CoroutineSequence> keep);
};

}  // namespace Kelvo
