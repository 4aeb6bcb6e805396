// Frame dispatch, task scheduling and start-up of the runtime core, each beside
// a raw baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/HeapCount.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

namespace {

using namespace gm;

constexpr int kBehaviours = 1000;

class EmptyFrame : public Behaviour {
 public:
  // The clobber makes the compiler assume memory was touched, so the otherwise empty call cannot
  // be optimised away.
  void onFrame() override { benchmark::ClobberMemory(); }
};
class NoFrameCallbacks : public Behaviour {};

// The raw baseline: a plain loop of virtual calls over the same behaviours.
void BM_RawVirtualLoop(benchmark::State& state) {
  // The engine only creates and holds the behaviours here; it is never stepped, so the timing
  // covers the bare calls.
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  std::vector<Behaviour*> behaviours;
  for (int i = 0; i < kBehaviours; ++i) behaviours.push_back(&engine.createObject("b").addComponent<EmptyFrame>());
  for (auto _ : state) {
    for (Behaviour* b : behaviours) {
      benchmark::DoNotOptimize(b);  // keeps the call virtual
      b->onFrame();
    }
  }
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_RawVirtualLoop);

void BM_FrameDispatchOverriddenCallback(benchmark::State& state) {
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  for (int i = 0; i < kBehaviours; ++i) engine.createObject("b").addComponent<EmptyFrame>();
  // One untimed step takes the first-frame work out of the measurement.
  engine.step();
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_FrameDispatchOverriddenCallback);

// Run with 0 and with 1000 behaviours: the difference between the two is what behaviours without a
// frame callback cost.
void BM_FrameWithBehavioursOverridingNothing(benchmark::State& state) {
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  for (int i = 0; i < state.range(0); ++i) engine.createObject("b").addComponent<NoFrameCallbacks>();
  engine.step();
  for (auto _ : state) engine.step();
}
BENCHMARK(BM_FrameWithBehavioursOverridingNothing)->Arg(0)->Arg(kBehaviours);

class TaskHost : public Behaviour {};

// The task bodies loop for ever, so no task finishes and the number alive stays constant through a
// run. This one is parked for 1000 s at a time, leaving the frame with tasks that merely wait.
ResumableTask waitLong() {
  for (;;) co_await waitSeconds(1000.0f);
}
ResumableTask everyFrame() {
  for (;;) co_await nextFrame();
}
// A wait of zero seconds still goes through waitSeconds rather than nextFrame, so it measures the
// timed path with tasks that are due at once.
ResumableTask shortWaits() {
  for (;;) co_await waitSeconds(0.0f);
}

// The body is a template argument, so each benchmark below gets its own instance. Body() is called
// once per task, giving count separate coroutines on a single host.
template <ResumableTask (*Body)()>
void runTasks(benchmark::State& state) {
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  auto& host = engine.createObject("host").addComponent<TaskHost>();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) host.startTask(Body());
  // Three untimed steps let the tasks start and reach their waits before the allocation count is
  // read.
  for (int i = 0; i < 3; ++i) engine.step();
  // The counter is read once on either side of the loop, not inside it, so reading it adds nothing
  // to the frame time. It covers the whole program, so the difference is averaged over the
  // iterations.
  const long before = heap_count::allocations.load();
  for (auto _ : state) engine.step();
  const long allocs = heap_count::allocations.load() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FrameWithTasksNotYetDue(benchmark::State& state) { runTasks<waitLong>(state); }
BENCHMARK(BM_FrameWithTasksNotYetDue)->Arg(10000);

void BM_ResumeTasksEveryFrame(benchmark::State& state) { runTasks<everyFrame>(state); }
BENCHMARK(BM_ResumeTasksEveryFrame)->Arg(10000);

void BM_ResumeTasksFromTheTimeQueue(benchmark::State& state) { runTasks<shortWaits>(state); }
BENCHMARK(BM_ResumeTasksFromTheTimeQueue)->Arg(10000);

// The floor for the other engine benchmarks: a step with no objects and no runtime systems.
void BM_EmptyFrame(benchmark::State& state) {
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  for (auto _ : state) engine.step();
}
BENCHMARK(BM_EmptyFrame);

// Start-up to the first frame is measured on the whole process: bench/startup.cpp.

}  // namespace

BENCHMARK_MAIN();
