#pragma once
#include <optional>
#include <string>

#include "assets/ModelKind.h"
#include "hunt/AnimalTypes.h"

namespace gm {
class SceneObject;
class Transform;
}  // namespace gm

// The hunt animals' looks, from the shared model builder: the kind's parts
// and clips on the object, and an animator whose parameters pick the clip.
class HuntModels {
 public:
  // The clips one kind shows for each state its animator can be in.
  struct Clips {
    std::string attack;      // "EAIndex" 0 (and the AI animals' attack)
    std::string jumpAttack;  // "EAIndex" 1 of the player
    std::string roar;        // "isWin"
  };

  HuntModels() = delete;

  static std::optional<gm::ModelKind> modelKindOf(Kelvo::AnimalTypes type);
  static Clips clipsOf(gm::ModelKind kind);
  // Parts, clips and animator rules for an AI animal, or the player when asked.
  static void dress(gm::SceneObject& object, gm::ModelKind kind, bool isPlayer);
  // The named part of a dressed model ("head"), or null.
  static gm::Transform* part(gm::SceneObject& model, const std::string& name);
};
