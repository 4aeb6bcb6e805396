/*
 * Checks tweens that move, scale, turn and fade scene objects, given either as key and value lists
 * or as typed settings. A call to TweenFacility registers a tween on an object, and stepping the
 * engine then advances it until it lands, loops, is replaced or is stopped. The tests compare the
 * object's transform or colour with the value worked out for that moment, and use handles, counts
 * and callbacks to see whether a tween is still alive. Most share a fixture with one object, and
 * the last builds an engine without the runtime systems.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/TweenFacility.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "tests/support/SceneSteps.h"

using namespace gm;

namespace {

// The smallest renderer there is: a colour to fade.
class Swatch : public Renderer {
 public:
  RenderKind kind() const override { return RenderKind::Mesh; }
  Bounds bounds() const override { return {}; }
};

class TweenFacilityTest : public ::testing::Test {
 protected:
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }
  glm::vec3 position() const { return bullet.transform().position(); }

  // Must be declared before bullet, which is created in it.
  Engine engine;
  SceneObject& bullet = engine.createObject("bullet");
};

TEST_F(TweenFacilityTest, AMoveWrittenAsKeysAndValuesLandsOnItsTarget) {
  const glm::vec3 target(4, 2, -6);
  // The key is written "EaseType" here and "easetype" in other tests, so keys are matched whatever
  // their letter case.
  TweenFacility::moveTo(bullet, TweenArgs{{"position", target}, {"EaseType", "linear"}, {"time", 0.5f}});
  runSeconds(0.25f);
  EXPECT_NEAR(position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(position().z, -3.0f, 1e-3f);
  runSeconds(0.3f);
  EXPECT_EQ(position(), target);  // exactly, whatever the curve
  EXPECT_EQ(TweenFacility::count(bullet), 0);
}

TEST_F(TweenFacilityTest, AxesNotGivenAreLeftAlone) {
  SceneObject& popup = engine.createObject("popup");
  popup.transform().setPosition({1, 1, 7});
  TweenFacility::scaleTo(popup, TweenArgs{{"x", 0.4f}, {"y", 0.4f}, {"time", 0.3f}, {"easetype", "easeOutBack"}});
  // The depth of 7 set above is not named in this move, so it has to come through unchanged beside
  // the exact x and y.
  TweenFacility::moveTo(popup, TweenArgs{{"x", 1.5f}, {"y", 2.0f}, {"time", 1.0f}, {"easetype", "easeOutBack"}});
  runSeconds(0.5f);
  popup.transform().setLocalScale({popup.transform().localScale().x, popup.transform().localScale().y, 5.0f});
  runSeconds(0.6f);
  EXPECT_EQ(popup.transform().localScale(), glm::vec3(0.4f, 0.4f, 5.0f));
  EXPECT_EQ(popup.transform().position(), glm::vec3(1.5f, 2.0f, 7.0f));
}

TEST_F(TweenFacilityTest, AnEaseOutBackMoveOvershootsThenSettles) {
  TweenFacility::moveTo(bullet, glm::vec3(10, 0, 0), TweenSettings{.time = 1.0f, .easeType = EaseType::EaseOutBack});
  float furthest = 0.0f;
  // Looks at each frame because the peak falls between the start and the end. An overshoot of
  // about 10 % on 10 units peaks near 11, well over the 10.5 asked for below.
  for (int frame = 0; frame < gm::test::framesFor(1.1f); ++frame) {
    engine.step();
    furthest = std::max(furthest, position().x);
  }
  EXPECT_GT(furthest, 10.5f);
  EXPECT_FLOAT_EQ(position().x, 10.0f);
}

TEST_F(TweenFacilityTest, ALocalMoveWorksInTheParentsSpace) {
  SceneObject& strip = engine.createObject("strip");
  strip.transform().setPosition({100, 0, 0});
  SceneObject& picture = engine.createObject("picture", &strip.transform());
  TweenFacility::moveTo(picture, TweenArgs{{"position", glm::vec3(0, 3, 0)}, {"islocal", true}, {"time", 0.2f}});
  runSeconds(0.3f);
  EXPECT_EQ(picture.transform().localPosition(), glm::vec3(0, 3, 0));
  // The parent stands at x = 100, so a local x of 0 is 100 in world space. A move in world space
  // would have ended at 0.
  EXPECT_NEAR(picture.transform().position().x, 100.0f, 1e-4f);
}

TEST_F(TweenFacilityTest, ARotationTurnsEachAxisTheShortWayRound) {
  bullet.transform().setEulerAngles({0, 350, 0});
  // Only y is given. From 350 to 10 the short way is 20 degrees forward, so half-way is 360, the
  // same as 0, whereas the long way would pass 180.
  TweenFacility::rotateTo(bullet, TweenVector(std::nullopt, 10.0f),
                          TweenSettings{.time = 1.0f, .easeType = EaseType::Linear});
  runSeconds(0.5f);
  // Adding 360 before the remainder keeps a slightly negative angle in range. The check then
  // accepts both sides of the wrap, such as 0.1 and 359.9.
  const float y = std::fmod(bullet.transform().eulerAngles().y + 360.0f, 360.0f);
  EXPECT_TRUE(y < 0.5f || y > 359.5f) << y;  // through 0, not back through 180
  runSeconds(0.6f);
  EXPECT_NEAR(bullet.transform().eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenFacilityTest, APingPongInRealTimeRocksOnWhileTimeIsStopped) {
  // Scaled time stops before either tween starts, so only the one that ignores the time scale can
  // move.
  Time::setTimeScale(0.0f);
  TweenFacility::rotateTo(
      bullet,
      TweenArgs{
          {"z", -5.0f}, {"time", 1.0f}, {"easetype", "linear"}, {"looptype", "pingPong"}, {"ignoretimescale", true}});
  SceneObject& still = engine.createObject("still");
  TweenFacility::rotateTo(still, TweenArgs{{"z", -5.0f}, {"time", 1.0f}, {"easetype", "linear"}});
  const auto z = [](const SceneObject& o) {
    const float a = o.transform().localEulerAngles().z;
    // Folds angles above 180 into negative ones, so 357.5 reads as -2.5.
    return a > 180.0f ? a - 360.0f : a;
  };
  runSeconds(0.5f);
  EXPECT_NEAR(z(bullet), -2.5f, 0.01f);
  runSeconds(0.75f);
  // At 1.25 s the tween has reached -5 and returned for 0.25 s, which leaves 0.75 of the turn:
  // -3.75.
  EXPECT_NEAR(z(bullet), -3.75f, 0.01f);  // on its way back
  runSeconds(0.75f);
  EXPECT_NEAR(z(bullet), 0.0f, 0.01f);
  EXPECT_EQ(TweenFacility::count(bullet), 1);  // rocks for ever
  EXPECT_NEAR(z(still), 0.0f, 1e-4f);          // scaled time stood still
}

TEST_F(TweenFacilityTest, ALoopStartsOverAndReportsEveryPass) {
  int passes = 0;
  TweenFacility::moveTo(
      bullet, glm::vec3(1, 0, 0),
      TweenSettings{
          .time = 1.0f, .easeType = EaseType::Linear, .loopType = LoopType::Loop, .onComplete = [&] { ++passes; }});
  runSeconds(2.25f);
  // After 2.25 s two passes are complete and the third is a quarter done.
  EXPECT_NEAR(position().x, 0.25f, 1e-3f);
  EXPECT_EQ(passes, 2);
}

TEST_F(TweenFacilityTest, ADelayWaitsAndTheStartIsReadWhenItEnds) {
  TweenFacility::moveTo(bullet, TweenArgs{{"x", 10.0f}, {"time", 1.0f}, {"delay", 0.5f}, {"easetype", "linear"}});
  runSeconds(0.25f);
  EXPECT_EQ(position().x, 0.0f);
  // Moves the object during the delay. The tween then runs from 4 to 10 and is half-way, at 7,
  // after 1 s in all. Had it read its start when it was requested, it would be at 5.
  bullet.transform().setPosition({4, 0, 0});
  runSeconds(0.75f);
  EXPECT_NEAR(position().x, 4.0f + 6.0f * 0.5f, 0.02f);
}

TEST_F(TweenFacilityTest, OnCompleteRunsOnceAtTheEnd) {
  int completions = 0;
  const TweenHandle handle = TweenFacility::moveTo(
      bullet, TweenArgs{{"x", 1.0f}, {"time", 0.5f}, {"oncomplete", TweenValue::Callback([&] { ++completions; })}});
  EXPECT_TRUE(TweenFacility::isRunning(handle));
  runSeconds(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(TweenFacility::isRunning(handle));
}

TEST_F(TweenFacilityTest, ATweenEndsQuietlyWithItsObject) {
  bool completed = false;
  const TweenHandle handle = TweenFacility::moveTo(
      bullet, glm::vec3(5, 0, 0), TweenSettings{.time = 1.0f, .onComplete = [&] { completed = true; }});
  runSeconds(0.2f);
  engine.destroy(bullet);
  // Runs well past the tween's 1 s length, so a completion that outlived the object would show up.
  runSeconds(1.5f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(TweenFacility::isRunning(handle));
}

TEST_F(TweenFacilityTest, ATweenPausesWhileItsObjectIsInactive) {
  TweenFacility::moveTo(bullet, glm::vec3(1, 0, 0), TweenSettings{.time = 1.0f, .easeType = EaseType::Linear});
  runSeconds(0.25f);
  bullet.setActive(false);
  runSeconds(0.5f);
  bullet.setActive(true);
  runSeconds(0.25f);
  // The tween had 0.25 s before and 0.25 s after the pause. If its clock had run on while the
  // object was inactive, it would have reached 1.
  EXPECT_NEAR(position().x, 0.5f, 1e-3f);
}

TEST_F(TweenFacilityTest, ANewTweenOfTheSameKindTakesOver) {
  bool firstCompleted = false;
  TweenFacility::moveTo(bullet, glm::vec3(1, 0, 0),
                        TweenSettings{.time = 1.0f, .onComplete = [&] { firstCompleted = true; }});
  SceneObject& other = engine.createObject("other");
  TweenFacility::moveTo(other, glm::vec3(3, 0, 0), TweenSettings{.time = 0.5f});
  runSeconds(0.2f);
  TweenFacility::scaleTo(bullet, glm::vec3(2), TweenSettings{.time = 0.5f});  // another kind runs beside it
  // A move with a different target replaces the running one on this object without calling its
  // completion callback. The 1.5 s that follow pass the time at which the first move would have
  // completed.
  TweenFacility::moveTo(bullet, glm::vec3(-1, 0, 0), TweenSettings{.time = 0.5f});
  runSeconds(1.5f);
  EXPECT_FALSE(firstCompleted);
  EXPECT_EQ(position(), glm::vec3(-1, 0, 0));
  EXPECT_EQ(bullet.transform().localScale(), glm::vec3(2));
  EXPECT_EQ(other.transform().position(), glm::vec3(3, 0, 0));  // other objects are not touched
}

TEST_F(TweenFacilityTest, RestartingTheSameTweenEveryFrameLetsTheFirstFinish) {
  int frames = 0;
  int completions = 0;
  do {
    // Asking again for the same target leaves the running tween alone, unlike a move to a new
    // target, which takes over. If each call started afresh, no tween would complete and the loop
    // would stop at its limit of 120 frames.
    TweenFacility::scaleTo(bullet, TweenArgs{{"x", 0.8f},
                                             {"y", 0.8f},
                                             {"time", 0.4f},
                                             {"easetype", "easeOutElastic"},
                                             {"oncomplete", TweenValue::Callback([&] { ++completions; })}});
    engine.step();
    ++frames;
  } while (completions == 0 && frames < 120);
  EXPECT_NEAR(frames, gm::test::framesFor(0.4f), 2);
  EXPECT_EQ(bullet.transform().localScale().x, 0.8f);
}

TEST_F(TweenFacilityTest, AFadeSetsTheAlphaOfEveryRendererBelowTheObject) {
  auto& own = bullet.addComponent<Swatch>();
  SceneObject& child = engine.createObject("trail", &bullet.transform());
  auto& childs = child.addComponent<Swatch>();
  // Red shows that the fade changes alpha alone: the child must end as the same red at alpha 0.
  childs.color = Color(1, 0, 0, 1);
  TweenFacility::fadeTo(bullet, TweenArgs{{"alpha", 0.0f}, {"time", 1.0f}});
  runSeconds(0.5f);
  EXPECT_GT(own.color.a, 0.0f);
  EXPECT_LT(own.color.a, 0.5f);  // the default curve eases out
  runSeconds(0.6f);
  EXPECT_EQ(own.color.a, 0.0f);
  EXPECT_EQ(childs.color, Color(1, 0, 0, 0));
}

TEST_F(TweenFacilityTest, BadKeysAndValuesAreLoggedAndIgnored) {
  LogCapture log;
  // Bad entries are dropped one by one, so the valid position still starts a move. The 1.1 s run
  // below has to cover the default time.
  TweenFacility::moveTo(
      bullet, TweenArgs{{"position", glm::vec3(2, 0, 0)}, {"time", "fast"}, {"speed", 3.0f}, {"easetype", "wobble"}});
  EXPECT_TRUE(log.containsError("key \"time\" wants a number, got a text"));
  EXPECT_TRUE(log.containsError("unknown key \"speed\""));
  EXPECT_TRUE(log.containsError("unknown ease type \"wobble\""));
  runSeconds(1.1f);
  EXPECT_EQ(position(), glm::vec3(2, 0, 0));  // with the default time and curve
}

TEST_F(TweenFacilityTest, StoppingAnObjectsTweensLeavesItWhereItIs) {
  TweenFacility::moveTo(bullet, glm::vec3(1, 0, 0), TweenSettings{.time = 1.0f, .easeType = EaseType::Linear});
  runSeconds(0.5f);
  TweenFacility::stop(bullet);
  runSeconds(0.5f);
  // Stopping neither jumps to the target nor returns to the start, so the object stays at the
  // half-way point it had reached.
  EXPECT_NEAR(position().x, 0.5f, 1e-3f);
  EXPECT_EQ(TweenFacility::count(bullet), 0);
}

TEST(TweenFacilityWithoutSystems, ATweenOnAnEngineWithoutAnimationIsRefused) {
  // Without the runtime systems nothing would advance a tween, so the call must log an error and
  // return an invalid handle instead of registering one that never ends.
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  SceneObject& object = engine.createObject("object");
  LogCapture log;
  EXPECT_FALSE(TweenFacility::moveTo(object, glm::vec3(1)).valid());
  EXPECT_TRUE(log.containsError("no animation system"));
}

}  // namespace
