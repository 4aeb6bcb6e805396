#pragma once
#include <exception>
#include <utility>

#include "platform/tasks/Coroutine.h"
#include "platform/tasks/TaskFramePool.h"

namespace gm {

// An engine-run routine written as a C++20 coroutine. Start it with
// Behaviour::startTask (its first step runs inside that call) or co_await it
// from another task (the caller resumes when it ends).
class ResumableTask {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) const noexcept {
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    static void* operator new(std::size_t size) { return TaskFramePool::allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { TaskFramePool::release(frame, size); }
    ResumableTask get_return_object() { return ResumableTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;  // logged; the task ends
  };

  ResumableTask() = default;
  explicit ResumableTask(Handle h) : handle_(h) {}
  ResumableTask(ResumableTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ResumableTask& operator=(ResumableTask&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ResumableTask(const ResumableTask&) = delete;
  ResumableTask& operator=(const ResumableTask&) = delete;
  ~ResumableTask() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a task runs it nested; the waits it makes belong to the caller's task.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().continuation = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace gm
