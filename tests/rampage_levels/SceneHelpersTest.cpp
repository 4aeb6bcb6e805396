/*
 * Checks two small scene components by stepping an engine: one hides its object a set time after
 * it is shown, the other hands per-layer draw distances to the camera on the same object. Both get
 * their settings from a function passed to addComponent. The wait is measured in game time, so the
 * time scale affects it.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "rampage_levels/TimedDisable.h"
#include "rampage_levels/camera_culling.h"
#include "tests/support/SceneSteps.h"

using namespace rampage;

namespace {

class TimedDisableTest : public ::testing::Test {
 protected:
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }
  float now() const { return gm::Time::timeSinceLevelLoad(); }

  gm::Engine engine{gm::EngineConfig{}};
  gm::SceneObject& message = engine.createObject("Message");
};

TEST_F(TimedDisableTest, HidesItsObjectAFullWaitAfterEveryShow) {
  message.setActive(false);
  // Added to a hidden object, so the wait has not begun: the ten seconds that follow do not count,
  // and it runs from the show at 10 to 12.
  message.addComponent<TimedDisable>([](TimedDisable& d) { d.timeToDisable = 2.0f; });
  runSeconds(10.0f);
  message.setActive(true);
  runSeconds(1.9f);
  EXPECT_TRUE(message.activeSelf());
  runSeconds(0.2f);
  EXPECT_FALSE(message.activeSelf()) << "hidden at 12";
  runSeconds(0.9f);
  message.setActive(true);  // shown again at 13
  runSeconds(1.9f);
  EXPECT_TRUE(message.activeSelf());
  runSeconds(0.2f);
  EXPECT_FALSE(message.activeSelf()) << "hidden at 15";
}

TEST_F(TimedDisableTest, ReEnablingTheComponentStartsTheWaitAgain) {
  auto& timed = message.addComponent<TimedDisable>([](TimedDisable& d) { d.timeToDisable = 2.0f; });
  runSeconds(1.5f);
  timed.setEnabled(false);
  timed.setEnabled(true);
  // The first wait would have ended at 2 seconds and the new one ends at 1.5 + 2 = 3.5, so at 3.0
  // the object must still be there.
  runSeconds(1.5f);
  EXPECT_TRUE(message.activeSelf()) << "the first enable's wait must not hide it early";
  runSeconds(0.6f);
  EXPECT_FALSE(message.activeSelf());
}

TEST_F(TimedDisableTest, SlowMotionStretchesTheWait) {
  message.addComponent<TimedDisable>([](TimedDisable& d) { d.timeToDisable = 1.0f; });
  gm::Time::setTimeScale(0.5f);
  // At half speed 1.9 seconds of frames are 0.95 of game time, short of the wait of 1; the next
  // 0.2 bring it to 1.05.
  runSeconds(1.9f);
  EXPECT_TRUE(message.activeSelf());
  runSeconds(0.2f);
  EXPECT_FALSE(message.activeSelf());
  // The scale is global and would slow the tests that follow.
  gm::Time::setTimeScale(1.0f);
}

TEST(CameraCullingTest, GivesTheFiveSceneryLayersTheirDistancesAndLeavesTheRestToTheFarPlane) {
  gm::Engine engine{gm::EngineConfig{}};
  gm::SceneObject& object = engine.createObject("Main Camera");
  gm::Camera& camera = object.addComponent<gm::Camera>();
  camera_culling& culling = object.addComponent<camera_culling>([](camera_culling& c) {
    c.VillagePropsDistance = 40.0f;
    c.JunglePropsDistance = 50.0f;
    c.PropsDistance = 60.0f;
    c.GreyWillowDistance = 70.0f;
    c.TreesDistance = 80.0f;
  });
  engine.step();
  // Indexed by layer - 27, so trees are layer 27 and village props layer 31. Layers left at 0 have
  // no distance of their own and fall back to the far plane.
  const float expected[] = {80.0f, 70.0f, 60.0f, 50.0f, 40.0f};
  for (int layer = 27; layer <= 31; ++layer) EXPECT_FLOAT_EQ(camera.layerCullDistances[layer], expected[layer - 27]);
  for (int layer = 0; layer < 27; ++layer) EXPECT_FLOAT_EQ(camera.layerCullDistances[layer], 0.0f) << layer;
  EXPECT_FLOAT_EQ(camera.cullDistanceFor(27), 80.0f);
  EXPECT_FLOAT_EQ(camera.cullDistanceFor(3), camera.farClipPlane);
  culling.TreesDistance = 20.0f;
  engine.step();
  EXPECT_FLOAT_EQ(camera.layerCullDistances[27], 20.0f) << "a change takes effect on the next frame";
}

}  // namespace
