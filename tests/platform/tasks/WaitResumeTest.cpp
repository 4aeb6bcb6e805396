/*
 * Makes each kind of wait from each place in a frame where a task can start or go on, and checks
 * the exact frame and physics step in which it resumes. A Waiter starts its task when the chosen
 * callback comes in frame 2, noting the moment before and after the wait; a StepCounter supplies
 * the step number. The parameter table pairs every Place with every WaitKind, and the test body
 * arranges the scene so that the chosen place really occurs in frame 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

using namespace gm;

namespace {

// Frames of 0.04 s hold two physics steps each. Frame 1 puts the behaviours on
// their lists; every wait below is made in frame 2 (whose steps are counted as
// 1 and 2) or, outside a frame, just after it.
constexpr float kFrameDelta = 0.04f;

// The order matters here and in WaitKind: name() uses the values as indexes into its text tables,
// so a new value needs its text at the same position.
enum class Place { PhysicsStep, ContactCallback, FirstFrame, Frame, ResumedTask, LateFrame, OutsideAFrame };
enum class WaitKind { NextFrame, NextPhysicsStep, WaitSecondsZero, WaitUntilTrue };

// The defaults of -1 match no expected moment, so a wait that never resumed shows up as a
// mismatch.
struct Moment {
  int frame = -1;
  int step = -1;  // physics steps begun so far
  friend bool operator==(const Moment&, const Moment&) = default;
};

// Counts the physics steps; it sits first on the step list, so it counts a step as it begins.
class StepCounter : public Behaviour {
 public:
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
};

class Waiter : public Behaviour {
 public:
  Place place = Place::Frame;
  WaitKind kind = WaitKind::NextFrame;
  // Must be set before the first callback that gets as far as now(), which reads the step number
  // through it.
  StepCounter* counter = nullptr;
  Moment made;
  Moment resumed;
  bool waited = false;

  void onFirstFrame() override { at(Place::FirstFrame); }
  void onFrame() override { at(Place::Frame); }
  void onPhysicsStep() override { at(Place::PhysicsStep); }
  void onLateFrame() override { at(Place::LateFrame); }
  void onContactBegin(const Contact&) override { at(Place::ContactCallback); }

  Moment now() const { return Moment{Time::frameCount(), counter->steps}; }

  // Every callback ends up here, and only the first one from the chosen place in frame 2 or later
  // starts the task. The frame check drops frame 1; the waited flag drops repeats such as the
  // second physics step of a frame.
  void at(Place where) {
    if (where != place || waited || Time::frameCount() < 2) return;
    waited = true;
    // Noted before startTask(), which already runs the body up to its wait.
    made = now();
    startTask(waitThenNote());
  }

  ResumableTask waitThenNote() {
    switch (kind) {
      case WaitKind::NextFrame:
        co_await nextFrame();
        break;
      case WaitKind::NextPhysicsStep:
        co_await nextPhysicsStep();
        break;
      case WaitKind::WaitSecondsZero:
        co_await waitSeconds(0.0f);
        break;
      case WaitKind::WaitUntilTrue:
        // The condition holds from the start, so this shows that even a true condition does not
        // let the task go on in the same frame.
        co_await waitUntil([] { return true; });
        break;
    }
    resumed = now();
  }

  // Resumed by a frame wait in frame 2, the task then makes the wait under test.
  ResumableTask resumeThenWait() {
    co_await nextFrame();
    made = now();
    // The nested task starts at once, so its wait is made at the moment just noted.
    co_await waitThenNote();
  }
};

struct Case {
  Place place;
  WaitKind kind;
  Moment resumed;
};

// Builds test names such as LateFrame_WaitUntilTrue. GoogleTest needs them unique within the suite
// and made of letters, digits and underscores only.
std::string name(const ::testing::TestParamInfo<Case>& info) {
  static const char* places[] = {"PhysicsStep", "ContactCallback", "FirstFrame",   "Frame",
                                 "ResumedTask", "LateFrame",       "OutsideAFrame"};
  static const char* kinds[] = {"NextFrame", "NextPhysicsStep", "WaitSecondsZero", "WaitUntilTrue"};
  return std::string(places[static_cast<int>(info.param.place)]) + "_" + kinds[static_cast<int>(info.param.kind)];
}

class WaitResumeTest : public ::testing::TestWithParam<Case> {
 protected:
  Engine engine{EngineConfig{.frameDelta = kFrameDelta, .installRuntimeSystems = false}};
};

TEST_P(WaitResumeTest, AWaitResumesNoEarlierThanTheNextFrameOrStepAfterTheOneThatMadeIt) {
  const Case c = GetParam();
  // The physics system is added by hand because the engine was configured without its runtime
  // systems; the steps and contacts of this test depend on it.
  engine.addSystem<PhysicsWorld>(engine);
  StepCounter& counter = engine.createObject("counter").addComponent<StepCounter>();
  SceneObject& floor = engine.createObject("floor");
  floor.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize(glm::vec3(4.0f)); });
  auto addWaiter = [&] {
    return &floor.addComponent<Waiter>([&](Waiter& w) {
      w.place = c.place;
      w.kind = c.kind;
      w.counter = &counter;
    });
  };
  // A behaviour's first frame is the one after it was added.
  Waiter* waiter = c.place == Place::FirstFrame ? nullptr : addWaiter();
  engine.step();

  // Added after frame 1, this waiter gets its first-frame callback in frame 2, like the waits from
  // the other callbacks.
  if (waiter == nullptr) waiter = addWaiter();
  // A body put inside the floor: their contact begins in step 1.
  SceneObject& ball = engine.createObject("ball");
  ball.addComponent<SphereCollider>();
  ball.addComponent<Rigidbody>([](Rigidbody& r) { r.setUseGravity(false); });
  if (c.place == Place::ResumedTask) {
    // No callback reports ResumedTask, so at() would never start anything. The flag is set by hand
    // to satisfy the check below, and the task, started before frame 2, is resumed by that frame.
    waiter->waited = true;
    waiter->startTask(waiter->resumeThenWait());
  }
  engine.step();
  // The frame counter still reads 2 after the step, so at() accepts the call and the wait counts
  // as made in frame 2, after both of its steps.
  if (c.place == Place::OutsideAFrame) waiter->at(Place::OutsideAFrame);

  ASSERT_TRUE(waiter->waited);
  EXPECT_EQ(waiter->made.frame, 2);
  // Runs on to frame 5, past every expected moment, so a wait that resumes late is reported with
  // its real frame and step.
  engine.runFrames(3);
  EXPECT_EQ(waiter->resumed, c.resumed) << "resumed at frame " << waiter->resumed.frame << ", step "
                                        << waiter->resumed.step;
}

// Frame waits resume in frame 3 after its steps (3 and 4); a step wait made in
// step 1 resumes in step 2, one made after the steps of frame 2 in step 3.
constexpr Moment kFrame3{3, 4};
constexpr Moment kStep2{2, 2};
constexpr Moment kStep3{3, 3};

// Only a step wait made during a physics step or a contact callback can still resume in frame 2,
// at step 2. Made from LateFrame, for example, it is noted at frame 2, step 2 and resumes at frame
// 3, step 3, before step 4 and before the frame waits.
INSTANTIATE_TEST_SUITE_P(EveryPlaceAndWait, WaitResumeTest,
                         ::testing::Values(Case{Place::PhysicsStep, WaitKind::NextFrame, kFrame3},
                                           Case{Place::PhysicsStep, WaitKind::NextPhysicsStep, kStep2},
                                           Case{Place::PhysicsStep, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::PhysicsStep, WaitKind::WaitUntilTrue, kFrame3},
                                           Case{Place::ContactCallback, WaitKind::NextFrame, kFrame3},
                                           Case{Place::ContactCallback, WaitKind::NextPhysicsStep, kStep2},
                                           Case{Place::ContactCallback, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::ContactCallback, WaitKind::WaitUntilTrue, kFrame3},
                                           Case{Place::FirstFrame, WaitKind::NextFrame, kFrame3},
                                           Case{Place::FirstFrame, WaitKind::NextPhysicsStep, kStep3},
                                           Case{Place::FirstFrame, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::FirstFrame, WaitKind::WaitUntilTrue, kFrame3},
                                           Case{Place::Frame, WaitKind::NextFrame, kFrame3},
                                           Case{Place::Frame, WaitKind::NextPhysicsStep, kStep3},
                                           Case{Place::Frame, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::Frame, WaitKind::WaitUntilTrue, kFrame3},
                                           Case{Place::ResumedTask, WaitKind::NextFrame, kFrame3},
                                           Case{Place::ResumedTask, WaitKind::NextPhysicsStep, kStep3},
                                           Case{Place::ResumedTask, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::ResumedTask, WaitKind::WaitUntilTrue, kFrame3},
                                           Case{Place::LateFrame, WaitKind::NextFrame, kFrame3},
                                           Case{Place::LateFrame, WaitKind::NextPhysicsStep, kStep3},
                                           Case{Place::LateFrame, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::LateFrame, WaitKind::WaitUntilTrue, kFrame3},
                                           Case{Place::OutsideAFrame, WaitKind::NextFrame, kFrame3},
                                           Case{Place::OutsideAFrame, WaitKind::NextPhysicsStep, kStep3},
                                           Case{Place::OutsideAFrame, WaitKind::WaitSecondsZero, kFrame3},
                                           Case{Place::OutsideAFrame, WaitKind::WaitUntilTrue, kFrame3}),
                         name);

}  // namespace
