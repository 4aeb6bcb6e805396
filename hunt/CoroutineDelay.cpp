/*
 * Waits and acts in one task, whose frame holds the keep pointer so that a shared step lives until
 * the task ends.
 */
#include "hunt/CoroutineDelay.h"

#include "platform/tasks/Waits.h"

namespace Kelvo {

gm::ResumableTask CoroutineDelay::Behaviour() { return waitThenAct(keepAlive()); }

gm::ResumableTask CoroutineDelay::waitThenAct(std::shared_ptr<CoroutineSequence> keep) {
  (void)keep;
  failed_ = false;
  if (realTime) {
    co_await gm::waitRealSeconds(seconds);
  } else {
    co_await gm::waitSeconds(seconds);
  }
  runAction("CoroutineDelay");
}

}  // namespace Kelvo
