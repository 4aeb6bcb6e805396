/*
 * Runs coroutine tasks one step at a time, each in a slot of records_ that is reused after the
 * task ends. A step runs inside runStep, which makes this scheduler the current one; an awaitable
 * reached in that step registers a wake for the slot and the task suspends. beginFrame and
 * beginPhysicsStep take in the wakes gathered so far, and the matching resume call then runs the
 * due ones. Each begin needs its resume call before the next begin, since the lists are swapped.
 */
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gm {
namespace {

// Frame times are sums of float deltas; a wait due "now" must not slip a frame.
constexpr double kDueTolerance = 1e-6;

// Set while a scheduler runs a task's step; nested runs restore the outer one.
TaskScheduler* resumingScheduler = nullptr;

}  // namespace

// Runs within a task's step, so current() is set. The coroutine then goes to its final suspend as
// usual: if a nested task threw, the task awaiting it resumes as though it had ended normally.
void ResumableTask::promise_type::unhandled_exception() const noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    TaskScheduler::current().reportFault(std::string("A task stopped on an exception: ") + e.what());
  } catch (...) {
    TaskScheduler::current().reportFault("A task stopped on an unknown exception");
  }
}

TaskScheduler::TaskScheduler(FaultReporter reportFault) : reportFault_(reportFault) {
  frameWaits_.reserve(64);
  frameWaitsDue_.reserve(64);
  stagedTimedWaits_.reserve(64);
}

TaskScheduler::~TaskScheduler() { stopAll(); }

TaskScheduler& TaskScheduler::current() {
  if (resumingScheduler == nullptr) {
    std::fprintf(stderr, "A task wait was awaited outside a running task\n");
    std::abort();
  }
  return *resumingScheduler;
}

