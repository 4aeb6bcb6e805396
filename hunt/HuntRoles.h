#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "hunt/AnimalTypes.h"

namespace Kelvo {

class LevelController;

// The calls the player and the animals make on the scene's game controller
// and its level controller. A scene without them (a test rig, a scene still
// being built) logs the call and goes on.
class HuntRoles {
 public:
  HuntRoles() = delete;

  // The loaded scene's level controller, or null.
  static LevelController* levelController();
  // An animal of type died.
  static void UpdateResult(AnimalTypes type);
  // The player animal's health bar ran empty.
  static void WatchVideoForHealth();
  // Where the player animal stands, when the scene has one.
  static std::optional<glm::vec3> playerPosition();
};

}  // namespace Kelvo
