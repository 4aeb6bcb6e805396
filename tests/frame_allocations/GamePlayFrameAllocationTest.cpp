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

  const allocation_counter::FrameTally tally =
      allocation_counter::countFrames(kCountedFrames, [&] { engine.step(); }, [] { return gm::Time::frameCount(); });
  EXPECT_EQ(tally.total, 0u) << "over " << kCountedFrames << " frames; the most, " << tally.worst << ", in frame "
                             << tally.worstFrame;
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
}

}  // namespace
