// A steady-state frame of the hunt "GamePlay" scene allocates nothing on the
// heap: animals patrolling and idling, the countdown running, and the player
// attacking again and again (each attack starts a delayed end step).
#include <gtest/gtest.h>

#include "ads/CPPluginInitializer.h"
#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ui/UiButton.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"

namespace {

// Three patrol rounds (a walk and 20 s of idling each): every list has grown
// to what crowds at the watering hole and at the player need.
constexpr int kWarmUpFrames = 60 * 60;
constexpr int kCountedFrames = 60 * 10;

TEST(HuntFrameAllocations, NoFrameAllocatesAfterTheWarmUp) {
  gm::Screen::reset();
  gm::Random::seed(14);
  gm::Application::setPlatform(gm::RuntimePlatform::Phone);
  gm::PreferenceStore::openInMemory();
  gm::Settings settings;
  settings.promotionServer = "http://127.0.0.1:9/";  // a closed local port: no network in tests
  gm::Settings::setCurrent(settings);
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("hunt");
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(2);
  // The adverts' promotion download is no part of a hunt frame: with no
  // server it fails and retries once a minute, and its error lines allocate.
  if (CPPluginInitializer* promotion = CPPluginInitializer::instance.get()) promotion->stopAllTasks();
  engine.find("OK")->getComponent<gm::UiButton>()->click();  // the countdown runs
  auto& player = *Kelvo::GameController::Loaded()->levelController.player->getComponent<Kelvo::PlayerController>();
  const auto frame = [&] {
    if (!player.isAttacking) player.Attack();
    engine.step();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();

  const allocation_counter::FrameTally tally = allocation_counter::countFrames(
      kCountedFrames, [&] { frame(); }, [] { return gm::Time::frameCount(); });
  EXPECT_EQ(tally.total, 0u) << "over " << kCountedFrames << " frames; the most, " << tally.worst << ", in frame "
                             << tally.worstFrame;
  gm::Settings::setCurrent(gm::Settings{});
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
}

}  // namespace
