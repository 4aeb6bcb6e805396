#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

namespace gm {
namespace {

constexpr std::size_t kTaskListPrune = 16;  // ended tasks are dropped from the list at this size

// Room for twice the pruning size at once: grown a push at a time, the list
// of a behaviour that starts a task now and then would reach the heap for
// minutes of play.
void keepRoom(std::vector<TaskHandle>& list) {
  if (list.capacity() < 2 * kTaskListPrune) list.reserve(2 * kTaskListPrune);
}

ResumableTask delayedCall(std::function<void()> action, float seconds) {
  co_await waitSeconds(seconds);
  action();
}

}  // namespace

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (created_) engine().behaviourStateChanged(*this);
}

std::uint32_t Behaviour::callbackMask() const { return typeInfo().callbacks; }

TaskHandle Behaviour::startTask(ResumableTask task) {
  if (!sceneObject().activeInHierarchy()) {
    // Its object's deactivation is what ends it, and that has already happened.
    Log::error("A task cannot start on \"" + name() + "\": the object is inactive");
    return {};
  }
  TaskScheduler& tasks = engine().tasks();
  keepRoom(tasks_);
  if (tasks_.size() >= kTaskListPrune) std::erase_if(tasks_, [&tasks](TaskHandle h) { return !tasks.isRunning(h); });
  const TaskHandle handle = tasks.start(std::move(task), this);
  if (tasks.isRunning(handle)) tasks_.push_back(handle);
  return handle;
}

void Behaviour::stopTask(TaskHandle handle) {
  TaskScheduler& tasks = engine().tasks();
  // Only its own: a handle of another behaviour's task leaves that task running.
  if (tasks.ownerOf(handle) == this) tasks.stop(handle);
}

void Behaviour::stopAllTasks() {
  TaskScheduler& tasks = engine().tasks();
  std::vector<TaskHandle> owned;
  owned.swap(tasks_);
  for (TaskHandle h : owned) tasks.stop(h);
  // The list's storage goes back for the next tasks, unless stopping started some.
  if (tasks_.empty()) {
    owned.clear();
    tasks_.swap(owned);
  }
}

void Behaviour::invoke(std::function<void()> action, float seconds) {
  if (!sceneObject().activeInHierarchy()) {
    Log::error("A delayed call cannot start on \"" + name() + "\": the object is inactive");
    return;
  }
  TaskScheduler& tasks = engine().tasks();
  keepRoom(tasks_);
  const TaskHandle handle = tasks.start(delayedCall(std::move(action), seconds), this, true);
  if (tasks.isRunning(handle)) tasks_.push_back(handle);
}

void Behaviour::cancelInvokes() {
  TaskScheduler& tasks = engine().tasks();
  for (TaskHandle h : tasks_) {
    if (tasks.isDelayedCall(h)) tasks.stop(h);
  }
}

bool Behaviour::hasPendingInvokes() const {
  const TaskScheduler& tasks = engine().tasks();
  for (TaskHandle h : tasks_) {
    if (tasks.isDelayedCall(h)) return true;
  }
  return false;
}

}  // namespace gm
