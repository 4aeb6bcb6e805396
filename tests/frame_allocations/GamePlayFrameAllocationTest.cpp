// A steady-state frame allocates nothing on the heap, the physics engine's
// own blocks included: rampage free play, career level 15 in play, and the
// hunt menu. Everything added to these scenes must keep these tests green.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "rampage/BreakableProp.h"
#include "rampage/CameraShake.h"
#include "rampage/DialogButton.h"
#include "rampage/HitFlash.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"
#include "tests/support/CareerLevel.h"

using namespace rampage;

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 240;

void expectNoAllocations(const allocation_counter::FrameTally& tally) {
  EXPECT_EQ(tally.total, 0u) << "over " << kCountedFrames << " frames; the most, " << tally.worst << ", in frame "
                             << tally.worstFrame;
}

void expectSteadyFrames(gm::Engine& engine, int warmUpFrames) {
  engine.runFrames(warmUpFrames);
  expectNoAllocations(allocation_counter::countFrames(
      kCountedFrames, [&] { engine.step(); }, [] { return gm::Time::frameCount(); }));
}

// Rampage free play on a phone, as a player starts it.
class PhoneFreePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    gm::Screen::reset();
    gm::Application::setPlatform(gm::RuntimePlatform::Phone);
    gm::PreferenceStore::openInMemory();
    engine.emplace(gm::EngineConfig{});  // after the platform and store it reads at start
    registerGameScenes(engine->scenes());
    engine->scenes().setGame("rampage");
    ASSERT_TRUE(engine->scenes().loadNow("GamePlay"));
  }
  void TearDown() override { gm::Application::setPlatform(gm::RuntimePlatform::Desktop); }

  std::optional<gm::Engine> engine;
};

TEST_F(PhoneFreePlay, NoFrameAllocatesAfterTheWarmUp) { expectSteadyFrames(*engine, kWarmUpFrames); }

// The run's first breaks, a car's, then a crate's and a pole's, with a hit's
// shake and flash, and their pieces' tumble, dust and splinters, allocate
// nothing: the physics lists they grow were sized for the scene at its start.
TEST_F(PhoneFreePlay, TheRunsFirstBreaksShakeAndFlashAllocateNothing) {
  const glm::vec3 gorilla = engine->find("Gorilla")->transform().position();
  engine->runFrames(kWarmUpFrames);
  constexpr std::array<std::pair<int, const char*>, 3> kBreaks{{{10, "Car"}, {40, "Crate"}, {70, "Pole"}}};
  int frame = 0;
  expectNoAllocations(allocation_counter::countFrames(
      kCountedFrames,
      [&] {
        for (const auto& [at, prop] : kBreaks) {
          if (frame != at) continue;
          engine->find(prop)->getComponent<BreakableProp>()->breakOpen(gorilla);
          CameraShake::shake(1.0f);
          HitFlash::flash(*engine->find("LION"));
        }
        ++frame;
        engine->step();
      },
      [] { return gm::Time::frameCount(); }));
  for (const auto& [at, prop] : kBreaks) EXPECT_TRUE(engine->find(prop)->getComponent<BreakableProp>()->broken()) << prop;
}

TEST(CareerFrameAllocations, NoFrameOfLevelFifteenInPlayAllocatesAfterTheWarmUp) {
  gm::Screen::reset();
  gm::Engine engine{gm::EngineConfig{}};
  ASSERT_TRUE(openCareerLevel(engine, 15));
  gm::SceneObject& play = *engine.find("PlayButton");
  play.getComponent<DialogButton>()->TouchDown_Click_Event.invoke(play);
  // Long enough for the animals to have met the gorilla and every pair cache to have grown.
  expectSteadyFrames(engine, 60 * 20);
}

// Three props broken in one frame of level 15, among its animals, hunters and
// soldiers: the most pieces, splinters and puffs out at once in the career.
TEST(CareerFrameAllocations, ThreePropsBrokenAtOnceInLevelFifteenAllocateNothing) {
  gm::Screen::reset();
  gm::Engine engine{gm::EngineConfig{}};
  ASSERT_TRUE(openCareerLevel(engine, 15));
  gm::SceneObject& play = *engine.find("PlayButton");
  play.getComponent<DialogButton>()->TouchDown_Click_Event.invoke(play);
  engine.runFrames(kWarmUpFrames);
  const glm::vec3 gorilla = engine.find("Gorilla")->transform().position();
  for (const char* prop : {"Car", "Crate", "Coffin_Box"})
    engine.find(prop)->getComponent<BreakableProp>()->breakOpen(gorilla);
  HitFlash::flash(*engine.find("Car"));
  CameraShake::shake(1.0f);
  expectNoAllocations(allocation_counter::countFrames(
      kCountedFrames, [&] { engine.step(); }, [] { return gm::Time::frameCount(); }));
}

TEST(HuntMenuFrameAllocations, NoFrameAllocatesAfterTheWarmUp) {
  gm::Screen::reset();
  gm::Settings::setCurrent(gm::Settings{});  // no promotion server: no download in the frames counted
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("hunt");
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  expectSteadyFrames(engine, kWarmUpFrames);
}

}  // namespace
