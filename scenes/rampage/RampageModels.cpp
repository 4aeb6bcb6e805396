#include "scenes/rampage/RampageModels.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "assets/ModelBuilder.h"
#include "assets/ModelClips.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/Gorrila.h"
#include "rampage/Way_Points.h"

namespace {

using gm::WrapMode;

// The death clips the gorilla's collision handler plays by the animal's name.
std::vector<std::string> deathClipsFor(const std::string& animalName) {
  if (animalName == "LION" || animalName == "HIPPOPOTAMUS" || animalName == "ZEBRA" || animalName == "ELEPHANT") {
    return {"death"};
  }
  if (animalName == "Wolf") return {"Death", "lopp Sleep"};
  if (animalName == "Deer new2" || animalName == "cheetahh" || animalName == "panther") return {"Death"};
  if (animalName == "BEAR") return {"2LegsDeath"};
  if (animalName == "Gorilla2") return {"Death Back"};
  if (animalName == "Gorilla3") return {"Death Front"};
  return {};
}

std::shared_ptr<const gm::AnimationClip> builderClip(gm::ModelKind kind, const std::string& name) {
  for (const auto& clip : gm::modelClips(kind)) {
    if (clip->name() == name && !clip->tracks().empty()) return clip;
  }
  return nullptr;
}

// Puts every clip of the list on the animation: the kind's own clip of that
// name, else its stand-in under the game's name, in the wrap mode the game needs.
void addGameClips(gm::Animation& animation, gm::ModelKind kind, const std::vector<RampageModels::GameClip>& clips) {
  for (const RampageModels::GameClip& wanted : clips) {
    auto source = builderClip(kind, wanted.name);
    if (!source) source = builderClip(kind, wanted.shownAs);
    if (!source) {
      gm::Log::error("RampageModels: a " + std::string(gm::modelKindName(kind)) + " model has no clip to show \"" +
                     wanted.name + "\"; it stays still when the game plays it");
      continue;
    }
    const bool sameWrap = !wanted.wrap || source->wrapMode() == *wanted.wrap;
    if (source->name() == wanted.name && sameWrap && animation.hasClip(wanted.name)) continue;
    gm::AnimationClip copy = *source;
    copy.setName(wanted.name);
    if (wanted.wrap) copy.setWrapMode(*wanted.wrap);
    animation.addClip(std::move(copy));
  }
}

// The arm of the given side turned from hanging down to point along `direction` (body space).
glm::quat armToward(glm::vec3 direction) {
  const glm::vec3 down(0.0f, -1.0f, 0.0f);
  const glm::vec3 to = glm::normalize(direction);
  const glm::vec3 axis = glm::cross(down, to);
  const float angle = std::acos(std::clamp(glm::dot(down, to), -1.0f, 1.0f));
  return glm::length(axis) < 1e-5f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::angleAxis(angle, glm::normalize(axis));
}

// Rears up, roars and pounds the chest with the fists in turn, then drops back.
gm::AnimationClip chestBeat() {
  constexpr float kLength = RampageModels::kChestBeatSeconds;
  constexpr float kRaise = 0.3f;
  constexpr float kBeat = 0.2f;  // seconds per fist
  const glm::quat rest(1.0f, 0.0f, 0.0f, 0.0f);
  gm::AnimationClip clip("Fight Idle 01", kLength, WrapMode::Once);
  for (const float side : {-1.0f, 1.0f}) {
    const glm::quat onChest = armToward({-side * 0.75f, -0.25f, 0.6f});
    const glm::quat drawnBack = armToward({side * 0.35f, 0.15f, 0.8f});
    std::vector<gm::RotationKey> keys{{0.0f, rest}, {kRaise, drawnBack}};
    int beat = side < 0.0f ? 0 : 1;
    for (float t = kRaise + kBeat; t < kLength - kRaise; t += kBeat, ++beat) {
      keys.push_back({t, beat % 2 == 0 ? onChest : drawnBack});
    }
    keys.push_back({kLength, rest});
    clip.addTrack(gm::AnimationTrack::rotation(side < 0.0f ? "arm_left" : "arm_right", std::move(keys)));
  }
  clip.addTrack(gm::AnimationTrack::eulerAngles("body", {{0.0f, glm::vec3(0.0f)},
                                                         {kRaise, glm::vec3(-12.0f, 0, 0)},
                                                         {kLength - kRaise, glm::vec3(-12.0f, 0, 0)},
                                                         {kLength, glm::vec3(0.0f)}}));
  clip.addTrack(gm::AnimationTrack::eulerAngles("head", {{0.0f, glm::vec3(0.0f)},
                                                         {kRaise, glm::vec3(-30.0f, 0, 0)},
                                                         {kLength - kRaise, glm::vec3(-30.0f, 0, 0)},
                                                         {kLength, glm::vec3(0.0f)}}));
  return clip;
}

}  // namespace

