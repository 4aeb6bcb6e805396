/*
 * Finds the scene's game controller anew on each call and passes kills, deaths and position
 * queries on to it or its level controller. It asks through Loaded(), so a late call from an
 * animal does not create a controller.
 */
#include "hunt/HuntRoles.h"

#include <string>

#include "hunt/GameController.h"
#include "platform/core/Log.h"

namespace Kelvo {

LevelController* HuntRoles::levelController() {
  GameController* controller = GameController::Loaded();
  // Points into the game controller itself, so it must not be kept beyond that controller's life.
  return controller ? &controller->levelController : nullptr;
}

void HuntRoles::UpdateResult(AnimalTypes type) {
  LevelController* level = levelController();
  if (level == nullptr) {
    gm::Log::debug("No hunt game controller to count the " + std::string(AnimalTypeName(type)) + " kill");
    return;
  }
  level->UpdateResult(type);
}

void HuntRoles::WatchVideoForHealth() {
  GameController* controller = GameController::Loaded();
  if (controller == nullptr) {
    gm::Log::debug("No hunt game controller to offer the dead player a revive");
    return;
  }
  controller->WatchVideoForHealth();
}

std::optional<glm::vec3> HuntRoles::playerPosition() {
  LevelController* level = levelController();
  // Callers must handle an empty result: it means no controller or no player.
  if (level == nullptr || !level->player) return std::nullopt;
  return level->player->transform().position();
}

}  // namespace Kelvo
