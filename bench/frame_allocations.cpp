// Heap allocations per steady-state frame of the rampage "GamePlay" scene,
// after 120 warm-up frames, headless and in a window (under Xvfb when no
// display is set). The goal is 0; tests/frame_allocations and tests/window
// fail on any.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/XvfbDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"
#include "tests/support/WindowedGamePlay.h"
#include "bench/SceneLoad.h"

namespace {

// Loads the scene, runs it until its lists and buffers have settled, then counts the heap
// allocations of each further frame and reports their mean. The headless run steps the engine
// directly. The windowed run drives a WindowedGamePlay loop instead, and is skipped with an error
// when there is no display or the game cannot start in it.
constexpr int kWarmUpFrames = 120;

void loadGamePlay(gm::Engine& engine) {
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  bench::loadOrStop(engine.scenes(), "GamePlay");
}

void GamePlayFrameAllocationsHeadless(benchmark::State& state) {
  gm::Log::setEcho(false);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  loadGamePlay(engine);
  engine.runFrames(kWarmUpFrames);
  std::size_t made = 0;
  for (auto _ : state) {
    // Opened inside the loop and read straight after the step, so the benchmark library's own work
    // between frames is not counted.
    const allocation_counter::Scope scope;
    engine.step();
    made += scope.allocations();
  }
  // A mean, so a rare allocation shows as a fraction: 3 in 1000 frames give 0.003.
  state.counters["allocations/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(GamePlayFrameAllocationsHeadless)->Unit(benchmark::kMicrosecond);

void GamePlayFrameAllocationsWindowed(benchmark::State& state) {
  // Declared before the run so that it is destroyed after it: the window needs its display until
  // it has closed.
  XvfbDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  gm::Log::setEcho(false);
  WindowedGamePlay run;
  if (!run.ok()) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  run.loop().run(kWarmUpFrames);
  std::size_t made = 0;
  for (auto _ : state) {
    const allocation_counter::Scope scope;
    run.loop().run(1);
    made += scope.allocations();
  }
  state.counters["allocations/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(GamePlayFrameAllocationsWindowed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
