// A steady-state frame of the rampage "GamePlay" scene allocates nothing on
// the heap. Everything added to the scene must keep this test green.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 240;

TEST(GamePlayFrameAllocations, NoFrameAllocatesAfterTheWarmUp) {
  gm::Screen::reset();
  gm::Application::setPlatform(gm::RuntimePlatform::Phone);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(kWarmUpFrames);

  std::size_t total = 0;
  int worstFrame = -1;
  std::size_t worst = 0;
  for (int i = 0; i < kCountedFrames; ++i) {
    std::size_t made = 0;
    {
      const allocation_counter::Scope scope;
      engine.step();
      made = scope.allocations();
    }
    total += made;
    if (made > worst) {
      worst = made;
      worstFrame = gm::Time::frameCount();
    }
  }
  EXPECT_EQ(total, 0u) << "over " << kCountedFrames << " frames; the most, " << worst << ", in frame " << worstFrame;
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
}

}  // namespace
