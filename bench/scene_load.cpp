// Loading a whole scene headless: the rampage "GamePlay" scene as level 15 and
// the hunt "GamePlay" scene as level 1, each load replacing the one before (so
// a load also tears the last one down), and copying one hunt animal. Reports
// the heap allocations a load made, and those per scene object and per
// object-or-component it built: every object and component costs the runtime
// its own bookkeeping, and these figures show what that costs.
#include <benchmark/benchmark.h>

#include <string>

#include "ads/CPPluginInitializer.h"
#include "bench/SceneLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"

namespace {

struct SceneSize {
  std::size_t objects = 0;
  std::size_t components = 0;
};

SceneSize sizeOf(const gm::Engine& engine) {
  SceneSize size;
  for (const auto& object : engine.objects()) {
    if (object->isDestroyed()) continue;
    ++size.objects;
    size.components += object->components().size();
  }
  return size;
}

// No server answers: a promotion download, should one start, fails at once.
void quietRun() {
  gm::Log::setEcho(false);
  gm::PreferenceStore::openInMemory();
  gm::Random::seed(14);
  gm::Settings settings;
  settings.promotionServer = "http://127.0.0.1:9/";
  gm::Settings::setCurrent(settings);
}

void reportLoads(benchmark::State& state, std::size_t allocations, const SceneSize& size) {
  const auto loads = static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(size.objects);
  state.counters["components"] = static_cast<double>(size.components);
  state.counters["allocs_per_load"] = static_cast<double>(allocations) / loads;
  state.counters["allocs_per_object"] = static_cast<double>(allocations) / loads / static_cast<double>(size.objects);
  state.counters["allocs_per_object_or_component"] =
      static_cast<double>(allocations) / loads / static_cast<double>(size.objects + size.components);
}

void loadRepeatedly(benchmark::State& state, const std::string& game) {
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(game);
  bench::loadOrStop(engine.scenes(), "GamePlay");  // the first load fills every cache
  std::size_t allocations = 0;
  for (auto _ : state) {
    const allocation_counter::Scope counted;
    bench::loadOrStop(engine.scenes(), "GamePlay");
    allocations += counted.allocations();
  }
  reportLoads(state, allocations, sizeOf(engine));
}

void RampageLevel15Load(benchmark::State& state) {
  quietRun();
  gm::PreferenceStore::setInt("tutorial", 1);
  gm::PreferenceStore::setInt("Level", 15);
  loadRepeatedly(state, "rampage");
}
BENCHMARK(RampageLevel15Load)->Unit(benchmark::kMillisecond);

void HuntLevel1Load(benchmark::State& state) {
  quietRun();
  gm::PreferenceStore::setInt("CurrentLevel", 1);
  loadRepeatedly(state, "hunt");
}
BENCHMARK(HuntLevel1Load)->Unit(benchmark::kMillisecond);

// The objects and components of a tree, its root included.
void countTree(const gm::SceneObject& root, SceneSize& size) {
  ++size.objects;
  size.components += root.components().size();
  for (const gm::Transform* child : root.transform().children()) countTree(child->sceneObject(), size);
}

// One copy of the hunt's first wolf, made and destroyed again at the end of
// the frame: what instantiating a tree of objects costs.
void HuntWolfCopy(benchmark::State& state) {
  quietRun();
  gm::PreferenceStore::setInt("CurrentLevel", 1);
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("hunt");
  bench::loadOrStop(engine.scenes(), "GamePlay");
  engine.runFrames(2);
  if (CPPluginInitializer* promotion = CPPluginInitializer::instance.get()) promotion->setEnabled(false);
  const gm::SceneObject& wolf = *engine.find("Wolf 1");
  SceneSize copied;
  countTree(wolf, copied);
  std::size_t allocations = 0;
  for (auto _ : state) {
    {
      const allocation_counter::Scope counted;
      gm::SceneObject& copy = engine.instantiate(wolf);
      allocations += counted.allocations();
      engine.destroy(copy);
    }
    state.PauseTiming();
    engine.step();
    state.ResumeTiming();
  }
  reportLoads(state, allocations, copied);
}
BENCHMARK(HuntWolfCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
