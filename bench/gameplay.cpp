// One gameplay frame of the rampage "GamePlay" scene with every animal awake
// near the gorilla: the overlap query, the animals' reactions, the path
// followers and the rest of the frame's logic. Run with the scene's own
// animals and with ten times as many.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/GameScenes.h"

namespace {

// Gathers every animal of the scene (and copies, for the larger runs) in a ring
// 9 to 14 units around the gorilla, where each one runs its path toward it.
void wakeAnimalsAround(gm::Engine& engine, int copies) {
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
    const float distance = 9.0f + 5.0f * static_cast<float>(i % 7) / 7.0f;
    animals[i]->transform().setPosition(centre + glm::vec3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance));
  }
}

void GameplayFrame(benchmark::State& state) {
  gm::Log::setEcho(false);
  gm::PreferenceStore::openInMemory();
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  engine.scenes().loadNow("GamePlay");
  engine.runFrames(2);
  wakeAnimalsAround(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine.step();
    gm::Time::setTimeScale(1.0f);
  }
  state.counters["animals"] = static_cast<double>(engine.findAllWithTag("Enemy").size());
}

}  // namespace

BENCHMARK(GameplayFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
