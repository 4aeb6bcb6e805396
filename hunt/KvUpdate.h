#pragma once
#include <functional>
#include <map>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace gm {
class Behaviour;
}

namespace Kelvo {

// Repeating actions grouped by their interval: one task per interval runs
// every action registered under it. Intervals are exact float keys (0.5 and
// 0.50001 are two intervals).
class KvUpdate {
 public:
  using ActionId = gm::Event<>::ListenerId;

  struct UpdateData {
    gm::Event<> action;        // the callbacks of this interval, in registration order
    gm::TaskHandle coroutine;  // the interval's repeating task
  };

  explicit KvUpdate(gm::Behaviour& mono);

  std::map<float, UpdateData> updateCoroutines;
  gm::Ref<gm::Behaviour> mono;  // where the repeating tasks run; they end with it

  // Every physics step plus delay scaled seconds, runs action with the others of
  // its interval. Keep the id to remove it again.
  ActionId DoUpdate(std::function<void()> action, float delay);
  template <class C>
  void DoUpdate(C* object, void (C::*method)(), float delay) {
    UpdateData& entry = entryFor(delay);
    entry.action.add(object, method);
  }
  // Removes one action; an interval left without any stops. Unknown intervals are ignored.
  void RemoveUpdate(ActionId action, float delayRegistor);
  template <class C>
  void RemoveUpdate(C* object, void (C::*method)(), float delayRegistor) {
    const auto it = updateCoroutines.find(delayRegistor);
    if (it == updateCoroutines.end()) return;
    it->second.action.remove(object, method);
    dropIfEmpty(it);
  }
  // Stops an interval with all its actions.
  void StopUpdate(float delayRegistor);

 private:
  UpdateData& entryFor(float delay);
  void dropIfEmpty(std::map<float, UpdateData>::iterator it);
  bool isRunning(gm::TaskHandle handle) const;
  void stop(gm::TaskHandle handle);
  gm::ResumableTask repeat(float delay);
};

}  // namespace Kelvo
