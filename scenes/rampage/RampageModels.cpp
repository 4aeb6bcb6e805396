#include "scenes/rampage/RampageModels.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "assets/ModelBuilder.h"
#include "assets/ModelClips.h"
#include "assets/ModelShape.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/Gorrila.h"
#include "rampage/Way_Points.h"

using namespace rampage;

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
    animation.addClip(copy);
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

const gm::ModelPart* partOf(const gm::ModelShape& shape, const std::string& name) {
  for (const gm::ModelPart& part : shape.parts) {
    if (part.name == name) return &part;
  }
  return nullptr;
}

// One arm's beating pose: turned to point at its own half of the chest and
// shortened to reach it, as a bent arm would, so the fist lands on the chest.
struct FistOnChest {
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  float reach = 1.0f;  // share of the arm's length
};

FistOnChest fistOnChest(const gm::ModelShape& shape, const char* arm, float side) {
  const gm::ModelPart* shoulder = partOf(shape, arm);
  const gm::ModelPart* chest = partOf(shape, "chest");
  if (shoulder == nullptr || chest == nullptr) return {};
  const float length = 2.0f * shoulder->meshScale.y;
  // In front of the chest plate, on the fist's own side of the middle.
  const glm::vec3 target = chest->pivot + glm::vec3(side * 0.18f, 0.05f, 0.2f);
  const glm::vec3 toChest = target - shoulder->pivot;
  return {armToward(toChest), std::clamp(glm::length(toChest) / length, 0.3f, 1.0f)};
}

// Rears up, roars and pounds the chest with the fists in turn, then drops back.
gm::AnimationClip chestBeat() {
  constexpr float kLength = RampageModels::kChestBeatSeconds;
  constexpr float kRaise = 0.3f;
  constexpr float kBeat = 0.2f;  // seconds per fist
  const gm::ModelShape shape = gm::shapeOf(gm::ModelKind::Gorilla);
  const glm::quat rest(1.0f, 0.0f, 0.0f, 0.0f);
  gm::AnimationClip clip("Fight Idle 01", kLength, WrapMode::Once);
  for (const float side : {-1.0f, 1.0f}) {
    const char* arm = side < 0.0f ? "arm_left" : "arm_right";
    const FistOnChest beat = fistOnChest(shape, arm, side);
    // Drawn back: the elbow out to the side, the fist up in front of the shoulder.
    const glm::quat drawnBack = armToward({side * 0.6f, 0.2f, 0.7f});
    std::vector<gm::RotationKey> turns{{0.0f, rest}, {kRaise, drawnBack}};
    int count = side < 0.0f ? 0 : 1;
    for (float t = kRaise + kBeat; t < kLength - kRaise; t += kBeat, ++count) {
      turns.push_back({t, count % 2 == 0 ? beat.turn : drawnBack});
    }
    turns.push_back({kLength, rest});
    clip.addTrack(gm::AnimationTrack::rotation(arm, std::move(turns)));
    const glm::vec3 bent(1.0f, beat.reach, 1.0f);
    clip.addTrack(gm::AnimationTrack::scale(
        arm, {{0.0f, glm::vec3(1.0f)}, {kRaise, bent}, {kLength - kRaise, bent}, {kLength, glm::vec3(1.0f)}}));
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

bool turns(const gm::AnimationTrack& track) {
  return track.isRotation() || track.property() == gm::TrackProperty::LocalEulerAngles;
}

bool drives(const gm::AnimationClip& clip, const gm::AnimationTrack& like) {
  return std::any_of(clip.tracks().begin(), clip.tracks().end(), [&](const gm::AnimationTrack& track) {
    return track.part() == like.part() && (track.property() == like.property() || (turns(track) && turns(like)));
  });
}

// The chest beat turns and bends parts that other clips leave alone; those
// clips hold such parts at rest, so a beat cut short by a cross-fade leaves
// no arm bent and no body leaning.
void holdRestAfter(gm::Animation& animation, const gm::AnimationClip& beat) {
  std::vector<gm::AnimationClip> mended;
  for (const gm::AnimationState* state : animation.states()) {
    const gm::AnimationClip& clip = state->clip();
    if (clip.name() == beat.name()) continue;
    gm::AnimationClip copy = clip;
    bool changed = false;
    for (const gm::AnimationTrack& track : beat.tracks()) {
      if (drives(copy, track)) continue;
      const float end = copy.length();
      if (turns(track)) {
        const glm::quat rest(1.0f, 0.0f, 0.0f, 0.0f);
        copy.addTrack(gm::AnimationTrack::rotation(track.part(), {{0.0f, rest}, {end, rest}}));
      } else if (track.property() == gm::TrackProperty::LocalScale) {
        copy.addTrack(gm::AnimationTrack::scale(track.part(), {{0.0f, glm::vec3(1.0f)}, {end, glm::vec3(1.0f)}}));
      } else {
        continue;
      }
      changed = true;
    }
    if (changed) mended.push_back(std::move(copy));
  }
  for (const gm::AnimationClip& clip : mended) {
    const bool playing = animation.isPlaying(clip.name());  // a replaced clip starts stopped
    animation.addClip(clip);
    if (playing) animation.play(clip.name());
  }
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
  const gm::AnimationClip beat = chestBeat();
  animation->addClip(beat);
  // After the attack combo the model's switcher picks a fighting stance to hold.
  if (const auto combo = builderClip(gm::ModelKind::Gorilla, "Attack Combo In Place")) {
    gm::AnimationClip withEvent = *combo;
    withEvent.setWrapMode(WrapMode::Once);
    withEvent.addEvent(withEvent.length(), "onAnimationCompleteEvent");
    animation->addClip(withEvent);
  }
  holdRestAfter(*animation, beat);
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
    // The ground shadow is wider than the body: colliders keep to the body.
    if (renderer->sceneObject().name() == gm::ModelBuilder::kShadowName) continue;
    const gm::Bounds b = renderer->bounds();
    lo = any ? glm::min(lo, b.min()) : b.min();
    hi = any ? glm::max(hi, b.max()) : b.max();
    any = true;
  }
  const glm::vec3 origin = object.transform().position();
  return gm::Bounds{(lo + hi) * 0.5f - origin, hi - lo};
}

gm::BoxCollider& RampageModels::addBodyBox(gm::SceneObject& object, float groundClearance, float forwardReach) {
  gm::Bounds body = localBounds(object);
  body.center.y += groundClearance * 0.5f;
  body.size.y -= groundClearance;
  body.center.z += forwardReach * 0.5f;
  body.size.z += forwardReach;
  return object.addComponent<gm::BoxCollider>([&](gm::BoxCollider& box) {
    box.setCenter(body.center);
    box.setSize(body.size);
  });
}
