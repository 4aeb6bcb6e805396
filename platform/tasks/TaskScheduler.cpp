#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace gm {
namespace {

// Frame times are sums of float deltas; a wait due "now" must not slip a frame.
constexpr double kDueTolerance = 1e-6;

bool laterThan(const auto& a, const auto& b) {
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

}  // namespace

void ResumableTask::promise_type::unhandled_exception() const noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("A task stopped on an exception: ") + e.what());
  } catch (...) {
    Log::error("A task stopped on an unknown exception");
  }
}

TaskScheduler::TaskScheduler() {
  scaledWaits_.reserve(64);
  realWaits_.reserve(64);
  frameWaits_.reserve(64);
  frameWaitsRunning_.reserve(64);
}

TaskScheduler::~TaskScheduler() { stopAll(); }

TaskScheduler& TaskScheduler::current() { return Engine::current().tasks(); }

TaskHandle TaskScheduler::start(ResumableTask task, Behaviour* owner, bool isDelayedCall) {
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
  r.root = task.release();
  r.owner = owner;
  r.active = true;
  r.stopRequested = false;
  r.delayedCall = isDelayedCall;
  ++running_;
  const Wake first{index, r.generation, r.root};
  resume(first);
  return TaskHandle{first.index, first.generation};
}

bool TaskScheduler::isRunning(TaskHandle handle) const {
  return handle.valid() && handle.index < records_.size() && records_[handle.index].active &&
         records_[handle.index].generation == handle.generation;
}

bool TaskScheduler::isDelayedCall(TaskHandle handle) const {
  return isRunning(handle) && records_[handle.index].delayedCall;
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

TaskScheduler::Wake TaskScheduler::currentWake(std::coroutine_handle<> h) const {
  assert(currentIndex_ != UINT32_MAX && "a wait was awaited outside a started task");
  return Wake{currentIndex_, records_[currentIndex_].generation, h};
}

void TaskScheduler::pushTimed(std::vector<TimedWake>& heap, double due, std::coroutine_handle<> h) {
  heap.push_back(TimedWake{due, nextSequence_++, currentWake(h)});
  std::push_heap(heap.begin(), heap.end(), [](const TimedWake& a, const TimedWake& b) { return laterThan(a, b); });
}

void TaskScheduler::waitScaled(float seconds, std::coroutine_handle<> h) {
  pushTimed(scaledWaits_, scaledNow_ + seconds, h);
}

void TaskScheduler::waitReal(float seconds, std::coroutine_handle<> h) { pushTimed(realWaits_, realNow_ + seconds, h); }

void TaskScheduler::waitFrame(std::coroutine_handle<> h) { frameWaits_.push_back(currentWake(h)); }

void TaskScheduler::waitPhysicsStep(std::coroutine_handle<> h) { physicsWaits_.push_back(currentWake(h)); }

void TaskScheduler::waitUntil(const std::function<bool()>* condition, std::coroutine_handle<> h) {
  conditionWaits_.push_back(ConditionWake{condition, currentWake(h)});
}

void TaskScheduler::setClocks(double scaledNow, double realNow) {
  scaledNow_ = scaledNow;
  realNow_ = realNow;
}

void TaskScheduler::resumeFrameWaits() {
  std::swap(frameWaits_, frameWaitsRunning_);
  for (const Wake& w : frameWaitsRunning_) resume(w);
  frameWaitsRunning_.clear();
  resumeConditions();
  resumeTimed(scaledWaits_, scaledNow_);
  resumeTimed(realWaits_, realNow_);
}

void TaskScheduler::resumePhysicsStepWaits() {
  std::swap(physicsWaits_, physicsWaitsRunning_);
  for (const Wake& w : physicsWaitsRunning_) resume(w);
  physicsWaitsRunning_.clear();
}

void TaskScheduler::resumeConditions() {
  std::swap(conditionWaits_, conditionWaitsRunning_);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < conditionWaitsRunning_.size(); ++i) {
    const ConditionWake c = conditionWaitsRunning_[i];
    if (!isCurrent(c.wake)) continue;
    if ((*c.condition)()) {
      resume(c.wake);
    } else {
      conditionWaitsRunning_[kept++] = c;
    }
  }
  conditionWaitsRunning_.resize(kept);
  // Waits registered while resuming go after the ones still waiting.
  conditionWaitsRunning_.insert(conditionWaitsRunning_.end(), conditionWaits_.begin(), conditionWaits_.end());
  conditionWaits_.clear();
  std::swap(conditionWaits_, conditionWaitsRunning_);
}

void TaskScheduler::resumeTimed(std::vector<TimedWake>& heap, double now) {
  const std::uint64_t registeredBefore = nextSequence_;
  const auto later = [](const TimedWake& a, const TimedWake& b) { return laterThan(a, b); };
  while (!heap.empty() && heap.front().due <= now + kDueTolerance && heap.front().sequence < registeredBefore) {
    std::pop_heap(heap.begin(), heap.end(), later);
    const Wake w = heap.back().wake;
    heap.pop_back();
    resume(w);
  }
}

bool TaskScheduler::isCurrent(const Wake& w) const {
  return w.index < records_.size() && records_[w.index].active && records_[w.index].generation == w.generation;
}

void TaskScheduler::resume(const Wake& w) {
  if (!isCurrent(w)) return;
  const std::uint32_t previous = currentIndex_;
  currentIndex_ = w.index;
  records_[w.index].resuming = true;
  w.handle.resume();
  // records_ may have grown while the task ran: index again.
  Record& r = records_[w.index];
  r.resuming = false;
  currentIndex_ = previous;
  if (r.root.done() || r.stopRequested) finish(w.index);
}

void TaskScheduler::finish(std::uint32_t index) {
  Record& r = records_[index];
  const auto root = r.root;
  r.root = {};
  r.active = false;
  r.owner = nullptr;
  r.stopRequested = false;
  ++r.generation;
  freeRecords_.push_back(index);
  --running_;
  if (root) root.destroy();
}

}  // namespace gm
