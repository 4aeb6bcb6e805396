#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "hunt/CoroutineSequence.h"
#include "hunt/KvUpdate.h"
#include "hunt/Singleton.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace Kelvo {

// The persistent task host: created on first use as a scene object named
// "CoroutineHandler", kept across scene loads. Tasks started on it outlive
// the component and the scene that asked for them; the forms taking Obj run
// on that component instead and end with it. Every start returns the task's
// handle; the task's first step runs inside the call.
class CoroutineHandler : public Singleton<CoroutineHandler> {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;
  using Sequences = std::vector<std::shared_ptr<CoroutineSequence>>;

  // Repeating actions on the registered handler; rebuilt when a handler registers.
  static inline std::unique_ptr<KvUpdate> updator;

  void onCreate() override;

  static gm::TaskHandle StartStaticCoroutine(gm::ResumableTask coroutine);
  // Runs on the registered handler, whichever handler it is called on.
  gm::TaskHandle Start_Coroutine(gm::ResumableTask coroutine);
  // Like every operation on the host, these make the handler first when there is none.
  static void StopStaticCoroutine(gm::TaskHandle coroutine);
  static void StopAll();

  // After seconds (real or scaled), action.
  static gm::TaskHandle AfterWait(Action action, float seconds, bool realTime);
  static gm::TaskHandle AfterWait(gm::Behaviour& Obj, Action action, float seconds, bool realTime);
  // Each step in turn; realTime is not used: each step's own settings decide its wait.
  static gm::TaskHandle AfterWait(bool realTime, Sequences sequences);
  static gm::TaskHandle AfterWait(gm::Behaviour& Obj, bool realTime, Sequences sequences);
  // Once condition holds (checked once per frame), action.
  static gm::TaskHandle AfterWait(Action action, Condition condition);
  static gm::TaskHandle AfterWait(gm::Behaviour& Obj, Action action, Condition condition);

  // Until condition holds when checked: one physics step, then seconds, then
  // action (at once when seconds is exactly 0), again and again.
  static gm::TaskHandle WaitLoop(Action action, Condition condition, float seconds, bool realTime);
  static gm::TaskHandle WaitLoop(gm::Behaviour& Obj, Action action, Condition condition, float seconds, bool realTime);

  static KvUpdate::ActionId DoUpdate(Action action, float delay);
  template <class C>
  static void DoUpdate(C* object, void (C::*method)(), float delay) {
    updatorOfInstance().DoUpdate(object, method, delay);
  }
  static void RemoveUpdate(KvUpdate::ActionId action, float delay);
  template <class C>
  static void RemoveUpdate(C* object, void (C::*method)(), float delay) {
    updatorOfInstance().RemoveUpdate(object, method, delay);
  }
  static void StopUpdate(float delay);

 private:
  static KvUpdate& updatorOfInstance();
  static KvUpdate& bindUpdator(CoroutineHandler& handler);
  static gm::ResumableTask AfterWaitCoroutine(Action action, float seconds, bool realTime);
  static gm::ResumableTask AfterWaitCoroutine(bool realTime, Sequences sequences);
  static gm::ResumableTask AfterWaitCoroutine(Action action, Condition condition);
  static gm::ResumableTask WaitLoopCoroutine(Action action, Condition condition, float seconds, bool realTime);
};

}  // namespace Kelvo
