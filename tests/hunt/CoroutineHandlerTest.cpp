/*
 * Checks the timed and repeating tasks that game code starts through static calls, which run on a
 * host object named CoroutineHandler. A call makes the host when there is none, and the task then
 * advances as the engine runs frames. The tests pass lambdas that record into calls or into
 * counters, run a known number of frames at 60 a second, and compare. Tasks given an owner end
 * with that owner, while the others belong to the host and live through scene loads. Frame counts
 * are chosen to fall just before or after a due time, so a different frame rate would upset them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hunt/CoroutineCondition.h"
#include "hunt/CoroutineDelay.h"
#include "hunt/CoroutineHandler.h"
#include "hunt/CoroutineStatic.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using Kelvo::CoroutineHandler;

namespace {

// An empty component, there only to be the owner that a task is tied to.
class Owner : public gm::Behaviour {};

class CoroutineHandlerTest : public ::testing::Test {
 protected:
  CoroutineHandlerTest() {
    engine.scenes().registerScene("hunt", "A", [](gm::Scene& s) { s.createObject("a"); });
    engine.scenes().registerScene("hunt", "B", [](gm::Scene& s) { s.createObject("b"); });
    engine.scenes().setGame("hunt");
    EXPECT_TRUE(engine.scenes().loadNow("A"));
  }
  int handlers() const {
    int n = 0;
    // A destroyed object can still be in the engine's list, so it is skipped; otherwise a host on
    // its way out would be counted.
    for (const auto& o : engine.objects()) n += (!o->isDestroyed() && o->name() == "CoroutineHandler") ? 1 : 0;
    return n;
  }
  std::vector<std::string> calls;  // outlives the engine, whose teardown still calls back
  gm::Engine engine;
};

// The 1 s wait is still pending when scene B is asked for after 10 frames. The 60 frames that
// follow take it past its end, so the call can only come from a host that survived the load.
TEST_F(CoroutineHandlerTest, HostIsCreatedOnFirstUseAndOutlivesSceneLoads) {
  EXPECT_EQ(handlers(), 0);
  CoroutineHandler::AfterWait([this] { calls.push_back("late"); }, 1.0f, false);
  EXPECT_EQ(handlers(), 1);
  engine.runFrames(10);
  engine.scenes().loadScene("B");
  engine.runFrames(60);
  EXPECT_EQ(calls, std::vector<std::string>{"late"});
  EXPECT_EQ(handlers(), 1);
  EXPECT_NE(CoroutineHandler::updator, nullptr);
}

// Covers both ways of tying a task to a component, a timed wait and a condition. The 90 frames are
// 1.5 s, past the 1 s wait and the 0.5 s condition, so silence means that both tasks ended with
// the owner.
TEST_F(CoroutineHandlerTest, ATaskOnAComponentEndsWithIt) {
  Owner& owner = engine.createObject("owner").addComponent<Owner>();
  Kelvo::CoroutineStatic::AfterWait(
      owner, [this] { calls.push_back("owner"); }, 1.0f, false);
  CoroutineHandler::AfterWait(
      owner, [this] { calls.push_back("condition"); }, [] { return gm::Time::time() > 0.5f; });
  engine.destroy(owner.sceneObject());
  engine.runFrames(90);
  EXPECT_TRUE(calls.empty());
}

// Game time stands still, so the scaled wait cannot end, while 40 frames give 0.67 s of real time,
// enough for the other one.
TEST_F(CoroutineHandlerTest, ScaledAndRealWaitsUnderTimeScaleZero) {
  gm::Time::setTimeScale(0);
  CoroutineHandler::AfterWait([this] { calls.push_back("scaled"); }, 0.5f, false);
  CoroutineHandler::AfterWait([this] { calls.push_back("real"); }, 0.5f, true);
  engine.runFrames(40);
  EXPECT_EQ(calls, std::vector<std::string>{"real"});
}

TEST_F(CoroutineHandlerTest, SequenceRunsEachStepInTurnWithItsOwnWait) {
  bool open = false;
  CoroutineHandler::Sequences steps{
      std::make_shared<Kelvo::CoroutineDelay>([this] { calls.push_back("delay"); }, 2.0f, false),
      std::make_shared<Kelvo::CoroutineCondition>([this] { calls.push_back("condition"); }, [&open] { return open; }),
  };
  gm::Time::setTimeScale(0);
  CoroutineHandler::AfterWait(true, steps);  // the flag does not turn the steps into real time
  // 200 frames are 3.3 s of real time, more than the 2 s delay, so a delay that had switched to
  // real time would have fired here.
  engine.runFrames(200);
  EXPECT_TRUE(calls.empty());
  gm::Time::setTimeScale(1);
  // 119 frames are 1.98 s, just short of the delay; two more take it past 2 s. The condition step
  // then holds until open is set, although its turn has come.
  engine.runFrames(119);
  EXPECT_TRUE(calls.empty());
  engine.runFrames(2);
  EXPECT_EQ(calls, std::vector<std::string>{"delay"});
  open = true;
  engine.runFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"delay", "condition"}));
  EXPECT_FALSE(engine.tasks().isRunning(CoroutineHandler::AfterWait(false, {})));  // an empty chain ends at once
}

// The condition is tested before the first run and not after it, so a loop that is already
// finished does nothing.
TEST_F(CoroutineHandlerTest, WaitLoopNeverRunsWhenTheConditionStartsTrue) {
  int runs = 0;
  CoroutineHandler::WaitLoop([&runs] { ++runs; }, [] { return true; }, 0.0f, false);
  engine.runFrames(60);
  EXPECT_EQ(runs, 0);
}

TEST_F(CoroutineHandlerTest, WaitLoopRunsOncePerPhysicsStepUntilTheConditionHolds) {
  int runs = 0;
  int steps = 0;
  Owner& owner = engine.createObject("owner").addComponent<Owner>();
  CoroutineHandler::WaitLoop(
      owner, [&runs] { ++runs; }, [&runs] { return runs >= 3; }, 0.0f, false);
  // The limit of 100 steps makes a loop that never runs fail the checks below instead of hanging
  // the test.
  while (runs < 3 && steps < 100) {
    engine.step();
    ++steps;
  }
  EXPECT_EQ(runs, 3);
  EXPECT_LE(steps, 4);  // three physics steps of 0.02 s at 60 frames a second
  // Half a second more shows that no fourth run follows once the condition holds.
  engine.runFrames(30);
  EXPECT_EQ(runs, 3);
}

TEST_F(CoroutineHandlerTest, WaitLoopWithSecondsWaitsThemBetweenRuns) {
  int runs = 0;
  CoroutineHandler::WaitLoop([&runs] { ++runs; }, [] { return false; }, 0.5f, false);
  engine.runFrames(60);  // one second: two runs of (a physics step + 0.5 s)
  EXPECT_EQ(runs, 1);
  engine.runFrames(15);
  EXPECT_EQ(runs, 2);
}

TEST_F(CoroutineHandlerTest, TwoActionsOnOneIntervalShareOneRepeatingTask) {
  int first = 0;
  int second = 0;
  // Taken before the first DoUpdate, so the difference counts just the tasks that the two calls
  // add.
  const std::size_t before = engine.tasks().runningCount();
  const auto firstId = CoroutineHandler::DoUpdate([&first] { ++first; }, 0.5f);
  CoroutineHandler::DoUpdate([&second] { ++second; }, 0.5f);
  EXPECT_EQ(engine.tasks().runningCount(), before + 1);
  // 65 frames are 1.08 s, which covers the ticks at 0.5 s and 1.0 s. The 33 frames after the
  // removal reach 1.63 s and add the tick at 1.5 s, for the second action alone.
  engine.runFrames(65);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
  CoroutineHandler::RemoveUpdate(firstId, 0.5f);
  engine.runFrames(33);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 3);
  CoroutineHandler::RemoveUpdate(firstId, 0.50001f);  // another interval: ignored
  // Ends the interval for every action still on it, so both the task and the interval's entry are
  // gone afterwards.
  CoroutineHandler::StopUpdate(0.5f);
  EXPECT_EQ(engine.tasks().runningCount(), before);
  EXPECT_TRUE(CoroutineHandler::updator->updateCoroutines.empty());
  engine.runFrames(60);
  EXPECT_EQ(second, 3);
}

// A member function is added and removed by the same object and method, with no id to keep. Once
// the last action has gone, the interval's entry goes too, so no empty task keeps ticking.
TEST_F(CoroutineHandlerTest, RemovingTheLastActionStopsItsInterval) {
  struct Ticker {
    int ticks = 0;
    void tick() { ++ticks; }
  } ticker;
  CoroutineHandler::DoUpdate(&ticker, &Ticker::tick, 0.25f);
  engine.runFrames(20);
  EXPECT_EQ(ticker.ticks, 1);
  CoroutineHandler::RemoveUpdate(&ticker, &Ticker::tick, 0.25f);
  EXPECT_TRUE(CoroutineHandler::updator->updateCoroutines.empty());
  engine.runFrames(60);
  EXPECT_EQ(ticker.ticks, 1);
}

// StopAll ends the tasks but leaves the registered actions in place. The later DoUpdate adds an
// empty action, yet ticks rises to 1: restarting the interval brings the earlier action back with
// it. 20 frames are 0.33 s, room for one tick at 0.25 s.
TEST_F(CoroutineHandlerTest, StopAllEndsTheHostsTasksAndDoUpdateRestartsItsInterval) {
  int ticks = 0;
  CoroutineHandler::AfterWait([this] { calls.push_back("late"); }, 0.5f, false);
  CoroutineHandler::DoUpdate([&ticks] { ++ticks; }, 0.25f);
  CoroutineHandler::StopAll();
  engine.runFrames(60);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ticks, 0);
  CoroutineHandler::DoUpdate([] {}, 0.25f);  // the interval had lost its task
  engine.runFrames(20);
  EXPECT_EQ(ticks, 1);
}

TEST_F(CoroutineHandlerTest, RepeatingActionsAskedForWhileASceneIsBuilt) {
  int ticks = 0;
  engine.scenes().registerScene("hunt", "C", [&ticks](gm::Scene& s) {
    // The host is placed by the scene itself, ahead of the DoUpdate call. That call has to find it
    // during the build; otherwise it would make a second host and the count below would be 2.
    s.createObject("CoroutineHandler").addComponent<CoroutineHandler>();
    CoroutineHandler::DoUpdate([&ticks] { ++ticks; }, 0.25f);
  });
  EXPECT_TRUE(engine.scenes().loadNow("C"));
  engine.runFrames(20);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(handlers(), 1);
}

// Both waits are equally long and 40 frames outlast them, so the missing "a" is due to the stop
// alone.
TEST_F(CoroutineHandlerTest, StopStaticCoroutineStopsThatTaskOnly) {
  const gm::TaskHandle a = CoroutineHandler::AfterWait([this] { calls.push_back("a"); }, 0.5f, false);
  CoroutineHandler::AfterWait([this] { calls.push_back("b"); }, 0.5f, false);
  CoroutineHandler::StopStaticCoroutine(a);
  engine.runFrames(40);
  EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

// Even a stop with an empty handle creates the host. After the host is destroyed, the next static
// call must notice that it is gone and make a new one, not use the old pointer.
TEST_F(CoroutineHandlerTest, StoppingReachesTheHostAndMakesItWhenThereIsNone) {
  CoroutineHandler::StopStaticCoroutine(gm::TaskHandle{});
  EXPECT_EQ(handlers(), 1);
  engine.destroy(*engine.find("CoroutineHandler"));
  engine.step();
  ASSERT_EQ(handlers(), 0);
  CoroutineHandler::StopAll();
  EXPECT_EQ(handlers(), 1);
  EXPECT_NE(CoroutineHandler::updator, nullptr);
}

TEST_F(CoroutineHandlerTest, AMissingActionIsReportedAndOtherTasksGoOn) {
  // Made before the faulty calls so that their errors are caught whenever they are logged. A wait
  // without a condition never runs its action, which is why "ok" is absent below.
  gm::LogCapture log;
  CoroutineHandler::AfterWait(CoroutineHandler::Action{}, 0.1f, false);
  CoroutineHandler::AfterWait([this] { calls.push_back("ok"); }, CoroutineHandler::Condition{});
  CoroutineHandler::AfterWait([this] { calls.push_back("fine"); }, 0.2f, false);
  engine.runFrames(30);
  EXPECT_TRUE(log.containsError("CoroutineDelay has no action"));
  EXPECT_TRUE(log.containsError("CoroutineCondition has no condition"));
  EXPECT_EQ(calls, std::vector<std::string>{"fine"});
}

}  // namespace
