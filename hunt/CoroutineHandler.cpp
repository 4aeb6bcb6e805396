/*
 * Turns actions, conditions and step chains into tasks, started either on the shared handler or on
 * the component passed as Obj. The public calls only choose that host; the private coroutines do
 * the waiting and acting. They take their arguments by value, so callbacks and steps live in the
 * task's frame across its waits. Repeating actions go to updator instead, which is tied to one
 * handler and checked against the current one at each use.
 */
#include "hunt/CoroutineHandler.h"

#include "hunt/CoroutineCondition.h"
#include "hunt/CoroutineDelay.h"
#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"

namespace Kelvo {

void CoroutineHandler::onCreate() {
  Singleton<CoroutineHandler>::onCreate();
  // A handler that did not become the registered one must not take updator away from the one that
  // did.
  if (isRegistered()) bindUpdator(*this);
}

gm::TaskHandle CoroutineHandler::StartStaticCoroutine(gm::ResumableTask coroutine) {
  return Instance().startTask(std::move(coroutine));
}

gm::TaskHandle CoroutineHandler::Start_Coroutine(gm::ResumableTask coroutine) {
  return StartStaticCoroutine(std::move(coroutine));
}

void CoroutineHandler::StopStaticCoroutine(gm::TaskHandle coroutine) { Instance().stopTask(coroutine); }

void CoroutineHandler::StopAll() { Instance().stopAllTasks(); }

gm::TaskHandle CoroutineHandler::AfterWait(Action action, float seconds, bool realTime) {
  return StartStaticCoroutine(AfterWaitCoroutine(std::move(action), seconds, realTime));
}

gm::TaskHandle CoroutineHandler::AfterWait(gm::Behaviour& Obj, Action action, float seconds, bool realTime) {
  return Obj.startTask(AfterWaitCoroutine(std::move(action), seconds, realTime));
}

gm::TaskHandle CoroutineHandler::AfterWait(bool realTime, Sequences sequences) {
  return StartStaticCoroutine(AfterWaitCoroutine(realTime, std::move(sequences)));
}

gm::TaskHandle CoroutineHandler::AfterWait(gm::Behaviour& Obj, bool realTime, Sequences sequences) {
  return Obj.startTask(AfterWaitCoroutine(realTime, std::move(sequences)));
}

gm::TaskHandle CoroutineHandler::AfterWait(Action action, Condition condition) {
  return StartStaticCoroutine(AfterWaitCoroutine(std::move(action), std::move(condition)));
}

gm::TaskHandle CoroutineHandler::AfterWait(gm::Behaviour& Obj, Action action, Condition condition) {
  return Obj.startTask(AfterWaitCoroutine(std::move(action), std::move(condition)));
}

gm::TaskHandle CoroutineHandler::WaitLoop(Action action, Condition condition, float seconds, bool realTime) {
  return StartStaticCoroutine(WaitLoopCoroutine(std::move(action), std::move(condition), seconds, realTime));
}

gm::TaskHandle CoroutineHandler::WaitLoop(gm::Behaviour& Obj, Action action, Condition condition, float seconds,
                                          bool realTime) {
  return Obj.startTask(WaitLoopCoroutine(std::move(action), std::move(condition), seconds, realTime));
}

KvUpdate::ActionId CoroutineHandler::DoUpdate(Action action, float delay) {
  return updatorOfInstance().DoUpdate(std::move(action), delay);
}

void CoroutineHandler::RemoveUpdate(KvUpdate::ActionId action, float delay) {
  updatorOfInstance().RemoveUpdate(action, delay);
}

void CoroutineHandler::StopUpdate(float delay) { updatorOfInstance().StopUpdate(delay); }

KvUpdate& CoroutineHandler::updatorOfInstance() {
  // A handler found or made while a scene is being built is not created yet: bind it now.
  return bindUpdator(Instance());
}

KvUpdate& CoroutineHandler::bindUpdator(CoroutineHandler& handler) {
  // Repeated calls with the same handler keep the KvUpdate; a different handler replaces it, and
  // the old object is destroyed.
  if (!updator || updator->mono.get() != &handler) updator = std::make_unique<KvUpdate>(handler);
  return *updator;
}

// The delay step's wait and action in the task's own frame: a nested step
// would cost a second frame for every delayed action.
gm::ResumableTask CoroutineHandler::AfterWaitCoroutine(Action action, float seconds, bool realTime) {
  if (realTime) {
    co_await gm::waitRealSeconds(seconds);
  } else {
    co_await gm::waitSeconds(seconds);
  }
  // The action is tested only after the wait, so a missing one is reported when it was due, not at
  // the start.
  if (!action) {
    gm::Log::error("CoroutineDelay has no action to call; its task ends here");
    co_return;
  }
  action();
}

gm::ResumableTask CoroutineHandler::AfterWaitCoroutine(bool realTime, Sequences sequences) {
  (void)realTime;
  for (const std::shared_ptr<CoroutineSequence>& sequence : sequences) {
    if (!sequence) {
      gm::Log::error("CoroutineHandler.AfterWait: a step of the sequence is missing; the sequence ends here");
      co_return;
    }
    co_await sequence->Behaviour();
    // A step that had nothing to call has already logged it; the steps after it do not run.
    if (sequence->failed()) co_return;
  }
}

gm::ResumableTask CoroutineHandler::AfterWaitCoroutine(Action action, Condition condition) {
  // Tested before waiting, since calling an empty std::function throws.
  if (!condition) {
    gm::Log::error("CoroutineCondition has no condition to call; its task ends here");
    co_return;
  }
  // The reference is to the coroutine's own parameter, which lives in the task's frame for as long
  // as the wait does.
  co_await gm::waitUntil([&condition] { return condition(); });
  if (!action) {
    gm::Log::error("CoroutineCondition has no action to call; its task ends here");
    co_return;
  }
  action();
}

gm::ResumableTask CoroutineHandler::WaitLoopCoroutine(Action action, Condition condition, float seconds,
                                                      bool realTime) {
  // The delay is not owned by a shared_ptr, so its keepAlive gives null; it lives in this frame,
  // which outlasts each awaited Behaviour.
  CoroutineDelay delay(std::move(action), seconds, realTime);
  if (!condition) {
    gm::Log::error("CoroutineHandler.WaitLoop has no condition to check; its task ends here");
    co_return;
  }
  // A condition that holds at the start means the action never runs. It is not looked at during
  // the wait: with seconds 0.5, a condition that turns true after 0.2 still lets the action run
  // once more before the loop ends.
  while (!condition()) {
    co_await gm::nextPhysicsStep();
    // With 0 the action runs directly after the physics step, without starting a nested delay
    // task.
    if (seconds != 0.0f) {
      co_await delay.Behaviour();
      if (delay.failed()) co_return;
    } else if (delay.action) {
      delay.action();
    } else {
      gm::Log::error("CoroutineHandler.WaitLoop has no action to call; its task ends here");
      co_return;
    }
  }
}

}  // namespace Kelvo