void TaskScheduler::reportFault(std::string_view message) const {
  if (reportFault_ != nullptr) {
    reportFault_(message);
  } else {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

TaskHandle TaskScheduler::start(ResumableTask task, const void* owner, bool isDelayedCall) {
  if (!task.valid() || task.done()) return {};
  std::uint32_t index;
  if (!freeRecords_.empty()) {
    index = freeRecords_.back();
    freeRecords_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[index];
  // The record owns the frame from here on, and finish destroys it.
  r.root = task.release();
  r.owner = owner;
  r.active = true;
  r.stopRequested = false;
  r.delayedCall = isDelayedCall;
  ++running_;
  // Taken before the first step: if the task ends in that step, finish raises the generation and
  // the returned handle correctly reads as not running. The step may also grow records_, so r must
  // not be used after it.
  const TaskHandle handle{index, r.generation};
  runStep(index, r.root);
  return handle;
}

// The generation tells a slot's tasks apart. A handle {3, 0} stops matching once its task ends and
// slot 3 moves to generation 1, even if a new task runs there.
bool TaskScheduler::isRunning(TaskHandle handle) const {
  return handle.valid() && handle.index < records_.size() && records_[handle.index].active &&
         records_[handle.index].generation == handle.generation;
}

bool TaskScheduler::isDelayedCall(TaskHandle handle) const {
  return isRunning(handle) && records_[handle.index].delayedCall;
}

const void* TaskScheduler::ownerOf(TaskHandle handle) const {
  return isRunning(handle) ? records_[handle.index].owner : nullptr;
}

void TaskScheduler::stop(TaskHandle handle) {
  if (!isRunning(handle)) return;
  Record& r = records_[handle.index];
  if (r.resuming) {
    r.stopRequested = true;  // its frame is on the stack: end it once it suspends
    return;
  }
  finish(handle.index);
}

void TaskScheduler::stopAll() {
  for (std::uint32_t i = 0; i < records_.size(); ++i) {
    if (records_[i].active) stop(TaskHandle{i, records_[i].generation});
  }
}

// The fresh sequence number makes this the slot's one valid wake. Wakes left behind by a stopped
// task stay in their lists and fail isCurrent later.
TaskScheduler::Wake TaskScheduler::registerWait(std::coroutine_handle<> h) {
  assert(currentIndex_ != UINT32_MAX && "a wait was awaited outside a started task");
  Record& r = records_[currentIndex_];
  r.waiting = h;
  r.waitSequence = nextSequence_++;
  return Wake{currentIndex_, r.waitSequence};
}

// Staged, not queued, so that even a wait of zero seconds resumes in the next frame at the
// earliest. The due time counts from the last beginFrame: at 10.0, a wait of 0.5 is due at 10.5.
void TaskScheduler::pushTimed(TimedWakeQueue& queue, float seconds, double now, std::coroutine_handle<> h) {
  stagedTimedWaits_.push_back(StagedTimedWake{&queue, seconds, now + seconds, registerWait(h)});
}

void TaskScheduler::waitScaled(float seconds, std::coroutine_handle<> h) {
  pushTimed(scaledWaits_, seconds, scaledNow_, h);
}

void TaskScheduler::waitReal(float seconds, std::coroutine_handle<> h) { pushTimed(realWaits_, seconds, realNow_, h); }

void TaskScheduler::waitFrame(std::coroutine_handle<> h) { frameWaits_.push_back(registerWait(h)); }

void TaskScheduler::waitPhysicsStep(std::coroutine_handle<> h) { physicsWaits_.push_back(registerWait(h)); }

// Only the pointer is kept, so the condition must live as long as the task waits on it.
void TaskScheduler::waitUntil(const std::function<bool()>* condition, std::coroutine_handle<> h) {
  conditionWaits_.push_back(ConditionWake{condition, registerWait(h)});
}

void TaskScheduler::beginFrame(double scaledNow, double realNow) {
  scaledNow_ = scaledNow;
  realNow_ = realNow;
  // frameWaitsDue_ is empty here once resumeFrameWaits has run, so the swap also leaves an empty
  // list for new waits.
  std::swap(frameWaits_, frameWaitsDue_);
  // Appended, not swapped, because conditions that were still false last frame remain in the
  // checked list.
  conditionWaitsChecked_.insert(conditionWaitsChecked_.end(), conditionWaits_.begin(), conditionWaits_.end());
  conditionWaits_.clear();
  for (const StagedTimedWake& t : stagedTimedWaits_) t.queue->push(t.seconds, t.due, t.wake.sequence, t.wake.index);
  stagedTimedWaits_.clear();
}

void TaskScheduler::beginPhysicsStep() { std::swap(physicsWaits_, physicsWaitsDue_); }

void TaskScheduler::resumePhysicsStepWaits() {
  for (const Wake& w : physicsWaitsDue_) resume(w);
  physicsWaitsDue_.clear();
}

void TaskScheduler::resumeFrameWaits() {
  for (const Wake& w : frameWaitsDue_) resume(w);
  frameWaitsDue_.clear();
  resumeConditions();
  resumeTimed(scaledWaits_, scaledNow_);
  resumeTimed(realWaits_, realNow_);
}

// Keeps the unmet conditions by moving them to the front in place; kept never passes i. From
// stale, false, true, false the two false ones remain.
void TaskScheduler::resumeConditions() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < conditionWaitsChecked_.size(); ++i) {
    const ConditionWake c = conditionWaitsChecked_[i];
    // Tested before the call, because a stopped task's frame is destroyed and its condition may
    // have gone with it.
    if (!isCurrent(c.wake)) continue;
    if ((*c.condition)()) {
      resume(c.wake);
    } else {
      conditionWaitsChecked_[kept++] = c;
    }
  }
  conditionWaitsChecked_.resize(kept);
}

void TaskScheduler::resumeTimed(TimedWakeQueue& queue, double now) {
  // Waits made while these resume are staged, so the queue holds only older ones.
  while (!queue.empty()) {
    const TimedWakeQueue::Entry& e = queue.top();
    // With now at 10.4999995, a wait due at 10.5 still resumes in this frame.
    if (e.due > now + kDueTolerance) break;
    // Copied out because pop invalidates the entry e refers to.
    const Wake w{e.index, e.sequence};
    queue.pop();
    resume(w);
  }
}

bool TaskScheduler::isCurrent(const Wake& w) const {
  return w.index < records_.size() && records_[w.index].active && records_[w.index].waitSequence == w.sequence &&
         records_[w.index].waiting;
}

void TaskScheduler::resume(const Wake& w) {
  if (!isCurrent(w)) return;
  Record& r = records_[w.index];
  const std::coroutine_handle<> h = r.waiting;
  // Cleared before the step, since the step may register the next wait in this same field.
  r.waiting = {};
  runStep(w.index, h);
}

// A step can start another task, which nests a second runStep in this one, so the outer task's
// index and scheduler are saved and put back.
void TaskScheduler::runStep(std::uint32_t index, std::coroutine_handle<> h) {
  const std::uint32_t previous = currentIndex_;
  TaskScheduler* const previousScheduler = resumingScheduler;
  currentIndex_ = index;
  resumingScheduler = this;
  records_[index].resuming = true;
  h.resume();
  // records_ may have grown while the task ran: index again.
  Record& r = records_[index];
  r.resuming = false;
  currentIndex_ = previous;
  resumingScheduler = previousScheduler;
  // Asks the root, not h: h may be a nested task's frame, which can end and be destroyed while its
  // caller carries on in the same resume.
  if (r.root.done() || r.stopRequested) finish(index);
}

// The slot is fully released before the frame is destroyed, because destructors of the task's
// locals may call back into the scheduler, reuse the slot or grow records_. Hence the local copy
// of root, and no use of r after destroy.
void TaskScheduler::finish(std::uint32_t index) {
  Record& r = records_[index];
  auto root = r.root;  // not const: libc++ 13's handle destroys only through a mutable one
  r.root = {};
  r.waiting = {};
  r.active = false;
  r.owner = nullptr;
  r.stopRequested = false;
  ++r.generation;
  freeRecords_.push_back(index);
  --running_;
  if (root) root.destroy();
}

}  // namespace gm
