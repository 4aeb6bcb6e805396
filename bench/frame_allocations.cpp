// Heap allocations per steady-state frame of the rampage "GamePlay" scene,
// after 120 warm-up frames, headless and in a window (under Xvfb when no
// display is set). The goal is 0; tests/frame_allocations and tests/window
// fail on any.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/XvfbDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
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

namespace {

constexpr int kWarmUpFrames = 120;

void loadGamePlay(gm::Engine& engine) {
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  engine.scenes().loadNow("GamePlay");
}

void GamePlayFrameAllocationsHeadless(benchmark::State& state) {
  gm::Log::setEcho(false);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  loadGamePlay(engine);
  engine.runFrames(kWarmUpFrames);
  std::size_t made = 0;
  for (auto _ : state) {
    const allocation_counter::Scope scope;
    engine.step();
    made += scope.allocations();
  }
  state.counters["allocations/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(GamePlayFrameAllocationsHeadless)->Unit(benchmark::kMicrosecond);

void GamePlayFrameAllocationsWindowed(benchmark::State& state) {
  XvfbDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  gm::Log::setEcho(false);
  std::string error;
  gm::WindowConfig config;
  config.width = 1280;
  config.height = 720;
  auto window = gm::SdlWindow::open(config, error);
  auto backend = window ? gm::GlRenderBackend::create(error) : nullptr;
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  backend->setDrawableSize(window->drawableSize());
  gm::Screen::setResolution(window->drawableSize().x, window->drawableSize().y);
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{.headless = false}};
  engine.system<gm::RenderSystem>().setBackend(std::move(backend));
  loadGamePlay(engine);
  auto input = std::make_shared<gm::SdlInputSource>();
  engine.input().addSource(input);
  gm::WindowLoop loop(engine, *window, input, {});
  loop.useFixedDelta(1.0f / 60.0f);
  loop.run(kWarmUpFrames);
  std::size_t made = 0;
  for (auto _ : state) {
    const allocation_counter::Scope scope;
    loop.run(1);
    made += scope.allocations();
  }
  state.counters["allocations/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
  engine.system<gm::RenderSystem>().setBackend(nullptr);
  engine.input().clearSources();
}
BENCHMARK(GamePlayFrameAllocationsWindowed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
