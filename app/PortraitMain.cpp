// Pictures of the models, one kind at a time, in the games' own light: for
// looking at a model as a player sees it, without playing until it shows up.
//   gravmoor_portraits --kind Lion --clip idle --frames 40 --screenshot lion.png
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "app/WindowedRun.h"
#include "assets/ModelBuilder.h"
#include "platform/animation/Animation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Keeps the asked-for clip playing over the model's own idle.
class PlayClip : public gm::Behaviour {
 public:
  std::string clip;
  void onFrame() override {
    auto* animation = sceneObject().getComponent<gm::Animation>();
    // Checked every frame: a clip that has ended or given way to another starts again, while one
    // still playing is not restarted from its first pose.
    if (animation != nullptr && animation->hasClip(clip) && !animation->isPlaying(clip)) animation->play(clip);
  }
};

// The values the command line writes into directly, so these defaults hold for each option left
// out. Only the kind arrives as text, and main fills it in after the lookup.
struct Portrait {
  gm::ModelKind kind = gm::ModelKind::Gorilla;
  std::string clip;
  float yaw = 215.0f;     // three quarters towards the camera
  float distance = 1.0f;  // the camera's distance, times the kind's own
};

void addGround(gm::Scene& scene) {
  gm::SceneObject& ground = scene.createObject("Ground");
  // Half its height of 1 below zero: a box centred on its position has its top at y = 0.
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.transform().setLocalScale({300.0f, 1.0f, 300.0f});
  ground.addComponent<gm::MeshRenderer>([](gm::MeshRenderer& r) { r.color = gm::Color(0.36f, 0.55f, 0.25f); });
}

void addCamera(gm::Scene& scene, float size, float height) {
  gm::SceneObject& camera = scene.createObject("Main Camera");
  camera.setTag("MainCamera");
  // The position and the point looked at grow by the same factor, so the camera's tilt is the same
  // for every size: at 1.7 it stands at about (0, 2.7, -7.1).
  camera.transform().setPosition(glm::vec3(0.0f, 1.6f, -4.2f) * size);
  camera.transform().lookAt(glm::vec3(0.0f, height * size, 0.0f));
  camera.addComponent<gm::Camera>([](gm::Camera& c) { c.fieldOfView = 50.0f; });
}

// Scales only the camera's distance and aim; the model keeps the size it was built with.
float sizeOf(gm::ModelKind kind) {
  switch (kind) {
    case gm::ModelKind::Elephant:
      return 1.7f;
    case gm::ModelKind::Hippo:
    case gm::ModelKind::Bear:
      return 1.3f;
    case gm::ModelKind::Hunter:
    case gm::ModelKind::Soldier:
      return 0.9f;
    default:
      return 1.1f;
  }
}

void buildPortrait(gm::Scene& scene, const Portrait& p) {
  addGround(scene);
  // People are aimed at higher up than animals: a Hunter at 0.9 x 1.0 = 0.9, a Lion at 1.1 x 0.55,
  // about 0.6.
  const bool person = p.kind == gm::ModelKind::Hunter || p.kind == gm::ModelKind::Soldier;
  addCamera(scene, sizeOf(p.kind) * p.distance, person ? 1.0f : 0.55f);
  gm::SceneObject& model = gm::ModelBuilder::build(p.kind);
  model.transform().setEulerAngles({0.0f, p.yaw, 0.0f});
  if (p.clip.empty()) return;
  const auto* animation = model.getComponent<gm::Animation>();
  // A clip the model lacks is reported, but the scene still counts as built and the picture shows
  // the model without it.
  if (animation == nullptr || !animation->hasClip(p.clip)) {
    std::fprintf(stderr, "gravmoor_portraits: no clip \"%s\"\n", p.clip.c_str());
    return;
  }
  model.addComponent<PlayClip>([&](PlayClip& play) { play.clip = p.clip; });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Gravmoor model portraits"};
  GameOptions options;
  Portrait portrait;
  std::string kind = "Gorilla";
  cli.add_option("--kind", kind,
                 "Gorilla, Lion, Wolf, Bear, Hippo, Zebra, Deer, Cheetah, Panther, Elephant, Hunter, Soldier");
  cli.add_option("--clip", portrait.clip, "the clip to play");
  cli.add_option("--yaw", portrait.yaw, "the model's turn, degrees");
  cli.add_option("--distance", portrait.distance, "the camera's distance, times the kind's own");
  cli.add_option("--frames", options.frames, "frames to run");
  // Taken when frame + 1 equals --frames: 40 frames give the picture in frame 39, counted from
  // zero. A run that ends sooner reports that none was written.
  cli.add_option("--screenshot", options.screenshot, "PNG written after the last frame");
  cli.add_option("--width", options.width);
  cli.add_option("--height", options.height);
  CLI11_PARSE(cli, argc, argv);
  const auto found = gm::modelKindForName(kind);
  if (!found) {
    std::fprintf(stderr, "gravmoor_portraits: no kind \"%s\"\n", kind.c_str());
    return 2;
  }
  portrait.kind = *found;
  gm::Engine engine;
  // Only registers the builder, which runs when the scene loads. It holds portrait by reference,
  // so portrait is declared before the engine and outlives it.
  engine.scenes().registerScene("portraits", "Portrait", [&](gm::Scene& scene) { buildPortrait(scene, portrait); });
  engine.scenes().setGame("portraits");
  // Loading is handed over as a callback because the window, drawing and sound are opened first; a
  // failed load becomes the exit code.
  return runWindowed(options, engine, [&] { return engine.scenes().loadNow("Portrait"); });
}
