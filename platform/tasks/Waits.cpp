/*
 * Connects each awaitable to the matching wait list of the scheduler running the current step;
 * awaiting one outside a step aborts in current().
 */
#include "platform/tasks/Waits.h"

#include "platform/tasks/TaskScheduler.h"

namespace gm {

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const { TaskScheduler::current().waitScaled(seconds, h); }

void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const { TaskScheduler::current().waitReal(seconds, h); }

void NextFrame::await_suspend(std::coroutine_handle<> h) const { TaskScheduler::current().waitFrame(h); }

void NextPhysicsStep::await_suspend(std::coroutine_handle<> h) const { TaskScheduler::current().waitPhysicsStep(h); }

// Passes the address of its own member, so this object must outlive the wait.
void WaitUntil::await_suspend(std::coroutine_handle<> h) const { TaskScheduler::current().waitUntil(&condition, h); }

}  // namespace gm
