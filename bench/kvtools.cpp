// The KvTools helpers are meant to be called every frame: these show what one call costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "util/KvTools.h"

using Kelvo::KvTools;

// Measures single calls of the helpers: colour parsing, biased interpolation with and without a
// caller-held context, a nearest-object search and a tagged sphere check. Inputs and scenes are
// built before each timed loop, and results go through DoNotOptimize so the calls are not dropped
// as unused.
static void BM_ParseColorHex(benchmark::State& state) {
  const std::string code = "#FF8000C0";
  for (auto _ : state) benchmark::DoNotOptimize(KvTools::ParseColor(code));
}
BENCHMARK(BM_ParseColorHex);

static void BM_ParseColorName(benchmark::State& state) {
  const std::string name = "magenta";
  for (auto _ : state) benchmark::DoNotOptimize(KvTools::ParseColor(name));
}
BENCHMARK(BM_ParseColorName);

static void BM_BiasedLerp(benchmark::State& state) {
  float x = 0.0f;
  for (auto _ : state) {
    // x climbs by 0.001 and falls back to -1 once past 1, so the calls sweep negative and positive
    // inputs instead of one constant.
    x = x > 1.0f ? -1.0f : x + 0.001f;
    benchmark::DoNotOptimize(KvTools::BiasedLerp(x, 0.3f));
  }
}
BENCHMARK(BM_BiasedLerp);

static void BM_BiasedLerpWithContext(benchmark::State& state) {
  KvTools::BiasLerpContext context;
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 1.0f ? -1.0f : x + 0.001f;
    benchmark::DoNotOptimize(KvTools::BiasedLerp(x, 0.3f, context));
  }
}
BENCHMARK(BM_BiasedLerpWithContext);

// The nearest of n objects, as an animal picks a path node.
static void BM_MiniDistanceFormlist(benchmark::State& state) {
  gm::Engine engine{gm::EngineConfig{.installRuntimeSystems = false}};
  gm::SceneObject& me = engine.createObject("me");
  std::vector<gm::SceneObject*> points;
  for (int i = 0; i < state.range(0); ++i) {
    gm::SceneObject& p = engine.createObject("p");
    // 17 and 23 share no factor, so a position first repeats at i = 391; with up to 256 points all
    // of them differ.
    p.transform().setPosition({static_cast<float>(i % 17), 0.0f, static_cast<float>(i % 23)});
    points.push_back(&p);
  }
  for (auto _ : state) benchmark::DoNotOptimize(KvTools::MiniDistanceFormlist(me.transform(), points));
}
BENCHMARK(BM_MiniDistanceFormlist)->Arg(16)->Arg(256);

// One sensor check among n tagged bodies, as a hunter looks for the player each frame.
static void BM_Sensor(benchmark::State& state) {
  gm::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    gm::SceneObject& holder = engine.createObject("holder");
    holder.setTag("Enemy");
    gm::SceneObject& body = engine.createObject("body", &holder.transform());
    // Ten to a row, 3 apart: i = 22 lands on (6, 0, 6), the very centre of the timed query.
    body.transform().setPosition({static_cast<float>(i % 10) * 3.0f, 0.0f, static_cast<float>(i / 10) * 3.0f});
    body.addComponent<gm::SphereCollider>();
  }
  // One untimed frame runs after the bodies are made, which keeps its work out of the measured
  // calls.
  engine.step();
  for (auto _ : state) {
    benchmark::DoNotOptimize(KvTools::Sensor(glm::vec3(6, 0, 6), 4.0f, gm::Layers::kAllLayers, "Enemy"));
  }
}
BENCHMARK(BM_Sensor)->Arg(50);

BENCHMARK_MAIN();
