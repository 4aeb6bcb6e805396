// Cost of a frame of legacy animation (cross-fading models with three
// animated parts each) and of running tweens, per frame of the headless engine.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/EaseType.h"
#include "platform/animation/TweenFacility.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

using namespace gm;

// Times engine.step() under three loads: models whose two clips cross-fade, objects with one tween
// each, and an engine given no objects, whose figure is the base cost the other two include. Each
// run builds its engine and objects before the timed loop, so set-up is not measured. The loaded
// runs report frames times objects as items processed, a rate that can be compared between 100 and
// 1000 objects.
AnimationClip walkCycle(const std::string& name, float stride) {
  AnimationClip clip(name, 1.0f, WrapMode::Loop);
  for (const char* part : {"leftLeg", "rightLeg", "body"}) {
    clip.addTrack(
        AnimationTrack::position(part, {{0.0f, glm::vec3(0)}, {0.5f, glm::vec3(0, stride, 0)}, {1.0f, glm::vec3(0)}}));
    clip.addTrack(AnimationTrack::eulerAngles(
        part, {{0.0f, glm::vec3(-30, 0, 0)}, {0.5f, glm::vec3(30, 0, 0)}, {1.0f, glm::vec3(-30, 0, 0)}}));
  }
  clip.addEvent(0.5f, "footstep");
  return clip;
}

// The object names must match the part names in the clips' tracks. The legs hang under the body,
// two levels below the root that holds the Animation.
void buildModel(Engine& engine, int index) {
  SceneObject& root = engine.createObject("animal" + std::to_string(index));
  SceneObject& body = engine.createObject("body", &root.transform());
  engine.createObject("leftLeg", &body.transform());
  engine.createObject("rightLeg", &body.transform());
  auto& animation = root.addComponent<Animation>();
  animation.addClip(walkCycle("Walk", 0.1f));
  animation.addClip(walkCycle("Run", 0.3f));
  animation.play("Walk");
}

// Every model cross-fades between two clips all the time, so two states blend on every part.
void BM_AnimatedModelsFrame(benchmark::State& state) {
  Engine engine;
  const int models = static_cast<int>(state.range(0));
  for (int i = 0; i < models; ++i) buildModel(engine, i);
  std::vector<Animation*> animations = engine.findObjectsOfType<Animation>();
  int frame = 0;
  for (auto _ : state) {
    // True on frames 0, 30, 60 and so on. At frame 0 only Walk has been started, so the weight is
    // not read and the fade goes to Run; later the target is Walk whenever Run holds more than
    // half the weight.
    if (frame++ % 30 == 0) {
      for (Animation* a : animations)
        a->crossFade(a->isPlaying("Run") && a->state("Run")->weight > 0.5f ? "Walk" : "Run", 0.3f);
    }
    engine.step();
  }
  state.SetItemsProcessed(state.iterations() * models);
}
BENCHMARK(BM_AnimatedModelsFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweensFrame(benchmark::State& state) {
  Engine engine;
  const int tweens = static_cast<int>(state.range(0));
  for (int i = 0; i < tweens; ++i) {
    SceneObject& object = engine.createObject("button");
    // A ping-pong tween turns back after its second instead of finishing, so the load stays the
    // same however many frames are timed.
    TweenFacility::moveTo(
        object, glm::vec3(1, 2, 3),
        TweenSettings{.time = 1.0f, .easeType = EaseType::EaseOutElastic, .loopType = LoopType::PingPong});
  }
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations() * tweens);
}
BENCHMARK(BM_TweensFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EmptyEngineFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.step();
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
