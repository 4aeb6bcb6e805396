#include "hunt/CoroutineCondition.h"

#include "platform/tasks/Waits.h"

namespace Kelvo {

gm::ResumableTask CoroutineCondition::Behaviour() { return waitThenAct(keepAlive()); }

gm::ResumableTask CoroutineCondition::waitThenAct(std::shared_ptr<CoroutineSequence> keep) {
  (void)keep;
  failed_ = false;
  if (!condition) {
    reportMissing("CoroutineCondition", "condition");
    co_return;
  }
  // A predicate cleared while waiting ends the wait and is reported below.
  co_await gm::waitUntil([this] { return !condition || condition(); });
  if (!condition) {
    reportMissing("CoroutineCondition", "condition");
    co_return;
  }
  runAction("CoroutineCondition");
}

}  // namespace Kelvo
