#include <cmath>
#include <string>

#include "hunt/AnimalController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "rampage/PathWay.h"
#include "scenes/hunt/HuntHerd.h"
#include "scenes/hunt/HuntModels.h"
#include "scenes/hunt/HuntSceneParts.h"
#include "scenes/rampage/RampageModels.h"
#include "scenes/rampage/RampageSounds.h"

namespace {

constexpr int kNodesPerRing = 6;
constexpr float kHitRadius = 0.35f;
constexpr float kGroundClearance = 0.2f;  // world units under an animal's body box

std::string kindName(Kelvo::AnimalTypes type) { return std::string(Kelvo::AnimalTypeName(type)); }

PathWay& buildPath(gm::Scene& scene, const HuntHerd::Kind& kind) {
  gm::SceneObject& pathObject = scene.createObject(kindName(kind.type) + " Path");
  pathObject.transform().setPosition(glm::vec3(kind.home.x, 0.0f, kind.home.y));
  for (int i = 0; i < kNodesPerRing; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kNodesPerRing;
    gm::SceneObject& node = scene.createObject("Node" + std::to_string(i), &pathObject.transform());
    node.transform().setLocalPosition(kind.ringRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
  }
  return pathObject.addComponent<PathWay>();
}

// The animal's body is the box round its model; its bite is a ball at the
// front of its head, a little outside the box, so the head's attack swing
// carries it into whatever stands before it.
gm::Collider& addBodyAndBite(gm::SceneObject& animal) {
  // Held clear of the ground it walks on: a walked body touching the ground
  // would be a contact to test every physics step, for nothing.
  const gm::BoxCollider& body = RampageModels::addBodyBox(animal, kGroundClearance);
  gm::Transform* head = HuntModels::part(animal, "head");
  gm::SceneObject& bite = animal.engine().createObject("Bite", head ? head : &animal.transform());
  const float front = body.center().z + body.size().z * 0.5f;
  bite.transform().setPosition(animal.transform().transformPoint(glm::vec3(0.0f, body.center().y, front - 0.15f)));
  return bite.addComponent<gm::SphereCollider>([](gm::SphereCollider& sphere) {
    sphere.setRadius(kHitRadius);
    sphere.setIsTrigger(true);
  });
}

void buildAnimal(gm::Scene& scene, const HuntHerd::Kind& kind, PathWay& path, int index) {
  const std::optional<gm::ModelKind> model = HuntModels::modelKindOf(kind.type);
  gm::SceneObject& animal = scene.createObject(kindName(kind.type) + " " + std::to_string(index + 1));
  const float angle = 6.2831853f * (static_cast<float>(index) + 0.5f) / static_cast<float>(kind.count);
  animal.transform().setPosition(glm::vec3(kind.home.x, 0.0f, kind.home.y) +
                                 0.6f * kind.ringRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
  if (model) HuntModels::dress(animal, *model, false);
  gm::Collider& bite = addBodyAndBite(animal);  // measured unturned
  animal.transform().setRotation(glm::angleAxis(angle * 1.7f, glm::vec3(0.0f, 1.0f, 0.0f)));
  // The agent walks it: its body follows, and never falls.
  animal.addComponent<gm::Rigidbody>([](gm::Rigidbody& body) {
    body.setIsKinematic(true);
    body.setUseGravity(false);
  });
  animal.addComponent<gm::NavAgent>([](gm::NavAgent& agent) { agent.angularSpeed = 240.0f; });
  animal.addComponent<gm::AudioSource>([&](gm::AudioSource& source) {
    source.playOnAwake = false;
    source.clip = RampageSounds::clip(kindName(kind.type) + "Cry", "roar", 2.2f - 0.3f * kind.maxSpeed);
  });
  animal.addComponent<Kelvo::AnimalController>([&](Kelvo::AnimalController& controller) {
    controller.myType = kind.type;
    controller.HitColliders = {bite};
    controller.path = path;
    controller.health = kind.health;
    controller.HitPower = kind.hitPower;
    controller.maxSpeed = kind.maxSpeed;
    controller.m_IsAttacker = kind.isAttacker;
  });
}

}  // namespace

void buildHuntAnimals(gm::Scene& scene) {
  for (const HuntHerd::Kind& kind : HuntHerd::kinds()) {
    PathWay& path = buildPath(scene, kind);
    for (int i = 0; i < kind.count; ++i) buildAnimal(scene, kind, path, i);
  }
}
