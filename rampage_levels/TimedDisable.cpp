#include "rampage_levels/TimedDisable.h"

#include "platform/core/SceneObject.h"
#include "platform/tasks/Waits.h"

namespace rampage {

// A wait left from an earlier enable would hide the object early: every
// enable starts one full wait of its own.
void TimedDisable::onEnable() {
  stopTask(pending);
  pending = startTask(disableAfterDelay());
}

gm::ResumableTask TimedDisable::disableAfterDelay() {
  co_await gm::waitSeconds(timeToDisable);
  sceneObject().setActive(false);
}

}  // namespace rampage
