/*
 * Builds the intro scene: a panther with paced clips among trees, a camera flying toward it and a
 * HUD with a skip label. The camera object carries both the flight animation and the ViewScene
 * component, which is handed the panther and its sound. The loading object is made before the skip
 * label, because the label keeps a reference to it.
 */
#include "assets/ModelBuilder.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "rampage_menus/Skip_Text.h"
#include "scenes/focus/MenuFocus.h"
#include "rampage_menus/ViewScene.h"
#include "scenes/rampage/MenuHud.h"
#include "scenes/rampage/MenuWorld.h"
#include "scenes/rampage/RampageMenuScenes.h"
#include "scenes/ads/RampageAdverts.h"
#include "scenes/rampage/RampageSounds.h"

using namespace rampage;

namespace {

constexpr float kFlightSeconds = 10.0f;  // the camera's own clip; the panther's sequence ends first
const glm::vec3 kPantherAt(0.0f, 0.0f, 4.0f);

// The panther's clips play once each, stretched to an intro's pace: 4 s
// asleep, 2 s waking, 2 s squaring up.
void paceClips(gm::Animation& animation) {
  struct Pace {
    const char* clip;
    float speed;
  };
  // Playing time is clip length divided by speed: 0.75 stretches a 3 s clip to 4 s, and 0.5
  // stretches a 1 s clip to 2 s.
  for (const Pace pace : {Pace{"Sleeping", 0.75f}, Pace{"Wake Up", 1.0f}, Pace{"Fight Idle 01", 0.5f}}) {
    gm::AnimationState& state = animation[pace.clip];
    state.wrapMode = gm::WrapMode::Once;
    state.speed = pace.speed;
  }
}

gm::SceneObject& buildPanther() {
  gm::SceneObject& panther = gm::ModelBuilder::build(gm::ModelKind::Panther, nullptr, "panther");
  panther.transform().setPosition(kPantherAt);
  panther.transform().setEulerAngles(glm::vec3(0.0f, 160.0f, 0.0f));
  // A panther without an Animation is still placed and returned, just not paced.
  if (auto* animation = panther.getComponent<gm::Animation>()) paceClips(*animation);
  return panther;
}

// A slow push in toward the panther, on the camera itself.
gm::AnimationClip cameraFlight() {
  gm::AnimationClip clip("IntroFlight", kFlightSeconds, gm::WrapMode::Once);
  // Only the position is keyed, so the flight leaves the camera's rotation alone. The first key
  // repeats the position buildRampageViewScene gives the camera; change both together or the view
  // jumps as the flight starts.
  clip.addTrack(gm::AnimationTrack::position(
      "", {{0.0f, glm::vec3(-3.0f, 3.2f, -6.0f)}, {kFlightSeconds, glm::vec3(-0.8f, 1.6f, -1.2f)}}));
  return clip;
}

void buildSkip(gm::Scene& scene, gm::SceneObject& loading) {
  gm::Camera& hudCamera = MenuHud::camera(scene, "HUDCamera", "HUDCamera", gm::Color::black(), false);
  gm::Transform& hud = MenuHud::root(scene, "IntroHud").transform();
  gm::SceneObject& skip = MenuHud::plate("SkipLabel", hud, glm::vec2(6.9f, -4.1f), glm::vec2(2.6f, 1.0f), "SKIP >>",
                                         MenuHud::kSecondary, 3);
  Skip_Text& label = skip.addComponent<Skip_Text>([&](Skip_Text& l) {
    l.loading = loading;
    l.cam = hudCamera;
  });
  MenuFocus::addTo(scene, {"SkipLabel"})
      .addSpriteButton(MenuFocus::plate(skip, hudCamera, [text = gm::Ref<Skip_Text>(label)] {
        if (text) text->skip();
      }));
  MenuHud::text("IntroTitle", hud, glm::vec2(0.0f, 4.1f), "Something stirs in the grass...", 0.4f, 5);
}

}  // namespace

void buildRampageViewScene(gm::Scene& scene) {
  MenuWorld::ground(scene, gm::Color(0.36f, 0.46f, 0.22f));
  MenuWorld::trees(scene);
  gm::SceneObject& panther = buildPanther();
  // Aims 0.8 above the panther's origin, at its body rather than the ground under it.
  gm::Camera& camera = MenuWorld::camera(scene, glm::vec3(-3.0f, 3.2f, -6.0f), kPantherAt + glm::vec3(0, 0.8f, 0));
  gm::SceneObject& cameraObject = camera.sceneObject();
  cameraObject.addComponent<gm::Animation>([](gm::Animation& animation) { animation.setClip(cameraFlight()); });
  cameraObject.addComponent<ViewScene>([&](ViewScene& intro) {
    intro.panther = panther;
    // Pitch 1.2 makes the roar higher and about 0.83 times as long; the clip is null if the sound
    // maker has no such id.
    intro.pantherSound = RampageSounds::clip("pantherSound", "roar", 1.2f);
  });
  gm::Transform& hudForLoading = MenuHud::root(scene, "IntroLoading").transform();
  buildSkip(scene, MenuHud::loading(hudForLoading));
  addRampagePrivacyButton(scene);
}
