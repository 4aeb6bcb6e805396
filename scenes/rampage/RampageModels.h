#pragma once
#include <optional>
#include <string>
#include <vector>

#include "assets/ModelKind.h"
#include "platform/animation/WrapMode.h"
#include "platform/math/Bounds.h"

namespace gm {
class BoxCollider;
class SceneObject;
}  // namespace gm

// The models of the rampage level, made by the shared model builder: each
// object the game made gets its kind's parts and a legacy animation holding,
// with keyframes, every clip the game plays on it by name.
class RampageModels {
 public:
  // A clip the game plays by name. When the kind has no clip of that name the
  // builder's `shownAs` clip moves the parts under the game's name; a wrap mode
  // is given where the game relies on it (a dead animal holds its pose).
  struct GameClip {
    std::string name;
    std::string shownAs;
    std::optional<gm::WrapMode> wrap;
  };

  RampageModels() = delete;

  // An animal of the level by its object name ("LION", "Wolf", "Gorilla2", ...);
  // false, with an error logged, for a name no model kind stands for.
  static bool dressAnimal(gm::SceneObject& animal);
  // A hunter: runs off with "Run", falls with "Daying_on_belt" and stays down.
  static void dressHunter(gm::SceneObject& hunter);
  // A soldier: squats to fire with "FireReady_squat".
  static void dressSoldier(gm::SceneObject& soldier);
  // The player's gorilla model, with the chest-beat move on "Fight Idle 01".
  static void dressGorilla(gm::SceneObject& model);

  // The clips the game plays on an animal: running, idle, attack and death.
  static std::vector<GameClip> animalClips(const std::string& animalName);
  static std::vector<GameClip> gorillaClips();
  // The box around the drawn parts of an object and its children, in the
  // object's own space (the object unrotated and unscaled).
  static gm::Bounds localBounds(gm::SceneObject& object);
  // The body an animal, an enemy or the player is hit on: a box collider round
  // those parts, its floor raised `groundClearance` off the ground and its
  // front reaching `forwardReach` further ahead.
  static gm::BoxCollider& addBodyBox(gm::SceneObject& object, float groundClearance = 0.0f, float forwardReach = 0.0f);
  static constexpr float kChestBeatSeconds = 2.5f;  // the chest-beat move's close-up lasts as long
};
