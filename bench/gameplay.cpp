// One gameplay frame of the rampage "GamePlay" scene with every animal awake
// near the gorilla: the overlap query, the animals' reactions, the path
// followers and the rest of the frame's logic. Run with the scene's own
// animals and with ten and a hundred times as many: the cost per animal should
// hardly grow from ten to a hundred times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/GameScenes.h"
#include "bench/SceneLoad.h"

namespace {

// Gathers every animal of the scene (and copies, for the larger runs) in a ring
// 9 to 14 units around the gorilla, where each one runs its path toward it.
// spread > 1 widens the ring by that factor, keeping the animals as far apart
// as in the scene's own ring when spread is the square root of copies.
void wakeAnimalsAround(gm::Engine& engine, int copies, float spread = 1.0f) {
  std::vector<gm::SceneObject*> originals = engine.findAllWithTag("Enemy");
  for (int c = 1; c < copies; ++c) {
    for (gm::SceneObject* animal : originals) {
      gm::Transform* group = animal->transform().parent();
      gm::SceneObject& copy = engine.instantiate(group->sceneObject(), group->position(), group->rotation());
      (void)copy;
    }
  }
  engine.step();  // the copies start
  const std::vector<gm::SceneObject*> animals = engine.findAllWithTag("Enemy");
  const glm::vec3 centre = engine.find("Gorilla")->transform().position();
  for (std::size_t i = 0; i < animals.size(); ++i) {
    const float angle = static_cast<float>(i) * 2.399963f;  // golden angle spreads them evenly
    const float distance = 9.0f * spread + 5.0f * spread * static_cast<float>(i % 7) / 7.0f;
    animals[i]->transform().setPosition(centre +
                                        glm::vec3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance));
  }
}

void runFrames(benchmark::State& state, float spread) {
  gm::Log::setEcho(false);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  bench::loadOrStop(engine.scenes(), "GamePlay");
  engine.runFrames(2);
  wakeAnimalsAround(engine, static_cast<int>(state.range(0)), spread);
  for (auto _ : state) {
    engine.step();
    gm::Time::setTimeScale(1.0f);
  }
  state.counters["animals"] = static_cast<double>(engine.findAllWithTag("Enemy").size());
}

void GameplayFrame(benchmark::State& state) { runFrames(state, 1.0f); }

// The same number of animals at the scene's own spacing: the ring grows with
// the square root of the copies, so each animal has as many neighbours as in
// the 1x run and the frame's cost per animal shows the runtime's scaling.
void GameplayFrameSameSpacing(benchmark::State& state) {
  runFrames(state, std::sqrt(static_cast<float>(state.range(0))));
}

}  // namespace

BENCHMARK(GameplayFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayFrameSameSpacing)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
