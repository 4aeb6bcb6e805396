#pragma once
#include <functional>
#include <utility>

#include "platform/tasks/Coroutine.h"

namespace gm {

// Awaitables for ResumableTask bodies.

struct WaitSeconds {  // seconds of scaled time; never ends while the time scale is 0
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // seconds of real time, whatever the time scale
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {  // checked once per frame, from the next frame on
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitRealSeconds waitRealSeconds(float seconds) { return {seconds}; }
inline NextFrame nextFrame() { return {}; }
inline NextPhysicsStep nextPhysicsStep() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace gm
