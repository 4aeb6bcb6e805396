// One frame of career level 15 headless, with every animal, hunter and soldier
// awake near the gorilla: the animals' reactions and paths, each hunter's
// overlap query and attack clock, each soldier's range check and aiming clock,
// the objectives' completion test, the level clock and the time bar. The game
// is held paused (the in-range clocks stand still) so no enemy ends the run
// during the measurement; everything else runs as in play. Heap allocations
// per frame after warm-up are counted and reported, with the career pieces
// on (argument 1) and, for comparison, switched off (argument 0): the
// difference is what they add to a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/HeapCount.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "rampage/DialogButton.h"
#include "rampage/GamePlay.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/LevelTime.h"
#include "rampage_levels/Objectives.h"
#include "rampage_levels/Soldier_Fire.h"
#include "tests/support/CareerLevel.h"

namespace {

// Places objects in a ring round the gorilla at the given distances.
void ringAround(const std::vector<gm::SceneObject*>& objects, glm::vec3 centre, float from, float to) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const float angle = static_cast<float>(i) * 2.399963f;  // golden angle spreads them evenly
    const float distance = from + (to - from) * static_cast<float>(i % 7) / 7.0f;
    objects[i]->transform().setPosition(centre + glm::vec3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance));
  }
}

template <class T>
void switchOff(gm::Engine& engine) {
  for (T* component : engine.findObjectsOfType<T>()) component->setEnabled(false);
}

void switchOffCareerPieces(gm::Engine& engine) {
  switchOff<HunterScript>(engine);
  switchOff<Soldier_Fire>(engine);
  switchOff<Objectives>(engine);
  switchOff<LevelTime>(engine);
  switchOff<GameTimer>(engine);
}

void CareerLevel15Frame(benchmark::State& state) {
  gm::Log::setEcho(false);
  gm::Engine engine{gm::EngineConfig{}};
  if (!openCareerLevel(engine, 15)) {
    state.SkipWithError("career level 15 did not load");
    return;
  }
  gm::SceneObject& play = *engine.find("PlayButton");
  play.getComponent<DialogButton>()->TouchDown_Click_Event.invoke(play);
  engine.runFrames(2);
  engine.find("GamePlay")->getComponent<GamePlay>()->pauseGame();
  const glm::vec3 centre = engine.find("Gorilla")->transform().position();
  ringAround(engine.findAllWithTag("Enemy"), centre, 9.0f, 14.0f);
  std::vector<gm::SceneObject*> hunters, soldiers;
  for (HunterScript* h : engine.findObjectsOfType<HunterScript>()) hunters.push_back(&h->sceneObject());
  for (Soldier_Fire* s : engine.findObjectsOfType<Soldier_Fire>()) soldiers.push_back(&s->sceneObject());
  ringAround(hunters, centre, 5.0f, 7.5f);   // alerted: facing the gorilla, their attack clocks held
  ringAround(soldiers, centre, 3.0f, 4.5f);  // in range: aiming, their clocks held
  if (state.range(0) == 0) switchOffCareerPieces(engine);
  engine.runFrames(120);                     // warm-up: every list and buffer at its size
  long allocated = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = heap_count::allocations.load(std::memory_order_relaxed);
    engine.step();
    allocated += heap_count::allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  int alerted = 0;
  for (HunterScript* h : engine.findObjectsOfType<HunterScript>()) alerted += h->Hunter_Bool ? 1 : 0;
  state.counters["hunters_alerted"] = alerted;
  int aiming = 0;
  for (Soldier_Fire* s : engine.findObjectsOfType<Soldier_Fire>()) aiming += s->isAiming() ? 1 : 0;
  state.counters["soldiers_aiming"] = aiming;
  state.counters["animals"] = static_cast<double>(engine.findAllWithTag("Enemy").size());
}

}  // namespace

BENCHMARK(CareerLevel15Frame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
