#pragma once
#include <functional>
#include <memory>

#include "platform/tasks/ResumableTask.h"

namespace Kelvo {

// One step of a chain: wait, then run action. Steps handed to a chain are
// shared, so a running step keeps itself alive while its task runs.
class CoroutineSequence : public std::enable_shared_from_this<CoroutineSequence> {
 public:
  CoroutineSequence() = default;
  explicit CoroutineSequence(std::function<void()> m_action) : action(std::move(m_action)) {}
  virtual ~CoroutineSequence() = default;

  std::function<void()> action;  // run once the wait is over

  // The task body of this step: its first step runs where it is started.
  virtual gm::ResumableTask Behaviour() = 0;
  // The last run ended without an action or predicate to call (reported as an error).
  bool failed() const { return failed_; }

 protected:
  // Runs action, or reports the caller's mistake when there is none.
  void runAction(const char* step);
  void reportMissing(const char* step, const char* what);
  // Null when the step is not owned by a shared_ptr: its owner then keeps it alive.
  std::shared_ptr<CoroutineSequence> keepAlive() { return weak_from_this().lock(); }

  bool failed_ = false;
};

}  // namespace Kelvo
