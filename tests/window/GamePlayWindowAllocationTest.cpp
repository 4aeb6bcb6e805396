// A steady-state frame of the rampage "GamePlay" scene in a real window (GL
// drawing, SDL events, swap) allocates nothing on the heap. Run under Xvfb:
// the test starts itself there when no display is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/SdlInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/services/Application.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"
#include "tests/window/AppProcess.h"

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 240;

void countWindowedFrames() {
  std::string error;
  gm::WindowConfig config;
  config.width = 1280;
  config.height = 720;
  auto window = gm::SdlWindow::open(config, error);
  ASSERT_NE(window, nullptr) << error;
  auto backend = gm::GlRenderBackend::create(error);
  ASSERT_NE(backend, nullptr) << error;
  backend->setDrawableSize(window->drawableSize());
  gm::Screen::setResolution(window->drawableSize().x, window->drawableSize().y);
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{.headless = false}};
  engine.system<gm::RenderSystem>().setBackend(std::move(backend));
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  auto input = std::make_shared<gm::SdlInputSource>();
  engine.input().addSource(input);
  gm::WindowLoop loop(engine, *window, input, {});
  loop.useFixedDelta(1.0f / 60.0f);
  loop.run(kWarmUpFrames);
  std::size_t made = 0;
  {
    const allocation_counter::Scope scope;
    loop.run(kCountedFrames);
    made = scope.allocations();
  }
  EXPECT_EQ(made, 0u) << "heap allocations over " << kCountedFrames << " windowed frames";
  engine.system<gm::RenderSystem>().setBackend(nullptr);  // GL objects go while the context lives
  engine.input().clearSources();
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