bool RampageModels::dressAnimal(gm::SceneObject& animal) {
  const std::optional<gm::ModelKind> kind = gm::modelKindForName(animal.name());
  if (!kind) {
    gm::Log::error("RampageModels: no model kind for an animal named \"" + animal.name() + "\"; it is left bare");
    return false;
  }
  gm::ModelBuilder::dress(animal, *kind);
  if (auto* animation = animal.getComponent<gm::Animation>())
    addGameClips(*animation, *kind, animalClips(animal.name()));
  return true;
}

void RampageModels::dressHunter(gm::SceneObject& hunter) {
  gm::ModelBuilder::dress(hunter, gm::ModelKind::Hunter);
  if (auto* animation = hunter.getComponent<gm::Animation>()) {
    addGameClips(*animation, gm::ModelKind::Hunter,
                 {{"Run", "Run", WrapMode::Loop}, {"Daying_on_belt", "Daying_on_belt", WrapMode::ClampForever}});
  }
}

void RampageModels::dressSoldier(gm::SceneObject& soldier) {
  gm::ModelBuilder::dress(soldier, gm::ModelKind::Soldier);
  if (auto* animation = soldier.getComponent<gm::Animation>()) {
    addGameClips(*animation, gm::ModelKind::Soldier, {{"FireReady_squat", "FireReady_squat", WrapMode::ClampForever}});
  }
}

void RampageModels::dressGorilla(gm::SceneObject& model) {
  gm::ModelBuilder::dress(model, gm::ModelKind::Gorilla);
  gm::Animation* animation = model.getComponent<gm::Animation>();
  if (animation == nullptr) return;
  addGameClips(*animation, gm::ModelKind::Gorilla, gorillaClips());
  animation->addClip(chestBeat());
  // After the attack combo the model's switcher picks a fighting stance to hold.
  if (const auto combo = builderClip(gm::ModelKind::Gorilla, "Attack Combo In Place")) {
    gm::AnimationClip withEvent = *combo;
    withEvent.setWrapMode(WrapMode::Once);
    withEvent.addEvent(withEvent.length(), "onAnimationCompleteEvent");
    animation->addClip(std::move(withEvent));
  }
}

std::vector<RampageModels::GameClip> RampageModels::animalClips(const std::string& animalName) {
  std::vector<GameClip> clips;
  if (std::string run = Way_Points::runningClipFor(animalName); !run.empty()) {
    clips.push_back({std::move(run), "Run", WrapMode::Loop});
  }
  if (std::string idle = Gorrila::idleClipFor(animalName); !idle.empty()) {
    clips.push_back({std::move(idle), "idle", WrapMode::Loop});
  }
  if (std::string attack = Gorrila::attackClipFor(animalName); !attack.empty()) {
    clips.push_back({std::move(attack), "Attack", std::nullopt});
  }
  for (std::string& death : deathClipsFor(animalName)) {
    // The wolf's sleep follows its death: lying still, breathing.
    const WrapMode wrap = death == "lopp Sleep" ? WrapMode::Loop : WrapMode::ClampForever;
    clips.push_back({std::move(death), "Death", wrap});
  }
  return clips;
}

std::vector<RampageModels::GameClip> RampageModels::gorillaClips() {
  return {{"Walk", "Walk", WrapMode::Loop},
          {"Run", "Run", WrapMode::Loop},
          {"Jump", "Jump", WrapMode::Once},
          {"Fight Idle", "idle", WrapMode::Loop},
          {"Attack", "Attack", WrapMode::Once},
          {"Attack Combo In Place", "Attack", WrapMode::Once},
          {"Death Back", "Death", WrapMode::ClampForever},
          {"2LegsDeath", "Death", WrapMode::ClampForever}};
}

gm::Bounds RampageModels::localBounds(gm::SceneObject& object) {
  glm::vec3 lo(0.0f), hi(0.0f);
  bool any = false;
  for (const gm::MeshRenderer* renderer : object.getComponentsInChildren<gm::MeshRenderer>(true)) {
    const gm::Bounds b = renderer->bounds();
    lo = any ? glm::min(lo, b.min()) : b.min();
    hi = any ? glm::max(hi, b.max()) : b.max();
    any = true;
  }
  const glm::vec3 origin = object.transform().position();
  return gm::Bounds{(lo + hi) * 0.5f - origin, hi - lo};
}
