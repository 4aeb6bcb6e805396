#pragma once
#include "hunt/CoroutineSequence.h"

namespace Kelvo {

// Waits until condition holds (checked once per frame, from the next frame on), then runs action.
class CoroutineCondition : public CoroutineSequence {
 public:
  CoroutineCondition(std::function<void()> m_action, std::function<bool()> m_condition)
      : CoroutineSequence(std::move(m_action)), condition(std::move(m_condition)) {}

  std::function<bool()> condition;

  gm::ResumableTask Behaviour() override;

 private:
  gm::ResumableTask waitThenAct(std::shared_ptr<CoroutineSequence> keep);
};

}  // namespace Kelvo
