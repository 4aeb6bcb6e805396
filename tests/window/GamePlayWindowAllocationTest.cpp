// A steady-state frame of the rampage "GamePlay" scene in a real window (GL
// drawing, SDL events, swap) allocates nothing on the heap. Run under Xvfb:
// the test starts itself there when no display is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/AllocationCounter.h"
#include "tests/support/WindowedGamePlay.h"
#include "tests/window/AppProcess.h"

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 240;

void countWindowedFrames() {
  WindowedGamePlay run;
  ASSERT_TRUE(run.ok()) << run.error();
  run.loop().run(kWarmUpFrames);
  std::size_t made = 0;
  {
    const allocation_counter::Scope scope;
    run.loop().run(kCountedFrames);
    made = scope.allocations();
  }
  EXPECT_EQ(made, 0u) << "heap allocations over " << kCountedFrames << " windowed frames";
}

TEST(GamePlayWindowAllocations, NoWindowedFrameAllocatesAfterTheWarmUp) {
  if (std::getenv("DISPLAY") != nullptr) {
    countWindowedFrames();
    return;
  }
  if (!xvfbAvailable()) GTEST_SKIP() << "no display and no xvfb-run";
  const AppRun run = runSelfUnderXvfb("GamePlayWindowAllocations.*", "1280x720x24");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
