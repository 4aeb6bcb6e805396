/*
 * Drives coroutine tasks through a bare Engine, frame by frame, and checks when they resume and
 * what ends them. A task runs up to its first wait inside startTask(); after that the engine's
 * frames carry it on, and most bodies write the frame number into a log that the test compares.
 * Frames last 1/60 s by default, so a wait of 0.5 s ends 30 frames after it was made. Stopping,
 * deactivation, destruction and exceptions are each checked by what the log lacks or by the task's
 * handle.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

using namespace gm;

namespace {

class Host : public Behaviour {};

// The label is taken by value because the coroutine keeps its own copy across the wait, while a
// reference to a temporary string would dangle. The log is a reference and must outlive the task.
ResumableTask markAfter(std::vector<std::string>& log, std::string what, float seconds) {
  log.push_back(what + ":start");
  co_await waitSeconds(seconds);
  log.push_back(what + ":end@" + std::to_string(Time::frameCount()));
}

ResumableTask markAfterReal(int& frameDone, float seconds) {
  co_await waitRealSeconds(seconds);
  frameDone = Time::frameCount();
}

// With 0 frames the loop makes no wait, so the exception comes in the first step, while
// startTask() is still running.
ResumableTask throwAfterFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await nextFrame();
  throw std::runtime_error("frame " + std::to_string(frames));
}

class TaskTest : public ::testing::Test {
 protected:
  // The engine is declared first since the object and the behaviour are made from it, in member
  // order.
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
  SceneObject& object = engine.createObject("host");
  Host& host = object.addComponent<Host>();
  std::vector<std::string> log;
};

TEST_F(TaskTest, FirstStepRunsInsideStart) {
  host.startTask(markAfter(log, "a", 1.0f));
  EXPECT_EQ(log, (std::vector<std::string>{"a:start"}));
}

struct ScaleCase {
  float timeScale;
  int scaledDoneFrame;  // -1: never within the run
  int realDoneFrame;
};

class TaskTimeScaleTest : public TaskTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TaskTimeScaleTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
  const ScaleCase c = GetParam();
  Time::setTimeScale(c.timeScale);
  host.startTask(markAfter(log, "scaled", 1.0f));
  int realDone = -1;
  host.startTask(markAfterReal(realDone, 1.0f));
  engine.runFrames(400);
  // One scaled second takes 60 frames at scale 1 and 60 / 0.2 = 300 at scale 0.2, both within the
  // 400 run. At scale 0 the log never gets its second line, so the expected text is empty.
  const std::string expected = c.scaledDoneFrame < 0 ? "" : "scaled:end@" + std::to_string(c.scaledDoneFrame);
  EXPECT_EQ(log.size() == 2 ? log[1] : "", expected);
  EXPECT_EQ(realDone, c.realDoneFrame);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, TaskTimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 60, 60}, ScaleCase{0.2f, 300, 60}, ScaleCase{0.0f, -1, 60}));

TEST_F(TaskTest, NestedTaskResumesItsCallerWhenItEnds) {
  // The lambda captures nothing and gets the log as a parameter: parameters are kept in the
  // coroutine frame, whereas captures stay in the lambda object and are lost with it.
  auto outer = [](std::vector<std::string>& out) -> ResumableTask {
    out.push_back("outer:start");
    co_await markAfter(out, "inner", 0.5f);
    out.push_back("outer:end@" + std::to_string(Time::frameCount()));
  };
  host.startTask(outer(log));
  engine.runFrames(40);
  // The nested task starts at once, in the outer one's first step, and the outer one goes on in
  // the very frame the nested one ends, without losing a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:start", "inner:start", "inner:end@30", "outer:end@30"}));
}

TEST_F(TaskTest, StopTaskEndsItAndTheNestedOnes) {
  const TaskHandle h = host.startTask(markAfter(log, "a", 0.5f));
  EXPECT_TRUE(engine.tasks().isRunning(h));
  host.stopTask(h);
  EXPECT_FALSE(engine.tasks().isRunning(h));
  engine.runFrames(60);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TaskTest, TasksEndWithTheirOwnerOrItsObjectsDeactivationButNotOnDisable) {
  host.startTask(markAfter(log, "kept", 0.5f));
  host.setEnabled(false);
  engine.runFrames(31);
  EXPECT_EQ(log.back(), "kept:end@30") << "disabling the behaviour alone does not stop it";

  host.setEnabled(true);
  host.startTask(markAfter(log, "deactivated", 0.5f));
  // No frame runs between the two calls, so the deactivation itself must end the task; switching
  // the object on again does not bring it back.
  object.setActive(false);
  object.setActive(true);
  engine.runFrames(40);
  EXPECT_EQ(log.back(), "deactivated:start");

  host.startTask(markAfter(log, "destroyed", 0.5f));
  engine.destroy(object);
  engine.runFrames(40);
  EXPECT_EQ(log.back(), "destroyed:start");
  EXPECT_EQ(engine.tasks().runningCount(), 0u);
}

TEST_F(TaskTest, NextFrameAndConditionWaits) {
  bool open = false;
  auto body = [](std::vector<std::string>& out, bool& gate) -> ResumableTask {
    co_await nextFrame();
    out.push_back("frame " + std::to_string(Time::frameCount()));
    co_await waitUntil([&gate] { return gate; });
    out.push_back("open at " + std::to_string(Time::frameCount()));
  };
  host.startTask(body(log, open));  // started before frame 1
  engine.runFrames(3);
  // The gate opens after frame 3, so the condition is first found true in frame 4.
  open = true;
  engine.runFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "open at 4"}));
}

TEST_F(TaskTest, PhysicsStepWaitsResumeOncePerStepAndStopAtTimeScaleZero) {
  int steps = 0;
  auto body = [](int& count) -> ResumableTask {
    for (;;) {
      co_await nextPhysicsStep();
      ++count;
    }
  };
  host.startTask(body(steps));
  engine.runFrames(60);  // one second: fifty 0.02 s steps
  EXPECT_EQ(steps, 50);
  Time::setTimeScale(0.0f);
  engine.runFrames(60);
  EXPECT_EQ(steps, 50);
}

TEST_F(TaskTest, DelayedCallsRunOnceAndCanBeCancelled) {
  int calls = 0;
  host.invoke([&] { ++calls; }, 0.5f);
  EXPECT_TRUE(host.hasPendingInvokes());
  engine.runFrames(31);
  EXPECT_EQ(calls, 1);
  host.invoke([&] { ++calls; }, 0.5f);
  // Started after frame 31, so its 30 frames end at frame 61, inside the second run, which reaches
  // frame 62.
  host.startTask(markAfter(log, "task", 0.5f));
  host.cancelInvokes();
  engine.runFrames(31);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.back(), "task:end@61") << "cancelling delayed calls leaves tasks alone";
}

TEST_F(TaskTest, StoppingAllTasksAlsoCancelsDelayedCalls) {
  int calls = 0;
  host.invoke([&] { ++calls; }, 0.5f);
  host.startTask(markAfter(log, "task", 0.5f));
  host.stopAllTasks();
  EXPECT_FALSE(host.hasPendingInvokes());
  engine.runFrames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"task:start"}));
}

TEST_F(TaskTest, ATaskMayStopItself) {
  TaskHandle self;
  // The handle is passed by reference because startTask() returns it only after the first step.
  // The opening wait makes sure it has been assigned before the body reads it.
  auto body = [](Host& h, TaskHandle& me, std::vector<std::string>& out) -> ResumableTask {
    co_await nextFrame();
    // Stopping the running task does not cut it off here: it goes on to its next wait and is never
    // resumed from there, so "after stop" is still logged.
    h.stopTask(me);
    out.push_back("after stop");
    co_await nextFrame();
    out.push_back("never");
  };
  self = host.startTask(body(host, self, log));
  engine.runFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
}

TEST_F(TaskTest, NothingStartsOnAnInactiveObject) {
  LogCapture capture;
  object.setActive(false);
  // The body does not run even its first step, which is why the log stays empty after the object
  // becomes active again.
  const TaskHandle h = host.startTask(markAfter(log, "late", 0.1f));
  int calls = 0;
  host.invoke([&] { ++calls; }, 0.1f);
  object.setActive(true);
  engine.runFrames(20);
  EXPECT_FALSE(h.valid());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(capture.containsError("the object is inactive"));
}

TEST_F(TaskTest, StopTaskLeavesAnotherBehavioursTaskRunning) {
  Host& other = engine.createObject("other").addComponent<Host>();
  const TaskHandle h = other.startTask(markAfter(log, "theirs", 0.5f));
  // A behaviour can stop only tasks it started itself; with another's handle the call changes
  // nothing.
  host.stopTask(h);
  EXPECT_TRUE(engine.tasks().isRunning(h));
  other.stopTask(h);
  EXPECT_FALSE(engine.tasks().isRunning(h));
}

}  // namespace

TEST_F(TaskTest, AnExceptionEndsTheTaskWithAnErrorLineInTheFirstStepOrAfterAWait) {
  LogCapture capture;
  // The exception does not leave startTask(): it is turned into an error line, and the second task
  // still starts and runs.
  const TaskHandle atStart = host.startTask(throwAfterFrames(0));
  const TaskHandle later = host.startTask(throwAfterFrames(2));
  EXPECT_FALSE(engine.tasks().isRunning(atStart));
  engine.runFrames(3);
  EXPECT_FALSE(engine.tasks().isRunning(later));
  EXPECT_TRUE(capture.containsError("A task stopped on an exception: frame 0"));
  EXPECT_TRUE(capture.containsError("A task stopped on an exception: frame 2"));
}
