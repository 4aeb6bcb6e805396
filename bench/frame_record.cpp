// Cost of building the headless frame record: what every frame pays for the
// cameras, culling and canvases before any backend draws.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiText.h"

namespace {

using namespace gm;

constexpr int kModels = 300;
constexpr int kPartsPerModel = 6;
constexpr int kHudSprites = 10;
constexpr int kLabels = 20;

// Models of primitives spread over a field in front of a world camera, a HUD
// camera with sprites, and a canvas of labels.
void buildScene(Engine& engine) {
  SceneObject& world = engine.createObject("Main Camera");
  world.transform().setPosition({0, 10, -20});
  // The masks split the scene by layer: this camera sees all layers but 5 and the HUD camera sees
  // layer 5 alone, so no object is taken by both.
  world.addComponent<Camera>([](Camera& c) { c.cullingMask = ~(1u << 5); });
  SceneObject& hud = engine.createObject("HUDCamera");
  hud.addComponent<Camera>([](Camera& c) {
    c.orthographic = true;
    c.depth = 1;
    c.cullingMask = 1u << 5;
  });
  for (int m = 0; m < kModels; ++m) {
    SceneObject& model = engine.createObject("Model" + std::to_string(m));
    // Twenty models to a row, 4 units apart: model 45 is column 5 of row 2, at x = -20 and z = 8.
    // The 300 models fill 15 rows, x from -40 to 36 and z from 0 to 56.
    model.transform().setPosition({static_cast<float>(m % 20) * 4.0f - 40.0f, 0, static_cast<float>(m / 20) * 4.0f});
    for (int p = 0; p < kPartsPerModel; ++p) {
      SceneObject& part = engine.createObject("part", &model.transform());
      part.transform().setLocalPosition({0, static_cast<float>(p) * 0.5f, 0});
      // Six parts share five mesh values, so the last part repeats the first one's mesh.
      part.addComponent<MeshRenderer>([p](MeshRenderer& r) { r.mesh = static_cast<PrimitiveMesh>(p % 5); });
    }
  }
  // One sprite is shared by all the buttons, so they differ only in position.
  auto sprite = Sprite::fromTexture(Texture::solid("button", 64, 64, Color::white()));
  for (int s = 0; s < kHudSprites; ++s) {
    SceneObject& button = engine.createObject("Button" + std::to_string(s));
    // Must agree with the camera masks above; on another layer the buttons would move from the HUD
    // camera to the world camera.
    button.setLayer(5);
    button.transform().setPosition({static_cast<float>(s) - 5.0f, -3, 2});
    button.addComponent<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = sprite; });
  }
  SceneObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  for (int l = 0; l < kLabels; ++l) {
    SceneObject& label = engine.createObject("Label", &canvas.transform());
    label.addComponent<RectTransform>([l](RectTransform& rt) {
      // Labels step down by 30 and are 28 high, so they never overlap: label 0 is at -20 and label
      // 19 at -590.
      rt.place({0, 1}, {100, -20.0f - static_cast<float>(l) * 30.0f}, {180, 28});
    });
    label.addComponent<UiText>([l](UiText& t) { t.text = "Label " + std::to_string(l); });
  }
}

void BM_BuildFrameRecord(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  // One step first, so the scene has started before records are built from it.
  engine.step();
  for (auto _ : state) {
    // The engine is not stepped in the loop, so each pass builds a record of the same unchanged
    // scene. The record is also destroyed within the pass, and that cost is part of the time.
    FrameRecord frame = RenderSystem::buildFrame(engine);
    benchmark::DoNotOptimize(frame.cameras.size());
  }
  // 300 * 6 + 10 = 1810; the 20 canvas labels are not in this figure.
  state.counters["renderers"] = static_cast<double>(kModels * kPartsPerModel + kHudSprites);
}
BENCHMARK(BM_BuildFrameRecord)->Unit(benchmark::kMillisecond);

// Times the whole engine step on the same scene, to set beside the cost of building the record
// alone.
void BM_HeadlessFrame(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  for (auto _ : state) engine.step();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
