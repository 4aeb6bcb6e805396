/*
 * Runs TimeCounter on the engine's fixed frames and checks when it counts, when it calls its end
 * action and what text it gives. Counters come from one factory that shares the finished tally, so
 * a test can tell a count that ended from one that was stopped. The length is counted on top of
 * startFrom, and a count moves on only while the engine is stepped. The exact values of incr rest
 * on the 61 frames of one count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hunt/CoroutineHandler.h"
#include "hunt/TimeCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using Kelvo::TimeCounter;
using Format = Kelvo::TimeCounter::Format;

namespace {

// One count waits for the play check of the next frame, then one second:
// 61 frames at the fixed 1/60 s frame.
constexpr int kFramesPerCount = 61;

class TimeCounterTest : public ::testing::Test {
 protected:
  std::shared_ptr<TimeCounter> counter(float seconds, int startFrom = 0, bool realTime = false) {
    // Start() refuses a counter that no shared_ptr owns, so the factory must use make_shared. The
    // action captures the fixture, which therefore has to outlive the counting.
    return std::make_shared<TimeCounter>([this] { ++finished; }, seconds, startFrom, realTime);
  }
  int finished = 0;
  gm::Engine engine;
};

TEST_F(TimeCounterTest, FinishesInsideStartWhenSecondsIsNotAboveStartFrom) {
  for (const bool isPlay : {true, false}) {
    finished = 0;
    auto c = counter(0, 5);
    // A length of 0 on top of startFrom 5 puts the end at the beginning, so the action runs before
    // Start() returns, even for a paused start.
    c->Start(isPlay);
    EXPECT_EQ(finished, 1) << isPlay;
    EXPECT_EQ(c->incr, 5);
  }
}

TEST_F(TimeCounterTest, CountsOncePerSecondAndFinishesOnce) {
  auto c = counter(3, 10);
  c->Start(true);
  EXPECT_EQ(c->incr, 10);
  engine.runFrames(kFramesPerCount);
  EXPECT_EQ(c->incr, 11);
  // Three counts on top of 10 end at 13, in frame 183.
  engine.runFrames(2 * kFramesPerCount);
  EXPECT_EQ(c->incr, 13);
  EXPECT_EQ(finished, 1);
  engine.runFrames(200);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimeCounterTest, StartPausedWaitsForPlay) {
  auto c = counter(5);
  c->Start(false);
  EXPECT_FALSE(c->IsPlaying());
  engine.runFrames(60);
  EXPECT_EQ(c->incr, 0);
  c->Play();
  // The 60 paused frames earn nothing: a whole count is still needed after Play().
  engine.runFrames(kFramesPerCount);
  EXPECT_EQ(c->incr, 1);
}

TEST_F(TimeCounterTest, PauseTakesEffectAtTheNextCount) {
  auto c = counter(5);
  c->Start(true);
  engine.runFrames(30);
  c->Pause();
  // Frame 70 in all, past the end of the first count in frame 61.
  engine.runFrames(40);
  EXPECT_EQ(c->incr, 1);  // the count under way still completes
  engine.runFrames(300);
  EXPECT_EQ(c->incr, 1);
  c->Play();
  engine.runFrames(kFramesPerCount);
  EXPECT_EQ(c->incr, 2);
}

TEST_F(TimeCounterTest, PlusThenStartRestartsFromStartFromToTheNewEnd) {
  auto c = counter(2, 1);
  c->Start(true);
  engine.runFrames(2 * kFramesPerCount);
  ASSERT_EQ(finished, 1);
  // The end moves from 1 + 2 = 3 to 6. Start() goes back to 1, so four counts reach 5 and the
  // fifth ends the run with a second call of the action.
  c->Plus(3);
  c->Start(true);
  EXPECT_EQ(c->incr, 1);
  engine.runFrames(4 * kFramesPerCount);
  EXPECT_EQ(c->incr, 5);
  EXPECT_EQ(finished, 1);
  engine.runFrames(kFramesPerCount);
  EXPECT_EQ(c->incr, 6);
  EXPECT_EQ(finished, 2);
}

TEST_F(TimeCounterTest, StartWhileCountingReplacesTheRunningCount) {
  auto c = counter(10);
  c->Start(true);
  // One count is done in frame 61 and the second is 29 frames old.
  engine.runFrames(90);
  ASSERT_EQ(c->incr, 1);
  const std::size_t tasksBefore = engine.tasks().runningCount();
  c->Start(true);
  EXPECT_EQ(c->incr, 0);
  EXPECT_EQ(engine.tasks().runningCount(), tasksBefore);
  // 65 frames are enough for one new count. Had the old count lived on, it would have added its
  // own after 32 of them, and incr would be 2.
  engine.runFrames(kFramesPerCount + 4);
  EXPECT_EQ(c->incr, 1);  // once per second, not twice
}

TEST_F(TimeCounterTest, StopEndsTheCountWithoutTheEndAction) {
  auto c = counter(2);
  c->Start(true);
  engine.runFrames(30);
  c->Stop();
  // Well past the 122 frames the two counts would have taken.
  engine.runFrames(400);
  EXPECT_EQ(c->incr, 0);
  EXPECT_EQ(finished, 0);
}

TEST_F(TimeCounterTest, ScaledCounterStopsAtTimeScaleZeroAndRealOneGoesOn) {
  auto scaled = counter(10, 0, false);
  auto real = counter(10, 0, true);
  gm::Time::setTimeScale(0);
  scaled->Start(true);
  real->Start(true);
  engine.runFrames(2 * kFramesPerCount);
  EXPECT_EQ(scaled->incr, 0);
  EXPECT_EQ(real->incr, 2);
  gm::Time::setTimeScale(1);
  // The scaled second stood still at scale 0, so it has to pass now before the first count.
  engine.runFrames(kFramesPerCount);
  EXPECT_EQ(scaled->incr, 1);
}

// At |speed| 2 or more the tick is 0 seconds, at -1 it is -1: either resumes on
// the next frame, after the play check of the frame before, so a count takes two frames.
TEST_F(TimeCounterTest, ZeroAndNegativeTicksResumeOnTheNextFrame) {
  for (const int speed : {2, 5, -2, -9, -1}) {
    auto c = counter(10);
    c->Speed(speed);
    c->Start(true);
    std::vector<int> counts;
    for (int frame = 1; frame <= 6; ++frame) {
      engine.step();
      counts.push_back(c->incr);
    }
    // Odd frames do the play check and even frames count, so incr goes up in frames 2, 4 and 6.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3})) << "speed " << speed;
    c->Stop();
  }
}

TEST_F(TimeCounterTest, SpeedZeroIsRefusedAndKeepsTheSpeed) {
  auto c = counter(10);
  c->Speed(2);
  // Capturing begins after Speed(2), so the error found below can only come from Speed(0).
  gm::LogCapture log;
  c->Speed(0);
  EXPECT_EQ(c->speed, 2);
  EXPECT_TRUE(log.containsError("Speed(0)"));
}

TEST_F(TimeCounterTest, OutputTexts) {
  auto limit = counter(120);
  EXPECT_EQ(limit->Output(Format::milesecesInverse), "01 : 59");
  EXPECT_EQ(limit->resultString, "01 : 59");
  struct Case {
    int incr;
    Format format;
    const char* text;
  };
  // With a limit of 120 the inverse format shows 120 - incr - 1: 119 gives 0 and 120 gives -1. The
  // minsecs format shows incr + 1, so 59 reads as a full minute. The milisces format drops the
  // remainder of a division by 1000, and secs pads to two digits. The value 9 reads like secs.
  const Case cases[] = {
      {119, Format::milesecesInverse, "00 : 00"},
      {120, Format::milesecesInverse, "00 : -01"},
      {59, Format::milisces, "000"},
      {1500, Format::milisces, "001"},
      {59, Format::minsecs, "01 : 00"},
      {7, Format::secs, "07"},
      {120, Format::secs, "120"},
      {-1, Format::secs, "-01"},
      {7, static_cast<Format>(9), "07"},
  };
  for (const Case& c : cases) {
    limit->incr = c.incr;
    EXPECT_EQ(limit->Output(c.format), c.text) << c.incr;
  }
}

TEST_F(TimeCounterTest, LimitReadsMinusOneSecondOnceFinished) {
  auto c = counter(2);
  c->Start(true);
  engine.runFrames(2 * kFramesPerCount);
  EXPECT_EQ(finished, 1);
  // 2 - 2 - 1 = -1, by the same sum as in the texts above.
  EXPECT_EQ(c->Output(Format::milesecesInverse), "00 : -01");
}

TEST_F(TimeCounterTest, KeepsCountingOnTheTaskHostAcrossASceneLoad) {
  engine.scenes().registerScene("hunt", "A", [](gm::Scene& s) { s.createObject("levelA"); });
  engine.scenes().registerScene("hunt", "B", [](gm::Scene& s) { s.createObject("levelB"); });
  engine.scenes().setGame("hunt");
  EXPECT_TRUE(engine.scenes().loadNow("A"));
  auto c = counter(5);
  c->Start(true);
  // The count runs on this object, so it must be the same one after the load for the count to go
  // on.
  gm::SceneObject* host = engine.find("CoroutineHandler");
  ASSERT_NE(host, nullptr);
  engine.runFrames(kFramesPerCount);
  engine.scenes().loadScene("B");
  engine.runFrames(2 * kFramesPerCount);
  EXPECT_EQ(engine.find("levelA"), nullptr);
  EXPECT_EQ(engine.find("CoroutineHandler"), host);
  EXPECT_EQ(c->incr, 3);
}

TEST_F(TimeCounterTest, ACounterNotSharedRefusesToStart) {
  gm::LogCapture log;
  // A plain local that no shared_ptr owns: Start() logs the error and begins no count.
  TimeCounter loose([] {}, 3, 0, false);
  loose.Start(true);
  EXPECT_TRUE(log.containsError("std::make_shared"));
  engine.runFrames(200);
  EXPECT_EQ(loose.incr, 0);
}

}  // namespace
