#include "scenes/rampage/RampageModels.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/Gorrila.h"
#include "rampage/Way_Points.h"

namespace {

void addPart(gm::SceneObject& owner, const std::string& name, gm::PrimitiveMesh mesh, glm::vec3 position,
             glm::vec3 scale, gm::Color color) {
  gm::SceneObject& part = gm::SceneObject::create(name, &owner.transform());
  part.setLayer(owner.layer());
  part.transform().setLocalPosition(position);
  part.transform().setLocalScale(scale);
  part.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& renderer) {
    renderer.mesh = mesh;
    renderer.color = color;
  });
}

gm::Color darker(gm::Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

}  // namespace

void RampageModels::dress(gm::SceneObject& object, glm::vec3 bodySize, gm::Color color,
                          const std::vector<ClipSpec>& clips) {
  addPart(object, "body", gm::PrimitiveMesh::Box, glm::vec3(0.0f, bodySize.y * 0.55f, 0.0f),
          glm::vec3(bodySize.x, bodySize.y * 0.6f, bodySize.z), color);
  addPart(object, "head", gm::PrimitiveMesh::Sphere,
          glm::vec3(0.0f, bodySize.y * 0.85f, bodySize.z * 0.5f), glm::vec3(bodySize.x * 0.6f), darker(color));
  object.addComponent<gm::Animation>([&](gm::Animation& animation) {
    animation.playAutomatically = false;
    for (const ClipSpec& spec : clips) {
      animation.addClip(gm::AnimationClip(spec.name, spec.length, spec.wrap));
    }
  });
}

std::vector<RampageModels::ClipSpec> RampageModels::animalClips(const std::string& animalName) {
  using gm::WrapMode;
  std::vector<ClipSpec> clips;
  if (const std::string run = Way_Points::runningClipFor(animalName); !run.empty()) clips.push_back({run, 0.8f, WrapMode::Loop});
  if (const std::string idle = Gorrila::idleClipFor(animalName); !idle.empty()) clips.push_back({idle, 2.0f, WrapMode::Loop});
  if (const std::string attack = Gorrila::attackClipFor(animalName); !attack.empty()) {
    clips.push_back({attack, 1.0f, WrapMode::Once});
  }
  // A dead animal holds its last pose.
  for (const char* death : {"death", "Death", "2LegsDeath", "Death Back", "Death Front"}) {
    clips.push_back({death, 1.5f, WrapMode::ClampForever});
  }
  clips.push_back({"lopp Sleep", 2.0f, WrapMode::Loop});
  return clips;
}

std::vector<RampageModels::ClipSpec> RampageModels::gorillaClips() {
  using gm::WrapMode;
  return {{"Walk", 1.0f, WrapMode::Loop},       {"Run", 0.7f, WrapMode::Loop},
          {"Jump", 0.8f, WrapMode::Once},       {"Fight Idle", 2.0f, WrapMode::Loop},
          {"Attack", 0.8f, WrapMode::Once},     {"Attack Combo In Place", 1.2f, WrapMode::Once},
          {"Fight Idle 01", 2.5f, WrapMode::Once}};
}
