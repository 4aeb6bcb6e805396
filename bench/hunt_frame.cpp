// One frame of the hunt "GamePlay" scene with 50 AI animals patrolling their
// rings and 10 attackers round the player fighting it: the player attacks
// them over and over and each blow makes them turn and fight back. Reports the
// heap allocations the measured frames made, per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/CPPluginInitializer.h"
#include "hunt/AnimalController.h"
#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"
#include "bench/SceneLoad.h"

namespace {

constexpr int kPatrolling = 50;
constexpr int kFighting = 10;

std::vector<Kelvo::AnimalController*> animals(gm::Engine& engine) {
  return engine.findObjectsOfType<Kelvo::AnimalController>();
}

// Copies of the scene's own animals, each beside its original on its ring,
// until kPatrolling walk the ground.
void fillTheHerd(gm::Engine& engine) {
  const std::vector<Kelvo::AnimalController*> originals = animals(engine);
  for (std::size_t i = 0; static_cast<int>(originals.size() + i) < kPatrolling; ++i) {
    const gm::SceneObject& original = originals[i % originals.size()]->sceneObject();
    engine.instantiate(original, original.transform().position() + glm::vec3(1.5f, 0.0f, 1.0f),
                       original.transform().rotation());
  }
}

// Wolves in a ring round the player, facing it, too strong to die here.
std::vector<Kelvo::AnimalController*> surroundThePlayer(gm::Engine& engine, gm::SceneObject& player) {
  const gm::SceneObject& wolf = *engine.find("Wolf 1");
  std::vector<Kelvo::AnimalController*> fighters;
  const glm::vec3 centre = player.transform().position();
  for (int i = 0; i < kFighting; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kFighting;
    const glm::vec3 at = centre + 2.2f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    gm::SceneObject& copy = engine.instantiate(wolf, at, wolf.transform().rotation());
    copy.setName("Fighter");
    auto* fighter = copy.getComponent<Kelvo::AnimalController>();
    fighter->health = 1e12f;
    fighters.push_back(fighter);
  }
  return fighters;
}

// The adverts' promotion download is no part of a hunt frame: with no server
// it fails and retries once a minute, and its error lines allocate.
void leaveOutThePromotion() {
  if (CPPluginInitializer* promotion = CPPluginInitializer::instance.get()) {
    promotion->stopAllTasks();
    promotion->setEnabled(false);
  }
}

// Keeps the fight going: the player attacks whenever it can, and its bar is
// kept full so that it never dies and stops the game for a revive offer.
void keepFighting(Kelvo::PlayerController& player, const std::vector<Kelvo::AnimalController*>& fighters) {
  if (!player.isAttacking) player.Attack();
  player.HealthBar->setFillAmount(1.0f);
  for (Kelvo::AnimalController* fighter : fighters) {
    if (fighter->anim->getBool("IsIdle")) fighter->ReduceHealth(0.0f);
  }
}

void HuntFrame(benchmark::State& state) {
  gm::Log::setEcho(false);
  gm::PreferenceStore::openInMemory();
  gm::PreferenceStore::setInt("CurrentLevel", 1);
  gm::Random::seed(14);
  gm::Settings settings;
  settings.promotionServer = "http://127.0.0.1:9/";  // a closed local port, should it run at all
  gm::Settings::setCurrent(settings);
  gm::Engine engine{gm::EngineConfig{}};
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("hunt");
  bench::loadOrStop(engine.scenes(), "GamePlay");
  engine.runFrames(2);
  leaveOutThePromotion();
  fillTheHerd(engine);
  gm::SceneObject& playerObject = *engine.find("Player");
  const std::vector<Kelvo::AnimalController*> fighters = surroundThePlayer(engine, playerObject);
  auto& player = *playerObject.getComponent<Kelvo::PlayerController>();
  // Two patrol rounds (a walk and 20 s of idling each), so every list has grown to its size.
  for (int warm = 0; warm < 60 * 60; ++warm) {
    keepFighting(player, fighters);
    engine.step();
  }
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    allocation_counter::Scope counted;
    keepFighting(player, fighters);
    engine.step();
    allocations += counted.allocations();
    ++frames;
  }
  state.counters["animals"] = static_cast<double>(animals(engine).size());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["time_scale"] = gm::Time::timeScale();
}

}  // namespace

BENCHMARK(HuntFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
