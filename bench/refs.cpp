// What a reference between objects costs: copying a thousand of them (as a
// list of targets handed round does) and reading them (as every frame's
// lookups of a held target do), with half of their targets destroyed.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace {

constexpr int kRefs = 1024;

struct HeldRefs {
  gm::Engine engine{gm::EngineConfig{.installRuntimeSystems = false}};
  std::vector<gm::Ref<gm::SceneObject>> refs;

  HeldRefs() {
    for (int i = 0; i < kRefs; ++i) refs.emplace_back(engine.createObject("Target"));
    for (int i = 0; i < kRefs; i += 2) engine.destroy(*refs[static_cast<std::size_t>(i)]);
    engine.step();
  }
};

void CopyRefs(benchmark::State& state) {
  HeldRefs held;
  std::vector<gm::Ref<gm::SceneObject>> copies(kRefs);
  for (auto _ : state) {
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i] = held.refs[i];
    benchmark::DoNotOptimize(copies.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRefs);
}
BENCHMARK(CopyRefs);

void ReadRefs(benchmark::State& state) {
  HeldRefs held;
  for (auto _ : state) {
    int live = 0;
    for (const auto& ref : held.refs) live += ref ? 1 : 0;
    benchmark::DoNotOptimize(live);
  }
  state.SetItemsProcessed(state.iterations() * kRefs);
}
BENCHMARK(ReadRefs);

}  // namespace

BENCHMARK_MAIN();
