/*
 * Keeps a map from interval to callbacks and a repeating task. Registering goes through entryFor,
 * which starts the task when none is running; the task looks its interval up again after each wait
 * and invokes what is registered by then.
 */
#include "hunt/KvUpdate.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"

namespace Kelvo {

KvUpdate::KvUpdate(gm::Behaviour& owner) : mono(owner) {}

KvUpdate::ActionId KvUpdate::DoUpdate(std::function<void()> action, float delay) {
  UpdateData& entry = entryFor(delay);
  return entry.action.add(std::move(action));
}

void KvUpdate::RemoveUpdate(ActionId action, float delayRegistor) {
  const auto it = updateCoroutines.find(delayRegistor);
  if (it == updateCoroutines.end()) return;
  it->second.action.remove(action);
  dropIfEmpty(it);
}

void KvUpdate::StopUpdate(float delayRegistor) {
  const auto it = updateCoroutines.find(delayRegistor);
  if (it == updateCoroutines.end()) return;
  // Stop before erasing: a task left waiting would find an entry added later under the same
  // interval and run its actions alongside the new task.
  stop(it->second.coroutine);
  updateCoroutines.erase(it);
}

KvUpdate::UpdateData& KvUpdate::entryFor(float delay) {
  UpdateData& entry = updateCoroutines[delay];
  // An entry whose task has ended gets a new one here, with its earlier actions kept.
  if (isRunning(entry.coroutine)) return entry;
  if (gm::Behaviour* owner = mono.get()) {
    entry.coroutine = owner->startTask(repeat(delay));
  } else {
    gm::Log::error("KvUpdate: its task host is gone; the actions of interval " + std::to_string(delay) +
                   " will not run");
  }
  return entry;
}

void KvUpdate::dropIfEmpty(std::map<float, UpdateData>::iterator it) {
  if (!it->second.action.empty()) return;
  stop(it->second.coroutine);
  updateCoroutines.erase(it);
}

bool KvUpdate::isRunning(gm::TaskHandle handle) const {
  const gm::Behaviour* owner = mono.get();
  return owner != nullptr && owner->engine().tasks().isRunning(handle);
}

void KvUpdate::stop(gm::TaskHandle handle) {
  if (gm::Behaviour* owner = mono.get()) owner->stopTask(handle);
}

gm::ResumableTask KvUpdate::repeat(float delay) {
  for (;;) {
    // Yields once per round even for a delay of 0, so the endless loop cannot block the frame.
    co_await gm::nextPhysicsStep();
    co_await gm::waitSeconds(delay);
    // No iterator is held across the waits, because the entry may be erased meanwhile.
    const auto it = updateCoroutines.find(delay);
    if (it == updateCoroutines.end()) co_return;
    it->second.action.invoke();
  }
}

}  // namespace Kelvo
