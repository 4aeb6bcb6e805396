#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace gm {

class Behaviour;

// Runs ResumableTasks. Time waits sit in time-ordered queues, so waiting tasks
// cost nothing per frame until they are due.
class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the first step now. owner may be null for tasks owned by nobody.
  TaskHandle start(ResumableTask task, Behaviour* owner, bool isDelayedCall = false);
  void stop(TaskHandle handle);
  bool isRunning(TaskHandle handle) const;
  bool isDelayedCall(TaskHandle handle) const;
  void stopAll();
  std::size_t runningCount() const { return running_; }

  // Called by the awaitables while a task is being resumed.
  void waitScaled(float seconds, std::coroutine_handle<> h);
  void waitReal(float seconds, std::coroutine_handle<> h);
  void waitFrame(std::coroutine_handle<> h);
  void waitPhysicsStep(std::coroutine_handle<> h);
  void waitUntil(const std::function<bool()>* condition, std::coroutine_handle<> h);

  // Engine hooks.
  void setClocks(double scaledNow, double realNow);
  void resumeFrameWaits();
  void resumePhysicsStepWaits();

  static TaskScheduler& current();

 private:
  struct Record {
    ResumableTask::Handle root;
    Behaviour* owner = nullptr;
    std::uint32_t generation = 0;
    bool active = false;
    bool resuming = false;
    bool stopRequested = false;
    bool delayedCall = false;
  };
  struct Wake {
    std::uint32_t index;
    std::uint32_t generation;
    std::coroutine_handle<> handle;
  };
  struct TimedWake {
    double due;
    std::uint64_t sequence;
    Wake wake;
  };
  struct ConditionWake {
    const std::function<bool()>* condition;
    Wake wake;
  };

  Wake currentWake(std::coroutine_handle<> h) const;
  void pushTimed(std::vector<TimedWake>& heap, double due, std::coroutine_handle<> h);
  void resumeTimed(std::vector<TimedWake>& heap, double now);
  void resumeConditions();
  void resume(const Wake& wake);
  void finish(std::uint32_t index);
  bool isCurrent(const Wake& wake) const;

  std::vector<Record> records_;
  std::vector<std::uint32_t> freeRecords_;
  std::vector<TimedWake> scaledWaits_;
  std::vector<TimedWake> realWaits_;
  std::vector<Wake> frameWaits_;
  std::vector<Wake> frameWaitsRunning_;
  std::vector<Wake> physicsWaits_;
  std::vector<Wake> physicsWaitsRunning_;
  std::vector<ConditionWake> conditionWaits_;
  std::vector<ConditionWake> conditionWaitsRunning_;
  std::uint32_t currentIndex_ = UINT32_MAX;
  std::uint64_t nextSequence_ = 0;
  std::size_t running_ = 0;
  double scaledNow_ = 0.0;
  double realNow_ = 0.0;
};

}  // namespace gm
