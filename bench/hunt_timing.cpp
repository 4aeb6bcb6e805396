// Frame cost of the hunt framework's timing helpers: counters and repeating
// actions all waiting on the persistent task host.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "hunt/CoroutineHandler.h"
#include "hunt/TimeCounter.h"
#include "platform/core/Engine.h"

// Times engine.step() on an engine without runtime systems, once with many started counters and
// once with many registered actions. All registration happens before the timed loop, so only the
// stepping is measured. Items processed are frames times registrations, which makes the per-item
// rate comparable between arguments.
static void BM_FrameWithCounters(benchmark::State& state) {
  gm::Engine engine{gm::EngineConfig{.installRuntimeSystems = false}};
  std::vector<std::shared_ptr<Kelvo::TimeCounter>> counters;
  for (int i = 0; i < state.range(0); ++i) {
    counters.push_back(std::make_shared<Kelvo::TimeCounter>([] {}, 1e9f, 0, false));
    counters.back()->Start(true);
  }
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithCounters)->Arg(1)->Arg(100)->Arg(1000);

static void BM_FrameWithRepeatingActions(benchmark::State& state) {
  gm::Engine engine{gm::EngineConfig{.installRuntimeSystems = false}};
  long long runs = 0;
  for (int i = 0; i < state.range(0); ++i) {
    // The action holds runs by reference, so runs must stay in scope while frames are stepped. The
    // second argument cycles through eight values from 0 to 0.14: i = 9 gets 0.02, as i = 1 does.
    Kelvo::CoroutineHandler::DoUpdate([&runs] { ++runs; }, 0.02f * static_cast<float>(i % 8));
  }
  for (auto _ : state) engine.step();
  benchmark::DoNotOptimize(runs);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRepeatingActions)->Arg(8)->Arg(800);

BENCHMARK_MAIN();
