/*
 * Follows a scene load from the request to the switch, using two games that register scenes under
 * the same names. loadNow switches at once, loadScene at the end of the frame and loadSceneAsync
 * after several frames. A scene is a builder function that fills it with objects, so the tests
 * tell which scene is active by looking for object names.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace gm;

namespace {

// Counts runs of the rampage GamePlay builder, so a test can show that it did not run. It is reset
// in SetUp because it outlives the fixture.
int builtA = 0;

class SceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    builtA = 0;
    auto& s = engine.scenes();
    // Positions follow the order of registration within a game: Consent is 0 and GamePlay is 1.
    s.registerScene("rampage", "Consent", [](Scene& scene) { scene.createObject("consent"); });
    s.registerScene("rampage", "GamePlay", [](Scene& scene) {
      ++builtA;
      scene.createObject("gorilla");
    });
    s.registerScene("hunt", "Consent", [](Scene& scene) { scene.createObject("hunt consent"); });
    s.registerScene("hunt", "GamePlay", [](Scene& scene) { scene.createObject("hunter"); });
    s.setGame("rampage");
    EXPECT_TRUE(s.loadNow("Consent"));
  }
  Engine engine{EngineConfig{.installRuntimeSystems = false}};
};

TEST_F(SceneLoadTest, LoadTakesEffectAtTheEndOfTheFrame) {
  engine.scenes().loadScene("GamePlay");
  // The request alone changes nothing; the old scene stays until the step ends.
  EXPECT_NE(engine.find("consent"), nullptr);
  engine.step();
  EXPECT_EQ(engine.find("consent"), nullptr);
  EXPECT_NE(engine.find("gorilla"), nullptr);
  EXPECT_EQ(engine.scenes().activeScene().name(), "GamePlay");
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
}

TEST_F(SceneLoadTest, NamesAndPositionsResolveInTheRunningGame) {
  engine.scenes().setGame("hunt");
  engine.scenes().loadScene("GamePlay");
  engine.step();
  EXPECT_NE(engine.find("hunter"), nullptr);
  // Both games have a GamePlay scene, so finding the hunter is backed up by the other builder's
  // count staying at 0.
  EXPECT_EQ(builtA, 0);
  engine.scenes().loadScene(0);
  engine.step();
  EXPECT_NE(engine.find("hunt consent"), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndNothingChanges) {
  LogCapture log;
  engine.scenes().loadScene("Nowhere");
  // The running game has two scenes, so position 7 is out of range.
  engine.scenes().loadScene(7);
  engine.step();
  EXPECT_TRUE(log.containsError("Nowhere"));
  EXPECT_TRUE(log.containsError("build position 7"));
  EXPECT_NE(engine.find("consent"), nullptr);
}

TEST_F(SceneLoadTest, MarkedObjectsSurviveLoadsWithTheirChildren) {
  SceneObject& keeper = engine.createObject("keeper");
  engine.createObject("keeper child", &keeper.transform());
  keeper.keepAcrossSceneLoads();
  engine.scenes().loadScene("GamePlay");
  engine.step();
  EXPECT_NE(engine.find("keeper"), nullptr);
  // Only the parent was marked, so the child survives through it.
  EXPECT_NE(engine.find("keeper child"), nullptr);
}

TEST_F(SceneLoadTest, AsyncLoadReportsProgressAndFinishes) {
  auto load = engine.scenes().loadSceneAsync("GamePlay");
  float last = -1.0f;
  int frames = 0;
  // The limit of 10 frames turns a load that never finishes into a failed check instead of a hang.
  while (!load->isDone() && frames < 10) {
    EXPECT_NE(engine.find("consent"), nullptr) << "the old scene runs until the switch";
    engine.step();
    EXPECT_GE(load->progress(), last);
    last = load->progress();
    ++frames;
  }
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  // More than one step is required, which sets this load apart from loadScene, where a single step
  // is enough.
  EXPECT_GT(frames, 1);
  EXPECT_NE(engine.find("gorilla"), nullptr);
}

TEST_F(SceneLoadTest, SceneClockRestartsOnLoad) {
  engine.runFrames(30);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4f);
  engine.scenes().loadScene("GamePlay");
  engine.step();
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-4f);
  engine.runFrames(6);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-4f);
  // 30 frames, the one that switched scenes and 6 more make 37. The frame count runs on while the
  // scene clock starts again.
  EXPECT_EQ(Time::frameCount(), 37);
}

TEST_F(SceneLoadTest, ObjectsBuiltByASceneGetCreateAfterTheWholeBuild) {
  struct SeesSibling : Behaviour {
    bool sawSibling = false;
    void onCreate() override { sawSibling = engine().find("later") != nullptr; }
  };
  engine.scenes().registerScene("rampage", "Order", [](Scene& scene) {
    // The component is added before the sibling exists. Were create to run right here, as it does
    // for an object added to a running scene, the lookup would find nothing.
    scene.createObject("first").addComponent<SeesSibling>();
    scene.createObject("later");
  });
  EXPECT_TRUE(engine.scenes().loadNow("Order"));
  EXPECT_TRUE(engine.find("first")->getComponent<SeesSibling>()->sawSibling);
}

}  // namespace
