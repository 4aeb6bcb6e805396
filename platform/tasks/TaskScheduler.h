#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/tasks/Coroutine.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tasks/TimedWakeQueue.h"

namespace gm {

// Runs ResumableTasks. Time waits sit in time-ordered queues, so waiting tasks
// cost nothing per frame until they are due. A wait made during frame N (or
// physics step S) resumes at the earliest in frame N+1 (step S+1), wherever it
// was made: each frame and step first takes in the waits made before it began,
// and its walks resume only those.
class TaskScheduler {
 public:
  // Told of an exception a task let out (the task ends); null writes to standard error.
  using FaultReporter = void (*)(std::string_view message);

  explicit TaskScheduler(FaultReporter reportFault = nullptr);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the first step now. owner is a key the scheduler only hands back
  // (ownerOf); null for tasks owned by nobody.
  TaskHandle start(ResumableTask task, const void* owner, bool isDelayedCall = false);
  void stop(TaskHandle handle);
  bool isRunning(TaskHandle handle) const;
  bool isDelayedCall(TaskHandle handle) const;
  // The owner a running task was started with; null when it has ended or has no owner.
  const void* ownerOf(TaskHandle handle) const;
  void stopAll();
  std::size_t runningCount() const { return running_; }

  // Called by the awaitables while a task is being resumed.
  void waitScaled(float seconds, std::coroutine_handle<> h);
  void waitReal(float seconds, std::coroutine_handle<> h);
  void waitFrame(std::coroutine_handle<> h);
  void waitPhysicsStep(std::coroutine_handle<> h);
  void waitUntil(const std::function<bool()>* condition, std::coroutine_handle<> h);

  // Engine hooks, in frame order.
  void beginFrame(double scaledNow, double realNow);
  void beginPhysicsStep();
  void resumePhysicsStepWaits();
  void resumeFrameWaits();

  void reportFault(std::string_view message) const;

  // The scheduler resuming a task now: the awaitables register with it.
  static TaskScheduler& current();

 private:
  struct Record {
    ResumableTask::Handle root;
    std::coroutine_handle<> waiting;  // the innermost suspended frame of the chain
    const void* owner = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t waitSequence = 0;  // matches exactly one queued wake
    bool active = false;
    bool resuming = false;
    bool stopRequested = false;
    bool delayedCall = false;
  };
  // A queued wake is stale unless its sequence is the record's current one.
  struct Wake {
    std::uint32_t index;
    std::uint32_t sequence;
  };
  struct ConditionWake {
    const std::function<bool()>* condition;
    Wake wake;
  };
  // A time wait made since the frame began; it joins its queue when the next one begins.
  struct StagedTimedWake {
    TimedWakeQueue* queue;
    float seconds;
    double due;
    Wake wake;
  };

  Wake registerWait(std::coroutine_handle<> h);
  void pushTimed(TimedWakeQueue& queue, float seconds, double now, std::coroutine_handle<> h);
  void resumeTimed(TimedWakeQueue& queue, double now);
  void resumeConditions();
  void resume(const Wake& wake);
  void runStep(std::uint32_t index, std::coroutine_handle<> h);
  void finish(std::uint32_t index);
  bool isCurrent(const Wake& wake) const;

  std::vector<Record> records_;
  std::vector<std::uint32_t> freeRecords_;
  TimedWakeQueue scaledWaits_;
  TimedWakeQueue realWaits_;
  std::vector<StagedTimedWake> stagedTimedWaits_;
  std::vector<Wake> frameWaits_;                      // made since this frame began
  std::vector<Wake> frameWaitsDue_;                   // made before it: resumed this frame
  std::vector<Wake> physicsWaits_;                    // made since this step began
  std::vector<Wake> physicsWaitsDue_;                 // made before it: resumed after this step
  std::vector<ConditionWake> conditionWaits_;         // made since this frame began
  std::vector<ConditionWake> conditionWaitsChecked_;  // checked this frame
  FaultReporter reportFault_;
  std::uint32_t currentIndex_ = UINT32_MAX;
  std::uint32_t nextSequence_ = 0;
  std::size_t running_ = 0;
  double scaledNow_ = 0.0;
  double realNow_ = 0.0;
};

}  // namespace gm
