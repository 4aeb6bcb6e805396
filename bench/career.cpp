// One frame of career level 15 headless, with every animal, hunter and soldier
// awake near the gorilla: the animals' reactions and paths, each hunter's
// overlap query and attack clock, each soldier's range check and aiming clock,
// the objectives' completion test, the level clock and the time bar. The game
// is held paused (the in-range clocks stand still) so no enemy ends the run
// during the measurement; everything else runs as in play. Heap allocations
// per frame after warm-up are counted and reported, with the career pieces
// on (argument 1) and, for comparison, switched off (argument 0): the
// difference is what they add to a frame. The second argument is the hits'
// effects: 0 with the props' waiting pieces and the effect pools switched off,
// 1 as built (waiting), 2 on screen (three props just broken, a flash and a
// shake, measured over the first 150 frames while the pieces fly).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/HeapCount.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "rampage/BreakableProp.h"
#include "rampage/CameraShake.h"
#include "rampage/DialogButton.h"
#include "rampage/HitBurst.h"
#include "rampage/HitFlash.h"
#include "rampage/GamePlay.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/LevelTime.h"
#include "rampage_levels/Objectives.h"
#include "rampage_levels/Soldier_Fire.h"
#include "tests/support/CareerLevel.h"

using namespace rampage;

namespace {

// Places objects in a ring round the gorilla at the given distances.
void ringAround(const std::vector<gm::SceneObject*>& objects, glm::vec3 centre, float from, float to) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const float angle = static_cast<float>(i) * 2.399963f;  // golden angle spreads them evenly
    const float distance = from + (to - from) * static_cast<float>(i % 7) / 7.0f;
    objects[i]->transform().setPosition(centre +
                                        glm::vec3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance));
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

void switchOffEffects(gm::Engine& engine) {
  for (BreakableProp* prop : engine.findObjectsOfType<BreakableProp>()) {
    for (const auto& piece : prop->pieces) piece.body->sceneObject().setActive(false);
  }
  switchOff<CameraShake>(engine);
  switchOff<HitFlash>(engine);
  switchOff<HitBurst>(engine);
  switchOff<BreakableProp>(engine);
}

void showEffects(gm::Engine& engine, glm::vec3 from) {
  for (const char* prop : {"Car", "Crate", "Coffin_Box"}) {
    engine.find(prop)->getComponent<BreakableProp>()->breakOpen(from);
  }
  HitFlash::flash(*engine.find("Car"));
  CameraShake::shake(1.0f);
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
  if (state.range(1) == 0) switchOffEffects(engine);
  engine.runFrames(120);  // warm-up: every list and buffer at its size
  if (state.range(1) == 2) showEffects(engine, centre);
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

BENCHMARK(CareerLevel15Frame)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(CareerLevel15Frame)->Args({1, 2})->Iterations(150)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
