#include <string>

#include "hunt/CameraArm.h"
#include "hunt/PlayerController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "scenes/hunt/HuntCharacters.h"
#include "scenes/hunt/HuntModels.h"
#include "scenes/hunt/HuntSceneParts.h"
#include "scenes/rampage/RampageModels.h"
#include "scenes/rampage/RampageSounds.h"

namespace {

constexpr float kPlayerSpeed = 7.0f;  // units per second
constexpr float kBodyReach = 0.35f;   // the body box reaches this far before the snout
constexpr float kHitRadius = 0.35f;
constexpr glm::vec3 kFollowPivot{0.0f, 1.2f, 0.0f};  // above the back, where the follow camera looks over
constexpr glm::vec3 kRoarPivot{0.0f, 1.1f, 0.0f};    // the point the roar camera looks at

gm::Camera& buildCamera(gm::Scene& scene, const char* name, gm::SceneObject& player, glm::vec3 at, glm::vec3 lookAt,
                        float depth, glm::vec3 pivot, bool swings) {
  gm::SceneObject& object = scene.createObject(name, &player.transform());
  object.transform().setLocalPosition(at);
  object.transform().lookAt(player.transform().transformPoint(lookAt));
  // Another animal, a tree or a rock between the camera and the player pulls the camera in.
  object.addComponent<Kelvo::CameraArm>([&](Kelvo::CameraArm& arm) {
    arm.pivot = pivot;
    arm.swings = swings;
  });
  return object.addComponent<gm::Camera>([&](gm::Camera& camera) {
    camera.depth = depth;
    camera.fieldOfView = 55.0f;
    camera.backgroundColor = gm::Color(0.55f, 0.75f, 0.95f);
    camera.clearFlags = gm::CameraClearFlags::SolidColor;
    camera.cullingMask = ~static_cast<std::uint32_t>(gm::Layers::maskOf(gm::Layers::kUI));
  });
}

// The box round the model reaches a little before the snout, so a blow's
// lunge, not the walk up to an animal, carries the bite into it.
gm::Collider& addBodyAndBite(gm::SceneObject& player) {
  const gm::BoxCollider& body = RampageModels::addBodyBox(player, 0.0f, kBodyReach);
  gm::Transform* head = HuntModels::part(player, "head");
  gm::SceneObject& bite = player.engine().createObject("Bite", head ? head : &player.transform());
  const float snout = body.center().z + body.size().z * 0.5f - kBodyReach;
  bite.transform().setPosition(player.transform().transformPoint(glm::vec3(0.0f, body.center().y, snout - 0.1f)));
  return bite.addComponent<gm::SphereCollider>([](gm::SphereCollider& sphere) {
    sphere.setRadius(kHitRadius);
    sphere.setIsTrigger(true);
  });
}

}  // namespace

void buildHuntPlayer(gm::Scene& scene, HuntSceneParts& parts) {
  const gm::ModelKind kind = HuntCharacters::selected().model;
  gm::SceneObject& player = scene.createObject("Player");
  player.setLayer(gm::Layers::kIgnoreRaycast);
  player.transform().setPosition(glm::vec3(0.0f, 0.1f, 0.0f));
  HuntModels::dress(player, kind, true);
  gm::Collider& bite = addBodyAndBite(player);
  player.addComponent<gm::Rigidbody>([](gm::Rigidbody& body) {
    body.setConstraints(gm::kFreezeRotation);
    body.setDrag(0.5f);
  });
  player.addComponent<gm::AudioSource>([&](gm::AudioSource& source) {
    source.playOnAwake = false;
    source.clip = RampageSounds::clip(std::string(gm::modelKindName(kind)) + "Roar", "roar", 0.85f);
  });
  gm::Camera& main =
      buildCamera(scene, "Main Camera", player, {0.0f, 4.2f, -7.5f}, {0.0f, 1.2f, 4.0f}, 0.0f, kFollowPivot, false);
  main.sceneObject().setTag("MainCamera");
  main.sceneObject().addComponent<gm::AudioListener>();
  // In front, looking back at the roaring animal.
  gm::Camera& roar =
      buildCamera(scene, "Roar Camera", player, {2.2f, 2.0f, 4.6f}, {0.0f, 1.1f, 0.0f}, 1.0f, kRoarPivot, true);
  roar.sceneObject().setActive(false);
  player.addComponent<Kelvo::PlayerController>([&](Kelvo::PlayerController& controller) {
    controller.RoarCam = roar.sceneObject();
    controller.HitColliders = {bite};
    controller.speed = kPlayerSpeed;
  });
  parts.player = player;
  parts.roarCamera = roar.sceneObject();
}
