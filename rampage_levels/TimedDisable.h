#pragma once
#include "platform/core/Behaviour.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace rampage {

// Hides its object `timeToDisable` seconds of scaled time after every enable,
// for messages, effects and hints that vanish by themselves.
class TimedDisable : public gm::Behaviour {
 public:
  float timeToDisable = 0.0f;  // seconds of scaled time

  void onEnable() override;

  gm::ResumableTask disableAfterDelay();

 private:
  gm::TaskHandle pending;
};

}  // namespace rampage
